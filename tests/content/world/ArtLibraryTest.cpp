// What the views and the collision rules rely on in the generated art.
#include <algorithm>

#include "WorldArtTest.h"
#include "meshes/art/MonumentArt.h"
#include "meshes/props/WreckArt.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "shared/world/scenery/SceneryProp.h"
#include "shared/world/wrecks/WreckShapes.h"
#include "support/MeshChecks.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;

Bounds ToBounds(const WreckBox& box) {
    return Bounds::FromMinMax({box.X0, box.Y0, box.Z0}, {box.X1, box.Y1, box.Z1});
}

// Gathers the single props and the model lists into one list, so that EveryModelIsSound can run
// the same checks over both. The order has no meaning.
ModelList AllModels(const ArtLibrary& art) {
    ModelList models{art.Stump,    art.Barrel,   art.Crate,   art.CrateLarge, art.Smelter,  art.Strongbox,
                     art.BlueFuel, art.Jerrycan, art.WoodBox, art.WoodBoxLid, art.SteelBox, art.SteelBoxLid};
    for (const ModelList* list : {&art.Trees, &art.Saplings, &art.Bushes, &art.Ferns, &art.Rocks, &art.MetalRocks,
                                  &art.SulfurRocks, &art.Boulders, &art.DeadTrunks, &art.Vehicles}) {
        // An empty list would add nothing to the result, and a loop over nothing checks nothing,
        // so it is reported here. The check does not stop the gathering, so the remaining lists
        // are still looked at.
        EXPECT_FALSE(list->empty());
        models.insert(models.end(), list->begin(), list->end());
    }
    return models;
}

TEST_F(WorldArtTest, EveryMaterialThatTheViewsReadCanBeDrawn) {
    const ArtLibrary& art = Art();
    const MonumentArt& monuments = *MonumentArt::Instance();
    std::vector materials{art.Terrain,
                          art.Water,
                          art.Grass,
                          art.Sky,
                          art.Ghost,
                          art.VertexLit,
                          art.Cloth,
                          art.Skin,
                          art.Bark,
                          art.Planks,
                          art.Stone,
                          art.Iron,
                          art.Steel,
                          art.Leaf,
                          art.Berry,
                          art.Fire,
                          art.Ember,
                          art.Canvas,
                          art.Soot,
                          art.PineBark,
                          art.FoundationBase,
                          art.DoorWood,
                          art.DoorMetal,
                          art.Wicker,
                          monuments.LampGlow,
                          monuments.WindowGlass,
                          monuments.Suit,
                          monuments.Carrier,
                          monuments.Helmet,
                          monuments.MaskRubber,
                          monuments.Visor,
                          monuments.Filter,
                          monuments.CratePaint,
                          monuments.Stencil,
                          monuments.Cardboard,
                          monuments.Wrap,
                          monuments.RackBlue,
                          monuments.RackOrange};
    // The count is checked apart from the materials, because a list that is too short would
    // otherwise just give the loop below less to look at.
    for (const auto* grades : {&art.GradeMain, &art.GradeTrim, &art.GradeRoof}) {
        EXPECT_EQ(grades->size(), 4u);
        materials.insert(materials.end(), grades->begin(), grades->end());
    }
    // The surfaces are taken from the enumeration rather than named one by one, so a value added
    // to MonMat is covered without a change here.
    for (const MonMat surface : EnumValues<MonMat>())
        materials.push_back(monuments.Surface(static_cast<std::uint8_t>(surface)));
    // A missing material has no name to print, so the index is printed instead. It follows the
    // order of gathering: 24 materials of the library come first, then 14 of the monuments, so the
    // grades begin at 38 and, at four to a list, the surfaces at 50.
    for (size_t i = 0; i < materials.size(); ++i) EXPECT_TRUE(materials[i] && materials[i]->GetShader()) << i;
    EXPECT_EQ(art.BldWoodOut, nullptr) << "it would replace the baked cabin";
}

TEST_F(WorldArtTest, EveryModelIsSound) {
    for (const ModelEntry& model : AllModels(Art())) {
        // This stops the whole test at the first invalid model, because its template is followed
        // on the next line.
        ASSERT_TRUE(model.Valid());
        model.Template->ForEachComponent<Renderer>([](const Renderer& piece) {
            // Names the node in any failure below, since one model may have several renderers.
            SCOPED_TRACE(piece.GetNode()->Path());
            const MeshData& mesh = piece.GetMesh()->Data();
            EXPECT_GT(mesh.TriangleCount(), 0);
            EXPECT_TRUE(SolidsFaceOutwards(mesh));
            EXPECT_TRUE(std::ranges::all_of(mesh.Positions, &Vector3::IsFinite));
            // The lengths may differ from one by less than 0.01. A normal of length zero fails,
            // being off by 1, and so does one that is not a number, since a comparison with it is
            // false.
            EXPECT_TRUE(std::ranges::all_of(mesh.Normals,
                                            [](Vector3 normal) { return std::abs(normal.Length() - 1) < 0.01f; }));
            // The slots are counted by the mesh and not by the renderer, so a part of the mesh for
            // which the renderer has no material is found.
            for (int slot = 0; slot < mesh.SubMeshCount(); ++slot)
                EXPECT_TRUE(piece.GetMaterial(slot) && piece.GetMaterial(slot)->GetShader());
        });
    }
}

// Compares the bounds of the drawn models with the boxes in the shared scenery rules. The two are
// matched by place in the list alone: the model at index 2 must fill the box that BoxOf gives for
// index 2, so reordering one side without the other fails here.
TEST_F(WorldArtTest, SceneryFillsTheBoxesThatItCollidesWith) {
    const std::pair<SceneryKind, ModelList> lists[] = {{SceneryKind::Boulder, Art().Closed(Art().Boulders)},
                                                       {SceneryKind::DeadTrunk, Art().DeadTrunks},
                                                       {SceneryKind::Stump, {Art().Stump}},
                                                       {SceneryKind::Fern, Art().Ferns},
                                                       {SceneryKind::Sapling, Art().Saplings}};
    for (const auto& [kind, models] : lists) {
        // The counts must agree before the loop, because each model's place in the list is handed
        // to BoxOf as an index.
        ASSERT_EQ(models.size(), Scenery::ModelsOf(kind).size()) << NameOf(kind);
        for (int index = 0; const ModelEntry& model : models) {
            const ModelBox box = Scenery::BoxOf(kind, index++);
            EXPECT_TRUE(Near(model.Bounds.Center, {box.CX, box.CY, box.CZ})) << model.Template->Name();
            EXPECT_TRUE(Near(model.Bounds.Extents, {box.EX, box.EY, box.EZ})) << model.Template->Name();
            EXPECT_EQ(model.Template->GetComponent<LodGroup>()->LevelCount(), 3);
        }
    }
}

TEST_F(WorldArtTest, OreRocksHaveVeinsAndBirchesHaveTemplates) {
    const ModelEntry& ore = Art().MetalRocks.front();
    const MaterialPtr rock = ore.Template->GetComponentInChildren<Renderer>()->GetMaterial();
    // The flag picks sulfur when true and metal when false. Both variants must differ from the
    // plain rock, and from each other, or the ores could not be told apart by their material.
    EXPECT_NE(Art().OreVariant(rock, false), rock);
    EXPECT_NE(Art().OreVariant(rock, true), Art().OreVariant(rock, false));
    EXPECT_NEAR(ore.ProfileRadius(1, 0.3f), 1.2f, 0.3f);

    const Renderer* sapling = Art().Saplings.front().Template->GetComponentInChildren<Renderer>();
    // The order of the slots counts: bark is slot 0 and the canopy is slot 1, and the canopy is
    // the one that must have alpha clipping switched on.
    EXPECT_EQ(sapling->GetMaterial(0)->Name, "bark");
    EXPECT_EQ(sapling->GetMaterial(1)->Name, "canopy");
    EXPECT_EQ(sapling->GetMaterial(1)->GetFloat("_AlphaClip"), 1);
}

TEST_F(WorldArtTest, VehiclesFitTheirShapesAndHaveTheirParts) {
    constexpr float Slack = 0.2f;
    // The truck is added to a copy of the shared shapes, so it goes through the same checks as the
    // wrecks.
    std::vector shapes(WreckShapes::All().begin(), WreckShapes::All().end());
    shapes.push_back(WreckShapes::Truck());
    for (const WreckShape& shape : shapes) {
        SCOPED_TRACE(shape.Asset);
        const ModelEntry* model = WreckArt::Model(&Art(), shape.Asset);
        ASSERT_NE(model, nullptr);
        Node* vehicle = model->Template->Clone();
        const Bounds drawn = DrawnBounds(*vehicle);
        // The lowest point is expected at height 0, so a vehicle's origin lies at the level that
        // it stands on. Slack applies to the corners here and to the parts' centres below, while
        // the parts' positions are held to the closer default.
        EXPECT_TRUE(Near(drawn.Min(), {shape.MinX, 0, shape.MinZ}, Slack));
        EXPECT_TRUE(Near(drawn.Max(), {shape.MaxX, shape.Height, shape.MaxZ}, Slack));
        for (const WreckPartShape& part : shape.Parts) {
            const Node* child = WreckArt::Find(vehicle, WreckArt::ChildName(part.Kind));
            // A part is looked up by the name derived from its kind, so a renamed node ends the
            // test here rather than at the reads that follow.
            ASSERT_NE(child, nullptr);
            EXPECT_TRUE(Near(child->LocalPosition(), {part.Px, part.Py, part.Pz}));
            EXPECT_TRUE(Near(DrawnBounds(*child).Center, ToBounds(part.Box).Center, Slack)) << child->Name();
            // It turns to flat colours and goes out of sight with the body, as big as that is.
            const auto* levels = child->GetComponent<LodGroup>();
            ASSERT_NE(levels, nullptr);
            const auto* body = model->Template->GetComponent<LodGroup>();
            EXPECT_EQ(levels->Size, body->Size);
            // Both levels are read below, so their count is settled first. For a body whose levels
            // have the screen heights a, b and c, the part must have b and c.
            ASSERT_EQ(levels->LevelCount(), 2);
            EXPECT_EQ(levels->Levels()[0].ScreenHeight, body->Levels()[1].ScreenHeight);
            EXPECT_EQ(levels->Levels()[1].ScreenHeight, body->Levels().back().ScreenHeight);
            EXPECT_EQ(levels->Levels()[1].Renderers[0]->Materials(), std::vector{Art().VertexLit});
        }
    }
    // The wheel's mesh must be centred on its own node to within 0.01. A wheel whose mesh lay off
    // the node would swing round it when turned, instead of spinning in place.
    const Node* wheel = WreckArt::Find(WreckArt::Model(&Art(), WreckShapes::Truck().Asset)->Template, "WHEEL_RR");
    EXPECT_TRUE(Near(wheel->GetComponent<Renderer>()->GetMesh()->LocalBounds().Center, {}, 0.01f));
}

}  // namespace
}  // namespace OstrelKethra::Client
