/*
 * Translates SDL events into Input's own events, mostly through Inject, and reads the gyroscope by
 * polling. Poll drains SDL's queue, passes each event to Translate when there is a window, and
 * then updates the sensor. What it posts takes effect at the next Input::BeginFrame, so Poll has
 * to run before it for the events to count in that frame.
 */
#include "platform/input/InputDevices.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input/Inject.h"
#include "platform/input/Input.h"
#include "platform/system/Screen.h"
#include "platform/system/Window.h"

namespace OstrelKethra::Platform {
namespace {

using Kind = InputEvent::Kind;

// Input numbers the right button before the middle one, unlike SDL. An unknown button becomes
// None, which Input ignores.
KeyCode KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
        case SDL_BUTTON_X1: return KeyCode::Mouse3;
        case SDL_BUTTON_X2: return KeyCode::Mouse4;
        default: return KeyCode::None;
    }
}

Vector2 ToVector(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

void TranslateMotion(const SDL_MouseMotionEvent& motion) {
    // The position is scaled from window units to pixels, while the motion stays in raw counts.
    Input::Post({.Type = Kind::MouseMove,
                 .Position = ToVector(motion.x, motion.y) * Window::PixelScale(),
                 .Delta = ToVector(motion.xrel, motion.yrel)});
}

void TranslateWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Inject::Focus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Inject::Focus(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return Window::RefreshMetrics();
        default: return;
    }
}

}  // namespace

InputDevices::InputDevices() {
    if (!Window::IsHeadless()) FindGyroscope();
}

InputDevices::~InputDevices() {
    CloseGyroscope();
}

bool InputDevices::Poll() {
    bool quit = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The request is remembered while the loop goes on, so events queued behind it are still
        // handled.
        quit |= event.type == SDL_QUIT;
        if (!Window::IsHeadless()) Translate(event);
    }
    PollGyroscope();
    return quit;
}

void InputDevices::SetTyping(bool typing) {
    // The stored state starts empty and equals neither value, so the first call with a window
    // reaches SDL even when it turns typing off.
    if (_typing == typing || Window::IsHeadless()) return;
    _typing = typing;
    if (typing) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void InputDevices::Translate(const SDL_Event& event) {
    switch (event.type) {
        // Auto-repeats are passed on as well; Input tells them from new presses.
        case SDL_KEYDOWN: return Inject::KeyDown(KeyCodeOfScancode(event.key.keysym.scancode));
        case SDL_KEYUP: return Inject::KeyUp(KeyCodeOfScancode(event.key.keysym.scancode));
        case SDL_TEXTINPUT: return Inject::Text(event.text.text);
        case SDL_MOUSEMOTION: return TranslateMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN: return Inject::KeyDown(KeyOfButton(event.button.button));
        case SDL_MOUSEBUTTONUP: return Inject::KeyUp(KeyOfButton(event.button.button));
        case SDL_MOUSEWHEEL: return Inject::Wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(event);
        case SDL_WINDOWEVENT: return TranslateWindow(event.window);
        case SDL_DISPLAYEVENT: return Window::RefreshMetrics();
        default: return;
    }
}

void InputDevices::TranslateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A trackpad is a mouse.
    const int id = FingerIdOf(finger.fingerId);
    // SDL reports fingers as fractions of the window: 0.5 on a width of 1920 gives 960.
    const Vector2 position{finger.x * Screen::Size().X, finger.y * Screen::Size().Y};
    if (event.type == SDL_FINGERDOWN) return Inject::TouchDown(id, position);
    if (event.type == SDL_FINGERMOTION) return Inject::TouchMove(id, position);
    Inject::TouchUp(id);
    // The slot is freed once the release is queued, so the next finger may reuse the id at once.
    // Input then delays that new touch until the ended one has been dropped.
    _fingers[static_cast<size_t>(id)].reset();
}

// A known finger keeps its slot, a new one takes the lowest free slot, and the list grows only
// when none is free. If fingers 0 and 1 are down and 0 lifts, the next finger becomes 0 while the
// other remains 1.
int InputDevices::FingerIdOf(int64_t deviceFinger) {
    auto slot = std::find(_fingers.begin(), _fingers.end(), deviceFinger);
    if (slot == _fingers.end()) slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
    // Growing the vector may move it, so the iterator is replaced by the one emplace returns.
    if (slot == _fingers.end()) slot = _fingers.emplace(slot);
    *slot = deviceFinger;
    return static_cast<int>(slot - _fingers.begin());
}

void InputDevices::FindGyroscope() {
    // On failure the index stays empty, and PollGyroscope then never tries to open a sensor.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) != SDL_SENSOR_GYRO) continue;
        _gyroscopeIndex = index;
        // A zero rate announces that the device has a gyroscope before the sensor is opened.
        Input::ReportGyroscope({});
        return;
    }
}

// The sensor is open only while the game has it enabled; turning it off closes it at the next
// poll.
void InputDevices::PollGyroscope() {
    if (!_gyroscopeIndex || !Input::GyroscopeEnabled()) return CloseGyroscope();
    if (!_openGyroscope) {
        SDL_Sensor* opened = SDL_SensorOpen(*_gyroscopeIndex);
        // Nothing is stored on failure, so each later poll tries again.
        if (!opened) return;
        _openGyroscope = SDL_SensorGetInstanceID(opened);
    }
    float rate[3] = {};
    // If the read fails, the last reported rate stands.
    if (SDL_SensorGetData(SDL_SensorFromInstanceID(*_openGyroscope), rate, 3) == 0) {
        Input::ReportGyroscope({rate[0], rate[1], rate[2]});
    }
}

void InputDevices::CloseGyroscope() {
    if (_openGyroscope) SDL_SensorClose(SDL_SensorFromInstanceID(*_openGyroscope));
    // Forgetting the id makes repeated calls harmless, as happens on every poll while the
    // gyroscope is off.
    _openGyroscope.reset();
}

}  // namespace OstrelKethra::Platform
