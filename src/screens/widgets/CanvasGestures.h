// The mouse and finger gestures of a picture that pans and zooms under them, such as the map and the tech tree: a
// press or a finger that moves further than a small slop drags the picture, one that does not is a tap, and two
// fingers pinch it, zooming about their middle and panning as that middle moves.
#pragma once

#include "platform/gui/GuiEvent.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// What the gestures move. Points are in interface pixels, counted from the top left.
class PanZoomCanvas {
public:
    // Whether a finger that lands here is the canvas's, and whether two fingers with their middle here are.
    virtual bool TakesFinger(Vector2 point) const = 0;
    virtual bool TakesPinch(Vector2 middle) const = 0;
    virtual void Pan(Vector2 delta) = 0;
    virtual void ZoomAt(Vector2 point, float factor) = 0;
    virtual void Tap(Vector2 point) = 0;

protected:
    ~PanZoomCanvas() = default;
};

// The mouse and the fingers share one press: on a phone the first finger also acts as the mouse. `unit` is the
// interface's unit in pixels, by which the slops scale.
class CanvasGestures {
public:
    // A mouse button that went down on the canvas.
    void Press(Vector2 point);
    // The drags and the release of a held press, panning as it drags: false for any other event, or where no press is
    // held. A release that stayed within the slop taps the canvas where `releaseTaps`.
    bool FollowPress(PanZoomCanvas& canvas, const GuiEvent& event, float unit, bool releaseTaps);
    bool Dragging() const { return _dragging; }
    // Lets go of any press, finger or pinch, as the canvas closes or opens.
    void Cancel();

    // Reads the fingers on the screen; once a frame, however many interface events ask.
    void Touches(PanZoomCanvas& canvas, float unit);

private:
    void PinchStep(PanZoomCanvas& canvas, Vector2 a, Vector2 b);
    void FingerStep(PanZoomCanvas& canvas, const Touch& touch, Vector2 point, float unit);
    // Pans by the pointer's move once it has gone further than `slop` from where it started.
    void Follow(PanZoomCanvas& canvas, Vector2 point, float slop);

    bool _dragging = false, _moved = false, _pinching = false;
    Vector2 _from{}, _last{}, _pinchMiddle{};
    float _pinchDistance = 0.0f;
    float _tapTime = 0.0f;
    int _finger = -1;
    int _touchFrame = -1;
};

}  // namespace OstrelKethra::Client
