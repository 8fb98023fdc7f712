// Signed distances on a 3 mm lattice, each worked out the first time a query lands beside it. It takes no locks: two
// threads that compute the same value store the same number.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "hands/surface/GridIndex.h"
#include "hands/surface/GripCapsule.h"
#include "platform/math/Bounds.h"

namespace OstrelKethra::Client {

class DistanceLattice {
public:
    static constexpr float FieldStep = 0.003f;
    static constexpr float FieldRange = 0.012f;

    // Over all lattices, for diagnostics: values that had to be computed.
    static inline std::atomic<std::int64_t> CornerMisses = 0;
    // Of those, the values within range of the item, which are the ones that take searching its faces.
    static inline std::atomic<std::int64_t> NearMisses = 0;

    // Signed, and capped at ±range.
    using ExactDistance = std::function<float(Vector3 point, float range)>;

    // The lattice covers `extent` and FieldRange around it, and has a point at `anchor`, just below the extent.
    DistanceLattice(const Bounds& extent, Vector3 anchor, ExactDistance exact);
    ~DistanceLattice();

    float Sample(Vector3 point) const;
    // Works out ahead the values at the lattice's points within any of the capsules, so that samples there later
    // compute nothing and read what they would have computed themselves. On the calling thread, any thread.
    void FillWithin(std::span<const GripCapsule> capsules) const;

private:
    struct Brick;
    using Corners = std::array<float, 8>;

    Vector3 LatticeCoordinates(Vector3 point) const;
    Vector3 PointAt(GridIndex corner) const;
    void FillBrickWithin(GridIndex brick, GridIndex lowest, GridIndex highest,
                         std::span<const GripCapsule> capsules) const;
    Corners CornersOf(GridIndex low) const;
    Brick& BrickOf(GridIndex corner) const;
    float ValueIn(Brick& brick, GridIndex corner) const;

    Vector3 _reachMin;
    Vector3 _reachMax;
    Vector3 _anchor;
    ExactDistance _exact;
    GridIndex _size;  // In bricks.
    mutable std::vector<std::atomic<Brick*>> _bricks;
};

}  // namespace OstrelKethra::Client
