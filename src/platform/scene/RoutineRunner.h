// Keeps the started routines and resumes each when its wait is over. Internal to the scene.
#pragma once

#include <list>

#include "platform/scene/Routine.h"

namespace OstrelKethra::Platform {

class Component;

class RoutineRunner {
public:
    // `owner` may be null.
    void Start(Routine routine, const Component* owner);
    void StopAllOf(const Component* owner);

    void ResumeAfterUpdate() { ResumeDue(false); }
    void ResumeAtEndOfFrame() { ResumeDue(true); }

private:
    struct Entry {
        Routine Body;
        const Component* Owner = nullptr;
        int LastRunFrame = 0;
        bool Executing = false;
        bool Stopped = false;
    };

    static bool IsDue(const Entry& entry, bool endOfFrame);
    static void Resume(Entry& entry);
    void ResumeDue(bool endOfFrame);

    std::list<Entry> _entries;  // A list, since a running routine may start others.
};

}  // namespace OstrelKethra::Platform
