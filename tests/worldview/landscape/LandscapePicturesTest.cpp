// Draws the reference island's shore, meadow, forest and pond at noon, dusk and night, for a person to look at.
#include <fmt/format.h>

#include "content/world/WorldContent.h"
#include "meshes/art/ModelSpawn.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "shared/world/nodes/WorldGen.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"
#include "support/TestWorlds.h"
#include "worldview/landscape/Landscape.h"
#include "worldview/landscape/Terrain.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;

// Holds the reference island's data for the pictures; the scene itself is built in the test, after
// the check whether pictures are wanted at all.
class LandscapePictures : public RenderTest {
protected:
    void PlaceNodes(const ArtLibrary& art) {
        for (int seed = 0; const NodeSpawn& node : Nodes) {
            const bool tree = node.Kind == NodeKind::Tree;
            const ModelList& models = tree ? art.Trees : IsRock(node.Kind) ? art.Rocks : art.Bushes;
            // Counted up before use, so the first node has seed 1. The seed picks the model and
            // turns it by 47 degrees a node, which makes every run place the same scene.
            ++seed;
            ModelSpawn::Stand(*ArtLibrary::Pick(models, seed), nullptr, {node.X, node.Y - 0.1f, node.Z}, 47.0f * seed,
                              Vector3::One, tree ? ModelSpawn::TreeLods : ModelSpawn::RockLods);
        }
    }

    // The eye of someone who stands where `score` is highest.
    Vector3 Best(const std::function<float(float x, float z)>& score) const {
        Vector2 best;
        // Tries 190 x 190 points, 4 m apart. Only a strictly higher score replaces the best, so of
        // equal places the first one found stays.
        for (float z = -380; z < 380; z += 4)
            for (float x = -380; x < 380; x += 4)
                if (score(x, z) > score(best.X, best.Y)) best = {x, z};
        return Eye(best.X, best.Y);
    }

    Vector3 Eye(float x, float z) const { return {x, Field.Sample(x, z) + 1.6f, z}; }

    // The order of these three matters: the nodes are generated from the field, and the ground map
    // reads both, so each must be initialised after the ones it uses.
    HeightField Field{ReferenceSeed};
    std::vector<NodeSpawn> Nodes = WorldGen::GenerateNodes(Field);
    GroundMap Ground{Field, Nodes};
};

TEST_F(LandscapePictures, PlacesAtEachTimeOfDay) {
    if (!PicturesWanted()) GTEST_SKIP();
    RegisterWorldContent();
    // Dropped after the content is registered, so that the library used here is not one made
    // earlier in the process.
    ArtLibrary::ForgetInstance();
    const ArtLibrary* art = ArtLibrary::Instance();
    ShaderGlobals::EnableKeyword("OSTREL_HQ");
    DayNight sky(nullptr, art, true);
    // The sea gets its own copy, which leaves the library's water material alone.
    const MaterialPtr sea = art->Water->Clone();
    BuildTerrain(nullptr, Ground, art, nullptr);
    BuildSea(nullptr, Ground, art, sea);
    GrassField grass(Ground, art->Grass, true);
    Decor decor(nullptr, art, Field, true);
    PlaceNodes(*art);

    struct Place {
        const char* Name;
        Vector3 Eye;
        float Yaw;
    };
    const auto forest = [&](float x, float z) { return GroundMap::Sample(Ground.Forest, x, z); };
    // Each score looks where the camera will look. The meadow's extra points, at (-15, +10) and
    // (-45, +30), lie about -56 degrees from +z, close to its yaw of -55. The shore wants ground
    // at 0.9 m, with a slight pull towards low x and the middle of z: at the right height, x =
    // -200, z = 0 scores 0.4, and x = 100, z = 50 scores -0.3.
    const Place places[] = {
        {"shore",
         Best([&](float x, float z) { return -std::abs(Field.Sample(x, z) - 0.9f) - 0.002f * (x + std::abs(z)); }),
         -35},
        {"meadow", Best([&](float x, float z) {
             return Ground.SampleGrass(x, z) + Ground.SampleGrass(x - 15, z + 10) + forest(x - 45, z + 30);
         }),
         -55},
        {"forest", Best([&](float x, float z) { return forest(x, z) + forest(x + 12, z) + forest(x + 25, z + 8); }),
         80},
        {"heights", Best([&](float x, float z) { return Field.Sample(x, z); }), 120},
    };
    for (const auto& [name, dayTime] : {std::pair{"noon", 0.45f}, {"dusk", 0.735f}, {"night", 0.9f}}) {
        ContactSheet sheet(2);
        for (const Place& place : places) {
            Camera* camera = AddCamera(place.Eye, place.Eye + Vector3::FromYaw(place.Yaw).WithY(-0.08f));
            camera->FieldOfView = 68;
            camera->FarPlane = 700;
            sky.Apply(dayTime, camera, 650);
            StepFrame();
            // Grass is chosen around the eye, so it is handed over anew for each place, right
            // before the capture.
            grass.Render(place.Eye);
            sheet.Add(place.Name, CaptureScreen(960, 540));
            // Removed at once, so that this camera is gone before the next place adds its own.
            camera->GetNode()->DestroyNow();
        }
        sheet.Save(fmt::format("landscape-{}", name));
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
