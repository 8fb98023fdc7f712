// A task whose result is taken once, and which is waited for when it is dropped untaken: for work that reads what its
// owner holds, or whose result must not be let go on a worker.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "base/Log.h"
#include "base/Tasks.h"

namespace OstrelKethra {

template <typename Result>
class JoinedTask {
public:
    JoinedTask() = default;
    explicit JoinedTask(std::function<Result()> work, InLine place = InLine::Last) : _task(std::move(work), place) {}
    JoinedTask(JoinedTask&&) noexcept = default;
    JoinedTask& operator=(JoinedTask&& other) noexcept {
        Join();
        _task = std::exchange(other._task, {});
        return *this;
    }
    ~JoinedTask() { Join(); }

    // False once taken.
    explicit operator bool() const { return static_cast<bool>(_task); }
    // Whether Take would hand the result over without waiting.
    bool IsDone() const { return _task.IsDone(); }

    // Waits for the work and hands its result over; rethrows what the work threw.
    Result Take() {
        Result result = std::move(std::exchange(_task, {}).Get());
        return result;
    }

private:
    void Join() noexcept {
        if (!_task) return;
        try {
            std::exchange(_task, {}).Get();
        } catch (const std::exception& error) {
            Log::Warning("Work that was never taken failed: {}", error.what());
        }
    }

    Task<Result> _task;
};

}  // namespace OstrelKethra
