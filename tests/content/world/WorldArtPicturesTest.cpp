// Contact sheets of the generated art, for a person to look at.
#include "WorldArtTest.h"
#include "meshes/Models.h"
#include "meshes/art/MonumentArt.h"
#include "meshes/builders/MeshBuilder.h"
#include "meshes/props/PropModels.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "support/Rendering.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;

class WorldArtPictures : public WorldArtTest {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test's body from running, so nothing is photographed or
        // saved unless pictures are asked for.
        if (!PicturesWanted()) GTEST_SKIP();
    }

    // Photographs a clone, which leaves the shared template as it is. The clone is destroyed at
    // once, after its name has served as the label, so that it does not stay in the scene while
    // the next model is photographed.
    static void Add(ContactSheet& sheet, const ModelEntry& entry, const PhotoOptions& options = {.Ground = true}) {
        Node* model = entry.Template->Clone();
        sheet.Add(model->Name(), Photograph(*model, options));
        model->DestroyNow();
    }
};

TEST_F(WorldArtPictures, Plants) {
    ContactSheet sheet(6);
    for (const ModelList* list : {&Art().Trees, &Art().Saplings, &Art().Bushes, &Art().Ferns})
        for (const ModelEntry& entry : *list) Add(sheet, entry, {.Pitch = 12, .Ground = true});
    sheet.Save("art-plants");
}

TEST_F(WorldArtPictures, RocksAndDeadwood) {
    ContactSheet sheet(6);
    for (const ModelList* list : {&Art().Boulders, &Art().DeadTrunks, &Art().Rocks})
        for (const ModelEntry& entry : *list) Add(sheet, entry);
    Add(sheet, Art().Stump);
    for (const bool sulfur : {false, true}) {
        // The first rock of each list is photographed as a bare mesh rather than through Add,
        // because its own material has to be replaced by the ore variant made from it.
        const auto* ore =
            (sulfur ? Art().SulfurRocks : Art().MetalRocks)[0].Template->GetComponentInChildren<Renderer>();
        sheet.Add(sulfur ? "sulfur" : "metal",
                  Photograph(ore->GetMesh(), {Art().OreVariant(ore->GetMaterial(), sulfur)}));
    }
    sheet.Save("art-rocks");
}

TEST_F(WorldArtPictures, Props) {
    const ArtLibrary& art = Art();
    ContactSheet sheet(6);
    for (const ModelEntry* entry :
         {&art.Barrel, &art.Crate, &art.CrateLarge, &art.Jerrycan, &art.BlueFuel, &art.Strongbox, &art.Smelter})
        Add(sheet, *entry);
    for (const StructureKind kind : {StructureKind::Box, StructureKind::LargeBox}) {
        // A chest is built on a node made here instead of being cloned from a template, so the
        // node takes its name from the kind, and that name becomes the label.
        Node* chest = Node::Create(std::string(NameOf(kind)));
        PropModels::SetLid(PropModels::BuildChest(chest, kind, &art), kind, 1);
        sheet.Add(chest->Name(), Photograph(*chest, {.Ground = true}));
    }
    sheet.Add("flame", Photograph(Models::Flame(), {art.Fire}, {.Background = Color::Shade(0.2f)}));
    sheet.Save("art-props");
}

TEST_F(WorldArtPictures, Vehicles) {
    // The two yaws are 180 degrees apart, so the sheets show opposite sides of the same vehicles.
    // The file name follows from the yaw: 230 is above 180 and gives the front sheet, 50 gives the
    // rear one.
    for (const float yaw : {230.0f, 50.0f}) {
        ContactSheet sheet(4);
        for (const ModelEntry& entry : Art().Vehicles)
            Add(sheet, entry, {.Width = 480, .Height = 300, .Yaw = yaw, .Pitch = 16, .Zoom = 1.15f, .Ground = true});
        sheet.Save(yaw > 180 ? "art-vehicles-front" : "art-vehicles-rear");
    }
}

TEST_F(WorldArtPictures, Materials) {
    const ArtLibrary& art = Art();
    std::vector materials{art.Bark,   art.Stone,  art.Iron, art.Steel, art.Cloth,
                          art.Canvas, art.Wicker, art.Soot, art.Ember};
    for (const auto* list : {&art.GradeMain, &art.GradeTrim, &MonumentArt::Instance()->Surfaces})
        materials.insert(materials.end(), list->begin(), list->end());
    // One white cube serves for all the materials, so what differs between the pictures comes from
    // the material and not from the shape.
    const MeshPtr block = BuildMesh("block", [](MeshBuilder& builder) { builder.Box({}, {2, 2, 2}, Color::White); });
    ContactSheet sheet(8);
    for (const MaterialPtr& material : materials)
        sheet.Add(material->Name, Photograph(block, {material}, {.Width = 240, .Height = 240, .Zoom = 1.4f}));
    sheet.Save("art-materials");
}

}  // namespace
}  // namespace OstrelKethra::Client
