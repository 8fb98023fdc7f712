/*
 * Turns a queue of events into a snapshot of the current frame that code can poll, and an ordered
 * list for the interface. Post only queues; BeginFrame drops the last frame's changes and applies
 * events until one has to wait. Apply hands each event to its handler, and one finger is also
 * passed through the pointer and key handlers as a mouse. All of it works on one shared State
 * without a lock, so calls must not overlap between threads.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

#include "platform/system/Screen.h"
#include "platform/system/Window.h"

namespace OstrelKethra::Platform::Input {
namespace {

using Kind = InputEvent::Kind;
using KeySet = std::bitset<KeyCodeLimit>;

constexpr float AxisPerCount = 0.1f;

// The queue outlives a frame, since held-back events stay in it. FrameEvents, Pressed, Released,
// MouseAxes and Wheel last one frame; the rest stands until something changes it.
struct State {
    std::vector<InputEvent> Queued;
    std::vector<InputEvent> FrameEvents;
    KeySet Held, Pressed, Released;
    Vector2 Pointer{};  // From the top left.
    Vector2 MouseAxes{};
    float Wheel = 0.0f;
    std::vector<Touch> Touches;
    // The finger that acts as Mouse0. When it lifts, fingers already down don't take over; the
    // next new touch does.
    std::optional<int> PointerFinger;
    bool Focused = true;
    bool CursorLocked = false;
    bool GyroscopeEnabled = false;
    std::optional<Vector3> GyroscopeRate;
};

State state;

// Guards the bitsets, whose index operator doesn't check its range.
bool IsInRange(KeyCode key) {
    return key > KeyCode::None && static_cast<int>(key) < KeyCodeLimit;
}

bool Contains(const KeySet& keys, KeyCode key) {
    return IsInRange(key) && keys[static_cast<size_t>(key)];
}

// Relies on the order of KeyCode: whatever lies between these two codes counts as a modifier.
bool IsModifier(KeyCode key) {
    return key >= KeyCode::RightShift && key <= KeyCode::LeftMeta;
}

// The pointer leads into the vector, so it holds only until a touch is added or erased.
Touch* FindTouch(int fingerId) {
    const auto touch = std::ranges::find(state.Touches, fingerId, &Touch::FingerId);
    return touch == state.Touches.end() ? nullptr : &*touch;
}

// Stamps the pointer's position on the event, replacing whatever was posted, so that key and wheel
// events have one too.
void Publish(InputEvent event) {
    event.Position = state.Pointer;
    state.FrameEvents.push_back(event);
}

void PressKey(KeyCode key) {
    if (!IsInRange(key)) return;
    const auto index = static_cast<size_t>(key);
    // The keyboard's auto-repeat reaches text fields, but is no new press.
    if (!state.Held[index]) state.Pressed.set(index);
    state.Held.set(index);
    Publish({.Type = Kind::KeyDown, .Key = key});
}

void ReleaseKey(KeyCode key) {
    // A key that isn't held has nothing to release. This also absorbs a late key-up after
    // LoseFocus has released the key.
    if (!Contains(state.Held, key)) return;
    state.Held.reset(static_cast<size_t>(key));
    state.Released.set(static_cast<size_t>(key));
    Publish({.Type = Kind::KeyUp, .Key = key});
}

void MovePointer(Vector2 position) {
    state.Pointer = position;
    // A fast mouse reports hundreds of moves a frame; the interface needs only where each run ends.
    if (!state.FrameEvents.empty() && state.FrameEvents.back().Type == Kind::MouseMove) state.FrameEvents.pop_back();
    Publish({.Type = Kind::MouseMove});
}

void MoveMouse(const InputEvent& event) {
    // Counts run down the screen and the axes up: 30 counts right and 20 down add 3 to X and take
    // 2 from Y.
    state.MouseAxes.X += event.Delta.X * AxisPerCount;
    state.MouseAxes.Y -= event.Delta.Y * AxisPerCount;
    // With the cursor locked, only the axes change and no move is published.
    if (!state.CursorLocked) MovePointer(event.Position);
}

void BeginTouch(const InputEvent& event) {
    if (FindTouch(event.FingerId)) return;
    state.Touches.push_back({event.FingerId, TouchPhase::Began, Screen::FlipY(event.Position)});
    if (state.PointerFinger) return;
    state.PointerFinger = event.FingerId;
    // The pointer must arrive before the press, or the press would be published at the old
    // position.
    MovePointer(event.Position);
    PressKey(KeyCode::Mouse0);
}

void MoveTouch(const InputEvent& event) {
    Touch* touch = FindTouch(event.FingerId);
    if (!touch || touch->IsOver()) return;
    // A touch is reported where it landed first; the next move catches up.
    if (touch->Phase != TouchPhase::Began) *touch = {event.FingerId, TouchPhase::Moved, Screen::FlipY(event.Position)};
    if (state.PointerFinger == event.FingerId) MovePointer(event.Position);
}

// The touch stays in the list with its last phase, so that polling code can see it end;
// ForgetLastFrame removes it.
void EndTouch(Touch& touch, TouchPhase phase) {
    touch.Phase = phase;
    if (state.PointerFinger != touch.FingerId) return;
    state.PointerFinger.reset();
    ReleaseKey(KeyCode::Mouse0);
}

// The releases that happen while another window has the focus never arrive.
void LoseFocus() {
    state.Focused = false;
    for (Touch& touch : state.Touches) EndTouch(touch, TouchPhase::Canceled);
    // ReleaseKey skips keys that aren't held, so the loop can run over the whole range.
    for (int code = 0; code < KeyCodeLimit; ++code) ReleaseKey(static_cast<KeyCode>(code));
}

void Apply(const InputEvent& event) {
    switch (event.Type) {
        case Kind::KeyDown: return PressKey(event.Key);
        case Kind::KeyUp: return ReleaseKey(event.Key);
        case Kind::Character: return Publish(event);
        case Kind::MouseMove: return MoveMouse(event);
        case Kind::Wheel: state.Wheel += event.Delta.Y; return Publish(event);
        case Kind::TouchDown: return BeginTouch(event);
        case Kind::TouchMove: return MoveTouch(event);
        case Kind::TouchUp:
        case Kind::TouchCancel:
            if (Touch* touch = FindTouch(event.FingerId)) {
                EndTouch(*touch, event.Type == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled);
            }
            return;
        case Kind::FocusGained: state.Focused = true; return;
        case Kind::FocusLost: return LoseFocus();
    }
}

// Whether a release would hide a press made earlier in this frame from code that polls. A modifier stays held
// through the frame in which anything went down, so that a quick chord is still read as one.
bool KeyUpMustWait(KeyCode key) {
    if (IsModifier(key)) return state.Pressed.any();
    // Other keys may go down and up in one frame, as Pressed still shows the press after Held is
    // cleared.
    return key >= KeyCode::Mouse0 && Contains(state.Pressed, key);
}

// Whether the event would hide a change made earlier in this frame from code that polls.
bool MustWait(const InputEvent& event) {
    const Touch* touch = FindTouch(event.FingerId);
    switch (event.Type) {
        case Kind::KeyUp: return KeyUpMustWait(event.Key);
        // The ended touch still occupies its id, and BeginTouch would ignore a new one under it.
        case Kind::TouchDown: return touch && touch->IsOver();
        case Kind::TouchUp:
        // Ending the touch now would overwrite Began before anyone saw it.
        case Kind::TouchCancel: return touch && touch->Phase == TouchPhase::Began;
        default: return false;
    }
}

void ForgetLastFrame() {
    state.FrameEvents.clear();
    state.Pressed.reset();
    state.Released.reset();
    state.MouseAxes = {};
    state.Wheel = 0.0f;
    std::erase_if(state.Touches, [](const Touch& touch) { return touch.IsOver(); });
    // A finger that reports nothing in this frame keeps this phase; a move changes it.
    for (Touch& touch : state.Touches) touch.Phase = TouchPhase::Stationary;
}

}  // namespace

bool Held(KeyCode key) {
    return Contains(state.Held, key);
}
bool AnyHeld() {
    return state.Held.any();
}
bool Pressed(KeyCode key) {
    return Contains(state.Pressed, key);
}
bool Released(KeyCode key) {
    return Contains(state.Released, key);
}
Vector2 MousePosition() {
    return Screen::FlipY(state.Pointer);
}
Vector2 MouseAxes() {
    return state.MouseAxes;
}
float Wheel() {
    return state.Wheel;
}
std::span<const Touch> Touches() {
    // The span views the live list, so it must not be kept past the next BeginFrame or Reset.
    return state.Touches;
}
bool HasFocus() {
    return state.Focused;
}

void SetCursorLocked(bool locked) {
    if (locked == state.CursorLocked) return;
    state.CursorLocked = locked;
    Window::SetMouseCaptured(locked);
}

bool CursorLocked() {
    return state.CursorLocked;
}
bool HasGyroscope() {
    return state.GyroscopeRate.has_value();
}
void SetGyroscopeEnabled(bool enabled) {
    state.GyroscopeEnabled = enabled;
}
bool GyroscopeEnabled() {
    return state.GyroscopeEnabled;
}
Vector3 GyroscopeRate() {
    return state.GyroscopeEnabled ? state.GyroscopeRate.value_or(Vector3{}) : Vector3{};
}

void Post(const InputEvent& event) {
    state.Queued.push_back(event);
}
void ReportGyroscope(Vector3 rate) {
    // Bypasses the queue: the rate counts at once and stands until the next report. Any report,
    // even of zero, makes HasGyroscope true.
    state.GyroscopeRate = rate;
}

void BeginFrame() {
    // Must come first: MustWait looks at this frame's presses, and stale ones would hold a waiting
    // release back again.
    ForgetLastFrame();
    auto next = state.Queued.begin();
    // Each event is tested after those before it have been applied. A queued double click is
    // spread over three frames: down, then up and down, then up.
    for (; next != state.Queued.end() && !MustWait(*next); ++next) Apply(*next);
    state.Queued.erase(state.Queued.begin(), next);
}

std::span<const InputEvent> FrameEvents() {
    return state.FrameEvents;
}

void Reset() {
    // Must precede the reset below: with the flag already cleared, this call would return early
    // and leave the mouse captured.
    SetCursorLocked(false);
    state = {};
}

}  // namespace OstrelKethra::Platform::Input
