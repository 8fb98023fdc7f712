#include "base/Tasks.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Math.h"

namespace OstrelKethra {

struct Job::State {
    std::function<void()> Work;
    std::exception_ptr Failure;
    std::atomic_flag Claimed;
    std::atomic<bool> Done = false;
    bool KeepWork = false;

    void RunUnlessClaimed() {
        if (Claimed.test_and_set()) return;
        try {
            Work();
        } catch (...) {
            Failure = std::current_exception();
        }
        if (!KeepWork) Work = nullptr;
        Done = true;
        Done.notify_all();
    }
};

namespace {

// First in, first out, in a ring that only grows: once it is large enough, queuing allocates nothing.
template <typename Item>
class RingQueue {
public:
    bool Empty() const { return _count == 0; }

    void Push(Item item) {
        if (_count == _ring.size()) Grow();
        _ring[(_first + _count) % _ring.size()] = std::move(item);
        ++_count;
    }

    Item Pop() {
        Item item = std::move(_ring[_first]);
        _first = (_first + 1) % _ring.size();
        --_count;
        return item;
    }

private:
    void Grow() {
        std::vector<Item> larger(Max<std::size_t>(16, _ring.size() * 2));
        for (std::size_t i = 0; i < _count; ++i) larger[i] = std::move(_ring[(_first + i) % _ring.size()]);
        _ring = std::move(larger);
        _first = 0;
    }

    std::vector<Item> _ring;
    std::size_t _first = 0;
    std::size_t _count = 0;
};

}  // namespace

// The workers sleep on a count of the jobs queued so far rather than on a condition variable: a thread that signals one
// can be held up until the waiter it woke last has run, which on a busy machine kept the frame waiting for
// milliseconds. Queuing only bumps the count and wakes one sleeper, and never waits.
class WorkerPool {
public:
    static WorkerPool& Instance() {
        static WorkerPool pool;
        return pool;
    }

    int WorkerCount() const { return static_cast<int>(_workers.size()); }

    void Push(std::shared_ptr<Job::State> state) {
        {
            const std::lock_guard lock(_mutex);
            _queue.Push(std::move(state));
        }
        ++_queued;
        _queued.notify_one();
    }

private:
    WorkerPool() {
        const int sparedCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;
        for (int i = 0; i < Max(2, sparedCores); ++i) {
            _workers.emplace_back([this] {
                while (const std::shared_ptr<Job::State> state = Take()) state->RunUnlessClaimed();
            });
        }
    }

    ~WorkerPool() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        ++_queued;
        _queued.notify_all();
    }

    // A job queued after the count was read changes it, so the wait cannot miss it.
    std::shared_ptr<Job::State> Take() {
        for (;;) {
            const std::uint32_t seen = _queued.load();
            {
                const std::lock_guard lock(_mutex);
                if (_stopping) return nullptr;
                if (!_queue.Empty()) return _queue.Pop();
            }
            _queued.wait(seen);
        }
    }

    std::mutex _mutex;
    bool _stopping = false;
    std::atomic<std::uint32_t> _queued = 0;  // Wraps.
    RingQueue<std::shared_ptr<Job::State>> _queue;
    std::vector<std::jthread> _workers;  // Last, so that they stop before the queue goes.
};

Job::Job(std::function<void()> work) : _state(std::make_shared<State>()) {
    _state->Work = std::move(work);
    Queue();
}

Job Job::Idle(std::function<void()> work) {
    Job job;
    job._state = std::make_shared<State>();
    job._state->Work = std::move(work);
    job._state->KeepWork = true;
    job._state->Claimed.test_and_set();
    job._state->Done = true;
    return job;
}

void Job::Rerun() {
    _state->Failure = nullptr;
    _state->Done = false;
    _state->Claimed.clear();
    Queue();
}

void Job::Queue() {
    WorkerPool::Instance().Push(_state);
}

bool Job::IsDone() const {
    return _state && _state->Done;
}

void Job::Wait() const {
    if (!_state) return;
    _state->RunUnlessClaimed();
    _state->Done.wait(false);
    if (_state->Failure) std::rethrow_exception(_state->Failure);
}

void ParallelFor(int count, const std::function<void(int)>& body) {
    std::atomic<int> next = 0;
    const auto drain = [&] {
        for (int index = next++; index < count; index = next++) body(index);
    };
    std::vector<Job> jobs;
    for (int i = Min(count, WorkerPool::Instance().WorkerCount() + 1); i > 0; --i) jobs.emplace_back(drain);

    // The jobs refer to this frame, so all must end before a failure leaves it. The last queued is the least likely to
    // have begun: waiting for it first puts the caller to work.
    std::exception_ptr failure;
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
        try {
            job->Wait();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

// What the loop's jobs read. Their work holds it, since a worker may let go of a finished job after the loop is gone.
struct ParallelLoop::Shared {
    std::atomic<int> Next = 0;
    int Count = 0;
    const std::function<void(int)>* Body = nullptr;

    void Drain() {
        for (int index = Next++; index < Count; index = Next++) (*Body)(index);
    }
};

ParallelLoop::ParallelLoop() : _shared(std::make_shared<Shared>()) {
    const int jobs = WorkerPool::Instance().WorkerCount();
    _jobs.reserve(static_cast<std::size_t>(jobs));
    for (int i = 0; i < jobs; ++i) {
        _jobs.push_back(Job::Idle([shared = _shared] { shared->Drain(); }));
    }
}

ParallelLoop::~ParallelLoop() = default;

void ParallelLoop::Run(int count, const std::function<void(int)>& body) {
    if (count <= 0) return;
    _shared->Body = &body;
    _shared->Count = count;
    _shared->Next = 0;
    const int helpers = Min(count - 1, static_cast<int>(_jobs.size()));
    for (int i = 0; i < helpers; ++i) _jobs[static_cast<std::size_t>(i)].Rerun();

    // The caller takes its share of the indices; then every queued job must end before the body may go. One that no
    // worker has begun runs here, and finds nothing left to do.
    std::exception_ptr failure;
    try {
        _shared->Drain();
    } catch (...) {
        failure = std::current_exception();
    }
    for (int i = helpers - 1; i >= 0; --i) {
        try {
            _jobs[static_cast<std::size_t>(i)].Wait();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace OstrelKethra
