// The strip of sand along the sea where a player who wakes "on the shore" is put down, at a spot chosen at random.
#pragma once

#include <vector>

#include "shared/core/Vec3.h"
#include "shared/world/SeededRandom.h"

namespace OstrelKethra::DevServer {

using namespace Shared;

class Island;

class Beaches {
public:
    // Every spot of a coarse grid over the island that lies just above the sea with the water close by.
    static Beaches Find(const Island& island);

    bool Empty() const { return _spots.empty(); }
    const std::vector<Vec3>& Spots() const { return _spots; }
    // One of the spots, every one as likely as the others. There must be one.
    Vec3 Any(SeededRandom& random) const;

private:
    std::vector<Vec3> _spots;
};

}  // namespace OstrelKethra::DevServer
