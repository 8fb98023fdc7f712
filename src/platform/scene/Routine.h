// Work that spans frames, written as a coroutine:
//
//     Routine Blink(Handle<Node> lamp) {
//         lamp->SetActive(true);
//         co_await WaitSeconds(0.5f);
//         if (lamp) lamp->SetActive(false);
//         co_await Fade();  // Another routine, to its end.
//     }
//
// A routine does nothing until it is awaited or handed to `StartRoutine`. Take parameters by value, and do
// not make a capturing lambda a routine: references and captures die at the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace OstrelKethra::Platform {

// What a routine is waiting for.
struct RoutineWait {
    enum class Until : std::uint8_t { NextFrame, EndOfFrame, GameTime, RealTime };

    Until Kind = Until::NextFrame;
    double Deadline = 0.0;

    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const noexcept {
        waiter.promise().Wait = *this;
    }
    void await_resume() const noexcept {}
};

// Resumes after the next frame's updates.
inline RoutineWait NextFrame() {
    return {};
}
// Resumes once the frame, interface included, has been drawn.
inline RoutineWait EndOfFrame() {
    return {RoutineWait::Until::EndOfFrame};
}
// Both wait at least one frame.
RoutineWait WaitSeconds(float gameSeconds);
RoutineWait WaitRealSeconds(float seconds);

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait Wait;
        Frame Awaited;  // The inner routine that this one is waiting on, if any.
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    // One that is already done.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool Done() const { return !_frame || _frame.done(); }
    // Runs on to the next wait, whatever the last one was for. Throws what the routine lets escape.
    void Resume();
    // What the innermost routine is waiting for. Only while not done.
    const RoutineWait& CurrentWait() const;

    // Awaiting runs the routine at once; if it ends without waiting, so does the awaiter. Its exceptions pass on.
    bool await_ready() const noexcept { return Done(); }
    bool await_suspend(Frame waiter);
    void await_resume() const;

private:
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// Waits for this many frames.
Routine WaitFrames(int count);

}  // namespace OstrelKethra::Platform
