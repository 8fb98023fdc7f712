/*
 * Draws warnings about the player's own body and the link straight from the client's state each
 * frame: red screen edges, arcs toward damage, hold rings, the breath bar and the clock.
 * CombatFeedback owns the age and position of each arc, and the code here only turns its slots
 * into squares on screen. The hold hint and the breath bar return early when they have nothing to
 * show. Only the clock keeps something between frames, its text and the key that the text was
 * built from.
 */
#include "screens/overlay/BodyCues.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "screens/overlay/CombatFeedback.h"
#include "shared/world/motion/Swim.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr int VignetteBands = 8;
constexpr Color VignetteBand{0.75f, 0.04f, 0.03f, 0.084f};
constexpr Color VignetteWash{0.8f, 0.05f, 0.05f, 0.08f};
constexpr Color ArcCol{0.95f, 0.12f, 0.08f};
constexpr float ArcStep = 0.045f;  // Radians between the arc's squares.

constexpr float AirSeconds = 30.0f;
constexpr Color AirCol{0.45f, 0.75f, 0.95f}, NoAirCol{0.95f, 0.35f, 0.3f};

constexpr int RingDots = 20;

}  // namespace

// Truncates to whole minutes: 0.75 gives 1080 and so "18:00". The fraction must stay below 1,
// since 1 would read "24:00".
std::string BodyCues::TimeOfDay(float dayFraction) {
    const int minutes = static_cast<int>(dayFraction * 24.0f * 60.0f);
    return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

void BodyCues::DrawDamageVignette(const Ui& ui, float strength) {
    const float w = ui.Width, h = ui.Height;
    const Color band = VignetteBand.ScaledAlpha(strength);
    // The strips along each edge overlap, so the tint builds up toward the border. Depths run from
    // 0.175 of the height at i = 1 to 0.025 at i = 7; at i = 8 the depth is zero and the strip is
    // skipped.
    for (int i = 1; i <= VignetteBands; ++i) {
        const float d = 0.2f * h * (1.0f - static_cast<float>(i) / VignetteBands);
        if (d <= 0.0f) continue;
        Paint::Fill({0.0f, 0.0f, w, d}, band);
        Paint::Fill({0.0f, h - d, w, d}, band);
        Paint::Fill({0.0f, 0.0f, d, h}, band);
        Paint::Fill({w - d, 0.0f, d, h}, band);
    }
    Paint::Fill(ui.ScreenRect(), VignetteWash.ScaledAlpha(strength));
}

void BodyCues::DrawDamageDirections(const CombatFeedback& feedback, float cx, float cy) const {
    const Camera* camera = _root.View ? _root.View->Cam() : nullptr;
    if (!camera || _root.Client->Dead) return;
    const float side = Max(3.0f, 7.0f * _ui.U);
    const float ring = 0.16f * Min(_ui.Width, _ui.Height);
    const Node& eye = *camera->GetNode();
    for (int slot = 0; slot < CombatFeedback::MaxDirs; ++slot) {
        Vec3 from;
        float alpha = 0.0f;
        if (!feedback.Dir(slot, from, alpha)) continue;
        // In the eye's own axes Z is ahead and X is right, so an arc turns with the view. A source
        // straight to the right gives an angle of 90 degrees and lands at cx + ring, level with
        // cy.
        const Vector3 local = eye.InverseTransformDirection(Vector3(from.X, from.Y, from.Z) - eye.Position());
        // A source almost exactly above or below has no heading to point at.
        if (local.X * local.X + local.Z * local.Z < 0.0001f) continue;
        const float angle = std::atan2(local.X, local.Z);
        const auto square = [&](float a, float radius, float size, float shade) {
            const Vector2 centre{cx + radius * std::sin(a), cy - radius * std::cos(a)};
            Paint::Fill(Rect::Centered(centre, size, size), ArcCol.WithAlpha(shade));
        };
        // Thirteen squares reach 0.27 radians to each side. Dividing by 7 rather than 6 keeps the
        // end squares faintly visible, at a seventh of the middle one's shade.
        for (int j = -6; j <= 6; ++j) {
            square(angle + ArcStep * j, ring, side, (1.0f - std::abs(j) / 7.0f) * 0.85f * alpha);
        }
        // Three shrinking squares outside the arc form a tip that points at the source.
        for (int j = 1; j <= 3; ++j) square(angle, ring + 0.9f * side * j, side * (1.0f - 0.22f * j), 0.85f * alpha);
    }
}

void HoldRing(const Rect& rect, float progress, bool active) {
    const float dot = Max(3.0f, 0.11f * rect.Width);
    // Half a dot is taken off so that the dots stay inside the rectangle.
    const float radius = rect.Width * 0.5f - dot * 0.5f;
    for (int i = 0; i < RingDots; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / RingDots;
        const Vector2 centre{rect.CenterX() + radius * std::sin(a), rect.CenterY() - radius * std::cos(a)};
        // A dot lights at the middle of its share: the first at 0.025, the last at 0.975. The ring
        // thus looks full just before the hold completes, and half progress lights ten dots.
        const bool lit = progress >= (static_cast<float>(i) + 0.5f) / RingDots;
        const Color colour = lit ? Palette::Accent : Color::White.WithAlpha(active ? 0.28f : 0.1f);
        Paint::Round(Rect::Centered(centre, dot, dot), colour, dot * 0.5f);
    }
}

// Unlocking wins over managing the lock, so at most one ring is drawn, and an open keypad hides
// both.
void BodyCues::DrawDoorHoldHint() const {
    if (_state.Keypad != KeypadMode::None) return;
    const float u = _ui.U;
    const Rect square = Rect::Centered(_ui.ScreenRect().Center(), 64.0f * u, 64.0f * u);
    if (_root.DoorHolding()) return HoldRing(square, _root.DoorHoldProgress(), true);
    if (!_root.ManageHolding()) return;
    HoldRing(square, _root.ManageHoldProgress(), true);
    Paint::Shadowed({_ui.Width * 0.5f - 200.0f * u, square.YMax() + 6.0f * u, 400.0f * u, 30.0f * u}, "Сменить пароль",
                    _ui.Styles.Center);
}

void BodyCues::Bar(const Rect& rect, float value, Color colour, std::string_view text) const {
    Paint::ProgressBar(rect, value, colour);
    Paint::Shadowed(rect, text, _ui.Styles.Small);
}

void BodyCues::DrawBreath(float cx, float cy) const {
    const GameClient& client = *_root.Client;
    if (client.Dead || client.InVehicle() || client.Motor.BreathUsed <= 0.001f) return;
    const float breath = Swim::Breath(client.Motor);
    const float u = _ui.U;
    const Color colour = breath > 0.25f ? AirCol : NoAirCol;
    // With no air left the bar pulses between 0.2 and full opacity, on unscaled time.
    const float alpha = breath > 0.0f ? 1.0f : 0.6f + 0.4f * std::sin(9.0f * Time::UnscaledNow());
    const Gui::StateScope restore;
    Gui::SetTint(Gui::Tint().ScaledAlpha(alpha));
    // Rounded up, so the last part of a second still reads 1 and zero is left to the other text.
    const std::string text =
        breath > 0.0f ? fmt::format("Воздух {} с", static_cast<int>(std::ceil(breath * AirSeconds))) : "Нечем дышать!";
    Bar({cx - 110.0f * u, cy + 120.0f * u, 220.0f * u, 16.0f * u}, breath, colour, text);
}

void BodyCues::DrawClock() {
    const GameClient& client = *_root.Client;
    const int minutes = static_cast<int>(client.DayTime * 24.0f * 60.0f);
    // Packs both shown values into one number, so the text is formatted again only when one
    // changes. The ping is capped at 9999 to keep it out of the minutes' digits: 12:30 with 45 ms
    // gives 7500045.
    const int key = Min(client.PingMs(), 9999) + minutes * 10000;
    if (key != _clockKey) {
        _clockKey = key;
        _clockText =
            fmt::format("{:02}:{:02}   <color=#c4c8cc>{} мс</color>", minutes / 60, minutes % 60, client.PingMs());
    }
    const Rect box = ClockBox(_ui);
    Paint::Round(box, {0.05f, 0.06f, 0.07f, 0.55f}, 15.0f * _ui.U);
    Gui::Label(box, _clockText, _ui.Styles.KeyHint);
}

Rect BodyCues::ClockBox(const Ui& ui) {
    const float u = ui.U;
    return {ui.Width - ui.Right - 18.0f * u - 190.0f * u, ui.Top + 10.0f * u, 190.0f * u, 30.0f * u};
}

}  // namespace OstrelKethra::Client
