// Gives the HUD's controls their default places, hides those that do not apply, and keeps their labels, icons and
// highlights in step with the game. One is made for each frame's pass.
#pragma once

#include "screens/HudPart.h"
#include "screens/controls/HudErgo.h"

namespace OstrelKethra::Client {

class HudButtons;

class HudLayout : public HudPart {
public:
    HudLayout(const HudContext& context, HudButtons& buttons);

    void UpdateLayout();

    const ButtonGrid Grid;

private:
    // On an arc or in a classic cell, by the layout; hidden unless `shown` in touch mode.
    Rect Place(HudErgo::ArcSlot slot, int column, int row, bool shown = true) const;
    Rect Corner(int classicColumn, int ergoColumn, int row) const;

    void LayoutAttack();
    void LayoutActions();
    void LayoutUseButtons();
    void LayoutGunButtons();
    void LayoutCorner();
    void LabelMicrophone();
    void LayoutHotbar();
    // The left edge of the shown buttons of the right thumb's cluster that reach below `top`.
    float LeftOfClusterAbove(float top) const;
    void LayoutMoveControls();

    HudButtons& _buttons;
    const bool _touch;
    const bool _editing;
    const bool _footControls;  // The touch controls for walking are on screen.
};

}  // namespace OstrelKethra::Client
