/*
 * Queues one reusable search: the caller fills Inputs(), Start() adds the item and query and runs
 * it, and Collect() or Drop() ends it.
 */
#include "avatar/arms/SeatJob.h"

#include <utility>

#include "base/Log.h"

namespace OstrelKethra::Client {

SeatJob::Work& SeatJob::Inputs() {
    if (!_work) {
        _work = std::make_shared<Work>();
        // The task shares ownership of the inputs, so they outlive a Drop() in mid-search.
        _job = Job::Idle(
            [work = _work] { work->Answer = HandContact::SeatByHalves(work->Palm, work->Item, work->Query); });
    }
    return *_work;
}

void SeatJob::Reserve(std::size_t palmPoints, std::size_t capsules) {
    Work& work = Inputs();
    work.Palm.reserve(palmPoints);
    work.Item.Capsules.reserve(capsules);
}

void SeatJob::Start(GripTarget& item, const HandContact::SeatQuery& query) {
    Work& work = Inputs();
    item.SnapshotInto(work.Item);
    work.Query = query;
    _running = true;
    _job.Rerun();
}

float SeatJob::Collect() {
    // Cleared first, so that the early return and a failed search also leave nothing marked as
    // running.
    _running = false;
    if (!_work) return 0.0f;
    try {
        _job.Wait();
        return _work->Answer;
    } catch (const std::exception& failure) {
        if (!std::exchange(_failed, true)) Log::Warning("A hand's seat search failed: {}", failure.what());
        return 0.0f;
    }
}

void SeatJob::Drop() {
    if (_running && !_job.IsDone()) {
        // The worker may still be using these, so the next Inputs() makes new ones, without the
        // room Reserve() took; a finished search keeps its own for reuse.
        _work.reset();
        _job = {};
    }
    _running = false;
}

}  // namespace OstrelKethra::Client
