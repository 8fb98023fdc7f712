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
    _dragging = true;
    _moved = false;
    _from = _last = point;
}

bool CanvasGestures::FollowPress(PanZoomCanvas& canvas, const GuiEvent& event, float unit, bool releaseTaps) {
    if (!_dragging) return false;
    const Vector2 point = event.MousePosition;
    if (event.Type == GuiEventType::MouseDrag) {
        Follow(canvas, point, MouseSlop * unit);
    } else if (event.Type == GuiEventType::MouseUp) {
        _dragging = false;
        if (!_moved && releaseTaps) canvas.Tap(point);
    } else {
        return false;
    }
    return true;
}

void CanvasGestures::Cancel() {
    _dragging = _pinching = false;
    _finger = -1;
}

void CanvasGestures::Touches(PanZoomCanvas& canvas, float unit) {
    if (_touchFrame == Time::FrameCount()) return;
    _touchFrame = Time::FrameCount();
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty()) {
        _pinching = false;
        _finger = -1;
    } else if (touches.size() >= 2) {
        PinchStep(canvas, Screen::FlipY(touches[0].Position), Screen::FlipY(touches[1].Position));
    } else {
        FingerStep(canvas, touches[0], Screen::FlipY(touches[0].Position), unit);
    }
}

void CanvasGestures::PinchStep(PanZoomCanvas& canvas, Vector2 a, Vector2 b) {
    const Vector2 middle = (a + b) * 0.5f;
    if (!_pinching && !canvas.TakesPinch(middle)) return;
    const float distance = Max(1.0f, Vector2::Distance(a, b));
    if (_pinching) {
        canvas.ZoomAt(middle, distance / _pinchDistance);
        canvas.Pan(middle - _pinchMiddle);
    } else {
        _pinching = true;
    }
    _pinchDistance = distance;
    _pinchMiddle = middle;
    _finger = -1;
}

// A finger left over from a pinch drags on at once from where it is.
void CanvasGestures::FingerStep(PanZoomCanvas& canvas, const Touch& touch, Vector2 point, float unit) {
    if (_pinching) {
        _pinching = false;
        _finger = touch.FingerId;
        _moved = true;
        _last = point;
        return;
    }
    if (touch.Phase == TouchPhase::Began) {
        _finger = -1;
        if (!canvas.TakesFinger(point)) return;
        _finger = touch.FingerId;
        _moved = false;
        _last = _from = point;
        _tapTime = Time::UnscaledNow();
        return;
    }
    if (touch.FingerId != _finger) return;
    Follow(canvas, point, TouchSlop * unit);
    if (touch.Phase == TouchPhase::Ended) {
        if (!_moved && Time::UnscaledNow() - _tapTime < TapSeconds) canvas.Tap(point);
        _finger = -1;
    } else if (touch.Phase == TouchPhase::Canceled) {
        _finger = -1;
    }
}

void CanvasGestures::Follow(PanZoomCanvas& canvas, Vector2 point, float slop) {
    if (Vector2::Distance(point, _from) > slop) _moved = true;
    if (_moved) canvas.Pan(point - _last);
    _last = point;
}

}  // namespace OstrelKethra::Client
