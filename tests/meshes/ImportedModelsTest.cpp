/*
 * Checks how airdrop and turret models are taken from registered templates, and what stands in for
 * them when a template is absent or unusable. Each test registers small boxes under the resource
 * path that the model code asks for, spawns or builds under the fixture's Parent, then measures
 * what is drawn. Expected sizes follow from scaling those boxes to the size the game wants. The
 * turret tests also swap two global hooks, the material lookup and the log sink, and put them
 * back.
 */
#include "base/Log.h"
#include "meshes/PropFixture.h"
#include "meshes/props/AirdropModels.h"
#include "meshes/props/TurretModel.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;
using Kind = AirdropModels::Kind;
using Airdrop = PropFixture;
using Turret = PropFixture;

TEST_F(Airdrop, AMissingOrEmptyTemplateGivesThePlaceholder) {
    // A template that exists but draws nothing counts as missing, just like the plane, which has
    // no template at all.
    Resources::RegisterModel("Airdrop/parachute/parachute", [](Node*) {});
    EXPECT_FALSE(AirdropModels::HasReal(Kind::Plane));
    EXPECT_EQ(AirdropModels::Spawn(Kind::Plane, Parent, Lit, true)->Name(), "Plane (placeholder)");
    const auto* chute = AirdropModels::Spawn(Kind::Chute, Parent, Lit, false)->GetComponent<Renderer>();
    EXPECT_EQ(chute->Materials().size(), 3u);
    EXPECT_EQ(chute->Shadows, ShadowMode::Off);
    EXPECT_EQ(Parent->ChildCount(), 2);
}

// Boxes are given as centre and full size. The canopy of 2 by 3 by 2 grows four times. Hull and
// fin together are 19 wide and 4 high; doubled and centred, they reach -19 and -4. The fin starts
// at Z 4 and ends at -8, because the plane is also turned to face the other way.
TEST_F(Airdrop, ImportedModelsAreFittedAndThePlaneFacesForward) {
    Resources::RegisterModel("Airdrop/parachute/parachute", [](Node* root) {
        AddBox(root, "Canopy", {{3, 4, 5}, {2, 3, 2}});
    });
    Resources::RegisterModel("Airdrop/plane/transport_plane", [](Node* root) {
        AddBox(root, "Hull", {{0, 7, 0}, {19, 1, 10}});
        AddBox(root, "Fin", {{0, 9, 4}, {1, 3, 1}});
    });
    EXPECT_TRUE(StandsAtSize(AirdropModels::Spawn(Kind::Chute, Parent, Lit, true), {8, 12, 8}));
    Node* plane = AirdropModels::Spawn(Kind::Plane, Parent, Lit, true);
    EXPECT_TRUE(Near(DrawnBounds(*plane).Min(), {-19, -4, -10}));
    EXPECT_NEAR(DrawnBounds(*plane->FindDeep("Fin")).Center.Z, -8, 1e-3f);
}

TEST_F(Airdrop, AnImportedCrateBecomesAPalletLoadInOurMaterials) {
    Resources::Register<Texture>("Airdrop/supply_crate/air_supplycrate_albedo", [] { return Texture::White(); });
    Resources::RegisterModel("Airdrop/supply_crate/supply_crate", [](Node* root) {
        AddBox(root, "Body_LOD0", {{1, 1, 1}, {4, 1, 1}}, "hull");
        AddBox(root, "Body_LOD1", {{1, 1, 1}, {4, 1, 1}}, "hull (Instance)");
        AddBox(root, "Body_LOD2");
    });
    Node* bundle = AirdropModels::Spawn(Kind::Crate, Parent, Lit, true);
    EXPECT_EQ(bundle->ChildCount(), 8);
    EXPECT_NE(bundle->Find("Straps"), nullptr);
    EXPECT_NEAR(DrawnBounds(*bundle->Find("Box 00")).Min().Y, 0.13f, 1e-4f);
    // The model is 4 long and 1 high. Scaled to a length of 1.91, a box is 1.91 / 4 = 0.4775 high,
    // and three layers on a base of 0.13 reach 1.5625.
    EXPECT_NEAR(DrawnBounds(*bundle->Find("Box 21")).Max().Y, 0.13f + 3 * 1.91f / 4, 1e-4f);

    const auto drawn = [&](std::string_view box) {
        return bundle->Find(box)->GetComponentsInChildren<Renderer>(Inactive::Skip);
    };
    // Each box must draw one level of detail; otherwise the copies would lie inside one another.
    ASSERT_EQ(drawn("Box 10").size(), 1u);
    ASSERT_EQ(drawn("Box 20").size(), 1u);
    EXPECT_EQ(drawn("Box 10")[0]->GetNode()->Name(), "Body_LOD1");
    EXPECT_EQ(drawn("Box 20")[0]->GetNode()->Name(), "Body_LOD0");
    // The suffix " (Instance)" is ignored when materials are matched, so both levels end up with
    // one shared material.
    EXPECT_EQ(drawn("Box 10")[0]->GetMaterial(), drawn("Box 20")[0]->GetMaterial());
    EXPECT_EQ(drawn("Box 10")[0]->GetMaterial()->Name, "airdrop hull");
}

// Apply takes yaw, pitch and the seconds passed. A yaw of 90 turns the gun to +X, and a positive
// pitch lowers it.
TEST_F(Turret, ThePlaceholderAimsRecoilsAndLightsUp) {
    TurretModel::Rig rig = TurretModel::Build(Parent, Lit, true, true);
    rig.Apply(90, 0, 0);
    EXPECT_TRUE(Near(rig.MuzzlePoint(), {0.48f, 0.588f, 0}));
    rig.Kick = 1;
    rig.Apply(90, 30, 0.05f);
    EXPECT_LT(rig.Forward().Y, -0.4f);
    // After the first 0.05 s the gun is still 0.0105 behind its rest point, measured along the
    // barrel. A second step of the same length must bring it back exactly, with no remainder.
    EXPECT_TRUE(Near(rig.Pitch->Position(), Vector3(0, 0.578f, 0) - rig.Forward() * 0.0105f));
    rig.Apply(90, 30, 0.05f);
    EXPECT_EQ(rig.Pitch->LocalPosition(), rig.PitchRestPos);

    // Lamp states outside 0 to 3 are held to the nearest end.
    rig.SetLamp(7);
    EXPECT_EQ(rig.Lamp->GetMaterial()->Name, "Turret lamp 3");
    rig.SetLamp(-2);
    EXPECT_EQ(rig.Lamp->GetMaterial()->Name, "Turret lamp 0");
}

TEST_F(Turret, AnImportedModelIsRiggedHoweverItsPartsAreTurned) {
    Resources::RegisterModel("RealWeapons/real_Turret", [](Node* root) {
        // The frame lies on its back at a hundredth of the size, so the rig has to undo both the
        // turn and the scale before its angles and distances mean anything.
        Node* frame = Node::Create("Frame", root, {}, Quaternion::Euler(-90, 0, 0), Vector3::Uniform(0.01f));
        AddBox(Node::Create("Part_Yaw", frame), "Part_Pitch", {}, "gun steel");
    });
    TurretModel::SetWeaponMaterialLookup(
        [](std::string_view name, const MaterialPtr& lit, bool) { return name == "gun steel" ? lit : nullptr; });
    TurretModel::Rig rig = TurretModel::Build(Parent, Lit, true, true);
    // The lookup is global and would otherwise reach the tests that follow.
    TurretModel::SetWeaponMaterialLookup(nullptr);
    ASSERT_TRUE(rig.Real);
    EXPECT_EQ(rig.Pitch->GetComponent<Renderer>()->GetMaterial(), Lit);
    EXPECT_TRUE(Near(rig.Lamp->GetNode()->LossyScale(), Vector3::One));
    rig.Apply(90, -30, 0);
    // A negative pitch raises the gun: at 30 degrees the muzzle, 0.48 out, is at (0.416, 0.24, 0).
    EXPECT_TRUE(Near(rig.MuzzlePoint(), Vector3(CosDeg(30), 0.5f, 0) * 0.48f));
}

TEST_F(Turret, ATemplateWithoutItsPartsIsReportedAndReplaced) {
    Resources::RegisterModel("RealWeapons/real_Turret", [](Node* root) { Node::Create("Part_Yaw", root); });
    std::string logged;
    const Log::Sink previous = Log::SetSink([&](Log::Level, std::string_view line) { logged = line; });
    EXPECT_FALSE(TurretModel::Build(Parent, Lit, true, true).Real);
    // The sink writes to a local string, so the old one must be back before the test returns. The
    // checks before this line are EXPECTs, which do not leave the test early.
    Log::SetSink(previous);
    EXPECT_NE(logged.find("has no Part_Yaw / Part_Pitch"), std::string::npos);
    // The rejected copy must be gone, leaving the placeholder as the one child.
    EXPECT_EQ(Parent->ChildCount(), 1);
}

}  // namespace
}  // namespace OstrelKethra::Client
