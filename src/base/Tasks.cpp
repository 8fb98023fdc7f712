#include "base/Tasks.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Math.h"

namespace OstrelKethra {
namespace {

class WorkerPool {
public:
    static WorkerPool& Instance() {
        static WorkerPool pool;
        return pool;
    }

    int WorkerCount() const { return static_cast<int>(_workers.size()); }

    void Push(std::function<void()> work) {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
        _wake.notify_one();
    }

private:
    WorkerPool() {
        const int sparedCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;
        for (int i = 0; i < Max(2, sparedCores); ++i) {
            _workers.emplace_back([this](const std::stop_token& stop) {
                while (const std::function<void()> work = Take(stop)) work();
            });
        }
    }

    std::function<void()> Take(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, stop, [this] { return !_queue.empty(); });
        if (stop.stop_requested()) return nullptr;
        std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        return work;
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::function<void()>> _queue;
    std::vector<std::jthread> _workers;  // Last, so that they stop before the queue goes.
};

}  // namespace

struct Job::State {
    std::function<void()> Work;
    std::exception_ptr Failure;
    std::atomic_flag Claimed;
    std::atomic<bool> Done = false;

    void RunUnlessClaimed() {
        if (Claimed.test_and_set()) return;
        try {
            Work();
        } catch (...) {
            Failure = std::current_exception();
        }
        Work = nullptr;
        Done = true;
        Done.notify_all();
    }
};

Job::Job(std::function<void()> work) : _state(std::make_shared<State>()) {
    _state->Work = std::move(work);
    WorkerPool::Instance().Push([state = _state] { state->RunUnlessClaimed(); });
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

}  // namespace OstrelKethra
