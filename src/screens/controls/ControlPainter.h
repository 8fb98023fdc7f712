// Paints buttons, sticks and pads. For the repaint pass only.
#pragma once

#include "app/input/ControlButton.h"
#include "screens/HudPart.h"

namespace OstrelKethra::Client {

class ControlPainter : public HudPart {
public:
    using HudPart::HudPart;

    // With the player's opacity, and its outline in the layout editor.
    void DrawControl(const ControlButton& button) const;

    // For a button that has only a label.
    void DrawPlainButton(const ControlButton& button) const;

    void DrawFloatingSticks() const;

private:
    bool Editing() const { return _state.EditGroup != EditGroupKind::None; }
    float OpacityOf(const ControlButton& button) const;
    void DrawEditOutline(const ControlButton& button) const;

    void DrawPressButton(const ControlButton& button) const;
    bool DrawUseButtonIcon(const ControlButton& button) const;
    void DrawButtonFace(const ControlButton& button) const;
    void DrawStickZone(const ControlButton& button) const;
    void DrawSteeringPad(const ControlButton& button) const;
    void DrawPad(const ControlButton& button) const;
    void FloatingStick(Vector2 origin, Vector2 finger) const;
    void DrawKnob(Vector2 centre, float radius, float alpha) const;
};

}  // namespace OstrelKethra::Client
