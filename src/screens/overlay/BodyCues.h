// The overlay's word on the own body and the link: the damage vignette and the arcs toward where damage came from,
// the breath bar while diving, the ring of a door being unlocked or its lock managed by holding, and the clock.
#pragma once

#include <string>

#include "screens/HudPart.h"

namespace OstrelKethra::Client {

class CombatFeedback;

class BodyCues : public HudPart {
public:
    using HudPart::HudPart;

    // "HH:MM" of a fraction of the day.
    static std::string TimeOfDay(float dayFraction);

    static void DrawDamageVignette(const Ui& ui, float strength);
    void DrawDamageDirections(const CombatFeedback& feedback, float cx, float cy) const;
    void DrawDoorHoldHint() const;
    void DrawBreath(float cx, float cy) const;
    void DrawClock();
    // Where the clock stands: the top right corner, the same with and without touch.
    static Rect ClockBox(const Ui& ui);
    // A bar with a caption over its middle.
    void Bar(const Rect& rect, float value, Color colour, std::string_view text) const;

private:
    std::string _clockText;
    int _clockKey = -1;
    std::string _breathText;
};

// 20 dots on a circle, lit from the top clockwise as `progress` passes each; the ring's radius comes from the width.
void HoldRing(const Rect& rect, float progress, bool active);

}  // namespace OstrelKethra::Client
