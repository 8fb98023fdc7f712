#include "hands/surface/DistanceLattice.h"

#include <cmath>
#include <memory>

namespace OstrelKethra::Client {
namespace {

constexpr int BrickSide = 8;
constexpr GridIndex BrickSize{BrickSide, BrickSide, BrickSide};
constexpr float StepsBelowAnchor = 16.0f;
// From a brick's middle to its farthest point, in steps.
const float BrickReachSteps = std::sqrt(3.0f) * 0.5f * (BrickSide - 1);

// A corner's coordinates are never negative, as the lattice begins below everything within its reach: as unsigned
// numbers, their brick and their place in it are shifts and masks.
constexpr int BrickOfCoordinate(int coordinate) {
    return static_cast<int>(static_cast<unsigned>(coordinate) / BrickSide);
}

constexpr int WithinBrickOfCoordinate(int coordinate) {
    return static_cast<int>(static_cast<unsigned>(coordinate) % BrickSide);
}

constexpr GridIndex BrickHolding(GridIndex corner) {
    return {BrickOfCoordinate(corner.X), BrickOfCoordinate(corner.Y), BrickOfCoordinate(corner.Z)};
}

constexpr GridIndex WithinBrick(GridIndex corner) {
    return {WithinBrickOfCoordinate(corner.X), WithinBrickOfCoordinate(corner.Y), WithinBrickOfCoordinate(corner.Z)};
}

// The whole number at or below, as the floor gives it, without its call.
constexpr int Below(float coordinate) {
    const int whole = static_cast<int>(coordinate);
    return coordinate < static_cast<float>(whole) ? whole - 1 : whole;
}

// Of a cell's corner from its lowest, x fastest.
constexpr GridIndex CornerOffset(std::size_t corner) {
    return {static_cast<int>(corner & 1u), static_cast<int>((corner >> 1) & 1u), static_cast<int>(corner >> 2)};
}

}  // namespace

struct DistanceLattice::Brick {
    std::array<std::atomic<float>, BrickSize.Volume()> Values;  // NaN until computed.

    Brick() {
        for (auto& value : Values) value.store(NaN, std::memory_order_relaxed);
    }
};

DistanceLattice::DistanceLattice(const Bounds& extent, Vector3 anchor, ExactDistance exact)
    : _reachMin(extent.Min() - Vector3::Uniform(FieldRange)),
      _reachMax(extent.Max() + Vector3::Uniform(FieldRange)),
      _anchor(anchor),
      _exact(std::move(exact)),
      _size(BrickHolding(GridIndex::Floor(LatticeCoordinates(_reachMax))) + GridIndex{2, 2, 2}),
      _bricks(_size.Volume()) {}

DistanceLattice::~DistanceLattice() {
    for (const auto& brick : _bricks) delete brick.load();
}

float DistanceLattice::Sample(Vector3 point) const {
    const bool inReach = Vector3::Max(_reachMin - point, point - _reachMax).MaxComponent() <= 0.0f;
    if (!inReach) return FieldRange;

    const Vector3 coordinates = LatticeCoordinates(point);
    const GridIndex low{Below(coordinates.X), Below(coordinates.Y), Below(coordinates.Z)};
    const Vector3 fraction = coordinates - low.AsVector();

    const Corners corners = CornersOf(low);
    const auto alongX = [&](std::size_t first) {
        return LerpUnclamped(corners[first], corners[first + 1], fraction.X);
    };
    const float nearZ = LerpUnclamped(alongX(0), alongX(2), fraction.Y);
    const float farZ = LerpUnclamped(alongX(4), alongX(6), fraction.Y);
    return LerpUnclamped(nearZ, farZ, fraction.Z);
}

// Only the points that a sample within reach can read, those of the cells that hold its nearest and farthest points,
// and of those only the ones within the capsules' box.
void DistanceLattice::FillWithin(std::span<const GripCapsule> capsules) const {
    if (capsules.empty()) return;
    Vector3 low = capsules.front().A;
    Vector3 high = low;
    for (const GripCapsule& capsule : capsules) {
        const Vector3 radius = Vector3::Uniform(capsule.Radius);
        low = Vector3::Min(low, Vector3::Min(capsule.A, capsule.B) - radius);
        high = Vector3::Max(high, Vector3::Max(capsule.A, capsule.B) + radius);
    }
    const GridIndex lowest = GridIndex::Floor(LatticeCoordinates(Vector3::Max(low, _reachMin)));
    const GridIndex highest = GridIndex::Floor(LatticeCoordinates(Vector3::Min(high, _reachMax))) + GridIndex{1, 1, 1};
    if (lowest.X > highest.X || lowest.Y > highest.Y || lowest.Z > highest.Z) return;
    ForEachGridCell(BrickHolding(lowest), BrickHolding(highest),
                    [&](GridIndex brick) { FillBrickWithin(brick, lowest, highest, capsules); });
}

// Only the capsules that reach into the brick are asked about its points. A brick that lies wholly beyond the field's
// range of the item, outside or deep within, is left: its values are the range itself, which a sample works out
// cheaply, and its room would be taken for nothing.
void DistanceLattice::FillBrickWithin(GridIndex brick, GridIndex lowest, GridIndex highest,
                                      std::span<const GripCapsule> capsules) const {
    const GridIndex first{brick.X * BrickSide, brick.Y * BrickSide, brick.Z * BrickSide};
    const Vector3 middle = PointAt(first) + Vector3::Uniform(0.5f * (BrickSide - 1) * FieldStep);
    const float brickReach = BrickReachSteps * FieldStep;
    std::vector<const GripCapsule*> reaching;
    for (const GripCapsule& capsule : capsules)
        if (capsule.Distance(middle) <= brickReach) reaching.push_back(&capsule);
    if (reaching.empty()) return;
    const float beyondTheField = FieldRange + brickReach;
    if (std::abs(_exact(middle, beyondTheField)) >= beyondTheField) return;

    const GridIndex from{Max(first.X, lowest.X), Max(first.Y, lowest.Y), Max(first.Z, lowest.Z)};
    const GridIndex to{Min(first.X + BrickSide - 1, highest.X), Min(first.Y + BrickSide - 1, highest.Y),
                       Min(first.Z + BrickSide - 1, highest.Z)};
    Brick& values = BrickOf(first);
    ForEachGridCell(from, to, [&](GridIndex corner) {
        const Vector3 point = PointAt(corner);
        for (const GripCapsule* capsule : reaching) {
            if (capsule->Distance(point) > 0.0f) continue;
            ValueIn(values, corner);
            return;
        }
    });
}

// The eight corners of the cell, x fastest. Most cells lie within one brick, where the corners sit at fixed steps from
// the first; the others take each brick that they reach once.
DistanceLattice::Corners DistanceLattice::CornersOf(GridIndex low) const {
    Corners corners{};
    const GridIndex lowBrick = BrickHolding(low);
    if (lowBrick == BrickHolding(low + GridIndex{1, 1, 1})) {
        Brick& brick = BrickOf(low);
        const std::size_t firstSlot = BrickSize.SlotOf(WithinBrick(low));
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const GridIndex offset = CornerOffset(i);
            const float stored = brick.Values[firstSlot + BrickSize.SlotOf(offset)].load(std::memory_order_relaxed);
            corners[i] = std::isnan(stored) ? ValueIn(brick, low + offset) : stored;
        }
        return corners;
    }
    std::array<Brick*, 8> bricks{};  // By how far past the lowest brick they lie, x fastest.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const GridIndex corner = low + CornerOffset(i);
        const GridIndex brickHolding = BrickHolding(corner);
        Brick*& brick = bricks[static_cast<std::size_t>(
            (brickHolding.X - lowBrick.X) + 2 * (brickHolding.Y - lowBrick.Y) + 4 * (brickHolding.Z - lowBrick.Z))];
        if (!brick) brick = &BrickOf(corner);
        const float stored = brick->Values[BrickSize.SlotOf(WithinBrick(corner))].load(std::memory_order_relaxed);
        corners[i] = std::isnan(stored) ? ValueIn(*brick, corner) : stored;
    }
    return corners;
}

Vector3 DistanceLattice::LatticeCoordinates(Vector3 point) const {
    return (point - _anchor) / FieldStep + Vector3::Uniform(StepsBelowAnchor);
}

Vector3 DistanceLattice::PointAt(GridIndex corner) const {
    return _anchor + (corner.AsVector() - Vector3::Uniform(StepsBelowAnchor)) * FieldStep;
}

DistanceLattice::Brick& DistanceLattice::BrickOf(GridIndex corner) const {
    std::atomic<Brick*>& slot = _bricks[_size.SlotOf(BrickHolding(corner))];
    Brick* existing = slot.load(std::memory_order_acquire);
    if (existing) return *existing;

    auto fresh = std::make_unique<Brick>();
    const bool wonTheRace = slot.compare_exchange_strong(existing, fresh.get(), std::memory_order_acq_rel);
    return wonTheRace ? *fresh.release() : *existing;
}

float DistanceLattice::ValueIn(Brick& brick, GridIndex corner) const {
    std::atomic<float>& stored = brick.Values[BrickSize.SlotOf(WithinBrick(corner))];
    float value = stored.load(std::memory_order_relaxed);
    if (std::isnan(value)) {
        CornerMisses.fetch_add(1, std::memory_order_relaxed);
        value = _exact(PointAt(corner), FieldRange);
        if (std::abs(value) < FieldRange) NearMisses.fetch_add(1, std::memory_order_relaxed);
        stored.store(value, std::memory_order_relaxed);
    }
    return value;
}

}  // namespace OstrelKethra::Client
