/*
 * Turns mouse events and the screen's fingers into pans, zooms and taps on a PanZoomCanvas. Press
 * starts a mouse drag and FollowPress carries it to its release, while Touches sends the frame's
 * fingers to PinchStep or FingerStep. Mouse and single finger both move the canvas through Follow,
 * sharing `From`, `Last` and `Moved`, so what one writes the other reads. That state belongs to
 * the view that lent it through `_pointer`.
 */
#include "screens/widgets/CanvasGestures.h"

#include <span>

#include "base/Math.h"
#include "platform/scene/Time.h"
#include "platform/system/Screen.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MouseSlop = 6.0f;    // Units a press may move and still be a click.
constexpr float TouchSlop = 14.0f;   // The same for a finger.
constexpr float TapSeconds = 0.45f;  // A finger held longer is no tap.

}  // namespace

void CanvasGestures::Press(Vector2 point) {
    _pointer.Drag = true;
    _pointer.Moved = false;
    _pointer.From = _pointer.Last = point;
}

bool CanvasGestures::FollowPress(PanZoomCanvas& canvas, const GuiEvent& event, float unit, bool releaseTaps) {
    if (!_pointer.Drag) return false;
    const Vector2 point = event.MousePosition;
    if (event.Type == GuiEventType::MouseDrag) {
        Follow(canvas, point, MouseSlop * unit);
    } else if (event.Type == GuiEventType::MouseUp) {
        _pointer.Drag = false;
        if (!_pointer.Moved && releaseTaps) canvas.Tap(point);
    } else {
        return false;
    }
    return true;
}

void CanvasGestures::Touches(PanZoomCanvas& canvas, float unit) {
    // Without this, a second event in the same frame would read the same fingers again and could
    // tap twice.
    if (_pointer.TouchFrame == Time::FrameCount()) return;
    _pointer.TouchFrame = Time::FrameCount();
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty()) {
        _pointer.Pinch = false;
        _pointer.Finger = -1;
    } else if (touches.size() >= 2) {
        PinchStep(canvas, Screen::FlipY(touches[0].Position), Screen::FlipY(touches[1].Position));
    } else {
        FingerStep(canvas, touches[0], Screen::FlipY(touches[0].Position), unit);
    }
}

void CanvasGestures::PinchStep(PanZoomCanvas& canvas, Vector2 a, Vector2 b) {
    const Vector2 middle = (a + b) * 0.5f;
    if (!_pointer.Pinch && !canvas.TakesPinch(middle)) return;
    // The floor of one pixel keeps the next step's division away from zero. Fingers going from 100
    // to 150 pixels apart zoom by 1.5.
    const float distance = Max(1.0f, Vector2::Distance(a, b));
    if (_pointer.Pinch) {
        canvas.ZoomAt(middle, distance / _pointer.PinchDist);
        canvas.Pan(middle - _pointer.PinchMid);
    } else {
        _pointer.Pinch = true;
    }
    _pointer.PinchDist = distance;
    _pointer.PinchMid = middle;
    // Drops the one-finger gesture, so that a finger which began before the pinch cannot end as a
    // tap.
    _pointer.Finger = -1;
}

// A finger left over from a pinch drags on at once from where it is.
void CanvasGestures::FingerStep(PanZoomCanvas& canvas, const Touch& touch, Vector2 point, float unit) {
    if (_pointer.Pinch) {
        _pointer.Pinch = false;
        _pointer.Finger = touch.FingerId;
        // Counts as moved already, so the leftover finger pans without a slop and its lift is no
        // tap.
        _pointer.Moved = true;
        _pointer.Last = point;
        return;
    }
    if (touch.Phase == TouchPhase::Began) {
        _pointer.Finger = -1;
        if (!canvas.TakesFinger(point)) return;
        _pointer.Finger = touch.FingerId;
        _pointer.Moved = false;
        _pointer.Last = _pointer.From = point;
        _pointer.TapTime = Time::UnscaledNow();
        return;
    }
    if (touch.FingerId != _pointer.Finger) return;
    Follow(canvas, point, TouchSlop * unit);
    if (touch.Phase == TouchPhase::Ended) {
        if (!_pointer.Moved && Time::UnscaledNow() - _pointer.TapTime < TapSeconds) canvas.Tap(point);
        _pointer.Finger = -1;
    } else if (touch.Phase == TouchPhase::Canceled) {
        _pointer.Finger = -1;
    }
}

void CanvasGestures::Follow(PanZoomCanvas& canvas, Vector2 point, float slop) {
    if (Vector2::Distance(point, _pointer.From) > slop) _pointer.Moved = true;
    // `Last` advances even within the slop, so the picture does not jump when panning starts. With
    // a slop of 6, a pointer at 3, 5 and then 8 pans by 3 on the last step, not by 8.
    if (_pointer.Moved) canvas.Pan(point - _pointer.Last);
    _pointer.Last = point;
}

}  // namespace OstrelKethra::Client
