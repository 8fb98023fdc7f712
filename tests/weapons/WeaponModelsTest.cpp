/*
 * Checks the finished weapon, tool and projectile models against the numbers other code relies on:
 * extents, sight lines, grips, mounts, materials and triangle counts. Most geometric tests shoot
 * rays at a model's triangles and compare the distance with a point from its rig, so moving a mesh
 * without its table, or the reverse, fails here. Loops run over the items that match a condition,
 * which takes in new weapons without a change to the loop.
 */
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "shared/combat/Attachments.h"
#include "support/MeshChecks.h"
#include "weapons/WeaponTest.h"
#include "weapons/parts/DiyWeapons.h"
#include "weapons/tools/ToolModels.h"

namespace OstrelKethra::Client {
namespace {

using Testing::Near;
using enum ItemId;
using WeaponModelsTest = WeaponTest;

// How far a ray travels before it meets the weapon, from either side of a face.
float Raycast(const WeaponModel& model, Vector3 origin, Vector3 direction) {
    // Stays infinite if nothing is hit, which callers use as the sign of a clear line.
    float nearest = Infinity;
    for (const SlottedMesh* part : {&model.Body, &model.Mag, &model.Slide, &model.Extra}) {
        if (!*part) continue;
        // The Extra mesh is stored relative to its hinge, so the ray is moved into its space
        // instead of the mesh into the model's.
        const Vector3 start = part == &model.Extra ? origin - model.Rig.Hinge : origin;
        const std::vector<Vector3>& points = part->Mesh->Data().Positions;
        const std::vector<int> indices = part->Mesh->Data().Triangles();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vector3 corner = points[indices[i]], first = points[indices[i + 1]] - corner,
                          second = points[indices[i + 2]] - corner;
            const Vector3 normal = Vector3::Cross(first, second), swept = Vector3::Cross(start - corner, direction);
            // The sign is kept, so triangles facing away count as well. For a ray parallel to the
            // triangle this is 0, and the divisions below give infinities or NaN, which never pass
            // the test on u and v.
            const float facing = -Vector3::Dot(direction, normal);
            const float u = Vector3::Dot(second, swept) / facing, v = -Vector3::Dot(first, swept) / facing;
            const float distance = Vector3::Dot(start - corner, normal) / facing;
            // The small margin closes the seams between neighbouring triangles. The distance is in
            // lengths of the direction, so callers pass unit vectors.
            if (u >= -1e-4f && v >= -1e-4f && u + v <= 1.0001f && distance >= 0) nearest = Min(nearest, distance);
        }
    }
    return nearest;
}

TEST_F(WeaponModelsTest, ModelsReachTheirExtents) {
    const struct {
        ItemId Item;
        float Back, Front;
    } cases[] = {{HeavyPistol, -0.088f, 0.2055f},  {Smg, -0.356f, 0.332f},       {AssaultRifle, -0.398f, 0.476f},
                 {MachineGun, -0.437f, 0.88f},     {Rifle, -0.414f, 0.6f},       {PipeGun, -0.42f, 0.522f},
                 {RocketLauncher, -0.64f, 0.815f}, {FlareGun, -0.1f, 0.174f},    {Machete, -0.098f, 0.537f},
                 {Katana, -0.262f, 0.752f},        {Sword, -0.19f, 0.87f},       {Club, -0.12f, 0.56f},
                 {BoneClub, -0.12f, 0.53f},        {BoneKnife, -0.105f, 0.235f}, {Hammer, -0.135f, 0.32f},
                 {StoneHatchet, -0.14f, 0.345f},   {IronSpear, -0.93f, 1.31f},   {Spear, -0.95f, 1.2f}};
    for (const auto& [item, back, front] : cases) {
        // Measured on the spawned weapon, so it covers the parts where they are really placed and
        // not just their separate meshes.
        const Bounds bounds = Testing::DrawnBounds(*Spawn(item));
        EXPECT_NEAR(bounds.Min().Z, back, 0.0015f) << NameOf(item);
        EXPECT_NEAR(bounds.Max().Z, front, 0.0015f) << NameOf(item);
    }
}

TEST_F(WeaponModelsTest, TheSightLineIsClearAndTouchesTheFrontPost) {
    // A hair's breadth off the sight line. Just above it a ray must pass the whole gun, and just
    // below it the first thing hit must be the front post.
    constexpr Vector3 Hair{0, 0.0004f, 0};
    for (const ItemId item : ItemsWhere(HasSights)) {
        const WeaponModel& model = WeaponModels::Get(item);
        const Vector3 eye = model.Rig.SightRear + Vector3::Back * model.Rig.EyeRelief;
        if (item != Crossbow) {  // Its bolt's vane stands in the line.
            EXPECT_EQ(Raycast(model, eye + Hair, Vector3::Forward), Infinity) << NameOf(item);
            EXPECT_NEAR(eye.Z + Raycast(model, eye - Hair, Vector3::Forward), model.Rig.SightFront.Z, 0.005f)
                << NameOf(item);
        }
        // Dropped from a hair above the front sight, the ray must land after just that hair, so
        // the post's top is exactly at SightFront.
        EXPECT_NEAR(Raycast(model, model.Rig.SightFront + Hair, Vector3::Down), Hair.Y, 1e-4f) << NameOf(item);
    }
}

TEST_F(WeaponModelsTest, HandsSightsAndShouldersFindTheGunWhereTheTablesSay) {
    for (const ItemId item : ItemsWhere(HasSights)) {
        SCOPED_TRACE(NameOf(item));
        const WeaponModel& model = WeaponModels::Get(item);
        // Rays go out from the grip point to both sides, and a surface close by in each direction
        // puts the point within the handle.
        for (const Vector3 direction : {Vector3::Left, Vector3::Right})
            EXPECT_LT(Raycast(model, model.Rig.Grip, direction), 0.021f);
        // The cross product gives some direction square to the support axis. It would fail only
        // for an axis along (1, 1, 1) itself, where it is zero.
        const Vector3 across = Vector3::Cross(model.Rig.SupportAxis, {1, 1, 1}).Normalized();
        for (const Vector3 direction : {across, -across})
            EXPECT_LT(Raycast(model, model.Rig.Support, direction), 0.06f);

        if (const Attachments::Mount mount = Attachments::MountOf(item); mount.Valid && item != Crossbow) {
            // The ray starts 0.01 above the mount, so a hit at 0.0113 puts the surface 0.0013
            // below it.
            EXPECT_NEAR(Raycast(model, {mount.X, mount.Y + 0.01f, mount.Z}, Vector3::Down), 0.0113f, 0.0015f);
        }
        // A weapon without anchors gives a zero point here, as one without a stock does, and the
        // check is left out.
        if (const auto butt = WeaponAnchors::Get(item) ? WeaponAnchors::Get(item)->StockButt : WeaponAnchors::Point{};
            !butt.IsZero()) {
            // The launcher rests on the shoulder from above, so its ray goes up into it. Either
            // way the ray starts 0.02 outside and must meet the surface after that distance.
            const Vector3 inwards = item == RocketLauncher ? Vector3::Up : Vector3::Forward;
            EXPECT_NEAR(Raycast(model, ToVector3(butt) - inwards * 0.02f, inwards), 0.02f, 0.004f);
        }
    }
}

TEST_F(WeaponModelsTest, EveryWeaponSpawnsWithAMaterialOnEverySubmesh) {
    // A fixed count keeps the loop from passing over an empty list. It has to change whenever a
    // weapon model is added or removed.
    ASSERT_EQ(ItemsWhere(WeaponModels::Has).size(), 23u);
    for (const ItemId item : ItemsWhere(WeaponModels::Has)) {
        Spawn(item, true)->ForEachComponent<MeshRenderer>([&](const MeshRenderer& renderer) {
            // Asserted first, since a submesh without a material would not be drawn and the loop
            // below would not notice it.
            ASSERT_EQ(std::ssize(renderer.Materials()), renderer.GetMesh()->SubMeshCount()) << NameOf(item);
            for (const MaterialPtr& material : renderer.Materials())
                EXPECT_TRUE(material->Name.ends_with(" (view)")) << NameOf(item);
        });
    }
    // An item that is no weapon still gets a mesh, an empty one, so it can be read without a null
    // check.
    EXPECT_EQ(WeaponModels::Get(Wood).Body.Mesh->VertexCount(), 0);
}

TEST_F(WeaponModelsTest, PistolMagazinesLieInsideTheirGrips) {
    for (const ItemId item : {Pistol, HeavyPistol}) {
        const WeaponModel& model = WeaponModels::Get(item);
        // The same pistol with nothing but its body. If the magazine stuck out at the back of the
        // grip, the ray from behind would meet it sooner in the full model and the two distances
        // would differ.
        const WeaponModel frame{.Body = model.Body};
        const Vector3 behind = model.Rig.Grip + model.Rig.GripAxis * 0.03f + Vector3::Back * 0.1f;
        EXPECT_EQ(Raycast(model, behind, Vector3::Forward), Raycast(frame, behind, Vector3::Forward)) << NameOf(item);
    }
}

TEST_F(WeaponModelsTest, VariantsRetuneTheRigTheyStartFrom) {
    const WeaponModel& drum = WeaponModels::Get(DrumSmg);
    ASSERT_TRUE(drum.Diy && drum.Mag && drum.Slide);
    // A variant starts from another weapon's rig, so this catches one that kept the other's id.
    EXPECT_EQ(drum.Rig.Id, DrumSmg);
    EXPECT_NEAR(drum.Rig.Kick, 0.0264f, 1e-6f);
    EXPECT_TRUE(Near(drum.Rig.Support, {0, -0.012f, 0.19f}));
    EXPECT_TRUE(Spawn(DrumSmg)->Find("Mag/Part_Mag"));

    const WeaponModel& shotgun = WeaponModels::Get(PipeShotgun);
    EXPECT_EQ(shotgun.Rig.Style, ReloadStyle::Breech);
    EXPECT_FALSE(shotgun.Mag || shotgun.Slide) << "an imported model borrows no code-built parts";

    EXPECT_TRUE(Near(WeaponModels::Get(PipeGun).Rig.TriggerPoint, {0, -0.0437f, 0.0279f}));
    // A weapon without a trigger leaves the point at zero.
    EXPECT_EQ(WeaponModels::Get(Hammer).Rig.TriggerPoint, Vector3::Zero);
}

TEST_F(WeaponModelsTest, OnlyTheGeneratedModelsCountAsImportedAndTheirCountsAreTrue) {
    const std::vector<ItemId> imported = ItemsWhere(RealWeapons::Has);
    EXPECT_EQ(imported, (std::vector{HeavyAxe, StoneCrusher, DrumSmg, PipeShotgun, Chainsaw}));
    // The quiver is an imported model too, but no item in the list stands for it, so it is added
    // by hand.
    std::vector models{DiyWeapons::Quiver()};
    for (const ItemId item : imported) models.push_back(DiyWeapons::Get(item));
    for (const DiyWeapons::Model* model : models) {
        // Equal counts mean that the model has a node for every part its anchors name.
        EXPECT_EQ(model->Parts.size(), model->Anchors->Parts.size());
        EXPECT_EQ(DiyWeapons::Combine(*model, {}, {}, "all").Mesh->TriangleCount(), model->Triangles)
            << model->Anchors->Model;
    }
}

TEST_F(WeaponModelsTest, ToolsFallBackAlongTheirAliases) {
    EXPECT_EQ(ToolModels::Get(MetalHatchet), ToolModels::Get(Hatchet));
    for (const ItemId tool : ItemsWhere(ToolModels::Has))
        EXPECT_EQ(std::ssize(ToolModels::MaterialsFor(tool)), ToolModels::Get(tool)->SubMeshCount());
    EXPECT_EQ(ToolModels::Resolve(Chainsaw), Chainsaw);
    // This switch is shared by all tests in the program and has to be turned on again at the end.
    // The checks in between are EXPECT and not ASSERT, so a failure still reaches that line.
    DiyWeapons::Enabled = false;
    EXPECT_EQ(ToolModels::Resolve(Chainsaw), Hatchet);
    EXPECT_EQ(ToolModels::Resolve(StoneCrusher), Pickaxe);
    DiyWeapons::Enabled = true;
}

TEST_F(WeaponModelsTest, ProjectilesEndAtTheirTip) {
    for (const auto& [launcher, length] :
         {std::pair{Bow, 0.68f}, {Crossbow, 0.4f}, {Spear, 2.15f}, {IronSpear, 2.24f}}) {
        // The origin is at the tip and the shaft runs back from it, so the projectile's position
        // is the point that strikes. The bow's 0.68 is also the distance at which the bow test
        // looks for the arrow's tail.
        const Bounds& bounds = WeaponModels::Projectile(launcher).Mesh->LocalBounds();
        EXPECT_NEAR(bounds.Max().Z, 0, 1e-4f) << NameOf(launcher);
        EXPECT_NEAR(bounds.Min().Z, -length, 1e-4f) << NameOf(launcher);
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
