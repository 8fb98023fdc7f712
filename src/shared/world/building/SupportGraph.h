// Keeps the stability of building pieces. A foundation has all of it, and each piece keeps the best that its supports
// pass on, less a loss for the kind of joint. The graph is never stored: it is read afresh from the index.
#pragma once

#include <array>
#include <span>
#include <unordered_set>
#include <vector>

#include "shared/world/building/Structure.h"

namespace OstrelKethra::Shared {

class StructureIndex;

namespace Build {

inline constexpr int FullStability = 100;
inline constexpr int MinStability = 10;  // Weaker pieces may not be placed.
inline constexpr int LossWallOnFoundation = 0;
inline constexpr int LossDeckOnWall = 5;
inline constexpr int LossWallOnFloor = 10;
inline constexpr int LossFloorSpan = 30;
inline constexpr int LossWallOnWall = 35;

int StabilityLoss(StructureKind support, StructureKind supported);

}  // namespace Build

class SupportGraph {
public:
    explicit SupportGraph(const StructureIndex& index) : _index(index) {}

    static bool InGraph(const Structure& piece);

    // What the piece's supports give it now. It need not be in the index.
    int Evaluate(const Structure& piece) const;
    // Settles a piece that was just indexed, and raises whatever rests on it.
    void Attach(Structure& piece);
    // The pieces whose stability may come through this one. Ask while it is still indexed.
    std::vector<Structure*> Invalidate(const Structure& gone);
    // Settles the answer of `Invalidate` anew, once that piece has left the index.
    void Restabilise(std::span<Structure* const> affected);

private:
    using PieceSet = std::unordered_set<const Structure*>;

    void Settle(Structure& piece, int stability);
    void Propagate(const PieceSet* limit);

    const StructureIndex& _index;
    // Pieces waiting to pass their stability on, by its value. Taking the strongest first settles each only once.
    std::array<std::vector<Structure*>, Build::FullStability + 1> _buckets;
    PieceSet _affected;
};

}  // namespace OstrelKethra::Shared
