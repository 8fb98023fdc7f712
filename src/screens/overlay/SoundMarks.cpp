/*
 * Keeps two short lists, heard sounds and animal threats, and draws them as marks around the
 * screen centre. Add merges sounds into the first list as they arrive, Step moves fresh threat
 * cues into the second and ages it, and Draw paints both while dropping expired sounds. AngleTo
 * turns a world position into the direction that DrawAt and DrawClaw place their icons by. Ages
 * are measured against Time::Now.
 */
#include "screens/overlay/SoundMarks.h"

#include <cmath>

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "settings/Settings.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

using Icon = SoundMarkIcons::Icon;

constexpr float MergeDistanceSq = 9.0f;  // 3 m.
constexpr float NearEnough = 22.0f;      // Nearer sounds in view get no mark.
constexpr float ThreatRise = 0.6f;

// Seconds a mark lives after its last refresh.
float LifeOf(SoundCat cat) {
    if (cat == SoundCat::Step) return 0.9f;
    return cat == SoundCat::Vehicle ? 0.5f : 1.6f;
}

Icon IconOf(SoundCat cat) {
    switch (cat) {
        case SoundCat::Step: return Icon::Step;
        case SoundCat::Gather: return Icon::Gather;
        case SoundCat::Build: return Icon::Build;
        case SoundCat::Vehicle: return Icon::Vehicle;
        case SoundCat::Animal:
        case SoundCat::Predator: return Icon::Paw;
        default: return Icon::Shot;
    }
}

// A close of 0 gives the first colour and 1 the second; animals and predators stay white at any
// distance.
Color ColourOf(SoundCat cat, float close) {
    const auto blend = [&](Color far, Color near) { return far + (near - far) * Clamp01(close); };
    switch (cat) {
        case SoundCat::Step: return blend({0.62f, 0.64f, 0.67f}, {1.0f, 1.0f, 1.0f});
        case SoundCat::Shot: return blend({1.0f, 0.93f, 0.30f}, {1.0f, 0.45f, 0.08f});
        case SoundCat::Gather: return blend({0.75f, 0.62f, 0.42f}, {0.95f, 0.80f, 0.55f});
        case SoundCat::Build: return blend({0.55f, 0.70f, 0.90f}, {0.75f, 0.88f, 1.00f});
        case SoundCat::Vehicle: return blend({0.45f, 0.80f, 0.85f}, {0.60f, 1.00f, 1.00f});
        default: return Color::White;
    }
}

float LifeOf(ThreatMarks::Cue kind) {
    return kind == ThreatMarks::Cue::Claw ? SoundMarks::ClawSeconds : SoundMarks::PawSeconds;
}

}  // namespace

// Add and TakeThreats make room before they push, so _marks and _threats never outgrow this space.
SoundMarks::SoundMarks(const HudContext& context, GameClient& client) : HudPart(context), _c(client), _threat(client) {
    _marks.reserve(MaxMarks);
    _threats.reserve(MaxThreats);
    _taken.reserve(MaxThreats);
}

void SoundMarks::Add(Vector3 at, SoundCat cat, float distance, float range, int key) {
    if (cat == SoundCat::None || !Settings::SoundMarks) return;
    const float now = Time::Now();
    // 1 at the source and 0 at the edge of hearing: 30 m of a 120 m range gives 0.75. A negative
    // distance counts as right here, and the floor of 1 keeps a zero range from dividing by zero.
    const float close = distance < 0.0f ? 1.0f : 1.0f - Clamp01(distance / Max(range, 1.0f));
    const float life = LifeOf(cat);
    for (Mark& mark : _marks) {
        if (mark.Cat != cat) continue;
        // Without a key, sounds merge if they are of one kind, under 3 m apart and the older is
        // still alive. With a key only the key counts, so a moving source keeps a single mark
        // however far it has gone.
        const bool same =
            key == 0 ? (mark.Pos - at).LengthSq() < MergeDistanceSq && now - mark.At < life : mark.Key == key;
        if (!same) continue;
        // Closeness rises at once but falls by halves: from 0.8 a sound of 0.4 leaves 0.6. The key
        // of the mark is kept.
        mark = {at, cat, Max(close, (close + mark.Close) * 0.5f), now, life, mark.Key};
        return;
    }
    // When full, the mark refreshed longest ago makes way.
    if (std::ssize(_marks) >= MaxMarks) _marks.erase(std::ranges::min_element(_marks, {}, &Mark::At));
    _marks.push_back({at, cat, close, now, life, key});
}

void SoundMarks::Step() {
    if (!_c.InWorld()) return;
    _threat.Update(Time::NowPrecise());
    _taken.clear();
    _threat.Take(_taken);
    // Runs even when nothing new was taken, because it also expires the old threats and moves them
    // with their animals.
    TakeThreats(Time::Now());
}

void SoundMarks::TakeThreats(float now) {
    for (const ThreatMarks::Mark& mark : _taken) {
        // Turning sound marks off silences the paws but not the claws.
        if (mark.Kind == ThreatMarks::Cue::Paw && !Settings::SoundMarks) continue;
        // One entry per animal and kind, so a repeated cue refreshes its mark instead of stacking
        // another.
        auto found = std::ranges::find_if(
            _threats, [&](const Threat& threat) { return threat.Kind == mark.Kind && threat.Animal == mark.Animal; });
        if (found == _threats.end()) {
            if (std::ssize(_threats) >= MaxThreats) _threats.erase(_threats.begin());
            if (mark.Kind == ThreatMarks::Cue::Paw) {
                const auto livePaw = [&](const Threat& threat) {
                    return threat.Kind == ThreatMarks::Cue::Paw && now - threat.At <= PawSeconds;
                };
                // Leaves at most one live paw, so the new one makes two; the earliest in the list
                // goes first.
                while (std::ranges::count_if(_threats, livePaw) > MaxPaws - 1)
                    _threats.erase(std::ranges::find_if(_threats, livePaw));
            }
            _threats.push_back({mark.Kind, mark.Animal});
            // Erasing and pushing invalidate the old iterator, so it is set again.
            found = _threats.end() - 1;
        }
        found->Pos = {mark.At.X, mark.At.Y, mark.At.Z};
        found->At = now;
    }
    // Walks backwards so that erasing doesn't skip an entry.
    for (int i = static_cast<int>(_threats.size()) - 1; i >= 0; --i) {
        Threat& threat = _threats[i];
        if (now - threat.At > LifeOf(threat.Kind)) {
            _threats.erase(_threats.begin() + i);
        } else if (const auto animal = _c.Animals.find(threat.Animal);
                   animal != _c.Animals.end() && animal->second->Visible) {
            // A visible animal carries its mark along; otherwise the mark stays at the last known
            // place.
            threat.Pos = {animal->second->X, animal->second->Y + ThreatRise, animal->second->Z};
        }
    }
}

int SoundMarks::ThreatCount(ThreatMarks::Cue kind) const {
    const float now = Time::Now();
    return static_cast<int>(std::ranges::count_if(
        _threats, [&](const Threat& threat) { return threat.Kind == kind && now - threat.At < LifeOf(kind); }));
}

// Tests the age itself, because expired marks stay in the list until Draw next removes them.
int SoundMarks::SoundCount(SoundCat cat) const {
    const float now = Time::Now();
    return static_cast<int>(
        std::ranges::count_if(_marks, [&](const Mark& mark) { return mark.Cat == cat && now - mark.At < mark.Life; }));
}

// Works on the ground plane, so height doesn't matter. With the camera looking along +Z, a source
// at +X gives atan2(1, 0), a quarter turn to the right.
float SoundMarks::AngleTo(const Node& camera, Vector3 world) {
    Vector3 forward = camera.Forward();
    forward.Y = 0.0f;
    // Looking straight up or down leaves no level forward direction, so the camera's up vector
    // stands in.
    if (forward.LengthSq() < 0.0001f) forward = camera.Up();
    forward.Y = 0.0f;
    const float length = forward.Length();
    forward = length > 0.00001f ? forward / length : Vector3::Zero;
    const Vector3 v = world - camera.Position();
    return std::atan2(v.X * forward.Z - v.Z * forward.X, Vector3::Dot(v, forward));
}

// For a life of 2.4 s it rises over 0.08 s, holds until 0.84 s, passes one half at 1.62 s and ends
// at 0. Ages outside the life give 0.
float SoundMarks::Fade(float age, float life) {
    if (age < 0.0f || age > life) return 0.0f;
    const float q = (age - 0.35f * life) / (0.65f * life);
    const float k = q < 0.0f ? 1.0f : 1.0f - Clamp01(q);
    return Clamp01(age / 0.08f) * k * k * (3.0f - 2.0f * k);
}

void SoundMarks::Draw() {
    if (!Gui::IsRepaint() || !_root.InGame() || _root.Paused || _c.Dead || _root.InventoryOpen || _root.AdminOpen)
        return;
    const Camera* camera = _root.View->Cam();
    if (!camera) return;
    const Node& eye = *camera->GetNode();
    // 1080 pixels on the shorter side give 1.2; below 765 the scale stays at 0.85 to keep icons
    // readable.
    const float scale = Max(0.85f, Min(_ui.Width, _ui.Height) / 900.0f);
    const float now = Time::Now();
    const Gui::StateScope restore;
    Gui::SetDepth(10);
    if (Settings::SoundMarks) {
        for (int i = static_cast<int>(_marks.size()) - 1; i >= 0; --i) {
            const Mark& mark = _marks[i];
            const float age = now - mark.At;
            if (age > mark.Life) {
                _marks.erase(_marks.begin() + i);
                continue;
            }
            const Vector3 view = camera->WorldToViewportPoint(mark.Pos);
            const bool inView = view.Z > 0.0f && view.X > 0.08f && view.X < 0.92f && view.Y > 0.08f && view.Y < 0.92f;
            // Skipped, not erased: the mark shows again if the player turns away while it lives.
            if ((mark.Pos - eye.Position()).Length() < NearEnough && inView) continue;
            const float alpha = (mark.Cat == SoundCat::Step ? 0.85f : 1.0f) * Clamp01(1.0f - age / mark.Life);
            DrawAt(IconOf(mark.Cat), mark.Pos, ColourOf(mark.Cat, mark.Close), alpha,
                   scale * (40.0f + 14.0f * mark.Close), scale);
        }
    }
    // Drawn after the sounds so threats lie on top, and outside the setting's test so that claws
    // still show.
    for (const Threat& threat : _threats) {
        const float alpha = Fade(now - threat.At, LifeOf(threat.Kind));
        if (alpha <= 0.0f) continue;
        if (threat.Kind == ThreatMarks::Cue::Paw) {
            DrawAt(Icon::Paw, threat.Pos, Color::White, alpha, 46.0f * scale, scale);
        } else {
            DrawClaw(threat.Pos, alpha, scale);
        }
    }
    Gui::SetDepth(0);
}

void SoundMarks::DrawAt(Icon icon, Vector3 world, Color colour, float alpha, float size, float scale) const {
    const float a = AngleTo(*_root.View->Cam()->GetNode(), world);
    const float w = _ui.Width, h = _ui.Height;
    // Places the icon on an ellipse inset by its own size. On a 1280 by 720 screen a paw to the
    // right has scale 0.85 and size 39, and lands at x of about 1145.
    const float x = w * 0.5f + (w * 0.5f - 1.1f * size - 12.0f * scale) * 0.86f * std::sin(a);
    float y = h * 0.5f - (h * 0.5f - 1.1f * size - 12.0f * scale) * 0.82f * std::cos(a);
    // Keeps marks clear of a strip along the bottom: on that same screen a paw straight behind
    // would sit at 612 and is held at about 594.
    y = Min(y, h - Min(w, h) * 92.0f / 720.0f - 0.75f * size - 6.0f * scale);
    const Color tint = colour.WithAlpha(alpha);
    const Gui::StateScope restore;
    Gui::DrawTexture(Rect::Centered({x, y}, size, size), SoundMarkIcons::Get(icon), {.Tint = tint});
    const Vector2 tip{x + 0.8f * size * std::sin(a), y - 0.8f * size * std::cos(a)};
    // Turned only after the icon is drawn, so the icon stays upright and just the arrow points
    // outwards.
    Gui::RotateAround(a * RadToDeg, tip);
    Gui::DrawTexture(Rect::Centered(tip, 0.4f * size, 0.4f * size), SoundMarkIcons::Get(Icon::Arrow), {.Tint = tint});
}

void SoundMarks::DrawClaw(Vector3 world, float alpha, float scale) const {
    const float a = AngleTo(*_root.View->Cam()->GetNode(), world);
    // A circle of 15 % of the shorter side, 162 pixels at 1080, far inside the ring of the other
    // marks. Here the icon itself turns with the direction.
    const float r = 0.15f * Min(_ui.Width, _ui.Height);
    const Vector2 centre{_ui.Width * 0.5f + r * std::sin(a), _ui.Height * 0.5f - r * std::cos(a)};
    const float side = 70.0f * scale * (0.9f + 0.1f * alpha);
    const Gui::StateScope restore;
    Gui::RotateAround(a * RadToDeg, centre);
    Gui::DrawTexture(Rect::Centered(centre, side, side), SoundMarkIcons::Get(Icon::Claw),
                     {.Tint = Color::White.WithAlpha(alpha)});
}

}  // namespace OstrelKethra::Client
