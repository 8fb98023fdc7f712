/*
 * Checks how imported weapon models are loaded, combined into meshes by role and built into node
 * trees, using small fixture models registered under made-up names. An anchor set maps part names
 * to roles, Load pairs it with the registered model, and Combine or Build works from the result.
 * Log lines are compared too, since a missing model or an unreadable part is reported and not
 * fatal. The last tests cover belts, material slots and tiling noise.
 */
#include <array>

#include <fmt/format.h>

#include "platform/render/LodGroup.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "support/MeshChecks.h"
#include "weapons/WeaponTest.h"
#include "weapons/art/WeaponArt.h"
#include "weapons/art/WeaponTextures.h"
#include "weapons/parts/DiyWeapons.h"

namespace OstrelKethra::Client {
namespace {

using Testing::Near;
using PartModelsTest = WeaponTest;

// One bare triangle for each material.
Node* AddPart(Node* parent, const char* name, Vector3 position, std::initializer_list<const char*> materialNames) {
    // Only positions are given, so normals and colours are left for Combine to fill in.
    MeshData data{.Positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}};
    std::vector<MaterialPtr> materials;
    for (const char* materialName : materialNames) {
        // The submeshes share the same three vertices, so a part has three however many materials
        // it gets.
        data.SubMeshes.push_back({{0, 1, 2}});
        materials.push_back(Material::Create("OstrelLit"));
        materials.back()->Name = materialName;
    }
    Node* node = MeshRenderer::Create(name, parent, Mesh::Create(name, data), materials)->GetNode();
    node->SetLocalPosition(position);
    return node;
}

// Registers the fixture before loading it. The anchors are static because the loaded model keeps a
// pointer to them. Part_Absent has no node, which leaves the Slide role without parts, and
// Part_Body_LOD1 is the far version of the body.
const DiyWeapons::Model& Revolver() {
    static const WeaponAnchors::Set anchors{
        .Model = "diy_Fixture",
        .Parts = {{"Part_Body", "Body"}, {"Part_Absent", "Slide"}, {"Part_Cylinder", "Mag"}, {"Part_Cover", "Extra"}}};
    Resources::RegisterModel("DiyWeapons/diy_Fixture", [](Node* root) {
        Node* body = AddPart(root, "Part_Body", {0, 0, 1}, {"diy_wood.001", "unknown", "diy_wood"});
        AddPart(body, "Part_Body_LOD1", {}, {"diy_rust"});
        AddPart(body, "Part_Cylinder", {0, 2, 0}, {"diy_steel"});
        AddPart(root, "Part_Cover", {0, 0, 3}, {"diy_steel"});
    });
    return *DiyWeapons::Load(&anchors);
}

TEST_F(PartModelsTest, CombiningSortsSlotsAndFillsInMissingStreams) {
    const DiyWeapons::Model& model = Revolver();
    EXPECT_FALSE(model.HasRole("Slide"));
    // The cylinder hangs under the body, so its place adds up to (0, 0, 1) + (0, 2, 0).
    EXPECT_TRUE(Near(model.Find("Part_Cylinder")->Pos, {0, 2, 1}));

    const SlottedMesh body = DiyWeapons::Combine(model, std::array{WeaponAnchors::BodyRole}, {0, 0, 0.25f}, "body");
    // The body has three materials but two slots: "diy_wood.001" and "diy_wood" fall together, and
    // "unknown" lands in steel. Slot 1 of the mesh is therefore wood, with two triangles.
    EXPECT_EQ(body.Slots, (std::vector<int>{WeaponArt::DiySteel, WeaponArt::DiyWood}));
    const MeshData& data = body.Mesh->Data();
    EXPECT_EQ(Testing::TrianglesInSlot(data, 1), 2);
    // The given origin is taken off the part's place: 1 - 0.25 = 0.75.
    EXPECT_TRUE(Near(data.Positions[0], {0, 0, 0.75f}));
    EXPECT_EQ(data.Normals[0], Vector3::Up);
    EXPECT_EQ(data.ColorAt(0), Color::White);

    // The far mesh takes the LOD1 part in place of the near one, so only its rust is left.
    EXPECT_EQ(DiyWeapons::Combine(model, std::array{WeaponAnchors::BodyRole}, {}, "far", true).Slots,
              std::vector<int>{WeaponArt::DiyRust});
    EXPECT_FALSE(DiyWeapons::Combine(model, std::array{WeaponAnchors::SlideRole}, {}, "none"));
}

TEST_F(PartModelsTest, BuildingHingesTheCoverAndGivesOnlyWorldModelsDetailLevels) {
    for (const bool viewModel : {false, true}) {
        Node* root = Node::Create("gun");
        DiyWeapons::Build(Revolver(), root, WeaponArt::Materials(Lit, true), true, viewModel, {0, 0, 2});
        // The cover's node sits at the hinge while the part inside keeps its place at z = 3, so
        // turning the node swings the cover about the hinge.
        EXPECT_TRUE(Near(root->Find("Extra")->Position(), {0, 0, 2}));
        EXPECT_TRUE(Near(root->Find("Extra/Part_Cover")->Position(), {0, 0, 3}));
        EXPECT_TRUE(root->Find("Mag/Part_Cylinder"));
        // A view model is always close to the eye, so the far part and the detail group exist only
        // in the world model.
        EXPECT_EQ(root->FindDeep("Part_Body_LOD1") == nullptr, viewModel);
        EXPECT_EQ(root->GetComponent<LodGroup>() == nullptr, viewModel);
    }
}

// A part whose vertices were let go once the GPU had them is left out of a combined mesh, each time, with a warning.
TEST_F(PartModelsTest, AnUnreadablePartIsLeftOutOfTheCombinedMesh) {
    static const WeaponAnchors::Set anchors{.Model = "diy_Sealed",
                                            .Parts = {{"Part_Body", "Body"}, {"Part_Sealed", "Body"}}};
    Resources::RegisterModel("DiyWeapons/diy_Sealed", [](Node* root) {
        AddPart(root, "Part_Body", {}, {"diy_steel"});
        const MeshPtr& sealed =
            AddPart(root, "Part_Sealed", {}, {"diy_steel"})->GetComponent<MeshRenderer>()->GetMesh();
        // The test notes the upload itself, in place of a renderer, for the vertices are let go
        // only once the GPU has them.
        sealed->DropCpuCopy();
        sealed->NoteUploaded();
    });
    const DiyWeapons::Model& model = *DiyWeapons::Load(&anchors);
    // An empty list of roles takes in every part. Only the three vertices of Part_Body come
    // through, and the second pass must warn again.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(DiyWeapons::Combine(model, {}, {}, "body").Mesh->Data().VertexCount(), 3);
    EXPECT_EQ(Logged.Lines, std::vector<std::string>(2, "DiyWeapons: mesh not readable Part_Sealed"));
}

TEST_F(PartModelsTest, AMissingModelIsReportedOnce) {
    static const WeaponAnchors::Set anchors{.Model = "diy_Nothing"};
    EXPECT_FALSE(DiyWeapons::Load(&anchors));
    // The failure is remembered, so asking again returns nothing without a second line in the log.
    EXPECT_FALSE(DiyWeapons::Load(&anchors));
    EXPECT_EQ(Logged.Lines, std::vector<std::string>{"DiyWeapons: no model diy_Nothing (the code-built one is used)"});
}

TEST_F(PartModelsTest, ABeltEmptiesFromItsFirstCartridge) {
    Node* gun = Node::Create("gun");
    for (int i = 0; i < 10; ++i) Node::Create(fmt::format("Part_Belt_{:02}", i), gun);
    // With 100 rounds to a full belt, each of the ten pieces stands for ten, rounded up: 11 rounds
    // show two pieces, 91 show all, and 500 cannot show more than ten.
    for (const auto& [rounds, shown] : {std::pair{0, 0}, {1, 1}, {10, 1}, {11, 2}, {91, 10}, {500, 10}}) {
        WeaponModels::ShowBelt(gun, rounds, 100);
        // The pieces that remain are the last ones, so 11 rounds leave 8 and 9.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(gun->Child(i)->ActiveSelf(), i >= 10 - shown) << rounds;
    }
}

TEST_F(PartModelsTest, MaterialNamesChooseTheirSlots) {
    using namespace WeaponArt;
    // A slot number is an index into this list, so the two sizes must agree.
    EXPECT_EQ(std::ssize(Materials(Lit, true)), SlotCount());
    EXPECT_EQ(DiySlot("diy_rope_old"), DiyRope);
    EXPECT_EQ(Materials(Lit, true).at(DiySlot("real_Chainsaw (Instance)"))->Name, "real_Chainsaw");
    // A name has to begin with a whole known material name. Extra text after it is accepted, but a
    // shortened name or text in front gives -1.
    for (const char* name : {"", "real_Chain", "a real_Chainsaw"}) EXPECT_EQ(DiySlot(name), -1) << name;
}

TEST(WeaponNoise, TilesOnBothSidesOfZero) {
    // The noise repeats every 8 units, and 1.5 - 8 = -6.5 moves the second coordinate across zero.
    // A plain C++ remainder turns negative there and would pick other values.
    for (const float x : {-3.25f, 0.5f, 7.75f})
        EXPECT_FLOAT_EQ(WeaponArt::Value(x, 1.5f, 8, 3), WeaponArt::Value(x + 8, -6.5f, 8, 3));
}

}  // namespace
}  // namespace OstrelKethra::Client
