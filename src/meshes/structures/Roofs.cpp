// Every roof is a base slab under a sheet whose heights come from the building rules.
#include "meshes/structures/Roofs.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "base/Math.h"
#include "meshes/Models.h"
#include "meshes/models/ModelCache.h"
#include "meshes/structures/PieceSize.h"
#include "meshes/structures/Prism.h"
#include "shared/world/building/RoofShape.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Client::Models {
namespace {

constexpr float GridStep = 0.375f;
constexpr float SlabTop = 0.04f;
constexpr float TriSlabTop = 0.1f;
constexpr float OutlineTolerance = 0.01f;
constexpr float JoinedSideTolerance = 0.02f;
constexpr float LevelNormal = 0.02f;   // A face whose normal leans less than this counts as level.
constexpr float SlopeStretch = 1.05f;  // Length along the slope per metre in plan.
constexpr float PitchStretch = 1.12f;
constexpr float SlopeRun = 3.0f;  // A slope levels off this far from its eave.
constexpr int TriSides = 3;

using UvOf = std::function<Vector2(Vector3 point, Vector3 normal)>;

// Each runs counter-clockwise; they come in the order of the join bits: +x, -x, +z, -z.
std::array<std::array<PlanVec, 2>, 4> SidesOf(const PlanRect& rect) {
    const auto [x0, x1, z0, z1] = rect;
    return {{{{{x1, z0}, {x1, z1}}}, {{{x0, z1}, {x0, z0}}}, {{{x1, z1}, {x0, z1}}}, {{{x0, z0}, {x1, z0}}}}};
}

int StepsOver(float length) {
    return RoundToInt(length / GridStep);
}

// Calls visit(from, to) for each grid step along the sides that are not joined, running counter-clockwise.
void ForEachFreeSegment(const PlanRect& extent, int joinMask, const std::function<void(PlanVec, PlanVec)>& visit) {
    const auto sides = SidesOf(extent);
    for (int side = 0; side < 4; ++side) {
        if (Build::SideJoined(joinMask, side)) continue;
        const auto [from, to] = sides[side];
        const int steps = StepsOver((to - from).Length());
        const PlanVec step = (to - from) / float(steps);
        for (int i = 0; i < steps; ++i) visit(from + step * float(i), from + step * float(i + 1));
    }
}

// The texture's rows run along the eave and its v climbs the slope.
Vector2 SlopeUv(Vector3 point, Vector3 normal, float stretch) {
    if (std::abs(normal.X) > std::abs(normal.Z)) return {point.Z, stretch * (normal.X >= 0 ? -point.X : point.X)};
    return {point.X, stretch * (normal.Z >= 0 ? -point.Z : point.Z)};
}

Vector2 SquareRoofUv(Vector3 point, Vector3 normal) {
    const bool isLevel = std::abs(normal.X) < LevelNormal && std::abs(normal.Z) < LevelNormal;
    return isLevel ? Vector2{point.X, point.Z} : SlopeUv(point, normal, SlopeStretch);
}

// The covering of a roof with its underside and its edges.
struct Sheet {
    MeshBuilder& Builder;
    GradePalette Palette;
    std::function<float(PlanVec)> HeightAt;
    std::function<bool(PlanVec)> Covers = [](PlanVec) { return true; };

    Vector3 Top(PlanVec plan) const { return {plan.X, HeightAt(plan), plan.Z}; }
    Vector3 Under(PlanVec plan) const { return Top(plan) - Vector3{0, RoofSheet, 0}; }

    void AddMapped(Vector3 a, Vector3 b, Vector3 c, Color32 color, const UvOf& uv) const {
        const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
        Builder.Tri(a, b, c, color, uv(a, normal), uv(b, normal), uv(c, normal));
    }

    // The corners run counter-clockwise in plan.
    void AddTriangle(PlanVec a, PlanVec b, PlanVec c, const UvOf& uv) const {
        if (!Covers((a + b + c) / 3)) return;
        AddMapped(Top(a), Top(c), Top(b), Palette.Main, uv);
        AddMapped(Under(a), Under(b), Under(c), Palette.Trim, uv);
    }

    // Four triangles round the centre of each cell let hips and valleys run along both diagonals.
    void AddGrid(const PlanRect& extent, const UvOf& uv) const {
        for (int column = 0; column < StepsOver(extent.X1 - extent.X0); ++column) {
            for (int row = 0; row < StepsOver(extent.Z1 - extent.Z0); ++row) {
                const float x = extent.X0 + GridStep * column, z = extent.Z0 + GridStep * row;
                const PlanVec corners[] = {{x, z}, {x + GridStep, z}, {x + GridStep, z + GridStep}, {x, z + GridStep}};
                const PlanVec center = (corners[0] + corners[2]) / 2;
                for (int i = 0; i < 4; ++i) AddTriangle(center, corners[i], corners[(i + 1) % 4], uv);
            }
        }
    }

    void AddPolygon(std::span<const PlanVec> polygon, PlanVec alongU, PlanVec alongV) const {
        const UvOf uv = [=](Vector3 point, Vector3) {
            const PlanVec plan{point.X, point.Z};
            return Vector2{plan.Dot(alongU), SlopeStretch * plan.Dot(alongV)};
        };
        for (size_t i = 2; i < polygon.size(); ++i) AddTriangle(polygon[0], polygon[i - 1], polygon[i], uv);
    }

    void AddFascia(PlanVec from, PlanVec to) const {
        if (Covers((from + to) / 2)) Builder.Quad(Under(from), Top(from), Top(to), Under(to), Palette.Trim);
    }

    void AddFascias(const PlanRect& extent, int joinMask) const {
        ForEachFreeSegment(extent, joinMask, [&](PlanVec from, PlanVec to) { AddFascia(from, to); });
    }

    // Closes the gap between the sheet and the base slab; where the eave dips below the slab's top, nothing is left.
    void AddWall(PlanVec from, PlanVec to, float slabTop) const {
        const auto top = [&](PlanVec plan) { return Vector3{plan.X, std::max(Under(plan).Y, slabTop), plan.Z}; };
        if (top(from).Y <= slabTop && top(to).Y <= slabTop) return;
        Builder.Quad({from.X, slabTop, from.Z}, top(from), top(to), {to.X, slabTop, to.Z}, Palette.Trim);
    }

    void AddSideWalls() const {
        ForEachFreeSegment({-HalfCell, HalfCell, -HalfCell, HalfCell}, 0,
                           [&](PlanVec from, PlanVec to) { AddWall(from, to, SlabTop); });
    }
};

void AddSquareSlab(MeshBuilder& builder, Color32 color) {
    builder.Box({0, -0.08f, 0}, {CellSize, 0.24f, CellSize}, color);
}

void SquareRoof(MeshBuilder& builder, GradePalette palette, int joinMask) {
    const auto reach = [&](int joinBit) { return (joinMask & joinBit) != 0 ? HalfCell : HalfCell + RoofOverhang; };
    const PlanRect extent{-reach(RoofJoinNX), reach(RoofJoinPX), -reach(RoofJoinNZ), reach(RoofJoinPZ)};
    const auto outline = Build::RoofOutline(StructureKind::Roof, 0, joinMask);
    const Sheet sheet{
        builder, palette, [=](PlanVec plan) { return RoofHeight(joinMask, plan.X, plan.Z); },
        [&](PlanVec plan) { return Solid::PolyDistance(outline, plan.X, plan.Z).Distance < OutlineTolerance; }};
    AddSquareSlab(builder, palette.Trim);
    sheet.AddGrid(extent, SquareRoofUv);
    sheet.AddFascias(extent, joinMask);
}

PlanVec TriSideNormal(int side) {
    return Build::DeckEdge(StructureKind::TriRoof, {}, 0, side).Normal;
}

// The part of a triangular roof that drains towards one free side.
std::vector<PlanVec> SlopeRegion(std::vector<PlanVec> region, int joinMask, int side) {
    const PlanVec normal = TriSideNormal(side);
    for (int other = 0; other < TriSides; ++other)
        if (other != side && !Build::SideJoined(joinMask, other))
            region = Build::ClipPoly(region, TriSideNormal(other) - normal, 0);
    return Build::ClipPoly(region, -normal, SlopeRun - TriApothem);
}

bool LiesOnJoinedSide(PlanVec point, int joinMask) {
    for (int side = 0; side < TriSides; ++side)
        if (Build::SideJoined(joinMask, side) &&
            std::abs(point.Dot(TriSideNormal(side)) - TriApothem) < JoinedSideTolerance)
            return true;
    return false;
}

// A triangular roof knows only which of its sides are joined, not the eaves of the neighbours there, so its sheet can
// meet a neighbour's higher or lower: four of them in a big triangle leave the middle one flat at the top over three
// that fall away. A wall under each joined side closes the step, so that no gap shows beneath the higher sheet.
void AddJoinedWalls(const Sheet& sheet, int joinMask) {
    for (int side = 0; side < TriSides; ++side) {
        if (!Build::SideJoined(joinMask, side)) continue;
        const PlanVec normal = TriSideNormal(side);
        const PlanVec along{-normal.Z, normal.X};  // Counter-clockwise, as the outline runs.
        const PlanVec start = normal * TriApothem - along * HalfCell;
        const int steps = StepsOver(CellSize);
        for (int i = 0; i < steps; ++i)
            sheet.AddWall(start + along * (GridStep * float(i)), start + along * (GridStep * float(i + 1)), TriSlabTop);
    }
}

void TriangularRoof(MeshBuilder& builder, GradePalette palette, int joinMask) {
    constexpr int AllSides = (1 << TriSides) - 1;
    const std::vector<PlanVec> outline = Build::RoofOutline(StructureKind::TriRoof, 0, joinMask);
    const Sheet sheet{builder, palette,
                      [=](PlanVec plan) { return Build::RoofHeight(StructureKind::TriRoof, 0, joinMask, plan); }};
    TriSlab(builder, TriRadius, -0.2f, TriSlabTop, palette.Trim);
    for (int side = 0; side < TriSides; ++side) {
        if (Build::SideJoined(joinMask, side)) continue;
        const PlanVec normal = TriSideNormal(side);
        sheet.AddPolygon(SlopeRegion(outline, joinMask, side), {-normal.Z, normal.X}, -normal);
    }
    if ((joinMask & AllSides) == AllSides) sheet.AddPolygon(outline, {1, 0}, {0, 1});
    for (size_t i = 0; i < outline.size(); ++i) {
        const PlanVec from = outline[i], to = outline[(i + 1) % outline.size()];
        if (!LiesOnJoinedSide((from + to) / 2, joinMask)) sheet.AddFascia(from, to);
    }
    AddJoinedWalls(sheet, joinMask);
}

MeshPtr JoinedRoof(std::string_view name, BuildGrade grade, int joinMask,
                   void (*shape)(MeshBuilder&, GradePalette, int)) {
    const GradePalette palette = GradeColors(grade);
    return Cached(
        fmt::format("{}/{}/{}{}", name, NameOf(grade), joinMask, CabinSuffix(grade)),
        [&](MeshBuilder& builder) { shape(builder, palette, joinMask); }, RoofSlots(palette));
}

}  // namespace

MeshBuilder::ColorRule RoofSlots(GradePalette palette) {
    return OneColorSlots(palette.Main, SlotExtra, SlotTrim);
}

float RoofHeight(int joinMask, float x, float z) {
    return Build::RoofHeight(StructureKind::Roof, 0, joinMask, {x, z});
}

MeshPtr Roof(BuildGrade grade, int joinMask) {
    return JoinedRoof("roof", grade, joinMask, SquareRoof);
}

MeshPtr TriRoof(BuildGrade grade, int joinMask) {
    return JoinedRoof("triroof", grade, joinMask, TriangularRoof);
}

void PitchedRoof(MeshBuilder& builder, StructureKind kind, GradePalette palette) {
    const auto footprint = Build::PitchExtent(kind);
    const PlanRect extent{footprint.R0, footprint.R1, footprint.F0, footprint.F1};
    const Sheet sheet{builder, palette, [=](PlanVec plan) { return Build::PitchCover(kind, 0, plan); }};
    AddSquareSlab(builder, palette.Trim);
    sheet.AddGrid(extent, [](Vector3 point, Vector3 normal) { return SlopeUv(point, normal, PitchStretch); });
    sheet.AddFascias(extent, 0);
    sheet.AddSideWalls();

    constexpr Vector3 RidgeLift{0, 0.02f, 0};
    if (kind == StructureKind::RoofHip)
        builder.Beam(sheet.Top({-1.855f, -1.855f}) + RidgeLift, sheet.Top({1.45f, 1.45f}) + RidgeLift, 0.14f, 0.05f,
                     palette.Trim);
    else
        builder.Box({0, 1.67f, 1.41f}, {CellSize, 0.05f, 0.18f}, palette.Trim);
}

}  // namespace OstrelKethra::Client::Models
