/*
 * Sorts deck centres into square buckets over x and z, so that a wall looks only at those near it.
 * InsideIsFront first tests for a deck directly before and behind the wall, then weighs the decks
 * around. Adding or removing a deck grows one changed area, which the owner takes and uses to ask
 * again for the walls in it.
 */
#include "worldview/structures/WallSides.h"

#include <utility>

#include "shared/world/building/BuildGrid.h"

namespace OstrelKethra::Client {
namespace {

constexpr float BucketSize = 12.0f;
constexpr float DeckTolerance = 0.7f;
constexpr float BaseRadius = 18.0f;
constexpr float BaseHalfHeight = 4.0f;
constexpr float MaxCoordinate = 1.0e6f;  // Keeps the bucket walks finite, wherever a server puts a piece.
// Half the size of the box in which one deck can sway a wall, with a margin of 1 beyond the search
// limits.
constexpr Vector3 Influence{BaseRadius + 1.0f, BaseHalfHeight + 1.0f, BaseRadius + 1.0f};

}  // namespace

WallSides::Bucket WallSides::BucketOf(Vector3 point) {
    // Rounds down, not towards zero: -1 falls in bucket -1 and 13 in bucket 1.
    const auto index = [](float along) { return FloorToInt(Clamp(along, -MaxCoordinate, MaxCoordinate) / BucketSize); };
    return {index(point.X), index(point.Z)};
}

// The id must not be in the index yet, as the bucket would then hold it twice.
void WallSides::AddDeck(int id, Vector3 centre) {
    _centres[id] = centre;
    _buckets[BucketOf(centre)].push_back({id, centre});
    MarkChanged(centre);
}

void WallSides::RemoveDeck(int id) {
    const auto removed = _centres.extract(id);
    if (!removed) return;
    std::erase_if(_buckets[BucketOf(removed.mapped())], [id](const Deck& deck) { return deck.Id == id; });
    MarkChanged(removed.mapped());
}

void WallSides::MarkChanged(Vector3 centre) {
    const Bounds around(centre, Influence * 2.0f);
    if (!_changedArea) _changedArea = around;
    _changedArea->Encapsulate(around);
}

std::optional<Bounds> WallSides::TakeChangedArea() {
    return std::exchange(_changedArea, std::nullopt);
}

// Visits the offset of every deck within reach along x and z, and of some beyond.
template <typename Visitor>
void WallSides::ForEachDeckNear(Vector3 point, float reach, Visitor visit) const {
    const auto [west, south] = BucketOf(point - Vector3::Uniform(reach));
    const auto [east, north] = BucketOf(point + Vector3::Uniform(reach));
    for (int x = west; x <= east; ++x) {
        // Buckets are ordered by x, then z, so one column is an unbroken range. Only buckets that
        // exist are visited.
        const auto end = _buckets.upper_bound({x, north});
        for (auto bucket = _buckets.lower_bound({x, south}); bucket != end; ++bucket) {
            for (const Deck& deck : bucket->second) visit(deck.Centre - point);
        }
    }
}

bool WallSides::DeckAt(Vector3 point) const {
    bool found = false;
    ForEachDeckNear(point, DeckTolerance, [&](Vector3 offset) {
        found |= std::abs(offset.Y) < DeckTolerance && offset.Abs().MaxComponent() < DeckTolerance;
    });
    return found;
}

bool WallSides::InsideIsFront(Vector3 wall, Vector3 forward) const {
    const bool front = DeckAt(wall + forward * Build::HalfCell);
    // A deck on both sides or on neither decides nothing.
    if (front != DeckAt(wall - forward * Build::HalfCell)) return front;

    Vector3 towardsBase;
    ForEachDeckNear(wall, BaseRadius, [&](Vector3 offset) {
        if (std::abs(offset.Y) <= BaseHalfHeight && offset.Flat().LengthSq() <= Square(BaseRadius))
            towardsBase += offset;
    });
    // The sum points to where most of the weight of the decks lies. With no deck in reach it is
    // zero, and the answer is false.
    return Vector3::Dot(forward, towardsBase.Flat()) > 0.0f;
}

}  // namespace OstrelKethra::Client
