/*
 * Turns the safe area, the UI unit and the display's density into button places for the two touch
 * layouts. ButtonGrid reads the layout choice and the sizes once, when it is built, and its
 * methods only compute from those constants. A grid is therefore good for one screen state and
 * must be built again after a change of layout or size.
 */
#include "screens/controls/HudErgo.h"

#include "platform/system/Screen.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MillimetresPerInch = 25.4f;

// In units.
constexpr float ClassicBig = 150.0f;
constexpr float EdgeMargin = 18.0f;
constexpr float CornerTop = 46.0f;
constexpr float CornerGap = 10.0f;
constexpr float ClassicCornerHeight = 56.0f;

}  // namespace

bool HudErgo::On() {
    return Settings::TouchMode() && Settings::Hud.LayoutStyle > HudPrefs::ClassicLayout;
}

// The 0 for an unknown density makes the millimetre minimums below drop out, leaving the sizes in
// units.
float HudErgo::MmPx() {
    return Screen::Dpi() > 1.0f ? Screen::Dpi() / MillimetresPerInch : 0.0f;
}

// At 254 dpi a millimetre is 10 pixels, so with a unit of 0.8 the 120 pixels give way to the
// minimum of 135.
float HudErgo::Big(float unit) {
    return Max(150.0f * unit, 13.5f * MmPx());
}

float HudErgo::Mid(float unit) {
    return Max(100.0f * unit, 9.5f * MmPx());
}

float HudErgo::Slot(float unit) {
    return Max(86.0f * unit, 9.2f * MmPx());
}

// Members initialise in their declaration order, so Ergo and U must stay declared ahead of the
// sizes that read them.
ButtonGrid::ButtonGrid(const Ui& ui, float classicMid)
    : Ergo(HudErgo::On()),
      U(ui.U),
      Safe(ui.SafeRect()),
      Big(Ergo ? HudErgo::Big(U) : ClassicBig * U),
      Mid(Ergo ? HudErgo::Mid(U) : classicMid * U),
      Margin(EdgeMargin * U) {}

Vector2 ButtonGrid::FireCentre() const {
    return Safe.Max() - Vector2(Big * 0.5f + 66.0f * U, Big * 0.5f + 58.0f * U);
}

Rect ButtonGrid::Fire(float classicLift) const {
    if (Ergo) return Rect::Centered(FireCentre(), Big, Big);
    return {Safe.XMax() - Big - Margin, Safe.YMax() - Big - Margin - classicLift * U, Big, Big};
}

// Column 1 ends one margin left of the classic fire button; row 1 with no lift ends one margin
// above the safe area's bottom.
Rect ButtonGrid::Cell(int column, int row, float lift) const {
    const float pitch = Mid + Margin;
    return {Safe.XMax() - Big - Margin - pitch * static_cast<float>(column),
            Safe.YMax() - lift * U - pitch * static_cast<float>(row), Mid, Mid};
}

// With a unit of 1, Big 150 and Mid 100, ring 1 is at 75 + 50 + 20 = 145 and ring 2 at 259.
float ButtonGrid::RingRadius(int ring) const {
    return Big * 0.5f + Mid * 0.5f + 20.0f * U + static_cast<float>(ring - 1) * (Mid + 14.0f * U);
}

// The angle is negated because Y grows downwards: 90 degrees then lies straight above the fire
// button.
Rect ButtonGrid::Arc(HudErgo::ArcSlot slot) const {
    return Rect::Centered(FireCentre() + Vector2::FromAngle(-slot.Degrees) * RingRadius(slot.Ring), Mid, Mid);
}

float ButtonGrid::ClusterLeft() const {
    return Arc(HudErgo::Lock).X;
}

Rect ButtonGrid::Corner(int column, int row) const {
    const float height = Ergo ? Mid : ClassicCornerHeight * U;
    const float gap = Ergo ? CornerGap * U : Margin;
    return {Safe.XMax() - Mid - Margin - (Mid + gap) * static_cast<float>(column),
            Safe.Y + CornerTop * U + (height + CornerGap * U) * static_cast<float>(row), Mid, height};
}

Vector2 ButtonGrid::ThumbInset() const {
    return (Ergo ? Vector2(200.0f, 190.0f) : Vector2(150.0f, 165.0f)) * U;
}

Rect ButtonGrid::LeftZone(float side) const {
    return Rect::Centered({Safe.X + ThumbInset().X, Safe.YMax() - ThumbInset().Y}, side * U, side * U);
}

Rect ButtonGrid::RightZone(float side) const {
    return Rect::Centered(Safe.Max() - ThumbInset(), side * U, side * U);
}

}  // namespace OstrelKethra::Client
