/*
 * Runs a started routine at once to its first wait, then resumes it in one of two passes, after
 * the updates or at the end of the frame. A std::exception is logged and ends that routine alone.
 * Finished and stopped entries stay listed until a pass erases them.
 */
#include "platform/scene/RoutineRunner.h"

#include "base/Log.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Platform {

void RoutineRunner::Start(Routine routine, const Component* owner) {
    Resume(_entries.emplace_back(Entry{std::move(routine), owner}));
}

void RoutineRunner::StopAllOf(const Component* owner) {
    for (Entry& entry : _entries) {
        if (entry.Owner != owner) continue;
        // A coroutine must not be destroyed while it runs, so an executing one is dropped by
        // Resume afterwards.
        entry.Stopped = true;
        // Its locals go now, while the owner they may refer to is still there.
        if (!entry.Executing) entry.Body = {};
    }
}

bool RoutineRunner::IsDue(const Entry& entry, bool endOfFrame) {
    if (entry.Body.Done()) return false;
    const RoutineWait& wait = entry.Body.CurrentWait();
    if (wait.Kind == RoutineWait::Until::EndOfFrame) return endOfFrame;
    // NextFrame has deadline 0, so this check delays it: run in frame 10, due in 11.
    if (endOfFrame || entry.LastRunFrame == Time::FrameCount()) return false;
    return (wait.Kind == RoutineWait::Until::RealTime ? Time::RealtimePrecise() : Time::NowPrecise()) >= wait.Deadline;
}

void RoutineRunner::Resume(Entry& entry) {
    entry.LastRunFrame = Time::FrameCount();
    entry.Executing = true;
    try {
        entry.Body.Resume();
    } catch (const std::exception& error) {
        Log::Error("A routine failed: {}", error.what());
    }
    entry.Executing = false;
    if (entry.Stopped) entry.Body = {};
}

void RoutineRunner::ResumeDue(bool endOfFrame) {
    auto entry = _entries.begin();
    // Counted beforehand, so routines started during the pass wait for a later one.
    for (std::size_t left = _entries.size(); left > 0; --left) {
        if (IsDue(*entry, endOfFrame)) Resume(*entry);
        entry = entry->Body.Done() ? _entries.erase(entry) : std::next(entry);
    }
}

}  // namespace OstrelKethra::Platform
