/*
 * Turns mouse events and touches into zoom, pan and tap steps for a canvas to apply. Mouse input
 * goes through Press and MouseStep; Touches splits fingers between PinchStep and FingerStep. Both
 * routes end in MoveTo and share its last point, so when one finger arrives by both, the first
 * call takes the movement and the second finds none left.
 */
#include "screens/widgets/PanZoomGestures.h"

#include <algorithm>

#include "platform/scene/Time.h"
#include "platform/system/Screen.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MouseSlop = 6.0f;    // Units a press may move and still be a tap.
constexpr float TouchSlop = 14.0f;   // The same for a finger.
constexpr float TapSeconds = 0.45f;  // A finger held longer is no tap.

// Touches count y from the bottom and the interface from the top: on a screen 1080 high, 100
// becomes 980.
Vector2 InterfacePoint(Vector2 touch) {
    return {touch.X, static_cast<float>(Screen::Height()) - touch.Y};
}

bool FingerMayStart(const PanZoomBounds& bounds, Vector2 point) {
    if (bounds.Area && !bounds.Area->Contains(point)) return false;
    return std::ranges::none_of(bounds.Over, [&](const Rect& panel) { return panel.Contains(point); });
}

}  // namespace

void PanZoomGestures::Press(Vector2 point) {
    _from = _last = point;
    _drag = true;
    _moved = false;
}

std::optional<PanZoomStep> PanZoomGestures::MouseStep(const GuiEvent& event, float unit) {
    if (!_drag) return std::nullopt;
    if (event.Type == GuiEventType::MouseDrag) return MoveTo(event.MousePosition, MouseSlop * unit);
    if (event.Type != GuiEventType::MouseUp) return std::nullopt;
    _drag = false;
    PanZoomStep step;
    if (!_moved) step.TapAt = event.MousePosition;
    // After a pan this step is empty but still present, so the caller can tell a handled release
    // from an ignored event.
    return step;
}

PanZoomStep PanZoomGestures::MoveTo(Vector2 point, float slop) {
    // Stays set once passed, so coming back to the start does not make a tap.
    if (Vector2::Distance(point, _from) > slop) _moved = true;
    PanZoomStep step;
    // Movement within the slop is not made up later. With a slop of 6, going from 100 to 104 and
    // then 110 pans by 6, not 10.
    if (_moved) step.PanBy = point - _last;
    _last = point;
    return step;
}

void PanZoomGestures::Stop() {
    _drag = _pinch = false;
    _finger = -1;
}

PanZoomStep PanZoomGestures::Touches(const PanZoomBounds& bounds, float unit) {
    // The interface may ask in several passes of one frame; a second answer would apply the same
    // movement twice.
    if (_touchFrame == Time::FrameCount()) return {};
    _touchFrame = Time::FrameCount();
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty()) {
        _pinch = false;
        _finger = -1;
        return {};
    }
    if (touches.size() >= 2)
        return PinchStep(InterfacePoint(touches[0].Position), InterfacePoint(touches[1].Position), bounds);
    return FingerStep(touches[0], InterfacePoint(touches[0].Position), bounds, unit);
}

PanZoomStep PanZoomGestures::PinchStep(Vector2 a, Vector2 b, const PanZoomBounds& bounds) {
    const Vector2 middle = (a + b) * 0.5f;
    // Checked only as the pinch starts, so one under way may leave the area.
    if (!_pinch && bounds.Area && !bounds.Area->Contains(middle)) return {};
    // At least 1, since the next frame divides by it.
    const float distance = Max(1.0f, Vector2::Distance(a, b));
    PanZoomStep step;
    // The first frame only records. Later ones compare with the frame before: fingers going from
    // 200 to 220 apart zoom by 1.1.
    if (_pinch) {
        step.ZoomBy = PanZoomStep::Zoom{middle, distance / _pinchDistance};
        step.PanBy = middle - _pinchMiddle;
    }
    _pinch = true;
    _pinchDistance = distance;
    _pinchMiddle = middle;
    _finger = -1;
    return step;
}

// A finger left after a pinch pans on from where it is, without a jump and without a tap.
PanZoomStep PanZoomGestures::FingerStep(const Touch& touch, Vector2 point, const PanZoomBounds& bounds, float unit) {
    if (_pinch) {
        _pinch = false;
        _finger = touch.FingerId;
        _moved = true;
        _last = point;
        return {};
    }
    if (touch.Phase == TouchPhase::Began) {
        // Cleared before the test, so a finger that starts out of bounds is ignored in its later
        // phases as well.
        _finger = -1;
        if (!FingerMayStart(bounds, point)) return {};
        _finger = touch.FingerId;
        _from = _last = point;
        _moved = false;
        _tapTime = Time::UnscaledNow();
        return {};
    }
    if (touch.FingerId != _finger) return {};
    PanZoomStep step = MoveTo(point, TouchSlop * unit);
    if (touch.Phase == TouchPhase::Ended) {
        // MoveTo has already run for this point, so a last jump past the slop rules out the tap.
        // Unscaled time keeps the limit the same when game time is slowed or paused.
        if (!_moved && Time::UnscaledNow() - _tapTime < TapSeconds) step.TapAt = point;
        _finger = -1;
    } else if (touch.Phase == TouchPhase::Canceled) {
        _finger = -1;
    }
    return step;
}

}  // namespace OstrelKethra::Client
