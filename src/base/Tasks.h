// Background work on the process's worker pool: tasks that the frame polls, and parallel loops.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace OstrelKethra {

// Where new work waits: behind all that is queued, or ahead of it, for the little work that a player waits on while
// the pool is busy with what can wait.
enum class InLine : unsigned char { Last, First };

// Work queued on the pool. Dropping the handle does not cancel it, so the work must own what it reads, or its owner
// must wait for it before what it reads goes.
class Job {
public:
    Job() = default;
    explicit Job(std::function<void()> work, InLine place = InLine::Last);

    // A job whose work is kept once done, so that Rerun can queue it again without allocating. It is made without
    // queuing its work and reads as done until the first Rerun, so that an owner can take its room up front.
    static Job Idle(std::function<void()> work);

    explicit operator bool() const { return _state != nullptr; }
    bool IsDone() const;
    // Whether a worker or a waiter has taken the work, so that Wait would only wait for it.
    bool IsBegun() const;

    // Blocks until the work is done, and rethrows what it threw. Work that no worker has begun runs on the caller, so
    // jobs may wait for jobs.
    void Wait() const;

    // Queues a reusable job's work again. It must be done.
    void Rerun();

private:
    struct State;
    friend class WorkerPool;

    void Queue();

    std::shared_ptr<State> _state;
};

// A job with a result.
template <typename Result>
class Task {
public:
    Task() = default;
    explicit Task(std::function<Result()> work, InLine place = InLine::Last)
        : _result(std::make_shared<std::optional<Result>>()),
          _job([result = _result, work = std::move(work)] { result->emplace(work()); }, place) {}

    explicit operator bool() const { return static_cast<bool>(_job); }
    bool IsDone() const { return _job.IsDone(); }
    bool IsBegun() const { return _job.IsBegun(); }

    // Waits as Job::Wait does.
    Result& Get() const {
        _job.Wait();
        return **_result;
    }

private:
    std::shared_ptr<std::optional<Result>> _result;
    Job _job;
};

template <typename Work>
auto RunTask(Work work, InLine place = InLine::Last) {
    return Task<std::invoke_result_t<Work>>(std::move(work), place);
}

// Calls body(i) for every i in [0, count) on the caller and the pool, and returns when all are done. May be nested.
// The indices are handed out in small chunks: the caller works through them too, and waits at the end only for chunks
// that a helper has begun, never for a helper that has not come yet. If bodies throw, the first failure is rethrown
// once all indices have run.
void ParallelFor(int count, const std::function<void(int)>& body);

// What a loop begun on a worker throws once the pool has stopped: its remaining indices were never run.
class WorkStopped : public std::runtime_error {
public:
    WorkStopped() : std::runtime_error("the worker pool stopped") {}
};

// How many workers the pool has: none once it has stopped. Starts the pool.
int WorkerCount();

// Bounds the pool's workers, for a process that runs beside others of its kind and should not take all the cores. Only
// before the pool's first work: the workers start with it.
void LimitWorkers(int most);

// Ends the pool for the rest of the process, for the end of the program, before what the work reads is destroyed. A
// loop running on a worker gives up between chunks, each worker finishes the job it holds and is joined, and jobs still
// queued are left to their handles: one that is waited for runs on the waiter. Work queued later runs at once on the
// thread that queues it. Calling it again does nothing.
void StopWorkers();

class LoopChunks;

// A parallel loop that keeps its jobs, for work run every frame: after its first run it allocates nothing. One loop
// runs on one thread at a time; it may hold another loop in its body.
class ParallelLoop {
public:
    ParallelLoop();
    ParallelLoop(const ParallelLoop&) = delete;
    ParallelLoop& operator=(const ParallelLoop&) = delete;
    ~ParallelLoop();

    // As ParallelFor. A body that is not a plain function is best handed over as a reference to a kept callable.
    void Run(int count, const std::function<void(int)>& body);

private:
    std::shared_ptr<LoopChunks> _chunks;
    std::vector<Job> _helpers;
};

}  // namespace OstrelKethra
