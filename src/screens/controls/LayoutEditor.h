// Lets the player move the touch controls and give each its own size and opacity, over the running game.
#pragma once

#include "app/input/ControlButton.h"
#include "screens/HudPart.h"

namespace OstrelKethra::Client {

class LayoutEditor : public HudPart {
public:
    explicit LayoutEditor(const HudContext& context);

    void Start(EditGroupKind group);
    // Saves the settings.
    void End(bool backToSettings);

    void DrawEditPanel();

    static std::string_view ButtonName(const ControlButton& button);

private:
    void OnLayoutDragged(const ControlButton& button, Vector2 delta) const;
    Rect PanelRect() const;
    void DrawGroupTabs(const Rect& row);
    void DrawSelection(const Rect& area, const ControlButton& button);
    void DrawResetAll(const Rect& row);
};

}  // namespace OstrelKethra::Client
