// The two touch layouts' measures. The classic one is rows and columns in units; in the ergonomic one the buttons sit
// on arcs round a large fire button, and are never smaller than a thumb.
#pragma once

#include "screens/widgets/Ui.h"

namespace OstrelKethra::Client {
namespace HudErgo {

// A place on the arcs round the fire button.
struct ArcSlot {
    int Ring = 1;
    float Degrees = 0.0f;  // Anticlockwise from the right.
};

inline constexpr ArcSlot Crouch{1, 200.0f}, Aim{1, 155.0f}, Reload{1, 110.0f}, Jump{1, 65.0f};
inline constexpr ArcSlot Use{2, 160.0f}, Build{2, 130.0f}, Lock{2, 190.0f}, Push{2, 90.0f};
inline constexpr ArcSlot Crate{3, 145.0f};

bool On();

// In pixels: a millimetre (0 when the display does not say), the fire button, the others, and a hotbar slot.
float MmPx();
float Big(float unit);
float Mid(float unit);
float Slot(float unit);

}  // namespace HudErgo

// The places of the touch buttons on this screen, in the layout that is in use.
class ButtonGrid {
public:
    // `classicMid` is the classic layout's button size, in units.
    ButtonGrid(const Ui& ui, float classicMid);

    const bool Ergo;
    const float U;
    const Rect Safe;
    const float Big, Mid, Margin;

    // The fire button. `classicLift` is how far the classic cluster is raised, in units.
    Rect Fire(float classicLift) const;

    // Classic: columns count leftwards from the fire button and rows upwards, both from 1.
    Rect Cell(int column, int row, float lift) const;

    Rect Arc(HudErgo::ArcSlot slot) const;
    // The left edge of the arcs.
    float ClusterLeft() const;

    // At the top right; columns count leftwards and rows downwards, both from 0.
    Rect Corner(int column, int row) const;

    // Squares round the two thumbs' resting places; the side is in units.
    Rect LeftZone(float side) const;
    Rect RightZone(float side) const;

private:
    Vector2 FireCentre() const;
    Vector2 ThumbInset() const;
    float RingRadius(int ring) const;
};

}  // namespace OstrelKethra::Client
