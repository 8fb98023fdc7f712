/*
 * Holds the installed bodies in one list for the whole process, beside a switch that turns their
 * use on or off. Each body builds its mirrored capsules and its bounding radius once, when it is
 * constructed. Lookups go through `RealOf`, which heeds the switch, while `RealBodies` returns the
 * list regardless. Spans and pointers into the list end when `SetRealBodies` replaces it.
 */
#include "shared/combat/hits/RealBody.h"

#include <atomic>

#include "shared/combat/hits/AnimalBounds.h"
#include "shared/combat/hits/AnimalHits.h"

namespace OstrelKethra::Shared::AnimalHits {
namespace {

constinit std::vector<RealBody> realBodies;
std::atomic<bool> useRealBodies = false;

}  // namespace

// `_mirrored` copies `_poses`, not the parameter, which has been moved from by then. This needs
// `_poses` to be declared first.
RealBody::RealBody(AnimalKind kind, bool male, int side, Poses poses)
    : Kind(kind), Male(male), Side(side), _poses(std::move(poses)), _mirrored(_poses) {
    for (std::vector<HitCapsule>& pose : _mirrored) {
        for (HitCapsule& capsule : pose) {
            // All three vectors have to flip together, or the capsule's `U` would no longer match
            // its axis.
            for (Vec3* vector : {&capsule.A, &capsule.B, &capsule.U}) vector->X = -vector->X;
        }
        // The sphere's centre lies in the mirror plane, so one side serves for both.
        _boundRadius = Max(_boundRadius, BoundRadiusOf(kind, pose));
    }
}

std::span<const HitCapsule> RealBody::Shapes(AnimalPose pose, bool mirrored) const {
    const auto index = static_cast<std::size_t>(pose);
    return (mirrored ? _mirrored : _poses)[index < AnimalPoseCount ? index : 0];
}

std::span<const RealBody> RealBodies() {
    return realBodies;
}

void SetRealBodies(std::vector<RealBody> bodies) {
    realBodies = std::move(bodies);
}

bool UseRealBodies() {
    return useRealBodies;
}

void SetUseRealBodies(bool use) {
    useRealBodies = use;
}

const RealBody* RealOf(AnimalKind kind, bool male) {
    if (!useRealBodies) return nullptr;
    const RealBody* otherSex = nullptr;
    for (const RealBody& body : realBodies) {
        if (body.Kind != kind) continue;
        if (body.Male == male) return &body;
        if (!otherSex) otherSex = &body;
    }
    return otherSex;
}

bool HasRealBody(AnimalKind kind, bool male) {
    return RealOf(kind, male) != nullptr;
}

bool Mirrored(const RealBody& body, int id) {
    return body.Side != LieSide(id);
}

// Also false when no real body is in use for the animal.
bool RealMirrored(AnimalKind kind, int id, bool male) {
    const RealBody* body = RealOf(kind, male);
    return body && Mirrored(*body, id);
}

}  // namespace OstrelKethra::Shared::AnimalHits
