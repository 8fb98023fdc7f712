/*
 * Drives nested coroutines from the outermost frame. Each promise's Awaited links to the routine
 * it waits on, and a resume walks that chain to its innermost end. A wait is only a kind and a
 * deadline, read through CurrentWait.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Time.h"

namespace OstrelKethra::Platform {
namespace {

// Resumes the innermost routine, and each outer one whose inner routine thereby ends.
void ResumeChain(Routine::Frame frame) {
    Routine::Frame& awaited = frame.promise().Awaited;
    if (awaited) {
        ResumeChain(awaited);
        if (!awaited.done()) return;
        // Cleared before the resume, which may destroy the finished inner routine or store a new
        // one here.
        awaited = {};
    }
    frame.resume();
}

}  // namespace

RoutineWait WaitSeconds(float gameSeconds) {
    return {RoutineWait::Until::GameTime, Time::NowPrecise() + static_cast<double>(gameSeconds)};
}

RoutineWait WaitRealSeconds(float seconds) {
    return {RoutineWait::Until::RealTime, Time::RealtimePrecise() + static_cast<double>(seconds)};
}

Routine WaitFrames(int count) {
    for (int i = 0; i < count; ++i) co_await NextFrame();
}

void Routine::Resume() {
    if (Done()) return;
    ResumeChain(_frame);
    await_resume();
}

const RoutineWait& Routine::CurrentWait() const {
    Frame innermost = _frame;
    while (innermost.promise().Awaited) innermost = innermost.promise().Awaited;
    return innermost.promise().Wait;
}

bool Routine::await_suspend(Frame waiter) {
    // Runs the inner routine to its first wait. If it ends without one, false lets the waiter
    // carry on unsuspended.
    ResumeChain(_frame);
    if (_frame.done()) return false;
    waiter.promise().Awaited = _frame;
    return true;
}

void Routine::await_resume() const {
    if (_frame && _frame.promise().Failure) std::rethrow_exception(_frame.promise().Failure);
}

}  // namespace OstrelKethra::Platform
