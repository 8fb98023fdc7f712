// Where the support hand takes a long gun's fore-end: forward along it while the section gets thinner, centred across
// it, with the palm turned under it. The search asks the grip surface a few hundred exact distances, so each gun's
// answer is worked out once, in the background, and kept.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Tasks.h"
#include "hands/surface/GripSurface.h"
#include "platform/math/Pose.h"

namespace OstrelKethra::Client {

class ForeEndHold {
public:
    struct Found {
        std::optional<Pose> Hold;  // In the gun's space; none when `near` is not inside the surface.
        std::string Report;        // What the search along the fore-end found; empty without a hold.
    };

    // `near` is the support point and `axis` runs along the fore-end, both in the gun's space.
    static Found Search(const GripSurface& surface, Vector3 near, Vector3 axis);

    // The search for this gun once it is done, else none and it goes on; started on the first request.
    const Found* For(ItemId item, const GripSurfacePtr& surface, Vector3 near, Vector3 axis);
    // The search for this gun runs and is not done yet.
    bool Busy(ItemId item) const;

private:
    struct Entry {
        Task<Found> Job;
        std::optional<Found> Done;
    };

    std::map<ItemId, Entry> _guns;
};

}  // namespace OstrelKethra::Client
