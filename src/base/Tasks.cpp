#include "base/Tasks.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "base/HelperWait.h"
#include "base/Math.h"
#include "base/OpenLoops.h"
#include "base/UsableCores.h"

namespace OstrelKethra {

struct Job::State {
    std::function<void()> Work;
    std::exception_ptr Failure;
    std::atomic_flag Claimed;
    std::atomic<bool> Done = false;
    bool KeepWork = false;
    InLine Place = InLine::Last;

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

    void PushFront(Item item) {
        if (_count == _ring.size()) Grow();
        _first = (_first + _ring.size() - 1) % _ring.size();
        _ring[_first] = std::move(item);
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

thread_local bool onWorker = false;
std::atomic<int> mostWorkers = 0;  // None: a worker for every usable core but the caller's.

// The workers sleep on a count of the jobs queued so far rather than on a condition variable: a thread that signals one
// can be held up until the waiter it woke last has run, which on a busy machine kept the frame waiting for
// milliseconds. Queuing only bumps the count and wakes one sleeper, and never waits.
class WorkerPool {
public:
    static WorkerPool& Instance() {
        static WorkerPool pool;
        return pool;
    }

    int WorkerCount() const { return _workerCount.load(std::memory_order_relaxed); }
    bool Stopped() const { return _stopped.load(std::memory_order_acquire); }

    void Push(std::shared_ptr<Job::State> state) {
        {
            const std::lock_guard lock(_mutex);
            if (!_stopped.load(std::memory_order_relaxed)) {
                if (state->Place == InLine::First) {
                    _queue.PushFront(std::move(state));
                } else {
                    _queue.Push(std::move(state));
                }
                state = nullptr;
            }
        }
        if (state) return state->RunUnlessClaimed();
        ++_queued;
        _queued.notify_one();
    }

    // The queued jobs are let go outside the lock, and before the workers are joined: one that nothing waits for frees
    // what it holds here, while all that it holds is still alive.
    void Stop() {
        if (onWorker) return;
        RingQueue<std::shared_ptr<Job::State>> abandoned;
        {
            const std::lock_guard lock(_mutex);
            if (_stopped.load(std::memory_order_relaxed)) return;
            _stopped.store(true, std::memory_order_release);
            std::swap(abandoned, _queue);
        }
        ++_queued;
        _queued.notify_all();
        abandoned = {};
        _workers.clear();
        _workerCount.store(0, std::memory_order_relaxed);
    }

private:
    // Where the process is pinned to a few of the machine's cores, a worker for each of the machine's would have them
    // take turns on the few there are, and a loop's caller would sleep on a helper that holds its chunk while it waits
    // for a processor.
    WorkerPool() {
        const int sparedCores = UsableCores() - 1;
        const int most = mostWorkers.load();
        const int count = most > 0 ? Min(most, Max(2, sparedCores)) : Max(2, sparedCores);
        for (int i = 0; i < count; ++i) {
            _workers.emplace_back([this] {
                onWorker = true;
                while (const std::shared_ptr<Job::State> state = Take()) state->RunUnlessClaimed();
            });
        }
        _workerCount = static_cast<int>(_workers.size());
    }

    ~WorkerPool() { Stop(); }

    // A job queued after the count was read changes it, so the wait cannot miss it.
    std::shared_ptr<Job::State> Take() {
        for (;;) {
            const std::uint32_t seen = _queued.load();
            {
                const std::lock_guard lock(_mutex);
                if (_stopped.load(std::memory_order_relaxed)) return nullptr;
                if (!_queue.Empty()) return _queue.Pop();
            }
            _queued.wait(seen);
        }
    }

    std::mutex _mutex;
    std::atomic<bool> _stopped = false;
    std::atomic<std::uint32_t> _queued = 0;  // Wraps.
    std::atomic<int> _workerCount = 0;
    RingQueue<std::shared_ptr<Job::State>> _queue;
    std::vector<std::jthread> _workers;  // Last, so that they stop before the queue goes.
};

Job::Job(std::function<void()> work, InLine place) : _state(std::make_shared<State>()) {
    _state->Work = std::move(work);
    _state->Place = place;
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

bool Job::IsBegun() const {
    return _state && _state->Claimed.test();
}

void Job::Wait() const {
    if (!_state) return;
    _state->RunUnlessClaimed();
    if (!_state->Done) {
        const HelperWaitSpan waiting;  // On the worker that has begun it.
        _state->Done.wait(false);
    }
    if (_state->Failure) std::rethrow_exception(_state->Failure);
}

// One run of a parallel loop, handed out in chunks of indices from a count of the chunks not yet taken. Whoever takes a
// chunk runs the whole of it and then counts it finished, so the caller, once nothing is left to take, waits only for
// chunks that are being run. A helper that comes late finds nothing left and goes. The count may run below zero while
// late helpers look in between runs; each run sets it afresh.
class LoopChunks {
public:
    // The previous run must have been joined.
    void Begin(int count, const std::function<void(int)>& body) {
        _body = &body;
        _stoppable = onWorker;
        _count = count;
        _chunkSize = ChunkSize(count);
        _chunks = count / _chunkSize + (count % _chunkSize != 0 ? 1 : 0);
        _finished.store(0, std::memory_order_relaxed);
        _failed.clear(std::memory_order_relaxed);
        _failure = nullptr;
        _unclaimed.store(_chunks, std::memory_order_release);
    }

    int Chunks() const { return _chunks; }

    // Takes and runs chunks until none is left.
    void Drain() {
        while (RunOne()) continue;
    }

    // Takes and runs one chunk, as Drain does; false when none was left.
    bool RunOne() {
        const int left = Claim();
        if (left <= 0) return false;
        if (_stoppable && WorkerPool::Instance().Stopped()) {
            SkipChunk();
        } else {
            RunChunk(_chunks - left);
        }
        return true;
    }

    // Waits for the chunks that others are running, then rethrows the first failure of the run.
    void Join() {
        if (_finished.load(std::memory_order_acquire) != _chunks) {
            const HelperWaitSpan waiting;
            AwaitChunks();
        }
        if (_failure) std::rethrow_exception(_failure);
    }

private:
    void AwaitChunks() {
        for (int finished = _finished.load(std::memory_order_acquire); finished != _chunks;
             finished = _finished.load(std::memory_order_acquire)) {
            _finished.wait(finished, std::memory_order_acquire);
        }
    }

    // Chunks small enough that a helper which loses its processor holds up little, yet several indices each where
    // there are many: about this many chunks for each thread that can take part.
    static constexpr int ChunksPerThread = 8;

    static int ChunkSize(int count) {
        const int threads = WorkerPool::Instance().WorkerCount() + 1;
        return Max(1, count / (threads * ChunksPerThread));
    }

    // How many chunks were left before this claim: above zero, the claim got one.
    int Claim() { return _unclaimed.fetch_sub(1, std::memory_order_acquire); }

    void RunChunk(int chunk) {
        // Read before the chunk counts as finished: after the last one the caller may begin the next run.
        const std::function<void(int)>& body = *_body;
        const int chunks = _chunks;
        const int first = chunk * _chunkSize;
        const int end = Min(_count, first + _chunkSize);
        for (int index = first; index < end; ++index) {
            try {
                body(index);
            } catch (...) {
                Record(std::current_exception());
            }
        }
        Finish(chunks);
    }

    void SkipChunk() {
        const int chunks = _chunks;
        Record(std::make_exception_ptr(WorkStopped()));
        Finish(chunks);
    }

    void Record(std::exception_ptr failure) {
        if (!_failed.test_and_set(std::memory_order_relaxed)) _failure = std::move(failure);
    }

    void Finish(int chunks) {
        if (_finished.fetch_add(1, std::memory_order_acq_rel) + 1 == chunks) _finished.notify_all();
    }

    const std::function<void(int)>* _body = nullptr;
    int _count = 0;
    int _chunkSize = 1;
    int _chunks = 0;
    bool _stoppable = false;  // Begun on a worker, so given up once the pool stops.
    std::atomic<int> _unclaimed = 0;
    std::atomic<int> _finished = 0;
    std::atomic_flag _failed;
    std::exception_ptr _failure;  // Written by whoever sets _failed first.
};

namespace {

// The loops of ParallelFor while they run, for threads that help them from outside the pool.
class OpenLoops {
public:
    static OpenLoops& Instance() {
        static auto* loops = new OpenLoops;  // Never destroyed: a worker may close its loop after main has returned.
        return *loops;
    }

    void Open(const std::shared_ptr<LoopChunks>& loop) {
        const std::lock_guard lock(_mutex);
        _loops.push_back(loop);
    }

    void Close(const LoopChunks* loop) {
        const std::lock_guard lock(_mutex);
        std::erase_if(_loops, [loop](const std::shared_ptr<LoopChunks>& open) { return open.get() == loop; });
    }

    std::vector<std::shared_ptr<LoopChunks>> AllLatestFirst() {
        const std::lock_guard lock(_mutex);
        return {_loops.rbegin(), _loops.rend()};
    }

private:
    OpenLoops() { _loops.reserve(ExpectedOpen); }

    static constexpr std::size_t ExpectedOpen = 64;
    std::mutex _mutex;
    std::vector<std::shared_ptr<LoopChunks>> _loops;
};

// Open while a call of ParallelFor runs, failure or not.
class OpenLoop {
public:
    explicit OpenLoop(const std::shared_ptr<LoopChunks>& loop) : _loop(loop.get()) { OpenLoops::Instance().Open(loop); }
    OpenLoop(const OpenLoop&) = delete;
    OpenLoop& operator=(const OpenLoop&) = delete;
    ~OpenLoop() { OpenLoops::Instance().Close(_loop); }

private:
    const LoopChunks* _loop;
};

}  // namespace

bool HelpOpenLoops(const std::function<bool()>& roomLeft) {
    bool helped = false;
    while (roomLeft()) {
        bool ran = false;
        for (const std::shared_ptr<LoopChunks>& loop : OpenLoops::Instance().AllLatestFirst()) {
            if ((ran = loop->RunOne())) break;
        }
        if (!ran) break;
        helped = true;
    }
    return helped;
}

void LimitWorkers(int most) {
    mostWorkers = Max(1, most);
}

int WorkerCount() {
    return WorkerPool::Instance().WorkerCount();
}

void StopWorkers() {
    WorkerPool::Instance().Stop();
}

void ParallelFor(int count, const std::function<void(int)>& body) {
    if (count <= 0) return;
    // The helpers' jobs hold the chunks, since a late one may come after this call has returned.
    const auto chunks = std::make_shared<LoopChunks>();
    chunks->Begin(count, body);
    const OpenLoop open(chunks);
    for (int i = Min(chunks->Chunks() - 1, WorkerPool::Instance().WorkerCount()); i > 0; --i) {
        Job([chunks] { chunks->Drain(); });
    }
    chunks->Drain();
    chunks->Join();
}

ParallelLoop::ParallelLoop() : _chunks(std::make_shared<LoopChunks>()) {
    const int helpers = WorkerPool::Instance().WorkerCount();
    _helpers.reserve(static_cast<std::size_t>(helpers));
    for (int i = 0; i < helpers; ++i) {
        _helpers.push_back(Job::Idle([chunks = _chunks] { chunks->Drain(); }));
    }
}

ParallelLoop::~ParallelLoop() = default;

void ParallelLoop::Run(int count, const std::function<void(int)>& body) {
    if (count <= 0) return;
    _chunks->Begin(count, body);
    // As many helpers as there are chunks beyond the caller's first. One still queued or running from an earlier run
    // takes from this one too, and counts among them.
    int wanted = Min(_chunks->Chunks() - 1, static_cast<int>(_helpers.size()));
    for (auto helper = _helpers.begin(); wanted > 0; ++helper, --wanted) {
        if (helper->IsDone()) helper->Rerun();
    }
    _chunks->Drain();
    _chunks->Join();
}

}  // namespace OstrelKethra
