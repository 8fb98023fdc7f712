#include "worldview/monuments/MonumentView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "content/world/WorldContent.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "settings/CullLayers.h"
#include "shared/world/monuments/Monuments.h"

#include "support/Rendering.h"
#include "support/SceneTest.h"
#include "worldview/monuments/MonumentShapes.h"

namespace OstrelKethra::Client {
namespace {

class MonumentViewTest : public Testing::SceneTest {
protected:
    MonumentViewTest() {
        Resources::Reset();
        MonumentArt::ForgetInstance();
    }

    ~MonumentViewTest() override { MonumentArt::ForgetInstance(); }

    MonumentView Show(const MonumentLayout& layout, bool mobile = false, bool separateDetail = false) {
        Root = Node::Create("World");
        return MonumentView(Root, std::span(&layout, 1), Material::Create("OstrelLit"), mobile, separateDetail);
    }

    // What the view's meshes are made of. Read here rather than from the meshes, which let go of their data once the
    // driver has it, as soon as another test in the process has opened the graphics context.
    static std::vector<MonumentGeometry::Group> Shapes(const MonumentLayout& layout) {
        return MakeMonumentShapes(std::span(&layout, 1), MonumentMaterials(Material::Create("OstrelLit")), false, false)
            .Groups;
    }

    // Away from the cell lines, and in a monument that has no painted lines.
    static MonumentLayout Alone(MonFeatureKind kind, int dir) {
        MonumentLayout layout;
        layout.Place.Kind = MonumentKind::Showcase;
        layout.Features.push_back({{3, 5, 0, 1, 3, 5}, kind, dir});
        return layout;
    }

    // Drawn, without the shadows' copies; only those of the meshes of detail when asked.
    int Triangles(bool detailOnly = false) const {
        int count = 0;
        Root->ForEachComponent<Renderer>([&](Renderer& renderer) {
            if (renderer.Shadows == ShadowMode::ShadowsOnly) return;
            EXPECT_NE(renderer.GetNode()->Layer(), CullLayers::NearDetail);
            if (!detailOnly || renderer.GetNode()->Name().starts_with("Mon detail "))
                count += renderer.GetMesh()->TriangleCount();
        });
        return count;
    }

    const MonumentLayout Warehouse = Monuments::Build({MonumentKind::Warehouse, 0, 5, 0});
    Handle<Node> Root;
};

TEST_F(MonumentViewTest, EveryTriangleOfTheWarehouseIsWoundTheWayItsNormalsPoint) {
    const std::vector<MonumentGeometry::Group> groups = Shapes(Warehouse);
    int triangles = 0;
    for (const MonumentGeometry::Group& group : groups) triangles += group.Data.TriangleCount();
    ASSERT_GT(triangles, 10000);
    for (const MonumentGeometry::Group& group : groups) {
        const MeshData& mesh = group.Data;
        const std::vector<int> indices = mesh.Triangles();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vector3 corner = mesh.Positions[indices[i]];
            const Vector3 face =
                Vector3::Cross(mesh.Positions[indices[i + 1]] - corner, mesh.Positions[indices[i + 2]] - corner);
            ASSERT_GE(Vector3::Dot(face, mesh.Normals[indices[i]]), 0) << group.Surface->Name;
        }
    }
}

TEST_F(MonumentViewTest, BarriersAndDrumsFaceOutwardsInBothDirections) {
    const Vector3 inside{4, 0.5f, 4};
    for (const MonFeatureKind kind : {MonFeatureKind::Barrier, MonFeatureKind::Barrels}) {
        for (const int dir : {0, 1}) {
            const std::vector<MonumentGeometry::Group> groups = Shapes(Alone(kind, dir));
            ASSERT_FALSE(groups.empty());
            for (const MonumentGeometry::Group& group : groups) {
                const MeshData& mesh = group.Data;
                ASSERT_GT(mesh.TriangleCount(), 0);
                for (int vertex = 0; vertex < mesh.VertexCount(); ++vertex) {
                    ASSERT_GT(Vector3::Dot(mesh.Positions[vertex] - inside, mesh.Normals[vertex]), 0)
                        << NameOf(kind) << dir;
                }
            }
        }
    }
}

TEST_F(MonumentViewTest, BoxesAreCutToCellsAndHaveBottomsOnlyWhenRaised) {
    struct Case {
        MonBox Box;
        int Triangles;
    };
    const Case cases[] = {
        {{{0, 20, 0.5f, 1, 0, 5}}, 3 * 10},
        {{{0, 2, 0.51f, 1, 0, 2}}, 12},
        {{{0, 2, 0.1f, 1, 0, 2}, MonMat::Steel, false, true}, 12},
        {{{0, 2, 0, 1, 0, 2}, MonMat::Glass}, 0},
        {{{0, 2, 0, 1, 0, 2}, MonMat::Wood, false, false, false, true}, 0},
        {{{0, 0.6f, 0, 0.36f, 0, 0.4f}, MonMat::Sandbag, false, false, false, true}, 3 * 12},
    };
    for (const Case& each : cases) {
        MonumentLayout layout;
        layout.Place.Kind = MonumentKind::Showcase;
        layout.Boxes = {each.Box};
        Show(layout);
        EXPECT_EQ(Triangles(), each.Triangles) << &each - cases;
    }
}

// On the weakest devices the small pieces are grouped apart, and drawn as far as the rest: only split.
TEST_F(MonumentViewTest, DetailIsSeparatedOnlyWhenAskedAndNothingIsLostByIt) {
    Show(Warehouse);
    const int whole = Triangles();
    EXPECT_EQ(Triangles(true), 0);

    Show(Warehouse, false, true);
    EXPECT_EQ(Triangles(), whole);
    const int detail = Triangles(true);
    EXPECT_GT(detail, whole / 2);
    EXPECT_LT(detail, whole);

    // A railing is all thin bars; a container is seen from afar, though its ribs are not.
    const struct {
        MonFeatureKind Kind;
        bool Detail;
    } features[] = {{MonFeatureKind::Railing, true}, {MonFeatureKind::Container, false}};
    for (const auto& feature : features) {
        MonumentLayout layout;
        layout.Place.Kind = MonumentKind::Showcase;
        layout.Features.push_back({{3, 5, 0, 2.6f, 3, 9}, feature.Kind, 0});
        Show(layout, false, true);
        EXPECT_GT(Triangles(true), 0) << NameOf(feature.Kind);
        EXPECT_EQ(Triangles(true) == Triangles(), feature.Detail) << NameOf(feature.Kind);
    }
}

TEST_F(MonumentViewTest, OnlyTheHallsLampsBurnAtNoonAndPhonesGetFewLights) {
    MonumentView view = Show(Warehouse);
    const std::vector<Light*> lights = Root->GetComponentsInChildren<Light>();
    ASSERT_GT(lights.size(), 6u);
    view.Update(0.5f);
    for (const Light* light : lights) EXPECT_EQ(light->Enabled(), light->Type == LightType::Point);
    view.Update(0.2f);
    for (const Light* light : lights) EXPECT_TRUE(light->Enabled() && light->Intensity > 3);

    Show(Warehouse, true);
    const std::vector<Light*> few = Root->GetComponentsInChildren<Light>();
    EXPECT_LE(few.size(), 6u);
    EXPECT_LE(std::ranges::count(few, LightType::Spot, &Light::Type), 3);
}

// With the art's materials the warehouse is shaped on the pool, and put into the scene as though built on the spot:
// the same objects, meshes and lights in the same order, with the windows' one shared material.
TEST_F(MonumentViewTest, AWarehouseShapedOnThePoolIsTheOneBuiltOnTheSpot) {
    RegisterWorldContent();
    const auto scene = [this] {
        std::vector<std::tuple<std::string, int, const Material*>> parts;
        Root->ForEachComponent<Renderer>([&](Renderer& renderer) {
            parts.emplace_back(renderer.GetNode()->Name(), renderer.GetMesh()->TriangleCount(),
                               renderer.GetMaterial(0).get());
        });
        return std::pair(parts, Root->GetComponentsInChildren<Light>().size());
    };
    for (const bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "phone" : "desktop");
        const auto onTheSpot = (Show(Warehouse, mobile, true), scene());

        MonumentMaterials materials(Material::Create("OstrelLit"));
        ASSERT_TRUE(materials.AllFromArt());
        materials.Prepare();
        MonumentsAhead ahead({Warehouse}, std::move(materials), mobile, true);
        Root = Node::Create("World");
        MonumentView view(Root, ahead.Take());
        const auto shaped = scene();
        ASSERT_EQ(shaped.first.size(), onTheSpot.first.size());
        for (std::size_t part = 0; part < shaped.first.size(); ++part) {
            EXPECT_EQ(std::get<0>(shaped.first[part]), std::get<0>(onTheSpot.first[part])) << part;
            EXPECT_EQ(std::get<1>(shaped.first[part]), std::get<1>(onTheSpot.first[part])) << part;
        }
        EXPECT_EQ(shaped.second, onTheSpot.second);
        const auto windows = std::ranges::count_if(
            shaped.first, [](const auto& part) { return std::get<2>(part)->Name == "Mon windows"; });
        EXPECT_GT(windows, 0) << "the hall's lit windows";
    }
}

// Whose shadows fall from where: joined casters, and the meshes that still cast their own.
struct Casters {
    int Joined = 0;
    int Own = 0;
    int JoinedTriangles = 0;
    int UnjoinedTriangles = 0;  // Of the meshes that cast no shadow of their own.
};

Casters CastersUnder(Node& root) {
    Casters casters;
    root.ForEachComponent<Renderer>([&](Renderer& renderer) {
        const int triangles = renderer.GetMesh()->TriangleCount();
        if (renderer.Shadows == ShadowMode::ShadowsOnly) {
            ++casters.Joined;
            casters.JoinedTriangles += triangles;
        } else if (renderer.Shadows == ShadowMode::On) {
            ++casters.Own;
        } else if (renderer.GetMaterial(0)->CastsShadows()) {
            casters.UnjoinedTriangles += triangles;
        }
    });
    return casters;
}

// The shadows are joined on the pool after the meshes are placed. Until a caster is placed its meshes cast their own
// shadows, so that a frame drawn meanwhile misses none; once it is, they cast none, so that none falls twice.
TEST_F(MonumentViewTest, EachMeshCastsItsOwnShadowUntilTheJoinedOneIsPlaced) {
    MonumentView view = Show(Warehouse);
    const Casters before = CastersUnder(*Root);
    EXPECT_EQ(before.Joined, 0);
    EXPECT_EQ(before.UnjoinedTriangles, 0);
    EXPECT_GT(before.Own, 0);

    view.PlaceShadows();
    const Casters after = CastersUnder(*Root);
    EXPECT_GT(after.Joined, 0);
    EXPECT_LT(after.Own, before.Own);
    EXPECT_EQ(after.JoinedTriangles, after.UnjoinedTriangles) << "every triangle of the meshes that gave their shadow";

    // Once the joining is begun, the frames' updates place them as soon as the pool is done.
    MonumentView updated = Show(Warehouse);
    updated.Update(0.5f);
    EXPECT_EQ(CastersUnder(*Root).Joined, 0) << "not begun";
    updated.JoinShadows();
    for (int frame = 0; CastersUnder(*Root).Joined == 0; ++frame) {
        ASSERT_LT(frame, 100000) << "never placed";
        updated.Update(0.5f);
        std::this_thread::yield();
    }
    const Casters placed = CastersUnder(*Root);
    EXPECT_EQ(placed.Joined, after.Joined);
    EXPECT_EQ(placed.JoinedTriangles, after.JoinedTriangles);
    updated.Update(0.5f);
    EXPECT_EQ(CastersUnder(*Root).Joined, after.Joined) << "placed once";
}

// A tier that draws no shadows has no shadow passes for a joined caster to be drawn in: each mesh keeps its own, so
// that shadows turned on later still fall.
TEST_F(MonumentViewTest, NoShadowIsJoinedWhereNoneIsDrawn) {
    QualitySettings& quality = QualitySettings::Current();
    const float shadowDistance = std::exchange(quality.ShadowDistance, 0.0f);
    MonumentView view = Show(Warehouse);
    quality.ShadowDistance = shadowDistance;
    view.PlaceShadows();
    const Casters casters = CastersUnder(*Root);
    EXPECT_EQ(casters.Joined, 0);
    EXPECT_EQ(casters.UnjoinedTriangles, 0);
    EXPECT_GT(casters.Own, 0);
}

TEST_F(MonumentViewTest, Pictures) {
    if (!Testing::PicturesWanted()) GTEST_SKIP();
    RegisterWorldContent();
    MonumentView view = Show(Warehouse);
    view.PlaceShadows();
    view.Update(0.5f);
    Light* sun = Testing::AddDaylight();
    Testing::ContactSheet sheet(3);
    const auto shoot = [&](std::string label, Vector3 from, Vector3 at) {
        sheet.Add(std::move(label), Testing::Capture(*Testing::AddCamera(from, at), 660, 420));
    };
    shoot("site", {40, 40, -60}, {0, 5, 0});
    shoot("gate", {4, 7, -22}, {-8, 8, -34});
    shoot("dock", {-4, 7, -18}, {-16, 8, 2});
    shoot("hall", {10, 8, 5}, {-10, 9, 16});
    shoot("yard", {14, 9, -20}, {34, 6, 4});
    view.Update(0);
    sun->Intensity = 0;
    RenderSettings::Current().Ambient = {};
    shoot("night", {14, 12, -36}, {-8, 7, 2});
    sheet.Save("warehouse");
}

}  // namespace
}  // namespace OstrelKethra::Client
