// Work that can be begun on the worker pool before anything asks for it. The first to ask takes the result, waiting
// for the work if it is not done yet, or makes it on the spot if it was never begun. Begun and taken on one thread.
// The work reads only what it is made from, so it may be let go untaken: it is then waited for as it goes.
#pragma once

#include "base/JoinedTask.h"

namespace OstrelKethra {

template <typename Result>
class MadeAhead {
public:
    using Make = Result (*)();

    explicit MadeAhead(Make make) : _make(make) {}

    // Queues the work, unless it is queued already and not yet taken.
    void Begin() {
        if (!_task) _task = JoinedTask<Result>(_make);
    }

    // What was begun, or made now when nothing was.
    Result Take() { return _task ? _task.Take() : _make(); }

private:
    Make _make;
    JoinedTask<Result> _task;
};

}  // namespace OstrelKethra
