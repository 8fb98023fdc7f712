/*
 * Builds the wall pieces around x 0 and z 0, with the foot at y 0 or, for the gable, just below.
 * Panels are boxes in the main colour; frames and caps in the trim colour are deeper, so that they
 * stand proud. Solid walls end with studs or log ends, while walls with an opening take at most
 * the log ends. The gable is made of quads instead: its columns follow a height from the building
 * rules.
 */
#include "meshes/structures/Walls.h"

#include <cmath>

#include "base/Math.h"
#include "meshes/art/BuildSkin.h"
#include "meshes/models/Palette.h"
#include "meshes/structures/PieceSize.h"
#include "shared/world/building/RoofShape.h"

namespace OstrelKethra::Client::Models {
namespace {

constexpr float MidHeight = WallHeight / 2;
constexpr float LowWallHeight = 1.45f;
constexpr float FrameDepth = 0.26f;
constexpr float StopWidth = 0.035f;

constexpr float FirstLogY = 0.125f;
constexpr float LogSpacing = 0.5f;
constexpr int LogFacets = 8;

constexpr int GableColumns = 8;
constexpr float GableBottom = -0.02f;

// Emits a quad that faces as given for side +1 and the other way for side -1.
void SidedQuad(MeshBuilder& builder, float side, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color32 color) {
    // Exchanging b and d walks the same corners backwards, which turns the face round.
    if (side > 0)
        builder.Quad(a, b, c, d, color);
    else
        builder.Quad(a, d, c, b, color);
}

void Studs(MeshBuilder& builder, float x0, float x1, float y0, float y1, float thickness, Color32 color) {
    // A wall from -1.5 to 1.5 gets studs at -1.2, 0 and 1.2. They stand 0.025 out of each face and
    // end 0.005 short of top and bottom.
    for (float x = x0 + 0.3f; x < x1 - 0.2f; x += 1.2f)
        builder.Box({x, (y0 + y1) / 2, 0}, {0.12f, y1 - y0 - 0.01f, thickness + 0.05f}, color);
}

// An eight-sided tube that starts 0.04 inside the wall, where it needs no cap; only the outer end
// is closed, by triangles round its centre.
void AddLogEnd(MeshBuilder& builder, float side, float half, float y, float radius, Color32 color) {
    const float innerX = side * (half - 0.04f);
    const float outerX = side * (half + 0.27f);
    const auto rim = [&](float x, int facet) {
        // The half facet turns the ring so that flat faces, not edges, lie at the top, bottom and
        // sides.
        const float angle = (facet + 0.5f) * 2 * Pi / LogFacets;
        return Vector3{x, y + radius * std::sin(angle), radius * std::cos(angle)};
    };
    for (int facet = 0; facet < LogFacets; ++facet) {
        // Towards -x the tube runs the other way, so the order round the rim is reversed to keep
        // the faces outward.
        const int from = side > 0 ? facet : facet + 1;
        const int to = side > 0 ? facet + 1 : facet;
        builder.Quad(rim(innerX, from), rim(outerX, from), rim(outerX, to), rim(innerX, to), color);
        builder.Tri({outerX, y, 0}, rim(outerX, to), rim(outerX, from), color);
    }
}

// The crossed log ends at both corners of a log wall.
void LogEnds(MeshBuilder& builder, float half, float height, float thickness, Color32 color) {
    // Ends lie at 0.125, 0.625 and so on: six up a full wall, three up a low one.
    for (float y = FirstLogY; y < height - 0.05f; y += LogSpacing)
        for (const float side : BothSides) AddLogEnd(builder, side, half, y, thickness / 2 - 0.006f, color);
}

// Photographed wood shows its own log ends.
bool HasLogEnds(BuildGrade grade) {
    return BuildingSkins::IsCabin(grade) && !BuildingSkins::Photo();
}

void AddCabinCorners(MeshBuilder& builder, BuildGrade grade, float height) {
    if (HasLogEnds(grade)) LogEnds(builder, HalfCell, height, WallThickness, GradeColors(grade).Trim);
}

void AddLogEndsOrStuds(MeshBuilder& builder, BuildGrade grade, float height) {
    AddCabinCorners(builder, grade, height);
    // A cabin grade with photographed wood has no log ends and so can get studs like the others.
    if (!HasLogEnds(grade) && grade != BuildGrade::Metal)
        Studs(builder, -HalfCell, HalfCell, 0, height, WallThickness, GradeColors(grade).Trim);
}

void AddDoorStops(MeshBuilder& builder, float halfWidth, float height, Color32 color) {
    builder.BoxPair({halfWidth - StopWidth / 2, height / 2, -0.08f}, {StopWidth, height, 0.04f}, color);
    builder.Box({0, height - StopWidth / 2, -0.08f}, {2 * halfWidth - 2 * StopWidth, StopWidth, 0.04f}, color);
}

Vector3 GableFoot(float x, float z) {
    return {x, GableBottom, z};
}

Vector3 GableEdge(float x, float z, float drop = 0) {
    return {x, Build::GableTop(false, x) - drop, z};
}

// Only the heights at x0 and x1 are read, so the top runs straight between them. The column's
// sides stay open, since neighbouring columns meet there and AddGableEnds closes the outer two.
void AddGableColumn(MeshBuilder& builder, float x0, float x1, GradePalette palette) {
    constexpr float Face = WallThickness / 2;
    for (const float side : BothSides) {
        const float z = side * Face;
        // As listed, the corners face -z, hence the negated side.
        SidedQuad(builder, -side, GableFoot(x0, z), GableEdge(x0, z), GableEdge(x1, z), GableFoot(x1, z), palette.Main);
    }
    builder.Quad(GableEdge(x0, -Face), GableEdge(x0, Face), GableEdge(x1, Face), GableEdge(x1, -Face), palette.Trim);
    builder.Quad(GableFoot(x0, Face), GableFoot(x0, -Face), GableFoot(x1, -Face), GableFoot(x1, Face), palette.Trim);
}

void AddGableBands(MeshBuilder& builder, float x0, float x1, Color32 color) {
    constexpr float Low = 0.12f;
    constexpr float High = 0.005f;
    for (const float side : BothSides) {
        // Held 0.012 off the face, so that band and wall do not flicker.
        const float z = side * (WallThickness / 2 + 0.012f);
        SidedQuad(builder, -side, GableEdge(x0, z, Low), GableEdge(x0, z, High), GableEdge(x1, z, High),
                  GableEdge(x1, z, Low), color);
    }
}

void AddGableEnds(MeshBuilder& builder, Color32 color) {
    constexpr float Face = WallThickness / 2;
    for (const float side : BothSides) {
        const float x = side * HalfCell;
        SidedQuad(builder, side, GableFoot(x, -Face), GableEdge(x, -Face), GableEdge(x, Face), GableFoot(x, Face),
                  color);
    }
}

}  // namespace

void PlainWall(MeshBuilder& builder, BuildGrade grade) {
    builder.Box({0, MidHeight, 0}, {CellSize, WallHeight, WallThickness}, GradeColors(grade).Main);
    AddLogEndsOrStuds(builder, grade, WallHeight);
}

void LowWall(MeshBuilder& builder, BuildGrade grade) {
    const auto [main, trim] = GradeColors(grade);
    builder.Box({0, LowWallHeight / 2, 0}, {CellSize, LowWallHeight, WallThickness}, main);
    // Its top, at 1.455, lies 5 mm above the wall's, so the two faces do not coincide.
    builder.Box({0, 1.405f, 0}, {CellSize, 0.1f, FrameDepth}, trim);  // Cap.
    AddLogEndsOrStuds(builder, grade, LowWallHeight);
}

void Doorway(MeshBuilder& builder, BuildGrade grade) {
    const auto [main, trim] = GradeColors(grade);
    // Panels begin at x 0.66 but the posts at 0.65, so the panel edges stay hidden in the posts;
    // the lintel likewise begins at y 2.26, inside the head. Without the stops the opening is 1.3
    // by 2.25.
    builder.BoxPair({1.08f, MidHeight, 0}, {0.84f, WallHeight, WallThickness}, main);
    builder.Box({0, 2.62f, 0}, {1.32f, 0.72f, WallThickness}, main);      // Lintel.
    builder.BoxPair({0.7f, 1.125f, 0}, {0.1f, 2.25f, FrameDepth}, trim);  // Posts.
    builder.Box({0, 2.3f, 0}, {1.5f, 0.1f, FrameDepth}, trim);            // Head.
    AddDoorStops(builder, 0.65f, 2.25f, trim);
    // No studs here: the one at x 0 would stand in the opening.
    AddCabinCorners(builder, grade, WallHeight);
}

void WindowWall(MeshBuilder& builder, BuildGrade grade) {
    const auto [main, trim] = GradeColors(grade);
    builder.Box({0, 0.5f, 0}, {CellSize, 1, WallThickness}, main);
    builder.Box({0, 2.49f, 0}, {CellSize, 0.98f, WallThickness}, main);
    // Leaves an opening 1.1 wide between y 1 and 2; the bars below stand at its quarter points.
    builder.BoxPair({1.025f, 1.5f, 0}, {0.95f, 1, WallThickness}, main);
    builder.Box({0, 0.965f, 0}, {1.3f, 0.09f, 0.3f}, trim);        // Sill.
    builder.Box({0, 2.035f, 0}, {1.3f, 0.09f, FrameDepth}, trim);  // Head.
    if (grade == BuildGrade::Metal || grade == BuildGrade::Steel)
        for (const float x : {-0.275f, 0.0f, 0.275f}) builder.Box({x, 1.5f, 0}, {0.04f, 1, 0.04f}, trim);
    AddCabinCorners(builder, grade, WallHeight);
}

void GableWall(MeshBuilder& builder, BuildGrade grade) {
    constexpr float ColumnWidth = CellSize / GableColumns;
    const GradePalette palette = GradeColors(grade);
    for (int column = 0; column < GableColumns; ++column) {
        const float x = -HalfCell + ColumnWidth * column;
        AddGableColumn(builder, x, x + ColumnWidth, palette);
        AddGableBands(builder, x, x + ColumnWidth, palette.Trim);
    }
    AddGableEnds(builder, palette.Trim);
}

void OpeningWall(MeshBuilder& builder, BuildGrade grade, float halfWidth, float height, bool stops) {
    const auto [main, trim] = GradeColors(grade);
    // Keeps the post 2 cm or more inside the wall's end: a halfWidth of 1.3 allows the full 0.1,
    // while 1.45 would leave 0.03. At 1.48 nothing is left, so halfWidth must stay below that.
    const float postWidth = Min(0.1f, 1.48f - halfWidth);
    // The panels stop a centimetre short of the opening, so that they do not flicker through the frame.
    builder.BoxPair({(halfWidth + 1.51f) / 2, MidHeight, 0}, {1.49f - halfWidth, WallHeight, WallThickness}, main);
    // For halfWidth 1.3 and height 2.5 this spans x ±1.31 and y 2.51 to 2.98, which fills the gap
    // between the panels.
    builder.Box({0, (height + 2.99f) / 2, 0}, {2 * halfWidth + 0.02f, 2.97f - height, WallThickness}, main);
    builder.BoxPair({halfWidth + postWidth / 2, height / 2, 0}, {postWidth, height, FrameDepth}, trim);
    builder.Box({0, height + 0.05f, 0}, {2 * halfWidth + 2 * postWidth, 0.1f, FrameDepth}, trim);
    if (stops) AddDoorStops(builder, halfWidth, height, trim);
    AddCabinCorners(builder, grade, WallHeight);
}

}  // namespace OstrelKethra::Client::Models
