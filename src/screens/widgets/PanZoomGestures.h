// The mouse and finger gestures of a canvas that pans and zooms under the pointer, as the map and the tech tree do: a
// press that moves no further than a slop is a tap, one that does pans, and two fingers pinch to zoom about their
// middle while they pan. The mouse and the fingers share one drag, since on a phone the first finger also acts as the
// mouse. Points are in interface units; what the canvas does with each step is its own.
#pragma once

#include <optional>
#include <span>

#include "platform/gui/GuiEvent.h"
#include "platform/input/Input.h"
#include "platform/math/Rect.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// What a gesture asks of the canvas, in this order: zoom, pan, tap.
struct PanZoomStep {
    struct Zoom {
        Vector2 At;
        float Factor = 1.0f;
    };
    std::optional<Zoom> ZoomBy;
    std::optional<Vector2> PanBy;
    std::optional<Vector2> TapAt;
};

// Where gestures may start: a finger inside `Area` (anywhere without one) and off each of the panels `Over`; a pinch
// whose middle lies inside `Area`.
struct PanZoomBounds {
    std::optional<Rect> Area;
    std::span<const Rect> Over;
};

class PanZoomGestures {
public:
    // Mouse: a press starts a drag, which each move pans once it has gone further than the slop.
    void Press(Vector2 point);
    bool Dragging() const { return _drag; }
    // A move or a release of the mouse while a drag is under way: the pan, or on release the tap of a drag that
    // stayed one. None for any other event, or without a drag.
    std::optional<PanZoomStep> MouseStep(const GuiEvent& event, float unit);

    // The fingers, once a frame however often it is asked; `unit` is the interface's.
    PanZoomStep Touches(const PanZoomBounds& bounds, float unit);

    // Forgets the drag, the pinch and the finger, as the canvas opens or closes.
    void Stop();

private:
    PanZoomStep PinchStep(Vector2 a, Vector2 b, const PanZoomBounds& bounds);
    PanZoomStep FingerStep(const Touch& touch, Vector2 point, const PanZoomBounds& bounds, float unit);
    // Pans once the press has gone further than `slop` units from where it began.
    PanZoomStep MoveTo(Vector2 point, float slop);

    bool _drag = false, _moved = false;
    Vector2 _from{}, _last{};
    int _finger = -1;
    int _touchFrame = -1;
    bool _pinch = false;
    float _pinchDistance = 0.0f;
    Vector2 _pinchMiddle{};
    float _tapTime = 0.0f;
};

}  // namespace OstrelKethra::Client
