// Worn gear on a driven body: what each kit hides and adds, that a change of gear leaves nothing behind, and the held
// model in the main hand; with OSTREL_PICTURES set, a sheet of every kit and of every class of held item.
#include <algorithm>
#include <cmath>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/body/AvatarBody.h"
#include "avatar/gear/AvatarEquipment.h"
#include "avatar/gear/GearMeshes.h"
#include "content/weapons/WeaponContent.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/Picture.h"
#include "support/TestWorlds.h"
#include "weapons/WeaponModels.h"
#include "weapons/tools/ToolModels.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using GearTest = AvatarFixture<RenderTest>;

int GearNodes(Node& root) {
    int count = 0;
    root.ForEachNode([&count](Node& node) { count += node.Name() == "Gear" ? 1 : 0; });
    return count;
}

TEST_F(GearTest, EachKitHidesItsRegionsAndAChangeOfGearLeavesNoPiecesBehind) {
    PlayerAvatar& avatar = Spawn();
    AvatarEquipment& gear = *avatar.Gear();
    EXPECT_EQ(gear.Version, -1);

    Body.Wear = {ItemId::MetalHelmet, ItemId::MetalChest, ItemId::HidePants};
    Body.GearVersion = 1;
    Drive();
    EXPECT_EQ(gear.Version, 1);
    EXPECT_EQ(gear.HideMask(), AvatarEquipment::RHair | 2052 | 1416);
    const int metalParts = gear.PartsShown();
    EXPECT_GE(metalParts, 4 + 5 + 1 - 1);  // The helmet may trade its face plate for the visor.
    EXPECT_EQ(GearNodes(*avatar.Model()), metalParts);

    // Changing the gear many times keeps exactly the pieces of the last kit.
    for (int version = 2; version < 12; ++version) {
        Body.Wear = {version % 2 ? ItemId::WoodHelmet : ItemId::BoneHelmet, ItemId::None, ItemId::None};
        Body.GearVersion = version;
        Drive();
    }
    EXPECT_EQ(gear.PartsShown(), 2);
    EXPECT_EQ(GearNodes(*avatar.Model()), 2);
    EXPECT_EQ(gear.HideMask(), AvatarEquipment::RHair);
    // Each piece owns its mesh: once the shells are cached, further changes make no mesh that outlives its piece.
    const int meshes = Platform::Mesh::Living();
    for (int version = 12; version < 22; ++version) {
        Body.Wear = {version % 2 ? ItemId::MetalHelmet : ItemId::BoneHelmet, ItemId::MetalChest, ItemId::None};
        Body.GearVersion = version;
        Drive();
    }
    Body.Wear = {ItemId::WoodHelmet, ItemId::None, ItemId::None};
    Body.GearVersion = 22;
    Drive();
    EXPECT_EQ(Platform::Mesh::Living(), meshes);

    Body.Wear = {};
    Body.GearVersion = 23;
    Drive();
    EXPECT_EQ(gear.PartsShown(), 0);
    EXPECT_EQ(gear.HideMask(), 0);
}

TEST_F(GearTest, FootShellsFromTwoSourcesBothShowAndTheThickestSoleLiftsTheBody) {
    PlayerAvatar& avatar = Spawn();
    AvatarEquipment& gear = *avatar.Gear();
    const std::map<ItemId, GearDef>& defs = GearTable::Defs();
    const GearDef feet[] = {defs.at(ItemId::LeatherBoots), defs.at(ItemId::FootWraps)};
    gear.SetDefs(feet, 1);
    EXPECT_FLOAT_EQ(gear.SoleLift, 0.018f);
    int shells = 0;
    for (auto* renderer : avatar.Model()->GetComponentsInChildren<Platform::SkinnedMeshRenderer>()) {
        shells += renderer->GetNode()->Name().starts_with("ShellWear") && renderer->Enabled() ? 1 : 0;
    }
    EXPECT_EQ(shells, 2);
    EXPECT_EQ(gear.HideMask(), AvatarEquipment::RFoot | AvatarEquipment::RShoes);

    // Gloves alone show no part, so the same wear applies again with the same result.
    const std::array<ItemId, 1> gloves{ItemId::LeatherGloves};
    gear.SetWorn(gloves, 2);
    gear.SetWorn(gloves, 3);
    EXPECT_EQ(gear.HideMask(), AvatarEquipment::RHand | AvatarEquipment::RGloves);
    EXPECT_EQ(gear.SoleLift, 0.0f);
}

// What the body's own renderers hide, wherever that differs between them.
int BodyHideMask(PlayerAvatar& avatar) {
    int mask = 0;
    avatar.Model()->ForEachComponent<Platform::SkinnedMeshRenderer>([&](Platform::SkinnedMeshRenderer& renderer) {
        if (!renderer.GetNode()->Name().starts_with("Shell"))
            mask |= static_cast<int>(renderer.Properties.GetFloat(Platform::PropertyId("_HideMask")));
    });
    return mask;
}

TEST_F(GearTest, AModelsOwnGlovesHideTheHandBeneathThemWhileTheyAreShown) {
    PlayerAvatar& gloved = Spawn(1, CharacterLibrary::BotLook);
    AvatarEquipment& gear = *gloved.Gear();
    EXPECT_EQ(BodyHideMask(gloved), AvatarEquipment::RHand);
    struct Case {
        ItemId Worn;
        int Hidden;
    };
    // Gloves worn over them hide both; hand wraps hide the model's gloves and lie on the bare hand.
    const Case cases[]{{ItemId::LeatherGloves, AvatarEquipment::RHand | AvatarEquipment::RGloves},
                       {ItemId::HandWraps, AvatarEquipment::RGloves},
                       {ItemId::None, AvatarEquipment::RHand}};
    for (const Case& worn : cases) {
        const std::array<ItemId, 1> wear{worn.Worn};
        gear.SetWorn(wear, gear.Version + 1);
        EXPECT_EQ(BodyHideMask(gloved), worn.Hidden) << NameOf(worn.Worn);
    }
    EXPECT_EQ(gear.HideMask(), 0);

    PlayerAvatar& bare = Spawn(2);
    EXPECT_EQ(BodyHideMask(bare), 0);
}

TEST_F(GearTest, GearSetByDefinitionsShowsNoFaceMaskAndSharesMaterials) {
    PlayerAvatar& avatar = Spawn();
    AvatarEquipment& gear = *avatar.Gear();
    Body.GearVersion = 1;
    Drive();
    const bool maskOnBareFace = gear.FaceMaskShown();
    const GearDef& helmet = GearTable::Defs().at(ItemId::WoodHelmet);
    gear.SetDefs(std::span<const GearDef>(&helmet, 1), 5);
    EXPECT_FALSE(gear.FaceMaskShown());
    EXPECT_EQ(gear.PartsShown(), 2);
    (void)maskOnBareFace;
    EXPECT_EQ(AvatarEquipment::GearMaterial(GearSurface::Steel, {1, 1, 1, 1}),
              AvatarEquipment::GearMaterial(GearSurface::Steel, {1, 1, 1, 1}));
    EXPECT_EQ(AvatarEquipment::WrapName(ItemId::LeatherGloves), "ShellWearLeatherGloves");
}

TEST_F(GearTest, TheHeldModelHangsFromTheMainHandAndIsReplacedOnEachSwitch) {
    InstallHeldModels();
    PlayerAvatar& avatar = Spawn();
    AvatarEquipment& gear = *avatar.Gear();
    gear.SetHeld(ItemId::Rifle);
    ASSERT_NE(gear.HeldObject(), nullptr);
    EXPECT_EQ(gear.HeldItem(), ItemId::Rifle);
    EXPECT_EQ(gear.HeldObject()->Parent(), gear.RightHand()->Frame.Get());
    // The item's grip lands on the grip frame's origin.
    const Vector3 grip = gear.HeldObject()->TransformPoint(gear.HeldSpec().Grip);
    EXPECT_LT(Vector3::Distance(grip, gear.RightHand()->Frame->Position()), 1e-4f);

    gear.SetHeld(ItemId::Bow);
    EXPECT_EQ(gear.HeldObject()->Parent(), gear.LeftHand()->Frame.Get());
    EXPECT_EQ(gear.QuiverObject(), nullptr);  // The quiver stays off unless switched on.
    int heldShown = 0;
    avatar.Model()->ForEachNode([&heldShown](Node& node) { heldShown += node.Name() == "Held" && node.ActiveSelf(); });
    EXPECT_EQ(heldShown, 1);

    gear.SetHeld(ItemId::None);
    EXPECT_EQ(gear.HeldObject(), nullptr);
    EXPECT_EQ(gear.HeldItem(), ItemId::None);
    EXPECT_EQ(gear.HeldSpec().Class, HoldClass::Unarmed);
    gear.SetHeldGrip({0.1f, 0.2f, 0.3f});
    EXPECT_EQ(gear.HeldSpec().Grip, (Vector3{0.1f, 0.2f, 0.3f}));
}

// The points that keep a held item out of the body are measured with its model, so a pose pass asks for them without
// taking room, and the room a body keeps for a query's groups fits every model.
TEST_F(GearTest, EveryHeldModelComesWithItsPointsWithinTheRoomABodyKeeps) {
    InstallHeldModels();
    AvatarEquipment& gear = *Spawn().Gear();
    int measured = 0;
    for (int id = 1; id < static_cast<int>(ItemId::Count); ++id) {
        gear.SetHeld(static_cast<ItemId>(id));
        Node* held = gear.HeldObject();
        if (!held || !held->GetComponentInChildren<MeshRenderer>()) continue;
        const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
        const SharedHeldPoints points = AvatarBody::HeldPointsOf(held, static_cast<std::int64_t>(held->InstanceId()));
        EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread(), before) << id;
        ASSERT_NE(points, nullptr) << id;
        EXPECT_LE(points->Groups.Count(), PointGroups::MostGroups) << id;
        ++measured;
    }
    EXPECT_GE(measured, 25);

    // Every model of an item is built alike, and the next one shares the first one's points.
    const auto pointsOfHeld = [&gear] {
        Node* held = gear.HeldObject();
        return AvatarBody::HeldPointsOf(held, static_cast<std::int64_t>(held->InstanceId()));
    };
    gear.SetHeld(ItemId::AssaultRifle);
    const SharedHeldPoints first = pointsOfHeld();
    gear.SetHeld(ItemId::AssaultRifle);
    EXPECT_EQ(pointsOfHeld(), first);
}

// Another builder may make an item's model otherwise, as a test's own does: the models it builds are measured anew,
// not handed the points of the last builder's.
TEST_F(GearTest, ModelsOfAnotherBuilderAreMeasuredAnew) {
    const auto pointsOfHeld = [](const AvatarEquipment& gear) {
        Node* held = gear.HeldObject();
        return AvatarBody::HeldPointsOf(held, static_cast<std::int64_t>(held->InstanceId()));
    };
    InstallHeldModels();
    AvatarEquipment& first = *Spawn(1).Gear();
    first.SetHeld(ItemId::AssaultRifle);
    const SharedHeldPoints rifle = pointsOfHeld(first);
    ASSERT_NE(rifle, nullptr);

    AvatarEquipment::HeldFactory = [](ItemId, Node* parent) {
        MeshRenderer::Create("Tool", parent, ToolModels::Get(ItemId::Hatchet),
                             ToolModels::MaterialsFor(ItemId::Hatchet));
    };
    AvatarEquipment& second = *Spawn(2).Gear();
    second.SetHeld(ItemId::AssaultRifle);
    const SharedHeldPoints hatchet = pointsOfHeld(second);
    AvatarEquipment::HeldFactory = nullptr;
    ASSERT_NE(hatchet, nullptr);
    EXPECT_FALSE(hatchet->Points == rifle->Points) << "the second builder's model has the first one's points";
}

// Switching back to an item shows the model that was built for it, as it was built, and once each item has been in
// hand switching builds nothing.
TEST_F(GearTest, SwitchingBackShowsTheItemsModelAsBuilt) {
    InstallHeldModels();
    AvatarEquipment& gear = *Spawn().Gear();
    gear.SetHeld(ItemId::Rifle);
    Node* rifle = gear.HeldObject();
    ASSERT_NE(rifle, nullptr);
    ASSERT_GT(rifle->ChildCount(), 0);
    Node* part = rifle->Child(0);
    const Pose built = part->LocalPose();
    part->SetLocalPose(built.Position + Vector3::Up, built.Rotation);
    part->SetActive(false);

    gear.SetHeld(ItemId::Bow);
    EXPECT_FALSE(rifle->ActiveSelf());
    gear.SetHeld(ItemId::Rifle);
    EXPECT_EQ(gear.HeldObject(), rifle);
    EXPECT_TRUE(rifle->ActiveSelf());
    EXPECT_TRUE(part->ActiveSelf());
    EXPECT_LT(Vector3::Distance(part->LocalPosition(), built.Position), 1e-6f);

    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    for (const ItemId item : {ItemId::Bow, ItemId::None, ItemId::Rifle, ItemId::Bow}) gear.SetHeld(item);
    EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread(), before);
    EXPECT_EQ(gear.HeldItem(), ItemId::Bow);
}

// A model kept ready is built hidden in the hand its item goes to, leaves what is held alone, and its first switch
// builds nothing.
TEST_F(GearTest, AModelKeptReadyIsBuiltHiddenAndItsFirstSwitchBuildsNothing) {
    InstallHeldModels();
    PlayerAvatar& avatar = Spawn();
    AvatarEquipment& gear = *avatar.Gear();
    gear.SetHeld(ItemId::Rifle);
    Node* rifle = gear.HeldObject();
    avatar.KeepReady(ItemId::Bow);
    avatar.KeepReady(ItemId::Rifle);
    EXPECT_EQ(gear.HeldObject(), rifle);
    EXPECT_EQ(gear.HeldItem(), ItemId::Rifle);
    EXPECT_TRUE(rifle->ActiveSelf());
    int heldShown = 0, held = 0;
    avatar.Model()->ForEachNode([&](Node& node) {
        held += node.Name() == "Held";
        heldShown += node.Name() == "Held" && node.ActiveSelf();
    });
    EXPECT_EQ(held, 2);
    EXPECT_EQ(heldShown, 1);

    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    gear.SetHeld(ItemId::Bow);
    EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread(), before);
    EXPECT_EQ(gear.HeldObject()->Parent(), gear.LeftHand()->Frame.Get());
    EXPECT_TRUE(gear.HeldObject()->ActiveSelf());
    EXPECT_FALSE(rifle->ActiveSelf());
}

TEST(GearMeshesTest, ShapesHaveTheirVertexCountsAndFaceOutwards) {
    const struct {
        GearShape Shape;
        int Vertices, Triangles;
    } cases[] = {{GearShape::Dome, 210, 360},         {GearShape::Box, 24, 12},      {GearShape::Ring, 50, 48},
                 {GearShape::Rivets, 192, 64},        {GearShape::Sphere, 187, 320}, {GearShape::Cylinder, 62, 56},
                 {static_cast<GearShape>(42), 24, 12}};
    for (const auto& c : cases) {
        const MeshPtr mesh = GearMeshes::Shape(c.Shape, {0.2f, 0.2f, 0.2f});
        EXPECT_EQ(mesh->VertexCount(), c.Vertices) << static_cast<int>(c.Shape);
        EXPECT_EQ(mesh->TriangleCount(), c.Triangles) << static_cast<int>(c.Shape);
    }
    // Both caps of a cylinder face away from it although their fans are listed alike.
    const MeshPtr cylinder = GearMeshes::Cylinder(14, Vector3::One);
    const MeshData& data = cylinder->Data();
    const std::vector<int> triangles = data.Triangles();
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vector3 a = data.Positions[triangles[t]];
        const Vector3 b = data.Positions[triangles[t + 1]];
        const Vector3 c = data.Positions[triangles[t + 2]];
        const Vector3 middle = (a + b + c) / 3.0f;
        EXPECT_GE(Vector3::Dot(Vector3::Cross(b - a, c - a), middle), 0.0f) << t;
    }
}

// A helmet's band must sit outside its dome all the way round, or the dome shows through it in jagged teeth.
TEST(GearMeshesTest, EveryHelmetBandClearsTheRimOfItsDome) {
    const MeshPtr dome = GearMeshes::Shape(GearShape::Dome, Vector3::One);
    float rim = 0;
    for (const Vector3& p : dome->Data().Positions) rim = std::max(rim, std::hypot(p.X, p.Z));
    for (const ItemId helmet : {ItemId::WoodHelmet, ItemId::MetalHelmet, ItemId::BoneHelmet}) {
        const std::vector<GearPart>& parts = GearTable::Defs().at(helmet).Parts;
        const auto shaped = [&parts](GearShape shape) {
            return *std::find_if(parts.begin(), parts.end(), [shape](const GearPart& p) { return p.Shape == shape; });
        };
        const GearPart shell = shaped(GearShape::Dome), band = shaped(GearShape::Ring);
        EXPECT_LT(band.Offset.X - band.Size.X, shell.Offset.X - shell.Size.X * rim) << static_cast<int>(helmet);
        EXPECT_GT(band.Offset.X + band.Size.X, shell.Offset.X + shell.Size.X * rim) << static_cast<int>(helmet);
        EXPECT_LT(band.Offset.Z - band.Size.Z, shell.Offset.Z - shell.Size.Z * rim) << static_cast<int>(helmet);
        EXPECT_GT(band.Offset.Z + band.Size.Z, shell.Offset.Z + shell.Size.Z * rim) << static_cast<int>(helmet);
    }
}

// The mean brightness, 0 to 1, of what covers the plain background.
float CoveredBrightness(const Picture& picture) {
    float sum = 0.0f;
    int covered = 0;
    for (const Color32 pixel : picture.Pixels) {
        if (pixel == picture.Pixels.at(0)) continue;
        const Color colour = pixel;
        sum += (colour.R + colour.G + colour.B) / 3.0f;
        ++covered;
    }
    return covered ? sum / covered : 0.0f;
}

// Wraps lie closer to the skin than the model's own shoes and gloves, which they therefore hide.
TEST_F(GearTest, WrapsShowOverTheModelsOwnDarkShoesAndGloves) {
    AddCamera({2.0f, 2.0f, -5.0f}, {0.0f, 1.0f, 2.0f});
    AddDaylight();
    const Shared::BareWorld flat;
    const Bounds feet({0, 0.06f, 0}, {0.4f, 0.12f, 0.4f}), rightHand({-0.25f, 0.76f, 0.02f}, {0.1f, 0.12f, 0.12f});
    const struct {
        std::string_view Look;
        ItemId Wraps;
        std::size_t Slot;
        Bounds Frame;
    } cases[] = {
        {CharacterLibrary::BotLook, ItemId::FootWraps, 3, feet},
        {"Slim", ItemId::FootWraps, 3, feet},
        {CharacterLibrary::BotLook, ItemId::HandWraps, 4, rightHand},
    };
    for (const auto& wearer : cases) {
        float brightness[2]{};
        for (const bool wrapped : {false, true}) {
            Node* stage = Node::Create("Stage");
            PlayerAvatar& avatar = Spawn(1, wearer.Look, stage);
            avatar.SetWorld(&flat.World);
            Body.Wear = {};
            if (wrapped) Body.Wear[wearer.Slot] = wearer.Wraps;
            Body.GearVersion = 1;
            Drive(2, Frame, true);
            const Picture picture =
                Photograph(*stage, {.Width = 96, .Height = 64, .Yaw = 90.0f, .Pitch = 10.0f, .Frame = wearer.Frame});
            brightness[wrapped] = CoveredBrightness(picture);
            stage->DestroyNow();
        }
        // Shoes or gloves that show through the wraps in patches keep the gain below this.
        EXPECT_GT(brightness[1], brightness[0] + 0.08f)
            << wearer.Look << " " << static_cast<int>(wearer.Wraps) << ": " << brightness[0] << " " << brightness[1];
    }
}

TEST_F(GearTest, PicturesOfEveryKitAndEveryClassOfHeldItem) {
    if (!PicturesWanted()) GTEST_SKIP();
    InstallHeldModels();
    AddCamera({2.0f, 2.0f, -5.0f}, {0.0f, 1.0f, 2.0f});
    const Shared::BareWorld flat;
    const struct {
        const char* Label;
        std::array<ItemId, 5> Wear;
        ItemId Held;
    } kits[] = {
        {"bare, rifle", {}, ItemId::Rifle},
        {"wood kit, hatchet",
         {ItemId::WoodHelmet, ItemId::WoodChest, ItemId::FiberPants, ItemId::FootWraps, ItemId::HandWraps},
         ItemId::Hatchet},
        {"metal kit, pistol",
         {ItemId::MetalHelmet, ItemId::MetalChest, ItemId::HidePants, ItemId::MilitaryBoots, ItemId::TacticalGloves},
         ItemId::Pistol},
        {"bone kit, bow",
         {ItemId::BoneHelmet, ItemId::BoneChest, ItemId::HidePants, ItemId::LeatherBoots, ItemId::LeatherGloves},
         ItemId::Bow},
        {"hide kit, spear", {ItemId::None, ItemId::HideVest, ItemId::HidePants, ItemId::LeatherBoots}, ItemId::Spear},
        {"metal kit, pickaxe", {ItemId::MetalHelmet, ItemId::MetalChest, ItemId::FiberPants}, ItemId::Pickaxe},
        {"wood kit, satchel", {ItemId::WoodHelmet, ItemId::WoodChest}, ItemId::Satchel},
        {"bare, bandage", {}, ItemId::Bandage},
    };
    ContactSheet sheet(4);
    for (const auto& kit : kits) {
        for (float yaw : {215.0f, 35.0f}) {
            Node* stage = Node::Create("Stage");
            PlayerAvatar& avatar = Spawn(1, CharacterLibrary::DefaultPlayerLook, stage);
            avatar.SetWorld(&flat.World);
            Body.Wear = kit.Wear;
            Body.GearVersion = 1;
            Body.Held = kit.Held;
            Drive(60, Frame, true);
            sheet.Add(std::string(kit.Label) + (yaw > 100 ? "" : ", back"),
                      Photograph(*stage, {.Width = 300, .Height = 380, .Yaw = yaw, .Pitch = 10.0f, .Ground = true}));
            stage->DestroyNow();
        }
    }
    sheet.Save("avatar_gear");
}

}  // namespace
}  // namespace OstrelKethra::Testing
