/*
 * Checks the sky, the ground's meshes, the grass and the decor on small made-up landscapes whose
 * right answers can be worked out by hand. The sky tests apply a time of day and read the shared
 * render settings back. The ground tests compare chunks by their vertices, windings and edges, and
 * hold the blocks built in bulk against chunks made singly. The grass and decor tests move an eye
 * about and watch what is cached, drawn, allocated or hidden.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "content/Content.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Texture.h"
#include "shared/world/scenery/SceneryProp.h"
#include "support/LogCapture.h"
#include "support/MeshChecks.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"
#include "worldview/landscape/GroundGrid.h"
#include "worldview/landscape/GroundShapes.h"
#include "worldview/landscape/Landscape.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;

using SkyTest = SceneTest;

TEST_F(SkyTest, TheSunHandsOverToTheMoon) {
    struct Case {
        float DayTime, Day, Dusk, Night, Intensity, ShadowStrength, LightHeight;
    };
    // A quarter of the day is all dusk, with the sun barely up and its strength eased to about
    // 0.85. At midnight the light stands as high as at noon, but it is the weaker moon with a
    // fainter shadow.
    const Case cases[] = {
        {0.25f, 0, 1, 0, 2.9f * SmoothStep(5.0f / 14), 0.92f, 0.0599f},
        {0.5f, 1, 0, 0, 2.9f, 0.92f, 0.9119f},
        {0.0f, 0, 0, 1, 1.15f, 0.6f, 0.9119f},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.DayTime);
        const SkyState sky = SkyState::At(expected.DayTime, nullptr);
        EXPECT_TRUE(
            Near({sky.Shares.Day, sky.Shares.Dusk, sky.Shares.Night}, {expected.Day, expected.Dusk, expected.Night}));
        // Dusk counts half, so the first case has a daylight of 0.5.
        EXPECT_NEAR(sky.Daylight, expected.Day + expected.Dusk / 2, 1e-4f);
        EXPECT_NEAR(sky.Light.Intensity, expected.Intensity, 1e-4f);
        EXPECT_EQ(sky.Light.ShadowStrength, expected.ShadowStrength);
        EXPECT_NEAR(sky.Light.Direction.Y, expected.LightHeight, 1e-3f);
    }
}

TEST_F(SkyTest, WithoutArtTheCameraClearsToThePlainFog) {
    DayNight sky(nullptr, nullptr, false);
    Camera* camera = AddCamera({}, Vector3::Forward);
    sky.Apply(0.5f, camera, 10);
    EXPECT_EQ(camera->Clear, CameraClear::SolidColor);
    EXPECT_TRUE(Near(camera->Background.Rgb(), Vector3(0.62f, 0.74f, 0.88f) * 0.82f));
    EXPECT_NEAR(RenderSettings::Current().FogDensity, 0.037f, 1e-6f);
    // `SunDirection` points towards the sun, while the light's node looks the way the light
    // travels, hence the minus.
    EXPECT_TRUE(Near(RenderSettings::Current().Sun->GetNode()->Forward(), -sky.SunDirection()));
}

TEST_F(SkyTest, ThePicturesAreWeightedAndTheStrongestIsMirrored) {
    ArtLibrary art;
    art.Sky = Material::Create("OstrelSky");
    // Each time of day gets a cube of its own; with a shared one, the checks on the reflection
    // could not tell them apart.
    for (SkyEntry* entry : {&art.Day, &art.Dusk, &art.Night})
        *entry = {.Cube = Texture::Create({.Cube = true}), .Brightness = 2};
    DayNight sky(nullptr, &art, true);
    // The reference is taken once and read after each `Apply`, so it must show the settings as
    // they change.
    const RenderSettings& settings = RenderSettings::Current();

    sky.Apply(0.5f, nullptr, 650);
    EXPECT_EQ(settings.Reflection, art.Day.Cube);
    EXPECT_FLOAT_EQ(settings.Skybox->GetVector("_Weights").X, 0.575f);
    EXPECT_TRUE(settings.Skybox->IsKeywordEnabled("DAY_ONLY")) << "by full day only the day's picture has a share";
    // Midnight comes last on purpose, since the checks after the loop read the state it leaves.
    for (const float evening : {0.25f, 0.0f}) {
        sky.Apply(evening, nullptr, 650);
        EXPECT_FALSE(settings.Skybox->IsKeywordEnabled("DAY_ONLY")) << evening;
    }
    EXPECT_EQ(settings.Reflection, art.Night.Cube);
    EXPECT_FLOAT_EQ(settings.ReflectionIntensity, 0.0375f);
    // At midnight the night's weight goes into the sky's own copy of the material. Writing it to
    // the library's material would carry it over to every other user.
    EXPECT_EQ(art.Sky->GetVector("_Weights").Z, 0) << "the library's own material stays as it is";
}

// A plain at 5 m that falls into the deep sea west of x = -200.
class PlainTest : public SceneTest {
protected:
    // Declared first because the ground map is built from it, and the grass from the ground map in
    // turn.
    HeightField Field{[](float x, float) { return x < -200 ? -10.0f : 5.0f; }};
    GroundMap Ground{Field, {}};
    GrassField Grass{Ground, Material::Create("OstrelGrass"), true};
};

TEST_F(PlainTest, ChunksFaceUpAndSkipTheSeaFloor) {
    EXPECT_EQ(Ground.Chunk(0, 0, 50, 50), nullptr);
    const MeshPtr chunk = Ground.Chunk(200, 200, 50, 19);
    const MeshData& mesh = chunk->Data();
    // A block has one more vertex than cells along each side, hence 51 x 20 for 50 x 19 cells.
    EXPECT_EQ(mesh.VertexCount(), 51 * 20);
    // The last vertex is grid point (250, 219). At 2 m a step from -400, that is x = 100, z = 38.
    EXPECT_TRUE(Near(mesh.Positions.back(), {100, 5, 38}));
    const auto corner = [&](int index) { return mesh.Positions[mesh.SubMeshes[0].Indices[index]]; };
    // The cross product of the first triangle's edges points up, so the ground faces the sky and
    // is not culled from above.
    EXPECT_GT(Vector3::Cross(corner(1) - corner(0), corner(2) - corner(0)).Y, 0);

    // Blocks of one size read one list of indices; another size winds its own.
    const MeshPtr same = Ground.Chunk(250, 200, 50, 19), other = Ground.Chunk(250, 200, 50, 20);
    // Addresses are compared, not contents, to show that the list is truly shared. All three
    // meshes stay alive meanwhile, so no address can be reused.
    EXPECT_EQ(same->Data().SubMeshes[0].Indices.data(), mesh.SubMeshes[0].Indices.data());
    EXPECT_NE(other->Data().SubMeshes[0].Indices.data(), mesh.SubMeshes[0].Indices.data());
    EXPECT_EQ(other->Data().SubMeshes[0].Indices.size(), 6u * 50 * 20);
}

// The landscape is put together from blocks made on the worker pool: every block of the deep sea floor is left out,
// each other one is the chunk the ground map makes, and the far levels come only where they were asked for.
TEST_F(PlainTest, TheGroundMadeAwayHoldsEveryChunkAboveTheSeaFloor) {
    for (const bool coarseFar : {false, true}) {
        SCOPED_TRACE(coarseFar ? "coarse far" : "full only");
        const GroundShapes shapes = MakeGroundShapes(Field, {}, coarseFar);
        // Rounds up, so that a last block narrower than the others still counts: 401 points in
        // blocks of 50 cells would give (400 + 49) / 50 = 8.
        constexpr int BlocksASide = (GroundMap::Res - 1 + TerrainChunkCells - 1) / TerrainChunkCells;
        // The westmost column of blocks ends at x = -300, deep under the sea; the next one climbs out at x = -200.
        EXPECT_EQ(shapes.Blocks.size(), BlocksASide * (BlocksASide - 1));
        for (const TerrainBlock& block : shapes.Blocks) {
            const MeshPtr chunk = Ground.Chunk(block.X0, block.Z0, block.Width, block.Depth);
            ASSERT_NE(chunk, nullptr);
            // The full level must match the single chunk exactly, while the coarse levels below
            // are compared by their number of indices.
            EXPECT_EQ(block.Full.Data.Positions, chunk->Data().Positions);
            EXPECT_EQ(block.Full.Data.Colors, chunk->Data().Colors);
            EXPECT_EQ(block.Full.Box, chunk->LocalBounds());
            ASSERT_EQ(block.Coarse.size(), coarseFar ? TerrainLevels::Steps.size() : 0u);
            for (std::size_t level = 0; level < block.Coarse.size(); ++level) {
                const MeshPtr coarse =
                    Ground.CoarseChunk(block.X0, block.Z0, block.Width, block.Depth, TerrainLevels::Steps[level]);
                EXPECT_EQ(block.Coarse[level].Data.SubMeshes[0].Indices.size(),
                          coarse->Data().SubMeshes[0].Indices.size());
            }
        }
    }
}

// Rolling ground, on which a coarse outline that skipped a grid point would part from a full neighbour's.
class HillsTest : public SceneTest {
protected:
    // Heights stay between 3 m and 9 m, so no part of a block is left out as sea floor.
    HeightField Field{[](float x, float z) { return 6 + 3 * std::sin(x / 7) * std::cos(z / 5); }};
    GroundMap Ground{Field, {}};
};

TEST_F(HillsTest, ACoarseChunkCoversItsBlockOnceAndMeetsItsNeighboursAtEveryGridPoint) {
    // Besides whole multiples of the step there are sides of 19, 23 and 7 cells, which a step of 5
    // does not divide.
    const struct { int Width, Depth, Step; } cases[] = {{50, 50, 2}, {50, 50, 5}, {50, 19, 5}, {23, 50, 5}, {50, 7, 5}};
    for (const auto& block : cases) {
        SCOPED_TRACE(testing::Message() << block.Width << " x " << block.Depth << " by " << block.Step);
        const MeshPtr chunk = Ground.CoarseChunk(100, 150, block.Width, block.Depth, block.Step);
        const MeshData& mesh = chunk->Data();
        const std::vector<int>& indices = mesh.SubMeshes[0].Indices;
        float area = 0;
        // Counts how many triangles use each edge. The smaller index goes first, so both
        // directions of an edge share one entry.
        std::map<std::pair<int, int>, int> edges;
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            const Vector3 a = mesh.Positions[indices[first]], b = mesh.Positions[indices[first + 1]],
                          c = mesh.Positions[indices[first + 2]];
            // Twice the triangle's area as seen from above, and positive only if it faces up.
            const float facing = Vector3::Cross(b - a, c - a).Y;
            ASSERT_GT(facing, 0) << "triangle " << first / 3;
            area += facing / 2;
            for (int corner = 0; corner < 3; ++corner) {
                const int from = indices[first + corner], to = indices[first + (corner + 1) % 3];
                ++edges[std::minmax(from, to)];
            }
        }
        const float side = HeightField::Spacing;
        // No triangle faces down, so an overlap would make the sum too large and a hole too small.
        // A 50 x 50 block must give 10000 square metres.
        EXPECT_NEAR(area, block.Width * block.Depth * side * side, 0.01f);
        // The rectangle lies on the ground plane, so its Y holds the world's z.
        const Rect outline(HeightField::GridToWorld(100), HeightField::GridToWorld(150), block.Width * side,
                           block.Depth * side);
        const auto onOutline = [&](Vector3 point) {
            return point.X == outline.X || point.X == outline.XMax() || point.Z == outline.Y ||
                   point.Z == outline.YMax();
        };
        int open = 0;
        for (const auto& [edge, uses] : edges) {
            // An edge used once borders nothing else in the mesh. Inside the block, that would be
            // a crack.
            if (uses != 1) continue;
            ++open;
            const Vector3 from = mesh.Positions[edge.first], to = mesh.Positions[edge.second];
            EXPECT_TRUE(onOutline(from) && onOutline(to));
            // Measured flat, because slopes make the real edges longer. A length of one grid step
            // means that no point of the outline was skipped, so a full neighbour meets it without
            // a gap.
            EXPECT_NEAR(Vector2::Distance(from.XZ(), to.XZ()), side, 1e-3f);
        }
        EXPECT_EQ(open, 2 * (block.Width + block.Depth)) << "one open edge for each grid step of the outline";
    }
    // The full block has 50 x 50 x 2 = 5000 triangles, so the coarse one must stay under 625.
    EXPECT_LT(Ground.CoarseChunk(100, 150, 50, 50, 5)->TriangleCount(),
              Ground.Chunk(100, 150, 50, 50)->TriangleCount() / 8);
}

TEST_F(PlainTest, GrassKeepsOffTheSeaAndOutOfBlockedRectangles) {
    EXPECT_EQ(GrassField::BuildClump()->TriangleCount(), 72);
    EXPECT_TRUE(Grass.BuildCell(-40, 0).empty());

    const Rect floor{-2, -2, 6, 6};
    const auto onFloor = [&](const Matrix4& clump) { return floor.Contains(clump.Position().XZ()); };
    const std::vector<Matrix4> free = Grass.BuildCell(0, 0);
    const auto covered = std::ranges::count_if(free, onFloor);
    // Without any clump on the floor, the comparison below would prove nothing.
    ASSERT_GT(covered, 0);
    Grass.SetBlocked({&floor, 1});
    const std::vector<Matrix4> blocked = Grass.BuildCell(0, 0);
    // Exactly the covered clumps are gone; the rest of the cell keeps its number.
    EXPECT_EQ(blocked.size(), free.size() - covered);
    EXPECT_TRUE(std::ranges::none_of(blocked, onFloor));
}

TEST_F(PlainTest, GrassForgetsOnlyTheCellsThatChangeOrLieFarBehind) {
    Grass.Render({});
    const int cached = Grass.CachedCells();
    const Rect floors[] = {{-2, -2, 4, 4}, {17, 17, 3, 3}};
    Grass.SetBlocked(floors);
    // The first floor spans -2 to 2 both ways, across the corner where four cells meet, and the
    // second lies within one other cell: 4 + 1 = 5.
    EXPECT_EQ(Grass.CachedCells(), cached - 5);
    // Fills the forgotten cells again, so that the next count starts from the full number.
    Grass.Render({});
    Grass.SetBlocked({floors, 1});
    // Only the second floor is lifted, so only its cell changes; the four around the floor that
    // stays are kept.
    EXPECT_EQ(Grass.CachedCells(), cached - 1);

    for (float z = -380; z < 380; z += 20) {
        Grass.Render({100, 0, z});
        // Cells left behind on the way have to be dropped, or the count would grow with the
        // distance walked.
        ASSERT_LE(Grass.CachedCells(), 600);
    }
}

// From the radius on, the shader shrinks a clump to its root: such clumps are never drawn, all others are. Held near,
// the high tier's field draws as far as the low tier's.
TEST_F(PlainTest, GrassDrawsEveryClumpThatShowsAndNoneThatTheFadeShrinksAway) {
    struct Case {
        bool HeldNear;
        float Radius;
    };
    const Vector3 eye{3, 5, -2};
    // High above and looking down, so that the view cuts off no grass near the eye. The small z
    // offset keeps the view from being exactly vertical, where the up direction would be
    // undefined.
    AddCamera({0, 300, 0.01f}, {0, 0, 0});
    // The whole field comes again after the near one, to show that holding near can be undone.
    for (const Case& test : {Case{false, 48}, Case{true, 24}, Case{false, 48}}) {
        SCOPED_TRACE(test.HeldNear ? "held near" : "whole");
        GrassField::HoldNear(test.HeldNear);
        // For the radius of 48 m, clumps count up to 49 m and cells are visited while their centre
        // is within 56 m.
        const float reach = test.Radius + 1, cellReach = test.Radius + 8;
        int shown = 0, built = 0;
        for (int z = GroundGrid::CellOf(eye.Z - test.Radius); z <= GroundGrid::CellOf(eye.Z + test.Radius); ++z) {
            for (int x = GroundGrid::CellOf(eye.X - test.Radius); x <= GroundGrid::CellOf(eye.X + test.Radius); ++x) {
                // A cell's index names its lower corner, so half a cell is added to reach its
                // centre.
                const Vector3 center = Vector3(x + 0.5f, 0, z + 0.5f) * GroundGrid::CellSize;
                if ((center - eye).Flat().Length() > cellReach) continue;
                for (const Matrix4& clump : Grass.BuildCell(x, z)) {
                    ++built;
                    shown += (clump.Position() - eye).Flat().Length() <= reach;
                }
            }
        }
        Grass.Render(eye);
        // The plain has no terrain drawn here, so every triangle of the frame belongs to a clump.
        EXPECT_EQ(StepFrame().Triangles, shown * GrassField::BuildClump()->TriangleCount());
        EXPECT_LT(shown, built * 0.9) << "the cells across the edge hold many shrunk clumps";
    }
    // The switch is static and would otherwise carry over into later tests.
    GrassField::HoldNear(false);
}

// Cells that come into range take the room of those forgotten far behind, once the frames that drew them are done.
TEST_F(PlainTest, GrassAllocatesNothingForNewCellsOnceTheCameraHasRoamed) {
    const auto walk = [&](float fromZ, float toZ) {
        std::int64_t allocated = 0;
        const float step = toZ > fromZ ? 2.0f : -2.0f;
        for (float z = fromZ; step > 0 ? z < toZ : z > toZ; z += step) {
            // Only the grass's own call is measured; what the frame step allocates stays out of
            // the sum.
            const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
            Grass.Render({100, 0, z});
            allocated += MemoryStats::BytesAllocatedByThisThread() - before;
            StepFrame();
        }
        return allocated;
    };
    // The walk out must come first, as it makes the room that the walk back reuses. Its count
    // above zero also shows that the measuring works.
    EXPECT_GT(walk(-380, 380), 0);
    EXPECT_EQ(walk(380, -380), 0);
}

TEST_F(PlainTest, DecorIsClearedForGoodButItsSolidsStay) {
    RegisterContent();
    ArtLibrary::ForgetInstance();
    Field.Scenery() = {{.Kind = SceneryKind::Fern, .Model = 200, .X = -1},
                       {.Kind = SceneryKind::Boulder, .X = 1},
                       {.Kind = SceneryKind::Sapling, .X = 3}};
    // Set up before the decor is made, because the line with the number of props is written while
    // it is built.
    const LogCapture log;
    Node* world = Node::Create("World");
    Decor decor(world, ArtLibrary::Instance(), Field, true);
    EXPECT_EQ(log.Lines, std::vector<std::string>{"Decor: 3 props"});
    // Reads the children in the order of the scenery list: fern, boulder, sapling.
    const auto shown = [&] {
        std::vector<bool> states;
        for (const Node* prop : world->Find("Decor")->Children()) states.push_back(prop->ActiveSelf());
        return states;
    };

    decor.Clear({}, 10, false);
    decor.Clear({}, 2.4f, true);
    // Both circles cover the boulder at x = 1, and the wider one also the sapling at x = 3, yet
    // only the fern goes.
    EXPECT_EQ(shown(), (std::vector{false, true, true}));
    decor.Update({252, 0, 0});
    // From x = 252 the boulder is 251 m away and the sapling 249 m, so the limit of sight falls
    // between them.
    EXPECT_EQ(shown(), (std::vector{false, false, true}));
    decor.Update({});
    // Back at the start, the boulder returns but the fern does not: hiding by distance is undone,
    // clearing is not.
    EXPECT_EQ(shown(), (std::vector{false, true, true}));
}

TEST_F(PlainTest, DecorWarnsOfArtThatDoesNotMatchTheSolids) {
    const ArtLibrary empty;
    const LogCapture log;
    const Decor decor(nullptr, &empty, Field, true);
    // Only the start of the warning is compared, so its details may change; it must come before
    // the count of props.
    EXPECT_TRUE(log.Lines.front().starts_with("Decor: the art library's boulders/trunks differ"));
    EXPECT_EQ(log.Lines.back(), "Decor: 0 props");
}

}  // namespace
}  // namespace OstrelKethra::Client
