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

// The pointer state of one canvas. Each view keeps these fields under its own names, as the rest of its screen reads
// and clears them, and lends them to its gestures.
struct CanvasPointer {
    bool& Drag;         // A mouse press on the canvas is being followed.
    bool& Moved;        // The press or finger has gone past its slop: it pans, and no longer taps.
    bool& Pinch;        // Two fingers are pinching.
    Vector2& From;      // Where the press or finger began.
    Vector2& Last;      // The pointer's place that the pan has already followed.
    Vector2& PinchMid;  // The two fingers' middle at the last pinch step.
    float& PinchDist;   // Pixels between the two fingers at the last pinch step.
    float& TapTime;     // Unscaled seconds when the finger touched down.
    int& Finger;        // The finger of a one-finger gesture; -1 none.
    int& TouchFrame;    // The frame whose fingers were read last.
};

// The mouse and the fingers share one press: on a phone the first finger also acts as the mouse. `unit` is the
// interface's unit in pixels, by which the slops scale.
class CanvasGestures {
public:
    explicit CanvasGestures(const CanvasPointer& pointer) : _pointer(pointer) {}

    // A mouse button that went down on the canvas.
    void Press(Vector2 point);
    // The drags and the release of a held press, panning as it drags: false for any other event, or where no press is
    // held. A release that stayed within the slop taps the canvas where `releaseTaps`.
    bool FollowPress(PanZoomCanvas& canvas, const GuiEvent& event, float unit, bool releaseTaps);

    // Reads the fingers on the screen; once a frame, however many interface events ask.
    void Touches(PanZoomCanvas& canvas, float unit);

private:
    void PinchStep(PanZoomCanvas& canvas, Vector2 a, Vector2 b);
    void FingerStep(PanZoomCanvas& canvas, const Touch& touch, Vector2 point, float unit);
    // Pans by the pointer's move once it has gone further than `slop` from where it started.
    void Follow(PanZoomCanvas& canvas, Vector2 point, float slop);

    CanvasPointer _pointer;
};

}  // namespace OstrelKethra::Client
