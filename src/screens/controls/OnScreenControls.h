// The HUD's on-screen controls: it makes them for each world, places them every frame, and paints them together with
// those that the vehicle HUD and the loot strip add to the same list.
#pragma once

#include <optional>

#include "screens/controls/BuildPicker.h"
#include "screens/controls/ControlChips.h"
#include "screens/controls/ControlPainter.h"
#include "screens/controls/HammerPanelLayout.h"
#include "screens/controls/HudButtons.h"

namespace OstrelKethra::Client {

class OnScreenControls : public HudPart {
public:
    explicit OnScreenControls(const HudContext& context)
        : HudPart(context), Painter(context), Picker(context), HammerPanel(context), _chips(context) {}

    void BuildButtons(HudButtons::Actions actions);
    // Before the controls are dropped.
    void Reset();

    // Both only in the world; the second in the repaint pass.
    void UpdateLayout();
    void Draw() const;

    bool AttackHeld() const { return Set && (Set->Attack->Held || Set->Fire2->Held); }
    bool UseHeld() const { return Set && Set->Use->Held; }
    bool LockHeld() const { return Set && Set->Lock->Held; }
    bool MicHeld() const { return Set && Set->Mic->Held; }

    std::optional<HudButtons> Set;  // Empty outside the world.
    ControlPainter Painter;
    BuildPicker Picker;
    HammerPanelLayout HammerPanel;

private:
    void DrawHotbar() const;
    void DrawButtons() const;

    ControlChips _chips;
};

}  // namespace OstrelKethra::Client
