// Where the pieces on the sides of decks go: walls, gables, and the doors and inserts in their frames.
#include <array>
#include <cmath>
#include <optional>

#include "shared/world/building/placement/Resolvers.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Shared::Build {
namespace {

constexpr float TriSnapReach = 3.0f;   // From the aim to the centre of a triangle whose sides compete.
constexpr float InsideMargin = 0.05f;  // An aim this near to a triangle counts as on it.
constexpr float FrameReachSq = 5.76f;  // From the aim to the middle of a frame's opening: 2.4 m.
constexpr float SlopeProbe = 1.4f;     // How far along a gable the roof beside it is measured, both ways.
// In metres over the 2.8 m between the two probes; a smaller difference counts as level.
constexpr float LeastSlopeRise = 0.05f;
// Compared with the dot product of facing and axis. A facing square to the gable gives about 0, so
// rounding alone can't turn it.
constexpr float AgainstAxis = -0.1f;

// A cell holds only the two sides that meet at its origin: the one along Z at its low X, the one
// along X at its low Z.
PlanVec EdgeCentre(EdgeSlot slot) {
    const PlanVec origin = slot.Cell.Origin();
    const PlanVec centre = slot.Cell.Centre();
    return slot.Edge == EdgeAlongZ ? PlanVec{origin.X, centre.Z} : PlanVec{centre.X, origin.Z};
}

// A cell's far sides are named as the near sides of the next cell, so that each side has a single
// slot. With shares X 0.9 and Z 0.4 the nearest is 1 - 0.9, which gives the cell one step along X
// and EdgeAlongZ. The exact comparisons hold because `nearest` is a copy of one of the four
// values; on a tie the sides along X win.
EdgeSlot NearestCellSide(PlanVec aim) {
    const GridCell cell = CellOf(aim);
    const PlanVec share = cell.ShareOf(aim);
    const float nearest = Min(share.Z, 1.0f - share.Z, share.X, 1.0f - share.X);
    if (nearest == share.Z) return {cell, EdgeAlongX};
    if (nearest == 1.0f - share.Z) return {cell + GridCell{0, 1}, EdgeAlongX};
    return {nearest == share.X ? cell : cell + GridCell{1, 0}, EdgeAlongZ};
}

// The middle is passed separately because a triangle's side need not lie on the grid, where
// `EdgeCentre` would put it.
void MoveToSlot(Placement& placement, EdgeSlot slot, PlanVec middle) {
    placement.MoveTo(slot.Cell, middle);
    placement.Edge = slot.Edge;
}

void SnapEdge(Placement& placement, PlanVec aim) {
    const EdgeSlot slot = NearestCellSide(aim);
    MoveToSlot(placement, slot, EdgeCentre(slot));
}

// Measures to the side as a segment, not as an endless line: a point 0.4 out from it and 0.3 past
// its end is 0.5 away.
float DistanceToSide(PlanVec point, const DeckSide& side) {
    const PlanVec offset = point - side.Middle;
    const float beyondEnd = Max(0.0f, std::abs(offset.Dot(RightOf(side.Normal))) - HalfCell);
    return PlanVec{offset.Dot(side.Normal), beyondEnd}.Length();
}

// Moves from a cell's side to a triangle's when the aim is on that triangle, or nearer to its side than to the grid.
void SnapTriEdge(Placement& placement, PlanVec aim, const StructureTable& table) {
    std::optional<DeckSide> best;
    float bestDistance = MaxFloat;
    bool aimedAtTriangle = false;
    for (const Structure* triangle : table.TriDecks()) {
        if (Dist(aim, triangle->Plan()) > TriSnapReach) continue;
        const bool inside = Solid::PolyDistance(DeckPoly(*triangle), aim.X, aim.Z).Distance < InsideMargin;
        // Once a triangle under the aim is found, those not under it no longer compete.
        if (aimedAtTriangle && !inside) continue;
        // The first triangle under the aim discards the distance reached by the others, so that
        // one of its own sides wins even if an earlier side was nearer.
        if (inside && !aimedAtTriangle) bestDistance = MaxFloat;
        aimedAtTriangle = inside;
        for (const DeckSide& side : DeckEdges(*triangle)) {
            const float distance = DistanceToSide(aim, side);
            if (distance >= bestDistance) continue;
            best = side;
            bestDistance = distance;
        }
    }
    // Relies on `SnapEdge` having run: the placement still holds the grid side, whose fixed
    // coordinate is X when it runs along Z, and Z otherwise.
    const float toGridLine = std::abs(placement.Edge == EdgeAlongZ ? aim.X - placement.X : aim.Z - placement.Z);
    if (best && (aimedAtTriangle || bestDistance < toGridLine))
        MoveToSlot(placement, WallSlot(best->Middle, YawOfDir(best->Normal)), best->Middle);
}

void SnapToSide(Placement& placement, Vec3 aim, const StructureTable& table) {
    SnapEdge(placement, InPlan(aim));
    SnapTriEdge(placement, InPlan(aim), table);
}

// Either may be null, where no deck lies on that side.
struct DecksBeside {
    const Structure* Behind;
    const Structure* InFront;  // Where the edge's normal points.
};

DecksBeside FindDecksBeside(const StructureTable& table, const Placement& wall, int level) {
    const PlanVec normal = EdgeNormal(wall.Edge);
    return {table.DeckBeside({wall.Plan(), -normal}, level), table.DeckBeside({wall.Plan(), normal}, level)};
}

// NaN without a carrying wall one storey down.
float TopOfWallBelow(const StructureTable& table, const Placement& wall, int level) {
    const Structure* below = table.CarryingWallAt(wall.Plan(), level - 1);
    return below != nullptr ? below->Y + WallHeight : NaN;
}

// The height that a wall would stand at on this storey; NaN where nothing holds it.
float EdgeBase(const StructureTable& table, const Placement& wall, int level) {
    const DecksBeside decks = FindDecksBeside(table, wall, level);
    // The deck in front is asked first, so its height wins where the two differ. Roofs are passed
    // over, which leaves a wall beside one to stand on the wall below.
    for (const Structure* deck : {decks.InFront, decks.Behind}) {
        if (deck != nullptr && !StructureDefs::IsAnyRoof(deck->Kind)) return deck->Y;
    }
    return TopOfWallBelow(table, wall, level);
}

bool IsPitchedRoof(const Structure* deck) {
    return deck != nullptr && StructureDefs::IsPitched(deck->Kind);
}

// `PitchEave` takes the side by its index, so the sides must be walked in the order that
// `DeckEdges` gives them.
bool HasEaveAt(const Structure* deck, PlanVec middle) {
    if (!IsPitchedRoof(deck)) return false;
    const PerSide<DeckSide> sides = DeckEdges(*deck);
    for (int side = 0; side < sides.Count; ++side) {
        if (SamePoint(sides[side].Middle, middle) && PitchEave(deck->Kind, deck->Facing(), side)) return true;
    }
    return false;
}

// The same rule as `EaveTaken` in the deck placement, seen from the wall: whichever piece comes
// second is refused. Change both together.
bool PitchBlocksEdge(const StructureTable& table, const Placement& wall) {
    const DecksBeside decks = FindDecksBeside(table, wall, wall.Level);
    return HasEaveAt(decks.Behind, wall.Plan()) || HasEaveAt(decks.InFront, wall.Plan());
}

// Reads the placement's level, so the storey must be chosen first.
BuildResult CheckWallSlot(const StructureTable& table, const Placement& wall) {
    if (table.WallAt(wall.Plan(), wall.Level) != nullptr) return BuildResult::Occupied;
    return PitchBlocksEdge(table, wall) ? BuildResult::Overlap : BuildResult::Ok;
}

// A gable follows the slope of a pitched roof beside it, and otherwise rises the way the player faces.
bool GableRisesAgainstAxis(const StructureTable& table, const Placement& gable, int facing) {
    const PlanVec axis = EdgeAxis(gable.Edge);
    const DecksBeside decks = FindDecksBeside(table, gable, gable.Level);
    for (const Structure* roof : {decks.Behind, decks.InFront}) {
        if (!IsPitchedRoof(roof)) continue;
        // Takes the roof's cover at a point on the gable's line, as an offset from the roof's
        // centre.
        const auto coverAt = [&](float along) {
            return PitchCover(roof->Kind, roof->Facing(), gable.Plan() + axis * along - roof->Plan());
        };
        // Cover of 0.5 ahead and 1.9 behind gives -1.4, so the gable rises against its axis. A
        // roof that is level along this edge decides nothing, and the next roof or the player's
        // facing does.
        const float rise = coverAt(SlopeProbe) - coverAt(-SlopeProbe);
        if (std::abs(rise) > LeastSlopeRise) return rise < 0.0f;
    }
    return FacingDir(facing).Dot(axis) < AgainstAxis;
}

const Structure* NearestFrame(const StructureTable& table, StructureKind frameKind, Vec3 aim) {
    const Structure* nearest = nullptr;
    // Starting at the reach makes the one comparison below serve both as the limit and as the
    // search for the nearest.
    float nearestSq = FrameReachSq;
    for (const Structure* wall : table.Walls()) {
        if (wall->Kind != frameKind) continue;
        // Height counts too, which tells apart frames stacked on several storeys.
        const float distanceSq = (Vec3{wall->X, wall->Y + OpeningMiddle(frameKind), wall->Z} - aim).LengthSq();
        if (distanceSq >= nearestSq) continue;
        nearest = wall;
        nearestSq = distanceSq;
    }
    return nearest;
}

}  // namespace

// The order matters: `baseAt` reads the side that the snap has put into the placement, and the
// slot check needs the storey. A refused placement keeps its snapped side.
BuildResult ResolveEdge(const BuildRequest& request, const StructureTable& table, Placement& placement) {
    SnapToSide(placement, request.Aim, table);
    const auto baseAt = [&](int level) { return EdgeBase(table, placement, level); };
    return ChooseStorey(placement, request.Aim.Y, baseAt) ? CheckWallSlot(table, placement) : BuildResult::NoFoundation;
}

BuildResult ResolveGable(const BuildRequest& request, const StructureTable& table, Placement& placement) {
    SnapToSide(placement, request.Aim, table);
    // Unlike a wall, a gable can't stand on a deck; only the top of a carrying wall holds it.
    const auto baseAt = [&](int level) { return TopOfWallBelow(table, placement, level); };
    if (!ChooseStorey(placement, request.Aim.Y, baseAt)) return BuildResult::NoWallBelow;
    const BuildResult result = CheckWallSlot(table, placement);
    // The flip is worked out only for a slot that passed, from the roofs on the gable's own
    // storey.
    if (result == BuildResult::Ok && GableRisesAgainstAxis(table, placement, request.Facing))
        placement.Lock = GableFlip;
    return result;
}

BuildResult ResolveDoor(const BuildRequest& request, const StructureTable& table, Placement& placement) {
    const StructureKind frameKind = StructureDefs::FrameOf(request.Kind);
    const Structure* frame = NearestFrame(table, frameKind, request.Aim);
    if (frame == nullptr) {
        // With no frame in reach the placement still moves to the nearest grid side, though its
        // level and height aren't set here.
        SnapEdge(placement, InPlan(request.Aim));
        return frameKind == StructureKind::WindowWall ? BuildResult::NoWindow : BuildResult::NoDoorway;
    }
    // Slot, level and height all come from the frame, so no storey is chosen and frames on
    // triangles' sides work alike.
    MoveToSlot(placement, {frame->Cell(), frame->Edge}, frame->Plan());
    placement.Level = frame->Level;
    placement.Y = frame->Y;
    return table.DoorAt(frame->Plan(), frame->Level) != nullptr ? BuildResult::Occupied : BuildResult::Ok;
}

}  // namespace OstrelKethra::Shared::Build
