/*
 * Picks the capsules for one animal in one pose. A fitted real body comes first for every pose;
 * otherwise upright poses come from a table shared by the whole kind, and lying ones are built per
 * animal and cached, since they depend on the id. The same choice between real body and skeleton
 * decides the bound radius, so sphere and capsules belong together.
 */
#include "shared/combat/hits/AnimalShapes.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "shared/combat/hits/AnimalBounds.h"
#include "shared/combat/hits/AnimalHits.h"
#include "shared/combat/hits/RealBody.h"

namespace OstrelKethra::Shared::AnimalHits {
namespace {

constexpr float GrazingHeadLift = 0.25f;  // Of the neck's dip.
constexpr float FightingNeckDip = 16.0f;
constexpr float FightingHeadLift = 14.0f;
constexpr std::size_t LyingCacheLimit = 512;

// What all animals of a kind share.
struct SkeletonBody {
    explicit SkeletonBody(AnimalKind kind) {
        const Skeleton& skeleton = SkeletonOf(kind);
        // In order of AnimalPose, since In uses the pose as the index. Grazing dips the neck by
        // GrazePitch and takes a quarter of that off the head: a dip of 40 takes off 10.
        Upright = {Standing(skeleton, skeleton.NeckPitch, skeleton.HeadPitch),
                   Standing(skeleton, skeleton.NeckPitch + skeleton.GrazePitch,
                            skeleton.HeadPitch - GrazingHeadLift * skeleton.GrazePitch),
                   Standing(skeleton, skeleton.NeckPitch + FightingNeckDip, skeleton.HeadPitch - FightingHeadLift)};
        for (const SkeletonCapsules& pose : Upright) Reach = Max(Reach, BoundRadiusOf(kind, pose));
        // Ids 0 and 1 give both signs of LieSide; the slack in BoundRadiusOf is for the sprawl of
        // other ids.
        for (const int id : {0, 1}) Reach = Max(Reach, BoundRadiusOf(kind, Lying(skeleton, Animals::Get(kind), id)));
    }

    const SkeletonCapsules& In(AnimalPose pose) const {
        const auto index = static_cast<std::size_t>(pose);
        // A pose past the table, Lying included, falls back to Standing.
        return Upright[index < Upright.size() ? index : 0];
    }

    std::array<SkeletonCapsules, 3> Upright;  // By pose.
    float Reach = 0.0f;
};

const SkeletonBody& SkeletonBodyOf(AnimalKind kind) {
    using enum AnimalKind;
    // Built once, at the first call, and safely so if threads race to it. The order must be that
    // of AnimalKind, as the kind is the index.
    static const std::array bodies{SkeletonBody(Boar), SkeletonBody(Deer), SkeletonBody(Wolf), SkeletonBody(Bear)};
    // Going through Get turns a kind out of range into a defined one before it is used as an
    // index.
    return bodies[static_cast<std::size_t>(Animals::Get(kind).Kind)];
}

class LyingCache {
public:
    // Returns a copy, because another thread's call may clear the map as soon as the lock is
    // released.
    SkeletonCapsules Get(const AnimalDef& animal, int id) {
        // Kind in the upper half, id in the lower. The cast to 32 bits keeps a negative id from
        // spreading its sign bits over the kind.
        const std::uint64_t key = static_cast<std::uint64_t>(animal.Kind) << 32 | static_cast<std::uint32_t>(id);
        const std::scoped_lock lock(_lock);
        if (const auto known = _bodies.find(key); known != _bodies.end()) return known->second;
        // Checked before adding, so the map can reach 513 entries. Clearing loses nothing but
        // time: a body is built again from its kind and id.
        if (_bodies.size() > LyingCacheLimit) _bodies.clear();
        return _bodies.emplace(key, Lying(SkeletonOf(animal.Kind), animal, id)).first->second;
    }

private:
    std::mutex _lock;
    std::unordered_map<std::uint64_t, SkeletonCapsules> _bodies;
};

}  // namespace

AnimalShapes::AnimalShapes(AnimalKind kind, int id, AnimalPose pose, bool male) {
    if (const RealBody* body = RealOf(kind, male)) {
        _capsules = body->Shapes(pose, Mirrored(*body, id));
    } else if (pose == AnimalPose::Lying) {
        static LyingCache cache;
        // The object keeps its own copy, so later changes to the cache cannot touch it.
        _lying = cache.Get(Animals::Get(kind), id);
        _capsules = _lying;
    } else {
        _capsules = SkeletonBodyOf(kind).In(pose);
    }
}

std::vector<HitCapsule> Shapes(AnimalKind kind, int id, AnimalPose pose, bool male) {
    const AnimalShapes shapes(kind, id, pose, male);
    return {shapes.begin(), shapes.end()};
}

float BoundRadius(AnimalKind kind, bool male) {
    const RealBody* body = RealOf(kind, male);
    return body ? body->BoundRadius() : SkeletonBodyOf(kind).Reach;
}

}  // namespace OstrelKethra::Shared::AnimalHits
