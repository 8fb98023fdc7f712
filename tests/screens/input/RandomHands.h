// A player's hands at random, drawn from a seed: any key or mouse button struck or held, the pointer moved and flicked,
// clicks and drags, the wheel, fingers that tap, drag and pinch, text typed in any script (and bytes that are no text),
// a phone turned, the window resized down to a single pixel, the focus lost and the window left out of sight. The same
// seed does the same things in the same order, so that a fault is played again from its seed.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace OstrelKethra::Client {

struct WindowSize {
    int Width = 0, Height = 0;
};

class RandomHands {
public:
    // Runs the game that many frames. `readBack` asks for the picture of the last one, as a window paints every frame.
    using Frames = std::function<void(int count, bool readBack)>;

    RandomHands(std::uint32_t seed, WindowSize home, Frames frames);

    // Does one thing, with the frames that it takes, and says what it was.
    std::string Act();

    // Lets go of every key, button and finger still held, gives the focus back and brings the window to its size.
    void LetGo();

private:
    using Doing = std::string (RandomHands::*)();
    struct Choice {
        int Weight;
        Doing Do;
    };
    static const Choice Choices[];

    std::string StrikeKey();
    std::string HoldKey();
    std::string ReleaseKey();
    std::string MovePointer();
    std::string FlickPointer();
    std::string Click();
    std::string DragPointer();
    std::string TurnWheel();
    std::string Tap();
    std::string DragFinger();
    std::string Pinch();
    std::string LayFinger();
    std::string LiftFinger();
    std::string TypeText();
    std::string Resize();
    std::string LoseFocus();
    std::string LeaveOutOfSight();
    std::string Tilt();
    std::string ReadBack();
    std::string Wait();

    int Below(int count);
    float Between(float low, float high);
    bool OneIn(int count) { return Below(count) == 0; }
    // Mostly on the window, now and then a little off it, as a pointer dragged past the edge.
    Platform::Vector2 Somewhere();
    Platform::KeyCode AnyKey();
    Platform::KeyCode AnyButton();
    void Run(int frames) { _frames(frames, false); }

    std::mt19937 _draw;
    WindowSize _home, _size;
    Frames _frames;
    std::vector<Platform::KeyCode> _keys;  // Every key that the game knows, mouse buttons included.
    std::vector<Platform::KeyCode> _held;
    std::vector<int> _fingersDown;
};

}  // namespace OstrelKethra::Client
