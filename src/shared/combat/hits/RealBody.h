// Hit capsules fitted to an imported animal model, in each pose. The game ships no such models, so there are no real
// bodies until whoever supplies a model installs one.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "shared/combat/animals/AnimalKind.h"
#include "shared/combat/hits/AnimalPose.h"
#include "shared/combat/hits/HitCapsule.h"

namespace OstrelKethra::Shared::AnimalHits {

class RealBody {
public:
    using Poses = std::array<std::vector<HitCapsule>, AnimalPoseCount>;

    RealBody(AnimalKind kind, bool male, int side, Poses poses);

    // A pose out of range counts as standing.
    std::span<const HitCapsule> Shapes(AnimalPose pose, bool mirrored) const;
    // Of a sphere that holds every pose, mirrored or not.
    float BoundRadius() const { return _boundRadius; }

    AnimalKind Kind;
    bool Male;
    int Side;  // The sign of X towards which the legs of its lying pose point.

private:
    Poses _poses;
    Poses _mirrored;
    float _boundRadius = 0.0f;
};

std::span<const RealBody> RealBodies();
// Only while no query is running.
void SetRealBodies(std::vector<RealBody> bodies);

// The first body of that kind and sex, else the first of that kind. Null when there is none or they are switched off.
const RealBody* RealOf(AnimalKind kind, bool male);
// Whether the animal needs the mirrored sets to fall to its own side.
bool Mirrored(const RealBody& body, int id);

}  // namespace OstrelKethra::Shared::AnimalHits
