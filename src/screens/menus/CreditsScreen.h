// The credits roll. It scrolls by itself, rests at the end and starts over; holding anything speeds it up, and it can
// be dragged, wheeled and paged.
#pragma once

#include <optional>

#include "screens/HudPart.h"
#include "screens/menus/RollLayout.h"

namespace OstrelKethra::Client {

class CreditsScreen : public HudPart {
public:
    static constexpr float RollSpeed = 46.0f;  // Units per second.
    static constexpr float RollFast = 7.0f;    // Times that.
    static constexpr float RollRest = 7.0f;    // Seconds at the end.

    using HudPart::HudPart;

    // A seek above 0 starts that many seconds in, already faded in.
    void Open(float seek);
    void Draw();

private:
    struct Geometry {
        Rect Logo, Viewport, Back;
        float Span = 0.0f;               // The viewport's height, but never tiny.
        float Start = 0.0f, End = 0.0f;  // Scroll positions.
    };

    struct Press {
        Vector2 At;
        bool Dragged = false;
    };

    Geometry LayOut();
    void HandleEvent(const Geometry& geometry);
    void HandleKey(KeyCode key, const Geometry& geometry);
    void ScrollByHand(float pixels);
    void AutoScroll(float end);

    void DrawLines(const Geometry& geometry, float fade) const;
    void DrawLine(const RollLayout::Line& line, const Rect& rect, float alpha) const;
    void DrawSurround(const Geometry& geometry, float fade) const;

    RollLayout _layout;
    float _roll = 0.0f;  // How far the first line has risen above the viewport's bottom.
    float _openedAt = 0.0f;
    float _restedSeconds = 0.0f;
    float _manualUntil = 0.0f;
    std::optional<float> _seek;
    std::optional<Press> _press;
};

}  // namespace OstrelKethra::Client
