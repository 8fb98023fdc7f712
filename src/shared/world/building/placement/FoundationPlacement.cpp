// Where foundations go and how high: level with their neighbours where the ground allows, or raised by looking up.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "shared/core/GameConfig.h"
#include "shared/world/building/placement/Resolvers.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared::Build {
namespace {

constexpr float CornerSnap = 0.8f;  // Aiming this near to a corner of a taken cell prefers the diagonal neighbour.
constexpr int ShoreSearchLimit = 4096;

constexpr float LookGain = 4.0f;  // Metres of raise for each metre that the line of sight passes above the ground.
constexpr float LookDeadZone = 0.15f;
constexpr float LookStep = 0.1f;
constexpr float LookCellMargin = 0.01f;
constexpr float LeastHeadroom = 0.05f;

constexpr float TriSearchReach = 4.5f;    // From the aim to a triangle that another may attach to.
constexpr float TriAttachReach = 2.5f;    // From the aim to the centre of the attached triangle.
constexpr float TriOccupiedReach = 1.4f;  // A taken slot this near to the aim is the one that the player meant.

constexpr GridCell SideSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr GridCell CornerSteps[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

// A deck stands as high above a pond's water as above the sea's.
float NaturalHeight(float groundAtCentre, HeightRange ground, float water) {
    return Max(groundAtCentre + FoundationLift, LowestDeck(ground.Max), water + FoundationFreeboard);
}

bool CellFree(const StructureTable& table, GridCell cell) {
    return table.Foundation(cell) == nullptr && !TriInCell(table, cell, 0);
}

// The free neighbour of a taken cell that is nearest to the aim.
std::optional<GridCell> SnapBeside(const StructureTable& table, GridCell cell, PlanVec aim) {
    const PlanVec share = cell.ShareOf(aim);
    const PlanVec toSide{Min(share.X, 1.0f - share.X) * Cell, Min(share.Z, 1.0f - share.Z) * Cell};
    const GridCell corner{share.X < 0.5f ? -1 : 1, share.Z < 0.5f ? -1 : 1};
    std::array steps = {GridCell{corner.X, 0}, GridCell{0, corner.Z}, corner};
    if (toSide.X > toSide.Z) std::swap(steps[0], steps[1]);
    if (toSide.X < CornerSnap && toSide.Z < CornerSnap) std::rotate(steps.begin(), steps.end() - 1, steps.end());
    for (const GridCell step : steps) {
        if (CellFree(table, cell + step)) return cell + step;
    }
    return std::nullopt;
}

struct FlushSearch {
    std::optional<float> Height;  // Of the neighbour that can be met and is nearest to the natural height.
    bool SawNeighbour = false;
    bool SawLowNeighbour = false;
};

// Corner neighbours count only when no side neighbour can be met.
FlushSearch FindFlushHeight(const StructureTable& table, GridCell cell, HeightRange ground, float natural) {
    FlushSearch search;
    for (const auto steps : {std::span(SideSteps), std::span(CornerSteps)}) {
        for (const GridCell step : steps) {
            const Structure* neighbour = table.Foundation(cell + step);
            if (neighbour == nullptr) continue;
            search.SawNeighbour = true;
            search.SawLowNeighbour |= neighbour->Y < LowestDeck(ground.Max) - FlushSink;
            const bool nearer = !search.Height || std::abs(neighbour->Y - natural) < std::abs(*search.Height - natural);
            if (nearer && FitsFlush(neighbour->Y, ground)) search.Height = neighbour->Y;
        }
        if (search.Height) break;
    }
    return search;
}

// How far along the way from `from` to `to` a coordinate enters a range.
float EntryShare(float from, float to, float low, float high) {
    const float run = to - from;
    return std::abs(run) > 1e-5f ? Min((low - from) / run, (high - from) / run) : 0.0f;
}

// The height at which the line from an eye outside the cell to a target inside it enters the cell's column.
float LookHeight(Vec3 eye, Vec3 target, const PlanRect& cell) {
    const float entry =
        Max(0.0f, EntryShare(eye.X, target.X, cell.X0, cell.X1), EntryShare(eye.Z, target.Z, cell.Z0, cell.Z1));
    return eye.Y + (target.Y - eye.Y) * Min(entry, 1.0f);
}

// Grows as the line of sight passes higher than the one to the ground at the cell's centre.
float LookRaise(const BuildRequest& request, GridCell cell, float groundAtCentre) {
    const PlanRect bounds = cell.Bounds();
    const bool looksIntoCell =
        bounds.Contains(request.Aim.X, request.Aim.Z, LookCellMargin) && !bounds.Contains(request.Eye.X, request.Eye.Z);
    if (!request.Eye.IsFinite() || !looksIntoCell) return 0.0f;
    const Vec3 centre{cell.Centre().X, groundAtCentre, cell.Centre().Z};
    const float above = LookHeight(request.Eye, request.Aim, bounds) - LookHeight(request.Eye, centre, bounds);
    return std::isfinite(above) ? Max(0.0f, LookGain * above) : 0.0f;
}

std::optional<float> RaisedHeight(float base, float raise, float highest) {
    if (!(raise > LookDeadZone && highest > base + LeastHeadroom)) return std::nullopt;
    const float steps = std::floor((Min(base + raise, highest) - base) / LookStep + 0.5f);
    if (steps < 1.0f) return std::nullopt;
    return Min(base + steps * LookStep, highest);
}

BuildResult ChooseHeight(const BuildRequest& request, const StructureTable& table, Placement& placement) {
    const HeightField& field = table.World().Field;
    const GridCell cell = placement.Cell();
    const PlanRect bounds = cell.Bounds();
    const HeightRange ground = field.Range(bounds.X0, bounds.Z0, bounds.X1, bounds.Z1);
    const float groundAtCentre = field.Sample(placement.X, placement.Z);
    const float natural = NaturalHeight(groundAtCentre, ground, field.WaterLevel(placement.X, placement.Z));
    placement.Y = natural;

    const auto onLand = [&field](GridCell other) { return CellOnLand(field, other); };
    if (!onLand(cell) && !table.ChainReachesLand(cell, onLand, ShoreSearchLimit)) return BuildResult::NeedShore;

    const FlushSearch flush = FindFlushHeight(table, cell, ground, natural);
    const float base = flush.Height.value_or(natural);
    const std::optional<float> raised =
        RaisedHeight(base, LookRaise(request, cell, groundAtCentre), ground.Min + MaxFoundationLegs);
    placement.Y = raised.value_or(base);
    if (raised || flush.Height) return BuildResult::Ok;

    if (natural - ground.Min > MaxFoundationLegs)
        return onLand(cell) && ground.Min >= GameConfig::SeaLevel ? BuildResult::TooSteep : BuildResult::TooDeep;
    if (flush.SawNeighbour) placement.Note = flush.SawLowNeighbour ? NoteGroundHigh : NoteLegsShort;
    return BuildResult::Ok;
}

// The free slot nearest to the aim where a triangle shares a side with a foundation.
struct TriAttachment {
    const Structure* Parent = nullptr;
    PlanVec Centre;
    std::uint8_t Turn = 0;
    float Distance = TriAttachReach;
    bool AimedAtTaken = false;

    void TrySidesOf(const Structure& deck, PlanVec aim, const StructureTable& table) {
        for (const DeckSide& side : DeckEdges(deck)) {
            const PlanVec centre = TriBeyond(side);
            const float distance = Dist(aim, centre);
            if (distance >= Distance) continue;
            const std::uint8_t turn = TriTurn(YawOfDir(side.Normal));
            if (table.DeckSpaceFree(StructureKind::TriFoundation, centre, turn, 0)) {
                *this = {&deck, centre, turn, distance, AimedAtTaken};
            } else if (distance < TriOccupiedReach) {
                AimedAtTaken = true;
            }
        }
    }
};

TriAttachment FindAttachment(const StructureTable& table, PlanVec aim) {
    TriAttachment best;
    for (const GridCell step : CellBlock) {
        if (const Structure* square = table.Foundation(CellOf(aim) + step)) best.TrySidesOf(*square, aim, table);
    }
    for (const Structure* triangle : table.TriDecks()) {
        if (triangle->Level == 0 && Dist(aim, triangle->Plan()) < TriSearchReach)
            best.TrySidesOf(*triangle, aim, table);
    }
    return best;
}

BuildResult AttachTriangle(const TriAttachment& attachment, const HeightField& field, Placement& placement) {
    placement.MoveTo(CellOf(attachment.Centre), attachment.Centre);
    placement.Edge = attachment.Turn;
    placement.Y = attachment.Parent->Y;
    const HeightRange ground = TriGround(field, attachment.Centre, attachment.Turn);
    if (FitsFlush(placement.Y, ground)) return BuildResult::Ok;
    if (placement.Y - ground.Min <= MaxFoundationLegs) return BuildResult::GroundHigh;
    return ground.Min < GameConfig::SeaLevel ? BuildResult::TooDeep : BuildResult::TooSteep;
}

}  // namespace

BuildResult ResolveFoundation(const BuildRequest& request, const StructureTable& table, Placement& placement) {
    const GridCell aimed = placement.Cell();
    const std::optional<GridCell> cell = CellFree(table, aimed) ? aimed : SnapBeside(table, aimed, InPlan(request.Aim));
    placement.MoveTo(cell.value_or(aimed));
    if (cell) return ChooseHeight(request, table, placement);
    if (const Structure* standing = table.Foundation(aimed)) {
        placement.MoveTo(aimed, standing->Plan());
        placement.Y = standing->Y;
    }
    return BuildResult::Occupied;
}

BuildResult ResolveTriFoundation(const BuildRequest& request, const StructureTable& table, Placement& placement) {
    const HeightField& field = table.World().Field;
    const PlanVec aim = InPlan(request.Aim);
    const TriAttachment attachment = FindAttachment(table, aim);
    if (attachment.Parent != nullptr) return AttachTriangle(attachment, field, placement);

    placement.Edge = TriTurn(static_cast<float>(request.Facing) * 90.0f);
    const HeightRange ground = TriGround(field, aim, placement.Edge);
    const float groundAtCentre = field.Sample(aim.X, aim.Z);
    placement.Y = NaturalHeight(groundAtCentre, ground, field.WaterLevel(aim.X, aim.Z));
    if (attachment.AimedAtTaken || !table.DeckSpaceFree(request.Kind, aim, placement.Edge, 0))
        return BuildResult::Occupied;
    if (groundAtCentre < ShoreHeight) return BuildResult::NeedShore;
    return placement.Y - ground.Min > MaxFoundationLegs ? BuildResult::TooSteep : BuildResult::Ok;
}

}  // namespace OstrelKethra::Shared::Build
