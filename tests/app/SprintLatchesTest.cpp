// The two sprint latches: the thumb's lock by stick or pad, and the keyboard's auto-run, double tap and toggle.
#include "app/input/SprintLatches.h"

#include <gtest/gtest.h>

namespace OstrelKethra::Client {
namespace {

// Feeds scripted input to the two sprint latches and checks their state after each step. The touch
// lock is driven by Stick frame by frame or by timed Pad presses, and its state is read from the
// object. The keyboard latch takes key flags and a time in Step and answers with a result. Both
// remember earlier calls, so the order of steps within a test matters.
constexpr float Frame = 0.05f;

// Pushes the stick for a number of frames.
void Push(TouchSprintLock& lock, float right, float forward, int frames) {
    for (int frame = 0; frame < frames; ++frame) lock.Stick(right, forward, Frame);
}

TEST(TouchSprintLockTest, AStickHeldPastTheRingAndForwardLocksAfterTheHoldTime) {
    TouchSprintLock lock;
    lock.FingerDown();
    // Seven frames of 0.05 s make 0.35 s; a charge of 0.875 then means a hold of 0.4 s, which the
    // eighth frame completes.
    Push(lock, 0.0f, 1.3f, 7);
    EXPECT_FALSE(lock.Locked);
    EXPECT_NEAR(lock.Charge(), 0.875f, 1e-4f);
    Push(lock, 0.0f, 1.3f, 1);
    EXPECT_TRUE(lock.Locked && lock.Held);
    EXPECT_EQ(lock.Charge(), 1.0f);

    // Lifting the finger keeps the lock; touching the stick again ends it.
    lock.FingerUp();
    EXPECT_TRUE(lock.Locked);
    EXPECT_FALSE(lock.Held);
    Push(lock, 0.0f, 0.0f, 1);
    EXPECT_TRUE(lock.Locked);
    lock.FingerDown();
    EXPECT_FALSE(lock.Locked);
}

TEST(TouchSprintLockTest, APushThatIsTooShortOrTooFarSidewaysDoesNotCharge) {
    struct Case {
        float Right, Forward;
    };
    // The ring lies between 1.2, which does not charge, and 1.3, which does. The diagonal push is
    // about 1.41 long, so its direction rules it out, not its length.
    for (const Case push : {Case{0.0f, 1.2f}, Case{1.0f, 1.0f}, Case{0.0f, -1.5f}}) {
        TouchSprintLock lock;
        Push(lock, push.Right, push.Forward, 20);
        EXPECT_FALSE(lock.Locked) << push.Right << " " << push.Forward;
        EXPECT_EQ(lock.Charge(), 0.0f);
    }
    // Leaving the ring starts the charge again from nothing.
    TouchSprintLock lock;
    // Six frames give 0.75 of the charge. Twelve would be more than enough to lock, so the one
    // frame at 0.9 must have cleared the first six.
    Push(lock, 0.0f, 1.3f, 6);
    Push(lock, 0.0f, 0.9f, 1);
    Push(lock, 0.0f, 1.3f, 6);
    EXPECT_FALSE(lock.Locked);
}

TEST(TouchSprintLockTest, AHeldLockEndsWhenTheFingerReturnsOrTurnsAwayFromForward) {
    struct Case {
        float Right, Forward;
        bool Stays;
    };
    // Forward 0.5 keeps the lock when the stick points straight ahead, but ends it with 2.0 to the
    // right, where 0.7 still holds. The angle counts, not the forward part alone.
    for (const Case pull : {Case{0.0f, 0.5f, true}, Case{0.0f, 0.0f, false}, Case{1.0f, 0.25f, false},
                            Case{2.0f, 0.7f, true}, Case{2.0f, 0.5f, false}}) {
        TouchSprintLock lock;
        Push(lock, 0.0f, 1.3f, 8);
        ASSERT_TRUE(lock.Locked);
        lock.Stick(pull.Right, pull.Forward, Frame);
        EXPECT_EQ(lock.Locked, pull.Stays) << pull.Right << " " << pull.Forward;
    }
}

TEST(TouchSprintLockTest, TwoForwardTapsOnThePadLockAndAThirdDoesNotCountAgain) {
    TouchSprintLock lock;
    lock.Pad(1, 10.0f);
    lock.Pad(0, 10.1f);
    lock.Pad(1, 10.3f);
    EXPECT_TRUE(lock.Locked && lock.Held);

    // Leaving forward ends a held lock; the tap that locked it cannot pair with the next.
    lock.Pad(0, 10.35f);
    EXPECT_FALSE(lock.Locked);
    // Only 0.1 s after the press that locked, so timing alone would let the two pair.
    lock.Pad(1, 10.4f);
    EXPECT_FALSE(lock.Locked);

    // Taps too far apart do not lock.
    TouchSprintLock slow;
    slow.Pad(1, 0.0f);
    slow.Pad(0, 0.2f);
    slow.Pad(1, 0.5f);
    EXPECT_FALSE(slow.Locked);
}

TEST(TouchSprintLockTest, BlockingEndsALockAndACharge) {
    TouchSprintLock lock;
    Push(lock, 0.0f, 1.3f, 8);
    lock.Blocked = true;
    // No stick input arrives here; Step by itself applies the block to a finished lock.
    lock.Step();
    EXPECT_FALSE(lock.Locked);

    TouchSprintLock charging;
    Push(charging, 0.0f, 1.3f, 4);
    charging.Blocked = true;
    // Ten blocked frames last 0.5 s, longer than the whole hold, yet even the half charge built
    // before is gone.
    Push(charging, 0.0f, 1.3f, 10);
    EXPECT_FALSE(charging.Locked);
    EXPECT_EQ(charging.Charge(), 0.0f);
}

using Keys = KeySprint::Keys;

TEST(KeySprintTest, AutoRunRunsForwardUntilForwardOrBackIsPressed) {
    KeySprint sprint;
    KeySprint::Result result = sprint.Step({.AutoRunPressed = true}, 1.0f);
    EXPECT_TRUE(result.Forward && result.Sprint);
    EXPECT_TRUE(sprint.Step({}, 2.0f).Forward);
    EXPECT_FALSE(sprint.Step({.BackPressed = true}, 3.0f).Forward);

    sprint.Step({.AutoRunPressed = true}, 4.0f);
    // Forward is false although the key is held: the result reports the auto-run, not the key.
    EXPECT_FALSE(sprint.Step({.ForwardPressed = true, .ForwardHeld = true}, 5.0f).Forward);
    sprint.Step({.AutoRunPressed = true}, 6.0f);
    EXPECT_FALSE(sprint.Step({.AutoRunPressed = true}, 7.0f).Forward);
}

TEST(KeySprintTest, ADoubleTapOfForwardSprintsWhileTheKeyStaysDown) {
    KeySprint sprint;
    sprint.Step({.ForwardPressed = true, .ForwardHeld = true}, 1.0f);
    sprint.Step({}, 1.1f);
    EXPECT_TRUE(sprint.Step({.ForwardPressed = true, .ForwardHeld = true}, 1.3f).Sprint);
    EXPECT_TRUE(sprint.Step({.ForwardHeld = true}, 2.0f).Sprint);
    EXPECT_FALSE(sprint.Step({}, 2.1f).Sprint);
    // The tap that locked cannot pair with a third.
    EXPECT_FALSE(sprint.Step({.ForwardPressed = true, .ForwardHeld = true}, 2.2f).Sprint);

    // Too slow, or switched off: no lock.
    KeySprint slow;
    slow.Step({.ForwardPressed = true, .ForwardHeld = true}, 1.0f);
    EXPECT_FALSE(slow.Step({.ForwardPressed = true, .ForwardHeld = true}, 1.31f).Sprint);
    KeySprint off;
    off.DoubleTapForward = false;
    off.Step({.ForwardPressed = true, .ForwardHeld = true}, 1.0f);
    // A gap of 0.1 s is well inside the window, so only the switch can refuse it.
    EXPECT_FALSE(off.Step({.ForwardPressed = true, .ForwardHeld = true}, 1.1f).Sprint);
}

TEST(KeySprintTest, TheSprintKeyIsHeldOrTogglesAndAToggleEndsOnCrouchingOrStopping) {
    KeySprint held;
    EXPECT_TRUE(held.Step({.SprintPressed = true, .SprintHeld = true, .Moving = true}, 1.0f).Sprint);
    EXPECT_FALSE(held.Step({.Moving = true}, 1.1f).Sprint);

    KeySprint toggle;
    toggle.ToggleMode = true;
    EXPECT_TRUE(toggle.Step({.SprintPressed = true, .SprintHeld = true, .Moving = true}, 1.0f).Sprint);
    EXPECT_TRUE(toggle.Step({.Moving = true}, 1.1f).Sprint);
    EXPECT_FALSE(toggle.Step({.Moving = true, .Crouch = true}, 1.2f).Sprint);
    toggle.Step({.SprintPressed = true, .Moving = true}, 1.3f);
    // An empty step leaves Moving false, which ends the toggle as crouching did.
    EXPECT_FALSE(toggle.Step({}, 1.4f).Sprint);
    // Held without moving does not sprint in toggle mode.
    EXPECT_FALSE(toggle.Step({.SprintHeld = true}, 1.5f).Sprint);
}

}  // namespace
}  // namespace OstrelKethra::Client
