/*
 * Draws the mark at the aim point, with a shape chosen by the held item. DrawReticle first settles
 * what replaces or hides the mark, such as a vehicle, a scope or full aim, then passes the kind,
 * gap and fade to DrawFigure. Bows and the rocket launcher have their own methods, which place
 * range marks by turning a drop angle into pixels with AnglePx. The helpers in ReticleLines hold
 * no state; sizes are scaled by the HUD unit before they reach them.
 */
#include "screens/overlay/Reticle.h"

#include <cmath>

#include "app/GameRoot.h"
#include "firstperson/gun/WeaponView.h"
#include "net/client/GameClient.h"
#include "platform/render/Camera.h"
#include "screens/overlay/ScopeSight.h"
#include "settings/Settings.h"
#include "shared/combat/Ranged.h"
#include "shared/combat/Weapons.h"
#include "shared/core/HeldItems.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace ReticleLines {
namespace {

using enum ItemId;

constexpr ItemId ToolItems[] = {Rock,     Hatchet,      Pickaxe,      StoneHatchet, HeavyAxe, StoneCrusher,
                                Chainsaw, MetalHatchet, MetalPickaxe, Club,         Hammer,   BoneClub};
constexpr ItemId BladeItems[] = {Sword, Machete, BoneKnife, Katana};
// The satchel and charge sit here because the Spear figure also draws the ring that follows the
// throw.
constexpr ItemId SpearItems[] = {Spear, Satchel, BlastCharge, IronSpear};
constexpr ItemId PistolItems[] = {Pistol, HeavyPistol, PipeShotgun, FlareGun};
constexpr ItemId RifleItems[] = {Rifle, Smg, AssaultRifle, MachineGun, DrumSmg};

bool In(std::span<const ItemId> items, ItemId item) {
    return std::ranges::find(items, item) != items.end();
}

}  // namespace

// The first match wins, so an item put in two lists takes the earlier one. An unlisted item gets a
// dot if it can be held, else the fists.
Reticle ReticleOf(ItemId item) {
    if (In(ToolItems, item)) return Reticle::Tool;
    if (In(BladeItems, item)) return Reticle::Blade;
    if (In(SpearItems, item)) return Reticle::Spear;
    if (In(PistolItems, item)) return Reticle::Pistol;
    if (In(RifleItems, item)) return Reticle::Rifle;
    if (item == PipeGun) return Reticle::Shotgun;
    if (item == Bow) return Reticle::Bow;
    if (item == Crossbow) return Reticle::Crossbow;
    if (item == RocketLauncher) return Reticle::Rocket;
    return HeldItems::Holdable(item) ? Reticle::Dot : Reticle::Fists;
}

// The dark rim is 1 pixel at any scale and takes its alpha from the colour, so both fade together.
void Line(const Rect& rect, Color colour) {
    Paint::Fill(rect.Grown(1.0f), Color::Black.WithAlpha(colour.A * Palette::ReticleShade.A));
    Paint::Fill(rect, colour);
}

// Draws a level bar from r0 to r1 right of the centre with the GUI turned by `angle`. The scope
// object restores the GUI state on return; without it, later drawing would stay turned.
void Spoke(Vector2 centre, float angle, float r0, float r1, float thickness, Color colour) {
    const Gui::StateScope restore;
    Gui::RotateAround(angle, centre);
    Line({centre.X + r0, centre.Y - thickness * 0.5f, r1 - r0, thickness}, colour);
}

// `gap` runs from the centre to the inner end of each bar, so a larger gap spreads the cross
// without lengthening it.
void DrawGunGap(Vector2 centre, float gap, float length, float thickness, Color colour) {
    const float half = thickness * 0.5f;
    Line({centre.X - gap - length, centre.Y - half, length, thickness}, colour);
    Line({centre.X + gap, centre.Y - half, length, thickness}, colour);
    Line({centre.X - half, centre.Y - gap - length, thickness, length}, colour);
    Line({centre.X - half, centre.Y + gap, thickness, length}, colour);
}

// Angle below a level shot. At speed 50, gravity 10 and distance 100 the flight takes 2 s, the
// drop is 20 m and the angle about 11.3 degrees. The floor on speed keeps the division sound.
float DropDeg(float speed, float gravity, float distance) {
    const float flight = distance / Max(speed, 1.0f);
    return Atan2Deg(gravity * 0.5f * flight * flight, distance);
}

}  // namespace ReticleLines

using namespace ReticleLines;

namespace {

constexpr Color UseRing{1.0f, 0.85f, 0.5f, 0.95f};
constexpr Color Charged{1.0f, 0.85f, 0.4f, 0.95f};
// Distances in metres, kept in rising order: DrawRocket takes the last as the lowest. Its loop
// runs to a fixed 3, so a new entry needs a change there too.
constexpr float RocketMarks[] = {50.0f, 100.0f, 150.0f};
// The half of the fall formula is already included, so it equals a gravity of 2.5 in DropDeg.
constexpr float RocketDrop = 1.25f;  // Metres of drop per second squared of flight.

}  // namespace

// Perspective follows the tangent, not the angle itself. With a 60 degree field on a height of
// 1080, 5 degrees is about 82 pixels from the centre.
float ReticleView::AnglePx(float degrees) const {
    const Camera* camera = _root.View ? _root.View->Cam() : nullptr;
    const float halfField = (camera ? camera->FieldOfView : 60.0f) * 0.5f;
    return TanDeg(degrees) / TanDeg(halfField) * _ui.Height * 0.5f;
}

void ReticleView::DrawReticle(float cx, float cy, bool aimedUse) const {
    if (_root.Client->InVehicle()) return;
    // Build mode counts as holding the hammer, whatever the hotbar has selected.
    const ItemId item = _root.BuildMode() ? ItemId::Hammer : _root.HotbarStack().Item;
    const Reticle kind = ReticleOf(item);
    const float u = _ui.U;
    const Vector2 centre{cx, cy};

    const WeaponView* gun = _root.View ? _root.View->Weapons() : nullptr;
    const bool gunMode = gun && _root.HoldingGun() && gun->Active();
    // Scope and holo sights draw their own picture, so they return before any ordinary mark is
    // painted.
    if (gunMode && gun->ScopedIn()) return ScopeSight::DrawScope(_ui, centre);
    if (gunMode && gun->HoloIn()) return ScopeSight::DrawHoloDot(_ui, centre, gun->AimBlend());
    // 1 from the hip, falling to 0 as the gun comes up to the eye.
    const float fade = gunMode ? 1.0f - gun->AimBlend() : 1.0f;

    // With a gun, the use ring goes at half aim so that it does not sit in the sights.
    if (aimedUse && (!gunMode || gun->AimBlend() < 0.5f)) {
        Paint::Ring(Rect::Centered(centre, 18.0f * u, 18.0f * u), UseRing, Max(1.5f, 2.2f * u), 9.0f * u);
    }
    if (gunMode && fade < 0.05f) return;
    // The shotgun and rocket figures draw their own centre.
    if (kind != Reticle::Shotgun && kind != Reticle::Rocket) {
        Paint::Round(Rect::Centered(centre, 4.8f * u, 4.8f * u), Palette::ReticleCol.WithAlpha(0.85f * fade), 3.0f * u);
    }
    // Without a gun the use ring takes the place of the figure; a gun keeps both.
    if (!gunMode && aimedUse) return;
    // Spread is an angle, so the cross opens to match the zoom as well as the gun; 4 units keep it
    // open at zero spread.
    const float gap = gunMode ? AnglePx(gun->Spread) + 4.0f * u : 0.0f;
    DrawFigure(kind, item, centre, gap, fade);
}

void ReticleView::DrawFigure(Reticle kind, ItemId item, Vector2 centre, float gap, float fade) const {
    const float u = _ui.U, th = Max(1.0f, 2.0f * u);
    const Color white{1.0f, 1.0f, 1.0f, 0.55f * fade};
    const Color mark = Palette::ReticleCol.WithAlpha(0.85f * fade);
    const float cx = centre.X, cy = centre.Y;
    switch (kind) {
        case Reticle::Fists:
            for (const float s : {-1.0f, 1.0f}) {
                Line({cx + 9.0f * u * s - th * 0.5f, cy - 5.0f * u, th, 10.0f * u}, white);
                // Both stubs point inward from their upright, which makes a pair of brackets round
                // the dot.
                const float x = s < 0.0f ? cx - 9.0f * u : cx + 9.0f * u - 4.0f * u;
                Line({x, cy - 5.0f * u - th * 0.5f, 4.0f * u, th}, white);
                Line({x, cy + 5.0f * u - th * 0.5f, 4.0f * u, th}, white);
            }
            return;
        case Reticle::Blade:
            // Two spokes 180 degrees apart form one slanted line, broken around the dot.
            Spoke(centre, -40.0f, 6.0f * u, 15.0f * u, th, white);
            return Spoke(centre, 140.0f, 6.0f * u, 15.0f * u, th, white);
        case Reticle::Tool: return Paint::Ring(Rect::Centered(centre, 16.0f * u, 16.0f * u), white, th, 8.0f * u);
        case Reticle::Spear: {
            Line({cx - th * 0.5f, cy - 18.0f * u, th, 10.0f * u}, white);
            Line({cx - th * 0.5f, cy + 8.0f * u, th, 10.0f * u}, white);
            const float raise = _root.ThrowRaise();
            if (raise <= 0.0f) return;
            // The ring closes as the arm goes back: radius 26 units at the start, 17 at half and 8
            // at full, where it also turns gold.
            const float r = (26.0f - 18.0f * Min(raise, 1.0f)) * u;
            return Paint::Ring(Rect::Centered(centre, 2.0f * r, 2.0f * r),
                               raise < 1.0f ? Color(1, 1, 1, 0.75f) : Charged, th, r);
        }
        case Reticle::Bow:
        case Reticle::Crossbow: return DrawBowMarks(kind, item, centre, gap, fade);
        case Reticle::Pistol: return DrawGunGap(centre, gap, 6.0f * u, th, mark);
        case Reticle::Rifle: return DrawGunGap(centre, gap, 11.0f * u, th, mark);
        case Reticle::Shotgun: {
            // The ring follows the spread but never shrinks below 10 units.
            const float r = Max(10.0f * u, gap);
            Paint::Ring(Rect::Centered(centre, 2.0f * r, 2.0f * r), mark, th, r);
            for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) Spoke(centre, angle, r, r + 5.0f * u, th, mark);
            return Paint::Round(Rect::Centered(centre, 3.6f * u, 3.6f * u), mark, 3.0f * u);
        }
        case Reticle::Rocket: return DrawRocket(centre, fade);
        case Reticle::Dot:
            if (!Settings::TouchMode()) DrawGunGap(centre, 6.0f * u, 9.0f * u, th, {1.0f, 1.0f, 1.0f, 0.55f});
            return;
    }
}

// Each bar shows where a shot lands at one distance. An item without launch stats gets no marks at
// all.
void ReticleView::DrawBowMarks(Reticle kind, ItemId item, Vector2 centre, float gap, float fade) const {
    const LaunchStats* stats = Ranged::Get(item);
    if (!stats) return;
    const float u = _ui.U, th = Max(1.0f, 2.0f * u);
    const Color white{1.0f, 1.0f, 1.0f, 0.55f * fade};
    const bool bow = kind == Reticle::Bow;
    const float bowDraw = _root.BowDraw();
    // The draw counts as at least 0.6, so the marks do not slide far down while the bow is at rest
    // or barely drawn. Past that they rise with the draw.
    const float speed = Ranged::LaunchSpeed(*stats, bow ? Max(bowDraw, 0.6f) : 1.0f);
    const bool zeroed = stats->ZeroRange > 0.0f;
    const std::span<const float> marks = zeroed ? std::span<const float>(Ranged::CrossbowMarks) : Ranged::BowMarks;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const float x = marks[i];
        // A weapon with a zero range is measured from its aim line, the others from a level shot.
        const float angle = zeroed ? Ranged::DropBelowAimDeg(*stats, speed, x) : DropDeg(speed, stats->Gravity, x);
        // Bars narrow with distance: half widths 7, 5.4, 3.8. A sixth mark would come out
        // negative.
        const float half = (7.0f - 1.6f * static_cast<float>(i)) * u;
        Line({centre.X - half, centre.Y + AnglePx(angle) - th * 0.5f, 2.0f * half, th}, white);
    }
    Line({centre.X - 16.0f * u, centre.Y - th * 0.5f, 9.0f * u, th}, white);
    Line({centre.X + 7.0f * u, centre.Y - th * 0.5f, 9.0f * u, th}, white);
    if (!bow) return DrawGunGap(centre, gap, 6.0f * u, th, Palette::ReticleCol.WithAlpha(0.85f * fade));
    if (!_root.Drawing()) return;
    // The spokes close in from 28 units to 9 at full draw, passing 18.5 at half.
    const float r = (28.0f - 19.0f * Clamp01(bowDraw)) * u;
    const Color spoke = bowDraw >= 1.0f ? Charged : Color(1.0f, 1.0f, 1.0f, 0.8f);
    for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f}) Spoke(centre, angle, r, r + 7.0f * u, th, spoke);
}

// Works like the bow marks, but with a fixed drop and the launcher's own speed. At speed 50 the
// 100 m mark means 2 s of flight, 5 m of drop and about 2.9 degrees.
void ReticleView::DrawRocket(Vector2 centre, float fade) const {
    const float u = _ui.U, th = Max(1.0f, 2.0f * u);
    const Color mark = Palette::ReticleCol.WithAlpha(0.85f * fade);
    const Color white{1.0f, 1.0f, 1.0f, 0.55f * fade};
    const WeaponStats* stats = Weapons::Get(ItemId::RocketLauncher);
    const float speed = stats ? stats->Velocity : 1.0f;
    Paint::Ring(Rect::Centered(centre, 14.0f * u, 14.0f * u), mark, th, 1.0f * u);
    Line({centre.X - 22.0f * u, centre.Y - th * 0.5f, 13.0f * u, th}, mark);
    Line({centre.X + 9.0f * u, centre.Y - th * 0.5f, 13.0f * u, th}, mark);
    // Keeps the offset of the last mark after the loop, for the stem below.
    float lowest = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float x = RocketMarks[i];
        const float flight = x / Max(1.0f, speed);
        lowest = AnglePx(Atan2Deg(RocketDrop * flight * flight, x));
        const float half = (10.0f - 2.5f * static_cast<float>(i)) * u;
        Line({centre.X - half, centre.Y + lowest - th * 0.5f, 2.0f * half, th}, white);
    }
    // Starts 7 units under the centre and, being 6 units shorter than the offset, ends 1 unit past
    // the lowest mark.
    Line({centre.X - th * 0.5f, centre.Y + 7.0f * u, th, lowest - 6.0f * u}, Color::White.WithAlpha(0.3f * fade));
}

}  // namespace OstrelKethra::Client
