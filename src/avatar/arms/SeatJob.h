// One hand's palm-seat search on a worker. Its copied palm points, its grip target snapshot and its answer live with
// the job, which is queued again for each seat, so that a steady hand measures its seats without allocating.
#pragma once

#include <memory>
#include <vector>

#include "base/Tasks.h"
#include "hands/solver/HandContact.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client {

class SeatJob {
public:
    // The inputs of the next search; they may be filled only while no search runs.
    struct Work {
        std::vector<Vector3> Palm;  // World points.
        GripTarget Item;
        HandContact::SeatQuery Query;
        float Answer = 0.0f;
    };

    // Takes the room of the inputs of a search for this many palm points against an item blocked by this many
    // capsules, so that filling them allocates nothing.
    void Reserve(std::size_t palmPoints, std::size_t capsules);

    bool Running() const { return _running; }
    bool Done() const { return _running && _job.IsDone(); }
    Work& Inputs();
    void Start(GripTarget& item, const HandContact::SeatQuery& query);
    // Waits for the search, and gives its answer; 0 when it failed, which moves nothing and is logged once.
    float Collect();
    // Forgets a search: its answer is never read. A search still running keeps its inputs to itself.
    void Drop();

private:
    std::shared_ptr<Work> _work;
    Job _job;
    bool _running = false;
    bool _failed = false;  // Told once.
};

}  // namespace OstrelKethra::Client
