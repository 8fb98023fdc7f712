// The capsules of one animal in one pose, fetched without touching the heap.
#pragma once

#include <span>

#include "shared/combat/hits/AnimalPose.h"
#include "shared/combat/hits/AnimalSkeleton.h"

namespace OstrelKethra::Shared::AnimalHits {

class AnimalShapes {
public:
    AnimalShapes(AnimalKind kind, int id, AnimalPose pose, bool male);
    AnimalShapes(const AnimalShapes&) = delete;
    AnimalShapes& operator=(const AnimalShapes&) = delete;

    auto begin() const { return _capsules.begin(); }
    auto end() const { return _capsules.end(); }

private:
    std::span<const HitCapsule> _capsules;
    SkeletonCapsules _lying;  // A copy, because the cache may be emptied meanwhile.
};

}  // namespace OstrelKethra::Shared::AnimalHits
