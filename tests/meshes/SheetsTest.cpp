// Contact sheets of the code-built models, in their vertex colours. Set OSTREL_PICTURES to a folder to get them.
#include <fmt/format.h>

#include "meshes/Models.h"
#include "meshes/props/AirdropModels.h"
#include "meshes/props/LootModels.h"
#include "meshes/props/TurretModel.h"
#include "meshes/props/WreckModels.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "shared/world/building/FoundationLegs.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/wrecks/Wrecks.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;
using Kind = StructureKind;

constexpr PhotoOptions Thumbnail{.Width = 200, .Height = 200};

class MeshSheets : public SceneTest {
protected:
    void SetUp() override {
        if (!PicturesWanted()) GTEST_SKIP() << "no pictures wanted";
        Lit->SetFloat("_VertexColor", 1);
    }

    void Add(const MeshPtr& mesh, const PhotoOptions& options = Thumbnail) {
        Sheet.Add(mesh->Name, Photograph(mesh, {}, options));
    }

    ContactSheet Sheet{10};
    MaterialPtr Lit = Material::Create("OstrelLit");
};

TEST_F(MeshSheets, BuildingPieces) {
    for (const Kind kind : EnumValues<Kind>())
        for (const BuildGrade grade : EnumValues<BuildGrade>())
            if (StructureDefs::IsGraded(kind)) Add(Models::Structure(kind, grade));
    Sheet.Save("building-pieces");
}

TEST_F(MeshSheets, FoundationsAndJoinedRoofs) {
    constexpr FoundationLegs Slope{.Foot0 = -1.5f, .Foot1 = -1, .Foot2 = -0.5f, .Foot3 = 0.5f};
    for (const auto foundation : {Models::Foundation, Models::TriFoundation})
        for (const BuildGrade grade : EnumValues<BuildGrade>()) Add(foundation(grade, Slope, 3));
    PhotoOptions fromAbove = Thumbnail;
    fromAbove.Pitch = 40;
    for (const int mask : {1, 3, 5, 7, 15, 1 | 16, 5 | 16, 255}) Add(Models::Roof(BuildGrade::Wood, mask), fromAbove);
    for (const int mask : {0, 1, 3, 7}) Add(Models::TriRoof(BuildGrade::Wood, mask), fromAbove);
    Sheet.Save("foundations-and-roofs");
}

TEST_F(MeshSheets, DoorsDeployablesAndNodes) {
    for (const Kind kind : EnumValues<Kind>()) {
        const MeshPtr mesh = Models::Structure(kind, BuildGrade::Wood);
        if (!StructureDefs::IsGraded(kind) && mesh->Name != "none") Add(mesh);
    }
    for (const Kind kind : {Kind::MilitaryCrate, Kind::Recycler, Kind::FuelBarrel, Kind::ScrapDrum, Kind::FoodCrate,
                            Kind::Pallet, Kind::TireStack, Kind::ScrapSheets})
        Add(LootModels::Make(kind));
    for (const NodeKind kind : EnumValues<NodeKind>()) Add(Models::Node(kind, 0));
    for (const MeshPtr& mesh : {Models::Oven(Kind::Campfire, true), Models::CampfireLogs(), Models::Flame(),
                                Models::Stump(), Models::Berries(0), Models::Rubble(false), Models::PlayerBody()})
        Add(mesh);
    Sheet.Save("props");
}

TEST_F(MeshSheets, HeldItems) {
    const Bounds fist = Models::Held(ItemId::None)->LocalBounds();
    for (const ItemId item : EnumValues<ItemId>())
        if (Models::Held(item)->LocalBounds() != fist) Add(Models::Held(item));
    Sheet.Save("held-items");
}

TEST_F(MeshSheets, WrecksAirdropAndTurret) {
    ContactSheet sheet(4);
    for (int variant = 0; variant < 4; ++variant) {
        Node* car = Node::Create("car");
        MeshRenderer::Create("body", car, WreckModels::Mesh(Kind::WreckCar, variant << 3), Lit);
        for (const Kind kind : Wrecks::PartsOf(0)) {
            const auto [x, y, z] = Wrecks::Layout(0, kind, 0, false)->Position;
            MeshRenderer::Create("part", car, WreckModels::Mesh(kind, 0), Lit)
                ->GetNode()
                ->SetLocalPose({x, y, z}, WreckModels::OpenRotation(kind, variant / 3.0f));
        }
        sheet.Add(fmt::format("wreck {}", variant),
                  Photograph(*car, {.Yaw = 235 + 35.0f * variant, .Frame = Bounds({0, 0.8f, 0}, {2, 1.6f, 4.4f})}));
    }
    for (const auto kind : EnumValues<AirdropModels::Kind>())
        sheet.Add(std::string(NameOf(kind)), Photograph(*AirdropModels::Spawn(kind, nullptr, Lit, true)));
    TurretModel::Rig turret = TurretModel::Build(nullptr, Lit, true, true);
    turret.Apply(-30, -8, 0);
    turret.SetLamp(TurretModel::LampIdle);
    sheet.Add("turret", Photograph(*turret.Root, {.Yaw = 290}));
    sheet.Save("wrecks-airdrop-turret");
}

}  // namespace
}  // namespace OstrelKethra::Client
