/*
 * Turns a seed into a stream of injected input. Act picks a weighted entry from the table, injects
 * its events, runs frames through the caller's callback and returns a line saying what was done.
 * All randomness comes from one generator, so the number and order of draws are part of what a
 * seed means: changing a weight, a table or a range makes old seeds play differently. Keys and
 * fingers left down are listed between calls, and the window's size is kept for drawing points.
 * LetGo undoes what those records still hold, so it belongs after the last Act.
 */
#include "screens/input/RandomHands.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "platform/input/Inject.h"
#include "platform/system/Window.h"

namespace OstrelKethra::Client {
namespace {

using Platform::KeyCode;
using Platform::Vector2;
namespace Inject = Platform::Inject;

// Finger ids run from 0 to 4. Tap always uses 0 and Pinch 0 and 1, so they can meet a finger that
// LayFinger left down.
constexpr int MostFingers = 5;
constexpr float OffWindow = 40.0f;    // Pixels past the edge that a pointer or finger may stray.
constexpr float MostFlick = 3000.0f;  // Mouse counts in one frame: a hard flick of a fast mouse.
constexpr int OutOfSightFrames = 90;
constexpr float MostTurn = 30.0f;         // Radians a second: a phone shaken hard.
constexpr float MostPinchReach = 300.0f;  // Pixels from a pinch's middle to a finger, along each axis.

// From the tiniest a window can be made to the largest screens, in both orientations.
const WindowSize Sizes[] = {{1, 1},      {1, 720},     {1280, 1},    {2, 3},      {320, 180},   {640, 360},
                            {800, 600},  {1024, 768},  {1280, 720},  {1366, 768}, {1920, 1080}, {2560, 1440},
                            {720, 1280}, {1080, 2400}, {2400, 1080}, {3840, 2160}};

// Names, words and what no keyboard types: scripts that run right to left, marks that combine, emoji with modifiers,
// markup, format strings, control characters, and bytes that are no UTF-8 (a lone lead byte, a surrogate, an overlong
// slash, a stray continuation).
constexpr std::string_view Texts[] = {
    "Вера Ш.",
    "ж",
    "日本語の名前",
    "مرحبا بالعالم",
    "שלום",
    "e\u0301\u0302\u0303",
    "\u200f\u202e\u2066",
    "👍🏽👨‍👩‍👧",
    "<b>жирный</b><size=400>",
    "{}{0}%s%n%%",
    "\"\\/'`",
    "\t",
    "\n",
    "\r\n",
    " ",
    std::string_view("a\0b", 3),
    "\xff\xfe",
    "\xc3",
    "\xed\xa0\x80",
    "\xc0\xaf",
    "\x80\x80",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "1234567890",
    "localhost:65536",
};

// Starts at 1, so code 0 is never drawn, and skips codes without a name. The list's order decides
// which key a draw gives, so a newly named code changes what old seeds press.
std::vector<KeyCode> KnownKeys() {
    std::vector<KeyCode> keys;
    for (int code = 1; code < Platform::KeyCodeLimit; ++code) {
        if (!Platform::KeyCodeName(static_cast<KeyCode>(code)).empty()) keys.push_back(static_cast<KeyCode>(code));
    }
    return keys;
}

std::string Named(KeyCode key) {
    return std::string(Platform::KeyCodeName(key));
}

std::string At(Vector2 point) {
    return fmt::format("{:.0f},{:.0f}", point.X, point.Y);
}

}  // namespace

// Weights are relative and add up to 101, so a key is struck in about 14 of 101 doings. The order
// matters as well, because Act walks the table from the top.
const RandomHands::Choice RandomHands::Choices[] = {
    {14, &RandomHands::StrikeKey},
    {6, &RandomHands::HoldKey},
    {6, &RandomHands::ReleaseKey},
    {12, &RandomHands::MovePointer},
    {6, &RandomHands::FlickPointer},
    {14, &RandomHands::Click},
    {4, &RandomHands::DragPointer},
    {5, &RandomHands::TurnWheel},
    {6, &RandomHands::Tap},
    {4, &RandomHands::DragFinger},
    {2, &RandomHands::Pinch},
    {2, &RandomHands::LayFinger},
    {2, &RandomHands::LiftFinger},
    {6, &RandomHands::TypeText},
    {2, &RandomHands::Resize},
    {2, &RandomHands::LoseFocus},
    {1, &RandomHands::LeaveOutOfSight},
    {1, &RandomHands::ReadBack},
    {1, &RandomHands::Tilt},
    {5, &RandomHands::Wait},
};

// `home` must be the window's real size at this moment: LetGo compares against it without asking
// the window.
RandomHands::RandomHands(std::uint32_t seed, WindowSize home, Frames frames)
    : _draw(seed), _home(home), _size(home), _frames(std::move(frames)), _keys(KnownKeys()) {}

std::string RandomHands::Act() {
    int total = 0;
    for (const Choice& choice : Choices) total += choice.Weight;
    // Subtracts weights until the pick falls inside one. A pick of 30 becomes 16, 10 and then 4
    // after the first three entries, and 4 is below 12, so the pointer moves.
    int pick = Below(total);
    for (const Choice& choice : Choices) {
        if (pick < choice.Weight) return (this->*choice.Do)();
        pick -= choice.Weight;
    }
    // The pick is below the total, so the loop has already returned; this only gives every path a
    // value.
    return Wait();
}

void RandomHands::LetGo() {
    for (const KeyCode key : _held) Inject::KeyUp(key);
    for (const int finger : _fingersDown) Inject::TouchUp(finger);
    _held.clear();
    _fingersDown.clear();
    Inject::Focus(true);
    // The window is opened again only if a resize left it at another size.
    if (_size.Width != _home.Width || _size.Height != _home.Height)
        Platform::Window::OpenHeadless(_home.Width, _home.Height);
    _size = _home;
    Run(2);
}

std::string RandomHands::StrikeKey() {
    const KeyCode key = AnyKey();
    Inject::KeyStroke(key);
    Run(1 + Below(3));
    return "strike " + Named(key);
}

std::string RandomHands::HoldKey() {
    const KeyCode key = AnyKey();
    Inject::KeyDown(key);
    // A key may be drawn again while it is down; it is listed once, so one release clears it.
    if (std::ranges::find(_held, key) == _held.end()) _held.push_back(key);
    Run(1 + Below(20));
    return "hold " + Named(key);
}

std::string RandomHands::ReleaseKey() {
    if (_held.empty()) return Wait();
    const auto key = _held.begin() + Below(static_cast<int>(_held.size()));
    // The name is taken before the erase, which invalidates the iterator.
    const std::string name = Named(*key);
    Inject::KeyUp(*key);
    _held.erase(key);
    Run(1);
    return "release " + name;
}

std::string RandomHands::MovePointer() {
    const Vector2 to = Somewhere();
    Inject::MouseTo(to);
    Run(1);
    return "point at " + At(to);
}

std::string RandomHands::FlickPointer() {
    // The vertical part is scaled to at most 900 counts, so flicks are mostly sideways.
    const Vector2 counts{Between(-MostFlick, MostFlick), Between(-MostFlick, MostFlick) * 0.3f};
    Inject::MouseBy(counts);
    Run(1);
    return "flick by " + At(counts);
}

std::string RandomHands::Click() {
    const KeyCode button = AnyButton();
    const Vector2 at = Somewhere();
    Inject::Click(at, button);
    Run(1 + Below(3));
    return "click " + Named(button) + " at " + At(at);
}

std::string RandomHands::DragPointer() {
    const KeyCode button = AnyButton();
    const Vector2 from = Somewhere(), to = Somewhere();
    const int steps = 2 + Below(10);
    Inject::MouseTo(from);
    Inject::KeyDown(button);
    Run(1);
    for (int step = 1; step <= steps; ++step) {
        // Steps count from 1 because the press already happened at `from`, and the last fraction
        // is exactly 1, so the drag ends on `to`. With 4 steps the pointer passes 0.25, 0.5, 0.75
        // and 1.
        Inject::MouseTo(Vector2::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        Run(1);
    }
    Inject::KeyUp(button);
    Run(1);
    return fmt::format("drag {} from {} to {} in {}", Named(button), At(from), At(to), steps);
}

std::string RandomHands::TurnWheel() {
    // One turn in three is a fraction of a notch; the rest are whole notches from -10 to 10, zero
    // included.
    const float notches = OneIn(3) ? Between(-0.5f, 0.5f) : static_cast<float>(Below(21) - 10);
    Inject::Wheel(notches);
    Run(1);
    return fmt::format("wheel {:.2f}", notches);
}

std::string RandomHands::Tap() {
    const Vector2 at = Somewhere();
    Inject::TouchDown(0, at);
    Run(1 + Below(4));
    Inject::TouchUp(0);
    Run(1);
    return "tap at " + At(at);
}

std::string RandomHands::DragFinger() {
    const int finger = Below(MostFingers);
    const Vector2 from = Somewhere(), to = Somewhere();
    const int steps = 2 + Below(12);
    Inject::TouchDown(finger, from);
    Run(1);
    for (int step = 1; step <= steps; ++step) {
        Inject::TouchMove(finger, Vector2::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        Run(1);
    }
    Inject::TouchUp(finger);
    Run(1);
    // The finger may have been laid down earlier. This drag has lifted it, so it must leave the
    // list, or LiftFinger could lift it a second time.
    _fingersDown.erase(std::remove(_fingersDown.begin(), _fingersDown.end(), finger), _fingersDown.end());
    return fmt::format("finger {} from {} to {} in {}", finger, At(from), At(to), steps);
}

std::string RandomHands::Pinch() {
    const Vector2 middle = Somewhere();
    const Vector2 reach{Between(-MostPinchReach, MostPinchReach), Between(-MostPinchReach, MostPinchReach)};
    const float from = Between(0.0f, 1.0f), to = Between(0.0f, 1.5f);
    constexpr int Steps = 8;
    Inject::TouchDown(0, middle + reach * from);
    Inject::TouchDown(1, middle - reach * from);
    Run(1);
    for (int step = 1; step <= Steps; ++step) {
        // Both fingers sit at this fraction of `reach`, mirrored about the middle. Going from 0.2
        // to 1.0, step 4 gives 0.6, so a reach of 100 puts them 60 pixels either side. A fraction
        // of 0 puts both on the same point.
        const float spread = from + (to - from) * static_cast<float>(step) / Steps;
        Inject::TouchMove(0, middle + reach * spread);
        Inject::TouchMove(1, middle - reach * spread);
        Run(1);
    }
    Inject::TouchUp(1);
    Inject::TouchUp(0);
    Run(1);
    // Both ids were lifted above, even if LayFinger had put them down.
    _fingersDown.erase(std::remove_if(_fingersDown.begin(), _fingersDown.end(), [](int id) { return id < 2; }),
                       _fingersDown.end());
    return fmt::format("pinch about {} from {:.2f} to {:.2f} of {}", At(middle), from, to, At(reach));
}

std::string RandomHands::LayFinger() {
    const int finger = Below(MostFingers);
    const Vector2 at = Somewhere();
    Inject::TouchDown(finger, at);
    if (std::ranges::find(_fingersDown, finger) == _fingersDown.end()) _fingersDown.push_back(finger);
    Run(1 + Below(10));
    return fmt::format("finger {} down at {}", finger, At(at));
}

std::string RandomHands::LiftFinger() {
    if (_fingersDown.empty()) return Wait();
    const auto finger = _fingersDown.begin() + Below(static_cast<int>(_fingersDown.size()));
    const int id = *finger;
    Inject::TouchUp(id);
    _fingersDown.erase(finger);
    Run(1);
    return fmt::format("finger {} up", id);
}

std::string RandomHands::TypeText() {
    std::string text;
    // Joins one to three pieces, by length, so an embedded zero byte survives. Joining can also
    // change meaning: "\xc3" followed by "\x80\x80" makes one valid character and one stray byte.
    for (int part = 1 + Below(3); part > 0; --part) text += Texts[Below(std::ssize(Texts))];
    Inject::Text(text);
    Run(1 + Below(2));
    std::string shown;
    // Keeps the report printable: "ж" is shown as \xd0\xb6. Bytes from 0x80 up fail one of the two
    // comparisons whether char is signed or not.
    for (const char byte : text)
        shown += byte >= ' ' && byte < 0x7f ? std::string(1, byte)
                                            : fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    return "type \"" + shown + "\"";
}

std::string RandomHands::Resize() {
    // The size is stored before anything else is drawn, since Somewhere picks points by it. Held
    // keys and fingers stay down across the change.
    _size = OneIn(4) ? _home : Sizes[Below(std::ssize(Sizes))];
    Platform::Window::OpenHeadless(_size.Width, _size.Height);
    _frames(1, true);  // A window that changes size is painted again at once.
    Run(Below(5));
    return fmt::format("resize to {}x{}", _size.Width, _size.Height);
}

std::string RandomHands::LoseFocus() {
    const int frames = 1 + Below(30);
    Inject::Focus(false);
    Run(frames);
    Inject::Focus(true);
    Run(1);
    return fmt::format("focus lost for {} frames", frames);
}

// A headless window is never out of sight itself, and paints only what is read back; a minimised one loses the focus
// and paints nothing for as long as it is down.
std::string RandomHands::LeaveOutOfSight() {
    Inject::Focus(false);
    Run(OutOfSightFrames);
    Inject::Focus(true);
    Run(1);
    return fmt::format("out of sight for {} frames", OutOfSightFrames);
}

// A phone turned in the hands, from a slow tilt to a hard shake, and held still again.
std::string RandomHands::Tilt() {
    const Platform::Vector3 rate{Between(-MostTurn, MostTurn), Between(-MostTurn, MostTurn),
                                 Between(-MostTurn, MostTurn)};
    const int frames = 1 + Below(20);
    Inject::Gyroscope(rate);
    Run(frames);
    // LetGo does not touch the gyroscope, so the zero rate has to be set here.
    Inject::Gyroscope({});
    Run(1);
    return fmt::format("turned at {:.1f},{:.1f},{:.1f} rad/s for {} frames", rate.X, rate.Y, rate.Z, frames);
}

std::string RandomHands::ReadBack() {
    _frames(1, true);
    return "frame painted";
}

std::string RandomHands::Wait() {
    const int frames = 1 + Below(30);
    Run(frames);
    return fmt::format("wait {} frames", frames);
}

int RandomHands::Below(int count) {
    // `count` must be above zero, or the remainder divides by zero. Plain arithmetic on mt19937
    // gives the same numbers with every standard library, which the standard distributions do not
    // promise.
    return static_cast<int>(_draw() % static_cast<std::uint32_t>(count));
}

float RandomHands::Between(float low, float high) {
    // The top 24 bits fit a float exactly and give a fraction from 0 to just under 1. A draw of
    // 0x80000000 becomes 0.5, so a range from -300 to 300 yields 0.
    return low + (high - low) * static_cast<float>(_draw() >> 8) / static_cast<float>(1u << 24);
}

Platform::Vector2 RandomHands::Somewhere() {
    const float margin = OneIn(10) ? OffWindow : 0.0f;
    // Braces evaluate left to right, so X is always drawn before Y. In a 1x1 window a point lies
    // between 0 and 1, or between -40 and 41 with the margin.
    return {Between(-margin, static_cast<float>(_size.Width) + margin),
            Between(-margin, static_cast<float>(_size.Height) + margin)};
}

KeyCode RandomHands::AnyKey() {
    return _keys[static_cast<size_t>(Below(std::ssize(_keys)))];
}

// The left button most, as players click.
KeyCode RandomHands::AnyButton() {
    // The one draw in three can land on the left button too. The mouse codes must follow one
    // another from Mouse0.
    return OneIn(3) ? KeyCode::Mouse0 + Below(Platform::MouseButtonCount) : KeyCode::Mouse0;
}

}  // namespace OstrelKethra::Client
