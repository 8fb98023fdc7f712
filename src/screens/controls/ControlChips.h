// The small signs over the controls: a latched sprint, and the running gyroscope.
#pragma once

#include "screens/HudPart.h"

namespace OstrelKethra::Client {

class ButtonGrid;
class HudButtons;

class ControlChips : public HudPart {
public:
    using HudPart::HudPart;

    // Keeps track of the floating stick, so that the sign of a locked sprint stays where the thumb was.
    void FollowStick(const ButtonGrid& grid);

    void DrawControlsOverlay(const HudButtons& buttons) const;

private:
    Rect SprintAnchor(const HudButtons& buttons) const;
    void DrawSprintLock(const Rect& anchor) const;
    void DrawKeySprint() const;
    void DrawGyroChip() const;
    void SprintChip(const Rect& rect, std::string_view text, bool on, float alpha) const;

    Rect _lockAnchor;
};

}  // namespace OstrelKethra::Client
