/*
 * Builds small shapes with each mesh builder and compares counts, corners, normals, colours and
 * texture coordinates with values worked out by hand. Most tests chain calls on a temporary
 * builder and read its data directly. GunMesh differs in that it groups triangles by material
 * number and hands back the list of numbers along with the data. The winding check
 * SolidsFaceOutwards is tested first, on boxes known to be wrong, because the solids further down
 * rely on it.
 */
#include <gtest/gtest.h>

#include "meshes/builders/GunMesh.h"
#include "meshes/builders/LoftBuilder.h"
#include "meshes/builders/MeshBuilder.h"
#include "meshes/builders/VMesh.h"
#include "platform/render/Mesh.h"
#include "support/MeshChecks.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;

constexpr Color32 Red{255, 0, 0};
// Runs anticlockwise; tests that need the other winding reverse it.
const GunMesh::Outline UnitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Has the shape of the loft's colour callback and ignores its arguments, so that any variation in
// colour would come from the builder.
Color Grey(int, float, float, Vector3) {
    return Color::Gray;
}

// Drops the list of material numbers, for tests that look at the geometry alone.
MeshData DataOf(const GunMesh& builder) {
    std::vector<int> slots;
    return builder.ToData(slots);
}

TEST(MeshChecks, NoticesInsideOutSolidsAndFlippedFaces) {
    MeshData box = MeshBuilder().Box({}, Vector3::One, Red).Data();
    EXPECT_TRUE(SolidsFaceOutwards(box));
    std::swap(box.Positions[0], box.Positions[1]);
    EXPECT_FALSE(SolidsFaceOutwards(box));
    // One negative side mirrors the box, which turns its triangles inside out although its corners
    // are the same.
    EXPECT_FALSE(SolidsFaceOutwards(MeshBuilder().Box({}, {-1, 1, 1}, Red).Data()));
}

// Each rule is added while the weaker ones stay set, so the counts show which one wins. The box
// puts 12 triangles in slot 1. The six-sided cylinder puts 12 round its side and 6 on each end, 24
// in all, in slot 2. The last cylinder narrows almost to a point and gets no top: 6 triangles up
// the side go to slot 4 and 6 underneath to slot 5.
TEST(MeshBuilder, TheFaceRuleWinsOverTheColourRuleWhichWinsOverTheSlot) {
    MeshBuilder builder;
    EXPECT_EQ(builder.ToMesh("empty")->SubMeshCount(), 1);
    builder.Slot = 1;
    builder.Box({}, Vector3::One, Red);
    builder.SlotOf = [](Color32) { return 2; };
    builder.Cylinder({}, 1, 1, 1, 6, Red);
    builder.SlotOfFace = [](Color32, Vector3 normal) { return normal.Y < -0.9f ? 5 : 4; };
    builder.Cylinder({}, 1, 0.001f, 1, 6, Red);

    std::vector<int> triangles;
    for (int slot = 0; slot < builder.Data().SubMeshCount(); ++slot)
        triangles.push_back(TrianglesInSlot(builder.Data(), slot));
    EXPECT_EQ(triangles, (std::vector{0, 12, 24, 0, 6, 6}));
}

TEST(MeshBuilder, ColoursReachTheShaderAsLinearLightEvenAfterMerging) {
    const MeshData box = MeshBuilder().Box({}, Vector3::One, {128, 128, 128}).Data();
    const CombinePart parts[] = {{&box}};
    EXPECT_EQ(box.Colors32[0], Color32(128, 128, 128));
    EXPECT_NEAR(box.ColorAt(0).R, 0.216f, 0.001f);
    // Merging must carry the stored bytes over unconverted: a second conversion to linear light
    // would darken the merged mesh.
    EXPECT_EQ(CombineMeshes(parts).ColorAt(0), box.ColorAt(0));
}

TEST(MeshBuilder, MapsTextures) {
    // The largest part of the normal picks the plane, and both normals here are ties. Y wins over
    // X and gives (x, z); X wins over Z and gives (z, y).
    EXPECT_EQ(MeshBuilder::Project({1, 2, 3}, {1, 1, 0}), Vector2(1, 3));
    EXPECT_EQ(MeshBuilder::Project({1, 2, 3}, {1, 0, 1}), Vector2(3, 2));

    const std::vector<Vector2> fitted = MeshBuilder().FittedBox({}, {2, 3, 4}, Red).Data().Uv0;
    const std::vector<Vector2> stretched{{1, 0}, {1, 1}, {0, 1}, {1, 0}, {0, 1}, {0, 0}};
    EXPECT_EQ(std::vector(fitted.begin(), fitted.begin() + 6), stretched);
    // Each face has six vertices of its own, and the whole texture is stretched over it whatever
    // the face measures.
    EXPECT_EQ(std::vector(fitted.begin() + 6, fitted.begin() + 12), stretched);

    const MeshData beam = MeshBuilder().Beam({0, 2, 0}, {0, 5, 0}, 1, 1, Red).Data();
    // Past the first two faces, U is the height itself, so it runs from 2 to 5 along this beam and
    // the texture keeps its scale on beams of other lengths.
    for (int vertex = 12; vertex < beam.VertexCount(); ++vertex)
        EXPECT_FLOAT_EQ(beam.Uv0[vertex].X, beam.Positions[vertex].Y);
}

// A ring of four sides has five vertices, the last on top of the first so that the texture can
// close. The belly of 0.5 halves the drop below the centre, from -1 to -0.5, and leaves the sides
// and the top alone.
TEST(LoftBuilder, RingsStartUnderneathAndTheBellyFlattensThem) {
    LoftBuilder builder;
    builder.Tube({{0, 0, 0, 1, 1, 0.5f}, {0, 0, 2, 1, 1}}, 4, Grey);
    const Vector3 expected[] = {{0, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -0.5f, 0}};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Near(builder.Data().Positions[i], expected[i]));
    EXPECT_EQ(builder.Data().Uv0.back(), Vector2(1, 5));
    // The loft stores linear light in its bytes: a grey of 0.5 is about 0.214 linear, and 0.214 *
    // 255 rounds to 55. MeshBuilder keeps the bytes it is given and converts when they are read.
    EXPECT_EQ(builder.Data().Colors32[0], Color32(55, 55, 55));
}

TEST(LoftBuilder, TubesFaceOutwardsWithoutASeamWhicheverWayTheyRun) {
    for (const Vector3 direction : {Vector3::Forward, Vector3::Back, Vector3::Up, Vector3::Down, Vector3::Left}) {
        LoftBuilder builder;
        builder.Tube({{Vector3::Zero, 1, 1}, {direction, 1, 1}}, 8, Grey);
        const MeshData data = builder.ToMesh("tube")->Data();
        // The first ring has radius 1 round the origin, so a vertex's position is also its outward
        // direction.
        for (int i = 0; i <= 8; ++i) EXPECT_GT(Vector3::Dot(data.Normals[i], data.Positions[i]), 0.95f);
        // Vertices 0 and 8 share a place, and unequal normals there would show as a line along the
        // tube.
        EXPECT_EQ(data.Normals[0], data.Normals[8]);
    }
}

TEST(LoftBuilder, AHornNeedsTwoPointsAndFewerMakeNothing) {
    for (const std::vector<Vector3>& points : {std::vector<Vector3>{}, std::vector<Vector3>{Vector3::Zero}}) {
        LoftBuilder builder;
        builder.Horn(points, 0.1f, 0.01f, 6, Color::White);
        EXPECT_TRUE(builder.Data().Positions.empty());
    }
    LoftBuilder builder;
    builder.Horn({Vector3::Zero, Vector3::Forward}, 0.1f, 0.01f, 6, Color::White);
    EXPECT_TRUE(std::ranges::all_of(builder.Data().Positions, [](const Vector3& p) { return std::isfinite(p.X); }));
    // The check above also passes on an empty list, so this line makes sure that there was
    // something to check.
    EXPECT_FALSE(builder.Data().Positions.empty());
}

// The first end is 0.01 wide where its neighbour is 0.1, so extra rings round it off. Ring 2 sits
// at 45 degrees of a quarter circle: 0.1 * 0.7071 = 0.0707. The far end is as wide as its
// neighbour and stays where it was.
TEST(LoftBuilder, RoundsOnlyThinEnds) {
    const auto rings = LoftBuilder::Rounded({{0, 0, 0, 0.01f, 0.1f}, {0, 0, 0.2f, 0.1f, 0.1f}, {0, 0, 1, 0.1f, 0.1f}});
    ASSERT_EQ(rings.size(), 6u);
    EXPECT_TRUE(Near(rings[0].C, {}));
    EXPECT_FLOAT_EQ(rings[0].W, 0.002f);
    EXPECT_NEAR(rings[2].W, 0.0707f, 1e-4f);
    EXPECT_EQ(rings.back().C, Vector3(0, 0, 1));
}

TEST(GunMesh, TriangulatesEitherWindingAndConcaveOutlines) {
    EXPECT_EQ(GunMesh::Triangulate(UnitSquare), (std::vector{3, 0, 1, 1, 2, 3}));
    // The indices refer to the outline as it was given, but each triangle comes out anticlockwise
    // whichever way the outline runs.
    EXPECT_EQ(GunMesh::Triangulate({{0, 1}, {1, 1}, {1, 0}, {0, 0}}), (std::vector{0, 3, 2, 2, 1, 0}));
    EXPECT_TRUE(GunMesh::Triangulate({{0, 0}, {1, 1}}).empty());

    const GunMesh::Outline notched{{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};
    const std::vector<int> corners = GunMesh::Triangulate(notched);
    float area = 0;
    for (size_t i = 0; i < corners.size(); i += 3)
        area += std::abs(GunMesh::SignedArea({notched[corners[i]], notched[corners[i + 1]], notched[corners[i + 2]]}));
    // The square of 4 loses a notch of 2 * 1 / 2 = 1. Areas are summed without sign, so a triangle
    // laid across the notch would push the sum above 3.
    EXPECT_FLOAT_EQ(area, 3);
}

// The last push applies first. The box spans 0.5 to 1.5 in Z after it, then 1 to 3 once doubled;
// the yaw turns that onto X, and the shift of 5 puts the far side at 8.
TEST(GunMesh, PushedPartsMoveButKeepTheirTexture) {
    GunMesh plain, pushed;
    plain.Box({}, Vector3::One);
    pushed.Push({5, 0, 0}, Quaternion::FromYaw(90), 2);
    pushed.Push({0, 0, 1}, Quaternion::Identity);
    pushed.Box({}, Vector3::One);
    EXPECT_EQ(DataOf(pushed).Uv0, DataOf(plain).Uv0);
    EXPECT_TRUE(Near(DataOf(pushed).ComputeBounds().Max(), {8, 1, 1}));
}

// Slots follow the material numbers in rising order, not the order of the calls. The three corners
// given to material 3 lie on one line, so it gets neither a triangle nor a slot. The tube has 16
// triangles outside, 16 on each ring-shaped end and 16 in the bore; with the 12 of the extrusion
// that makes 76.
TEST(GunMesh, GroupsByMaterialAndLinesABoreInItsOwn) {
    GunMesh builder;
    builder.M(7).Tube({}, {0, 0, 1}, 0.2f, 0.2f, 8, true, true, 0.1f, 11);
    builder.M(2).ExtrudeZ(UnitSquare, 0, 1);
    builder.M(3).Tri({}, {1, 0, 0}, {2, 0, 0}, Vector3::Up);
    std::vector<int> slots;
    const MeshData data = builder.ToMesh("gun", slots)->Data();
    EXPECT_EQ(slots, (std::vector{2, 7, 11}));
    EXPECT_EQ(TrianglesInSlot(data, 0), 12);
    EXPECT_EQ(TrianglesInSlot(data, 2), 16);
    EXPECT_EQ(builder.Triangles(), 76);
}

TEST(GunMesh, SolidsHaveTheirSizeAndFaceOutwards) {
    const GunMesh::Outline clockwise(UnitSquare.rbegin(), UnitSquare.rend());
    // Clockwise outlines and an extrusion that runs from 3 back to 0 are included because either
    // could turn the faces round. The far corners also show that a bevel cuts into a solid and
    // does not enlarge it. For the loft, the last station gives 1 * 3 = 3 across and 1 * 1 + 1 = 2
    // up.
    const std::pair<GunMesh, Vector3> cases[] = {
        {GunMesh().Box({}, {1, 2, 3}, 9), {0.5f, 1, 1.5f}},
        {GunMesh().ExtrudeX(clockwise, 3, 0, 0.1f), {3, 1, 1}},
        {GunMesh().ExtrudeY(UnitSquare, 0, 3, 0.1f), {1, 3, 1}},
        {GunMesh().Bar({}, {0, 4, 0}, 1, 1, 0.1f), {0.5f, 4, 0.5f}},
        {GunMesh().SweepYZ({{}, {0, 0, 1}}, 0.3f, 0.1f), {0.3f, 0.1f, 1}},
        {GunMesh().Tube({}, {0, 2, 0}, 1, 0.5f, 8, true, true, 0.2f), {1, 2, 1}},
        {GunMesh().PinX({}, 1, 4), {2, 1, 1}},
        {GunMesh().LoftZ(clockwise, {{0, 1, 1, 0}, {2, 3, 1, 1}}), {3, 2, 2}},
    };
    for (const auto& [builder, farCorner] : cases) {
        EXPECT_TRUE(Near(DataOf(builder).ComputeBounds().Max(), farCorner));
        EXPECT_TRUE(SolidsFaceOutwards(DataOf(builder)));
    }
}

// Neighbouring sides of the circle differ by 22.5 degrees and share a normal, so the vertex at
// angle 0 points straight right. The square's corners turn by 90 degrees and stay hard, so its
// first vertex keeps the normal of the bottom side.
TEST(GunMesh, ALoftIsSmoothOnlyAcrossSoftEdges) {
    GunMesh::Outline circle;
    for (int i = 0; i < 16; ++i) circle.push_back(Vector2::FromAngle(22.5f * i));
    const std::vector<Vector4> stations{{0, 1, 1, 0}, {1, 1, 1, 0}};
    EXPECT_TRUE(Near(DataOf(GunMesh().LoftZ(circle, stations)).Normals[0], Vector3::Right));
    EXPECT_TRUE(Near(DataOf(GunMesh().LoftZ(UnitSquare, stations)).Normals[0], Vector3::Down));
}

TEST(VMesh, ShapesHaveTheirCountsAndFaceOutwards) {
    const auto belowTheCap = [](Vector3 direction) { return direction.Y <= 0.5f; };
    // The tube of four sides has 10 vertices and 8 triangles round it, and 6 vertices and 4
    // triangles on each end. A tube of almost no length makes nothing. The filter on the ellipsoid
    // drops the top one of four bands, 64 - 16 = 48 triangles, but leaves all 45 vertices in
    // place.
    const std::tuple<VMesh, int, int> cases[] = {
        {VMesh().Tube({}, {0, 0, 1}, 1, 4), 22, 16},
        {VMesh().Tube({}, {0, 0, 0.00005f}, 1), 0, 0},
        {VMesh().Ball({}, 1), 45, 64},
        {VMesh().Ellipsoid({}, {1, 2, 3}, 4, 8, belowTheCap), 45, 48},
        {VMesh().Box({}, {1, 2, 3}, Quaternion::Euler(10, 20, 30)), 24, 12},
        {VMesh().Lathe({}, Vector3::Up, {{0, 0}, {0.1f, 1}, {1, 1}, {1.1f, 0}}, 6), 28, 36},
        {VMesh().Blade({}, {2, 0, 0}, Vector3::Forward, 0.3f, 0.2f, 0.05f), 48, 24},
        {VMesh().Bent(0.1f, 4, {{}, {0, 0, 1}, {0.3f, 1, 1.5f}}), 69, 64},
    };
    for (const auto& [builder, vertices, triangles] : cases) {
        EXPECT_EQ(builder.Data().VertexCount(), vertices);
        EXPECT_EQ(builder.Data().TriangleCount(), triangles);
        EXPECT_TRUE(SolidsFaceOutwards(builder.Data()));
    }
    // The last argument turns the ellipsoid's faces inwards, so here the check has to fail.
    EXPECT_FALSE(SolidsFaceOutwards(VMesh().Ellipsoid({}, Vector3::One, 4, 8, {}, true).Data()));
    EXPECT_EQ(VMesh().ToMesh("empty")->SubMeshCount(), 1);
}

}  // namespace
}  // namespace OstrelKethra::Client
