// The two ways to keep sprinting without holding anything: one for a thumb, one for the keyboard.
#pragma once

namespace OstrelKethra::Client {

// Locks when the stick is held past its ring or the pad is tapped forward twice, and stays when the finger lifts.
class TouchSprintLock {
public:
    static constexpr float HoldTime = 0.4f;
    static constexpr float EdgePush = 1.25f;       // In stick radii.
    static constexpr float UpCone = 0.8f;          // The forward share of a push that charges.
    static constexpr float ReleaseForward = 0.3f;  // Below this forward share a held lock ends.
    static constexpr float DoubleTap = 0.4f;

    bool Locked = false;
    bool Held = false;     // The finger that locked it is still down.
    bool Blocked = false;  // The owner's to set, every frame.

    // 0..1.
    float Charge() const { return Locked ? 1.0f : _charge / HoldTime; }

    void Step();
    void Cancel();
    void FingerDown();
    void FingerUp();

    // The finger's offset in stick radii, not limited to the ring.
    void Stick(float right, float forward, float dt);
    void Pad(int forward, float time);

private:
    static constexpr float LongAgo = -100.0f;

    float _charge = 0.0f;
    float _lastUp = LongAgo;  // When the pad was last tapped forward.
    int _lastPz = 0;          // The pad's forward value last frame.
};

class KeySprint {
public:
    static constexpr float DoubleTap = 0.3f;

    struct Keys {
        bool ForwardPressed = false, ForwardHeld = false, BackPressed = false;
        bool SprintPressed = false, SprintHeld = false, AutoRunPressed = false;
        bool Moving = false, Crouch = false;
    };

    struct Result {
        bool Forward = false;
        bool Sprint = false;
    };

    // From the preferences.
    bool ToggleMode = false;
    bool DoubleTapForward = true;

    bool AutoRun = false;
    bool Toggled = false;
    bool ForwardLock = false;  // After a double tap, for as long as the key stays down.

    Result Step(const Keys& keys, float time);
    void Cancel() { ForwardLock = AutoRun = Toggled = false; }

private:
    static constexpr float LongAgo = -100.0f;

    float _lastForward = LongAgo;  // When the forward key was last pressed.
};

}  // namespace OstrelKethra::Client
