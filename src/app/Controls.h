// The player's input state. It routes fingers to the on-screen controls, the sticks and the view, turns the view by
// mouse and gyroscope, and merges the keyboard's movement with the thumb's. Positions are pixels from the top left.
#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "app/input/ControlButton.h"
#include "app/input/GyroLook.h"
#include "app/input/SprintLatches.h"
#include "settings/HudPrefs.h"
#include "settings/LookAngles.h"

namespace OstrelKethra::Client {

class Controls : public LookAngles {
public:
    using Button = ControlButton;
    using Kind = ControlKind;

    static constexpr int MouseId = -1;  // The pointer id of the mouse when it acts as a finger.
    static constexpr int NoFinger = std::numeric_limits<int>::min();
    static constexpr float LookDegreesPerInch = 90.0f;

    // Later controls lie on top. The pointers that these two return hold until ClearButtons.
    std::deque<Button> Buttons;
    Button* Add(Button button) { return &Buttons.emplace_back(std::move(button)); }
    Button* AddBeneath(Button button) { return &Buttons.emplace_front(std::move(button)); }
    void ClearButtons();

    // Null when there is none.
    Button* Find(std::string_view id);

    // Moves and scales the controls from their default rectangles to where the player put them.
    void ApplyLayout();
    Rect PlacedRect(const Button& button) const;

    // Reads all of this frame's input.
    void Update();

    // Forgets every finger and everything held. The view, a toggled crouch and a pending jump stay.
    void ReleaseAll();

    // One pointer's events.
    void Down(int pointer, Vector2 position);
    void Moved(int pointer, Vector2 position);
    void Up(int pointer);

    // Turns the view as a finger that moves by so many pixels.
    void Look(Vector2 delta);

    // Whether a finger came down on a button in this frame. That press is the button's: a screen that the button
    // opened must not take it as a press of its own.
    bool ButtonPressedThisFrame() const;

    // What the player asks for.
    float MoveX = 0.0f, MoveZ = 0.0f;    // -1..1, right and forward.
    float RightX = 0.0f, RightY = 0.0f;  // The right stick, likewise.
    bool Sprint = false;
    bool SprintToggled = false;  // The button beside the pad.
    bool JumpPressed = false;    // Until it has been handed over.
    bool JumpHeld = false;
    bool CrouchToggled = false, CrouchHeld = false;
    bool Crouch() const { return CrouchToggled || CrouchHeld; }

    TouchSprintLock SprintLock;
    Client::KeySprint KeySprint;

    // Set by the game and the interface.
    bool Aiming = false;
    float LookScale = 1.0f;    // Below 1 through a scope.
    float AssistScale = 1.0f;  // Below 1 near a target.
    float UiScale = 1.0f;
    MoveScheme Scheme = MoveScheme::FloatingStick;
    bool RightStickMode = false;  // The right half of the screen is a stick instead of the view.
    bool SprintLockAllowed = false;
    Button* JumpButton = nullptr;

    // The sticks, for drawing. "Active" without "Left" means a floating stick.
    Vector2 StickOrigin, StickPos, RightOrigin, RightPos;
    float StickRadius() const { return UiScale * 60.0f; }
    bool LeftActive() const { return _left.IsDown(); }
    bool StickActive() const { return _left.IsDown() && !_left.On; }
    bool RightActive() const { return _right.IsDown() && !_right.On; }

    // The layout editor: fingers pick and move controls instead of playing.
    bool EditMode = false;
    Rect EditPanel;  // Touches inside it are left to the editor.
    Button* Selected = nullptr;
    std::function<void(Button&, Vector2 delta)> Dragged;

    std::optional<Vector2> GyroSim;  // Rates that stand in for the device's gyroscope.
    bool GyroAvailable() const;
    bool GyroActive() const { return _gyro.Active(); }

private:
    // A finger on a stick or a pad.
    struct Thumb {
        int Pointer = NoFinger;
        Button* On = nullptr;  // Null for a floating stick.
        float Radius = 0.0f;   // Of a fixed stick.

        bool IsDown() const { return Pointer != NoFinger; }
        bool OnPad() const { return On && On->Kind == Kind::Pad; }
        void Lift();
    };

    // A finger whose motion counts.
    struct Drag {
        int Pointer = NoFinger;
        Vector2 Last;

        Vector2 MoveTo(Vector2 position) { return position - std::exchange(Last, position); }
    };

    struct Press : Drag {
        Button* On = nullptr;
        bool Looks = false;
    };

    void UpdatePointers();
    void UpdateMouseLook();
    void UpdateGyro();
    void UpdateMovement();
    float PitchSign() const;
    float TouchLookScale() const;

    static Vector2 PressPosition();
    void Lift(int pointer, Vector2 position);  // The last move, then up.
    void EditDown(int pointer, Vector2 position);
    bool TakeZone(Button& zone, int pointer, Vector2 position);
    void PressButton(Button& button, int pointer, Vector2 position);
    void DownOnNothing(int pointer, Vector2 position);
    void DragFromButton(Press& press, Vector2 position);
    void MoveLeftThumb(Vector2 position);
    void MoveRightThumb(Vector2 position);
    void StopMoving();

    Thumb _left, _right;
    Drag _look, _editDrag;
    std::vector<Press> _presses;
    int _buttonPressFrame = -1;
    GyroLook _gyro;
};

}  // namespace OstrelKethra::Client
