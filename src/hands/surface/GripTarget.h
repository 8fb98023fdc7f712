// What a hand closes on, in the world: an item's surface where its node has it, and capsules that block the fingers.
#pragma once

#include <array>
#include <vector>

#include "hands/surface/GripCapsule.h"
#include "hands/surface/GripSurface.h"
#include "platform/math/Matrix4.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {

class HandRig;

class GripTarget {
public:
    GripSurfacePtr Surface;
    Handle<Node> Space;  // See GripSurface::SpaceOf.
    std::vector<GripCapsule> Capsules;

    bool Valid() const { return (Surface && (_placed || Space)) || !Capsules.empty(); }
    bool Placed() const { return Surface && _placed; }

    // Adds all the finger segments of another hand to the capsules.
    void BlockWith(const HandRig& otherHand);

    // Takes the item's place from its node. Main thread only.
    void Refresh();
    // A refreshed copy without the node, which a worker may read. Main thread only.
    GripTarget Snapshot();
    // The same into a copy kept for it, reusing the copy's capsule list.
    void SnapshotInto(GripTarget& copy);

    // Signed clearance, at most `range`. The fast form reads no more than 12 mm from the item, however far it is.
    float Distance(Vector3 point, float range) const;
    float DistanceExact(Vector3 point, float range) const;
    // Of the item alone, without the capsules.
    GripSurfaceHit SurfaceDistance(Vector3 point, float range) const;
    float ItemDistance(Vector3 point, float range) const;
    // The most that ItemDistance gives with this range.
    float ItemReach(float range) const;
    // A capsule in the world carried into the item's space. Only while placed.
    GripCapsule InItem(const GripCapsule& world) const;

private:
    float NearerCapsule(Vector3 point, float distance) const;

    Matrix4 _toLocal;
    Matrix4 _toWorld;
    float _scale = 1.0f;
    bool _placed = false;
};

// A target as one segment of a hand sees it: the item, and of the capsules only those that can come within range of
// a point that lies within `reach` of the segment.
class NearbyTarget {
public:
    NearbyTarget(const GripTarget& target, Vector3 a, Vector3 b, float reach, float range);

    // As GripTarget::Distance, for such points and no greater range.
    float Distance(Vector3 point) const;

private:
    static constexpr std::size_t MostNear = 32;

    // A capsule, and the ball round its middle that holds it.
    struct Near {
        const GripCapsule* Capsule = nullptr;
        Vector3 Middle;
        float Reach = 0.0f;
    };

    const GripTarget& _target;
    float _range;
    std::array<Near, MostNear> _near{};
    std::size_t _count = 0;
    bool _all = false;  // More were near than there is room for.
};

}  // namespace OstrelKethra::Client
