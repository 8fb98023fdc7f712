/*
 * Works out how firmly each building piece stands. Foundations have full stability, and other
 * pieces take the best that a support passes on after the loss at the joint. Attach settles a new
 * piece and lets Propagate raise whatever rests on it. A removal takes two calls: Invalidate
 * collects the pieces that may have relied on the lost one, and Restabilise, once that piece has
 * left the index, computes them afresh. The set of affected pieces is kept between these two
 * calls.
 */
#include "shared/world/building/SupportGraph.h"

#include <algorithm>

#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/StructureIndex.h"

namespace OstrelKethra::Shared {
namespace {

using namespace StructureDefs;

// The few pieces that touch one piece: at most a wall and a floor on each side, and stairs.
class Neighbours {
public:
    void Add(Structure* piece) {
        if (piece != nullptr) _pieces[_count++] = piece;
    }
    void AddIf(Structure* piece, auto kindFits) {
        if (piece != nullptr && kindFits(piece->Kind)) Add(piece);
    }

    auto begin() const { return _pieces.begin(); }
    auto end() const { return _pieces.begin() + _count; }

private:
    // A square floor can fill it: four walls, four floors and one flight of stairs make nine. Add
    // does not check the count, so a new sort of joint may need a larger array.
    std::array<Structure*, 9> _pieces{};
    int _count = 0;
};

bool CanBeStoodOn(StructureKind deck) {
    return !IsAnyRoof(deck);
}

// Either entry may be null; Neighbours skips those.
std::array<Structure*, 2> DecksBeside(const StructureIndex& index, const Structure& wall, int level) {
    const PlanVec normal = Build::EdgeNormal(wall.Edge);
    return {index.DeckBeside({wall.Plan(), -normal}, level), index.DeckBeside({wall.Plan(), normal}, level)};
}

// Floors hold each other in both directions, so the same search serves for supports and for
// dependents.
void AddFloorsAcross(const StructureIndex& index, const Structure& deck, Neighbours& into) {
    if (!IsFloor(deck.Kind)) return;
    for (const Build::DeckSide& side : Build::DeckEdges(deck))
        into.AddIf(index.DeckBeside(side, deck.Level, &deck), IsFloor);
}

// Dependents follows the same joints from the other end. A joint added to one belongs in the other
// too, or Evaluate and Propagate would disagree.
Neighbours Supports(const StructureIndex& index, const Structure& piece) {
    Neighbours supports;
    if (InOpening(piece.Kind)) {
        supports.AddIf(index.WallAt(piece.Plan(), piece.Level),
                       [&](StructureKind wall) { return wall == FrameOf(piece.Kind); });
    } else if (IsFloor(piece.Kind) || IsAnyRoof(piece.Kind)) {
        for (const Build::DeckSide& side : Build::DeckEdges(piece))
            supports.Add(index.CarryingWallAt(side.Middle, piece.Level - 1));
        AddFloorsAcross(index, piece, supports);
    } else if (IsStairs(piece.Kind)) {
        supports.AddIf(index.Deck(piece.Cell(), piece.Level), CanBeStoodOn);
    } else if (IsWallLike(piece.Kind)) {
        for (Structure* deck : DecksBeside(index, piece, piece.Level)) supports.AddIf(deck, CanBeStoodOn);
        supports.Add(index.CarryingWallAt(piece.Plan(), piece.Level - 1));
    }
    return supports;
}

// Roofs, low walls and gable walls bear nothing and give an empty list.
Neighbours Dependents(const StructureIndex& index, const Structure& piece) {
    Neighbours dependents;
    if (IsFoundation(piece.Kind) || IsFloor(piece.Kind)) {
        for (const Build::DeckSide& side : Build::DeckEdges(piece))
            dependents.Add(index.WallAt(side.Middle, piece.Level));
        if (!IsTri(piece.Kind)) dependents.Add(index.Stairs(piece.Cell(), piece.Level));
        AddFloorsAcross(index, piece, dependents);
    } else if (Carries(piece.Kind)) {
        if (IsFrame(piece.Kind)) dependents.Add(index.DoorAt(piece.Plan(), piece.Level));
        dependents.Add(index.WallAt(piece.Plan(), piece.Level + 1));
        for (Structure* deck : DecksBeside(index, piece, piece.Level + 1)) dependents.Add(deck);
    }
    return dependents;
}

// Can be zero or less; the callers treat that as no support.
int PassedOn(const Structure& support, const Structure& supported) {
    return support.Stability - Build::StabilityLoss(support.Kind, supported.Kind);
}

}  // namespace

// An insert loses nothing and so has the stability of its frame. The order of the tests matters
// for floors, which count as a span when held by another floor and as a deck on a wall otherwise.
int Build::StabilityLoss(StructureKind support, StructureKind supported) {
    if (InOpening(supported)) return 0;
    if (IsFloor(supported) || IsAnyRoof(supported)) return IsFloor(support) ? LossFloorSpan : LossDeckOnWall;
    if (IsFoundation(support)) return LossWallOnFoundation;
    return IsFloor(support) ? LossWallOnFloor : LossWallOnWall;
}

bool SupportGraph::InGraph(const Structure& piece) {
    return piece.Kind != StructureKind::None && !IsDeployable(piece.Kind);
}

// Reads the stored stability of the supports, so those must be settled first. A piece with no
// support gets 0.
int SupportGraph::Evaluate(const Structure& piece) const {
    if (!InGraph(piece) || IsFoundation(piece.Kind)) return Build::FullStability;
    int best = 0;
    for (const Structure* support : Supports(_index, piece)) {
        if (support != &piece) best = std::max(best, PassedOn(*support, piece));
    }
    return best;
}

void SupportGraph::Attach(Structure& piece) {
    Settle(piece, Evaluate(piece));
    Propagate(nullptr);
}

std::vector<Structure*> SupportGraph::Invalidate(const Structure& gone) {
    std::vector<Structure*> affected;
    _affected.clear();
    const auto spreadFrom = [&](const Structure& support) {
        for (Structure* dependent : Dependents(_index, support)) {
            // A piece with more stability than this support offers owes it to another. If 40 is
            // offered, one at 45 is left alone and one at 40 is affected, even if a second support
            // offers 40 as well; Restabilise then gives it back. The floor of 0 lets pieces
            // without support count as affected too.
            const bool heldBetterElsewhere = dependent->Stability > std::max(0, PassedOn(support, *dependent));
            if (dependent != &gone && !heldBetterElsewhere && _affected.insert(dependent).second)
                affected.push_back(dependent);
        }
    };
    spreadFrom(gone);
    for (std::size_t next = 0; next < affected.size(); ++next) {
        // A piece at zero passes nothing on, so nothing can have relied on it.
        if (affected[next]->Stability > 0) spreadFrom(*affected[next]);
    }
    return affected;
}

void SupportGraph::Restabilise(std::span<Structure* const> affected) {
    // All must be zero before the first is evaluated. Otherwise two floors that span to each other
    // could each be held up by the other's outdated value.
    for (Structure* piece : affected) piece->Stability = 0;
    for (Structure* piece : affected) Settle(*piece, Evaluate(*piece));
    // The limit keeps the update to the affected pieces; the rest were held better elsewhere and
    // keep their values.
    Propagate(&_affected);
    _affected.clear();
}

void SupportGraph::Settle(Structure& piece, int stability) {
    piece.Stability = stability;
    // A piece at zero has nothing to spread and is not queued.
    if (stability > 0) _buckets.at(stability).push_back(&piece);
}

// Goes from the strongest pieces down, so that a piece has its final value by the time its bucket
// is handled. This relies on losses that are never negative. Only a strictly better offer is
// taken, which stops floors that hold each other from passing stability back and forth for ever.
void SupportGraph::Propagate(const PieceSet* limit) {
    for (int stability = Build::FullStability; stability > 0; --stability) {
        std::vector<Structure*>& bucket = _buckets[stability];
        // By index, since a joint without loss adds to this very bucket.
        for (std::size_t next = 0; next < bucket.size(); ++next) {
            const Structure& support = *bucket[next];
            if (support.Stability != stability) continue;  // Raised since, and already handled.
            for (Structure* dependent : Dependents(_index, support)) {
                const int offered = PassedOn(support, *dependent);
                if (offered > dependent->Stability && (limit == nullptr || limit->contains(dependent)))
                    Settle(*dependent, offered);
            }
        }
        bucket.clear();
    }
}

}  // namespace OstrelKethra::Shared
