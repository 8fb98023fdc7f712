// Where floors and roofs go. Every slot near the aim is scored and the best free, stable one wins, so that a player can
// fill a slot by aiming at the top of a wall beside it.
#include <cmath>

#include "shared/world/building/placement/Resolvers.h"

namespace OstrelKethra::Shared::Build {
namespace {

constexpr float DeckEyeBias = 0.15f;  // Pulls the aim back, so that a wall's top means the slot on its near side.
constexpr float LeastAimDistance = 0.01f;
constexpr float DeckReach = 1.6f;           // From the aim to the rim of a slot.
constexpr float TriDeckReach = 2.4660254f;  // The same, to the centre of a triangle.
constexpr float TriWallReach = 3.2f;        // From the aim to a wall that may carry a triangle.
constexpr float TriFloorReach = 4.0f;       // From the aim to a triangle that another may reach out from.

// What a slot loses, in metres of distance from the aim.
constexpr float PenaltyPerHeight = 0.5f;
constexpr float PenaltyPerMissingWall = 0.5f;

constexpr float HipWallReachSq = 37.21f;  // The walls within 6.1 m tell where the inside of the building is.
constexpr float HipLeastOffsetSq = 0.09f;

PlanVec PulledBackAim(const BuildRequest& request) {
    const PlanVec aim = InPlan(request.Aim);
    const PlanVec toEye = InPlan(request.Eye) - aim;
    const float distance = toEye.Length();
    return std::isfinite(distance) && distance > LeastAimDistance ? aim + toEye / distance * DeckEyeBias : aim;
}

// Keeps the placement at the best slot offered so far, and remembers why the slot under the aim was turned down.
class SlotContest {
public:
    struct Entry {
        Placement Slot;
        bool Free = false;
        bool UnderAim = false;
        float Distance = 0.0f;
        int WallsBelow = 0;
    };

    SlotContest(const StructureTable& table, float aimHeight, Placement& best)
        : _table(table), _aimHeight(aimHeight), _best(best) {}

    void Offer(const Entry& entry) {
        if (!entry.Free) {
            _occupied |= entry.UnderAim;
        } else if (_table.Evaluate(entry.Slot.ToStructure()) < MinStability) {
            _unstable |= entry.UnderAim;
        } else if (const float score = Score(entry); score < _bestScore) {
            _bestScore = score;
            _best = entry.Slot;
        }
    }

    BuildResult Result() const {
        if (_bestScore < MaxFloat) return BuildResult::Ok;
        if (_occupied) return BuildResult::Occupied;
        return _unstable ? BuildResult::Unstable : BuildResult::NoSupport;
    }

private:
    float Score(const Entry& entry) const {
        const auto missingWalls = static_cast<float>(DeckSides(entry.Slot.Kind) - entry.WallsBelow);
        return entry.Distance + std::abs(entry.Slot.Y - _aimHeight) * PenaltyPerHeight +
               missingWalls * PenaltyPerMissingWall;
    }

    const StructureTable& _table;
    float _aimHeight;
    Placement& _best;
    float _bestScore = MaxFloat;
    bool _occupied = false;
    bool _unstable = false;
};

struct WallsUnderCell {
    const Structure* First = nullptr;
    int Count = 0;
};

WallsUnderCell WallsBelow(const StructureTable& table, GridCell cell, int level) {
    constexpr EdgeSlot Sides[] = {
        {{0, 0}, EdgeAlongX}, {{0, 1}, EdgeAlongX}, {{0, 0}, EdgeAlongZ}, {{1, 0}, EdgeAlongZ}};
    WallsUnderCell walls;
    for (const EdgeSlot& side : Sides) {
        const Structure* wall = table.Edge(cell + side.Cell, side.Edge, level - 1);
        if (wall == nullptr || !StructureDefs::Carries(wall->Kind)) continue;
        if (walls.Count++ == 0) walls.First = wall;
    }
    return walls;
}

const Structure* FloorIn(const StructureTable& table, GridCell cell, int level) {
    const Structure* deck = table.Deck(cell, level);
    return deck != nullptr && deck->Kind == StructureKind::Floor ? deck : nullptr;
}

// NaN where nothing holds the deck. Only a floor may reach out from another.
float DeckHeight(StructureKind kind, const StructureTable& table, GridCell cell, int level,
                 const Structure* wallBelow) {
    constexpr GridCell Steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    if (wallBelow != nullptr) return wallBelow->Y + WallHeight;
    if (kind != StructureKind::Floor) return NaN;
    for (const GridCell step : Steps) {
        if (const Structure* floor = FloorIn(table, cell + step, level)) return floor->Y;
    }
    return NaN;
}

// Stairs rise into the slot above their own.
bool SquareSlotFree(const StructureTable& table, GridCell cell, int level) {
    return table.Deck(cell, level) == nullptr && table.Stairs(cell, level - 1) == nullptr &&
           !TriInCell(table, cell, level);
}

// A wall that rises through a pitched roof's storey may meet its high sides, but not an eave.
bool EaveTaken(const StructureTable& table, const Structure& roof, int facing) {
    const PerSide<DeckSide> sides = DeckEdges(roof.Kind, roof.Cell().Centre(), 0);
    for (int side = 0; side < sides.Count; ++side) {
        if (PitchEave(roof.Kind, facing, side) && table.WallAt(sides[side].Middle, roof.Level) != nullptr) return true;
    }
    return false;
}

// The facing that points a hip's high corner at the middle of the walls below it.
int HipFacing(const StructureTable& table, const Placement& hip, int playerFacing) {
    PlanVec sum;
    int count = 0;
    for (const Structure* wall : table.Walls()) {
        if (!StructureDefs::Carries(wall->Kind) || wall->Level + 1 != hip.Level) continue;
        if ((wall->Plan() - hip.Plan()).LengthSq() > HipWallReachSq) continue;
        sum = sum + wall->Plan();
        ++count;
    }
    if (count == 0) return playerFacing;
    const PlanVec inwards = sum / static_cast<float>(count) - hip.Plan();
    if (inwards.LengthSq() <= HipLeastOffsetSq) return playerFacing;
    if (inwards.X >= 0.0f) return inwards.Z >= 0.0f ? 0 : 1;
    return inwards.Z < 0.0f ? 2 : 3;
}

// Offers the triangles that would share a side with a wall's top or with a floor.
struct TriangleOffers {
    const StructureTable& Table;
    StructureKind Kind;
    PlanVec Aim;
    SlotContest& Contest;

    void Beyond(const DeckSide& side, float normalYaw, int level, float height) const {
        const PlanVec centre = TriBeyond(side);
        const float distance = Dist(Aim, centre);
        if (level < 1 || level > MaxLevel || distance > TriDeckReach) return;
        Placement slot{
            .Kind = Kind, .Edge = TriTurn(normalYaw), .Level = static_cast<std::uint8_t>(level), .Y = height};
        slot.MoveTo(CellOf(centre), centre);
        Contest.Offer({.Slot = slot,
                       .Free = Table.DeckSpaceFree(Kind, centre, slot.Edge, level),
                       .UnderAim = distance < TriInR,
                       .Distance = distance,
                       .WallsBelow = Table.FullWallsOnSides(Kind, centre, slot.Edge, level - 1)});
    }

    void OnWalls() const {
        for (const Structure* wall : Table.Walls()) {
            if (!StructureDefs::Carries(wall->Kind) || Dist(Aim, wall->Plan()) > TriWallReach) continue;
            const float yaw = EdgeYaw(wall->Edge);
            Beyond({wall->Plan(), Dir(yaw)}, yaw, wall->Level + 1, wall->Y + WallHeight);
            Beyond({wall->Plan(), -Dir(yaw)}, yaw + 180.0f, wall->Level + 1, wall->Y + WallHeight);
        }
    }

    void Around(const Structure& floor) const {
        for (const DeckSide& side : DeckEdges(floor)) Beyond(side, YawOfDir(side.Normal), floor.Level, floor.Y);
    }

    void BesideFloors() const {
        for (int level = 1; level <= MaxLevel; ++level) {
            for (const GridCell step : CellBlock) {
                if (const Structure* floor = FloorIn(Table, CellOf(Aim) + step, level)) Around(*floor);
            }
        }
        for (const Structure* deck : Table.TriDecks()) {
            if (deck->Kind == StructureKind::TriFloor && Dist(Aim, deck->Plan()) < TriFloorReach) Around(*deck);
        }
    }
};

}  // namespace

BuildResult ResolveDeck(const BuildRequest& request, const StructureTable& table, Placement& placement) {
    const PlanVec aim = PulledBackAim(request);
    const GridCell aimed = CellOf(aim);
    placement.MoveTo(aimed);
    SlotContest contest(table, request.Aim.Y, placement);
    for (const GridCell step : CellBlock) {
        const GridCell cell = aimed + step;
        const float distance = CellDistance(aim, cell);
        if (distance > DeckReach) continue;
        for (std::uint8_t level = 1; level <= MaxLevel; ++level) {
            const WallsUnderCell walls = WallsBelow(table, cell, level);
            Placement slot{
                .Kind = request.Kind, .Level = level, .Y = DeckHeight(request.Kind, table, cell, level, walls.First)};
            if (std::isnan(slot.Y)) continue;
            slot.MoveTo(cell);
            contest.Offer({.Slot = slot,
                           .Free = SquareSlotFree(table, cell, level),
                           .UnderAim = cell == aimed,
                           .Distance = distance,
                           .WallsBelow = walls.Count});
        }
    }
    return contest.Result();
}

BuildResult ResolvePitched(const BuildRequest& request, const StructureTable& table, Placement& placement) {
    const BuildResult result = ResolveDeck(request, table, placement);
    if (result != BuildResult::Ok) return result;
    const int preferred =
        request.Kind == StructureKind::RoofHip ? HipFacing(table, placement, request.Facing) : request.Facing;
    for (int turns = 0; turns < 4; ++turns) {
        placement.Edge = (preferred + turns) & 3;
        if (!EaveTaken(table, placement.ToStructure(), placement.Edge)) return BuildResult::Ok;
    }
    placement.Edge = preferred & 3;
    return BuildResult::Overlap;
}

BuildResult ResolveTriDeck(const BuildRequest& request, const StructureTable& table, Placement& placement) {
    const PlanVec aim = PulledBackAim(request);
    placement.MoveTo(CellOf(aim), aim);
    SlotContest contest(table, request.Aim.Y, placement);
    const TriangleOffers offers{table, request.Kind, aim, contest};
    offers.OnWalls();
    if (request.Kind == StructureKind::TriFloor) offers.BesideFloors();
    return contest.Result();
}

bool PitchFacingFree(const StructureTable& table, const Structure& roof, int facing) {
    return !EaveTaken(table, roof, facing);
}

}  // namespace OstrelKethra::Shared::Build
