#include "hands/surface/DistanceLattice.h"

#include <memory>

namespace OstrelKethra::Client {
namespace {

constexpr int BrickSide = 8;
constexpr GridIndex BrickSize{BrickSide, BrickSide, BrickSide};
constexpr float StepsBelowAnchor = 16.0f;

constexpr GridIndex BrickHolding(GridIndex corner) {
    return {corner.X / BrickSide, corner.Y / BrickSide, corner.Z / BrickSide};
}

constexpr GridIndex WithinBrick(GridIndex corner) {
    return {corner.X % BrickSide, corner.Y % BrickSide, corner.Z % BrickSide};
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
    const GridIndex low = GridIndex::Floor(coordinates);
    const Vector3 fraction = coordinates - low.AsVector();

    // The eight corners of the cell, x fastest. Most cells lie within one brick, where the corners sit at fixed steps
    // from the first.
    std::array<float, 8> corners{};
    const bool inOneBrick = BrickHolding(low) == BrickHolding(low + GridIndex{1, 1, 1});
    Brick* const commonBrick = inOneBrick ? &BrickOf(low) : nullptr;
    const std::size_t firstSlot = BrickSize.SlotOf(WithinBrick(low));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const GridIndex offset{static_cast<int>(i & 1u), static_cast<int>((i >> 1) & 1u), static_cast<int>(i >> 2)};
        const GridIndex corner = low + offset;
        if (commonBrick) {
            const float stored =
                commonBrick->Values[firstSlot + BrickSize.SlotOf(offset)].load(std::memory_order_relaxed);
            corners[i] = std::isnan(stored) ? ValueIn(*commonBrick, corner) : stored;
        } else {
            corners[i] = ValueIn(BrickOf(corner), corner);
        }
    }
    const auto alongX = [&](std::size_t first) {
        return LerpUnclamped(corners[first], corners[first + 1], fraction.X);
    };
    const float nearZ = LerpUnclamped(alongX(0), alongX(2), fraction.Y);
    const float farZ = LerpUnclamped(alongX(4), alongX(6), fraction.Y);
    return LerpUnclamped(nearZ, farZ, fraction.Z);
}

Vector3 DistanceLattice::LatticeCoordinates(Vector3 point) const {
    return (point - _anchor) / FieldStep + Vector3::Uniform(StepsBelowAnchor);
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
        value = _exact(_anchor + (corner.AsVector() - Vector3::Uniform(StepsBelowAnchor)) * FieldStep);
        stored.store(value, std::memory_order_relaxed);
    }
    return value;
}

}  // namespace OstrelKethra::Client
