/*
 * Each case puts guards into the client's Guards table, advances the view and the scene together
 * in frames of a sixtieth of a second, and then reads back the nodes, materials and avatar state.
 * The table is what drives the view: a case adds, changes or erases an entry, and the change shows
 * after the next update. Two numberings are in play: RootOf, AvatarOf and Gait take the guard's
 * own id, while Muzzle and OnShot take that id plus GuardView::FirstSource. The character library
 * is shared beyond a single case, so a case that swaps it does so before its first step, and the
 * fixture puts the generated one back.
 */
#include "creatures/guards/GuardView.h"

#include <gtest/gtest.h>

#include "avatar/driver/PlayerAvatar.h"
#include "meshes/art/MonumentArt.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/resources/Resources.h"
#include "shared/defenders/GuardRules.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "support/Characters.h"
#include "support/MathChecks.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"
#include "support/StagedClient.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Frame = 1.0f / 60.0f;

class GuardViewTest : public SceneTest, public StagedClient {
protected:
    GuardViewTest() { Characters(); }
    // The staged library and its registration outlive the fixture, so without this the next case
    // would start with the characters of the last.
    ~GuardViewTest() override { UseLibrary(nullptr); }

    RemoteGuard& AddGuard(int id, float x, float z, bool visible = true) {
        RemoteGuard& guard = Game.Guards[id];
        guard.Id = id;
        // The body carries the guard's id shifted by FirstSource, and the avatar is expected to
        // report that same shifted id.
        guard.Body =
            std::make_shared<RemotePlayer>(RemotePlayer{.Id = id + GuardView::FirstSource, .Visible = visible});
        guard.Body->X = x;
        guard.Body->Y = GroundLevel;
        guard.Body->Z = z;
        // Faces +x, which the flinch and muzzle cases count on.
        guard.Body->Yaw = 90.0f;
        return guard;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The view goes first, so what it sets on the nodes is in place when the scene runs
            // the same frame. The eye stands 1.6 above the ground and 4 behind the origin, near
            // which the guards are placed.
            View.Update(Frame, {0, GroundLevel + 1.6f, -4.0f}, false);
            StepFrame(Frame);
        }
    }

    // Null restores the generated characters.
    static void UseLibrary(std::shared_ptr<CharacterLibrary> library) {
        // Static because the registered loader reads it whenever it is called, possibly long after
        // this function has returned.
        static std::shared_ptr<CharacterLibrary> staged;
        staged = std::move(library);
        if (!staged) {
            Characters();
            return;
        }
        Resources::Register<CharacterLibrary>(std::string(CharacterLibrary::ResourceName), [] { return staged; });
        // Comes after the registration, so that the next lookup finds the new loader and not the
        // instance held before.
        CharacterLibrary::ForgetInstance();
    }

    // The generated characters without the guard's own look; two of them renamed to the suit wearers.
    static std::shared_ptr<CharacterLibrary> PlainCharacters() {
        // Works on a copy, so the generated library keeps its own names and its "Swat" entry for
        // the other cases.
        auto library = std::make_shared<CharacterLibrary>(Characters());
        std::erase_if(library->Characters, [](const CharacterEntry& entry) { return entry.Name == "Swat"; });
        // The indices count what is left after the erase, so the library needs at least two other
        // characters.
        library->Characters[0].Name = "Lewis";
        library->Characters[1].Name = "Remy";
        return library;
    }

    static std::vector<SkinnedMeshRenderer*> Skins(const PlayerAvatar& avatar) {
        // Switched-off parts are included, so a check over the skins also covers pieces that are
        // hidden at the moment.
        return avatar.GetNode()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
    }

    static bool IsShell(const SkinnedMeshRenderer& skin) { return skin.GetNode()->Name().starts_with("Shell"); }

    // Built before the constructor's body runs and destroyed after the destructor's body, but
    // always within the life of the bases.
    GuardView View{Root, Game};
};

TEST_F(GuardViewTest, GuardSourcesBeginAtTheFirstGuardsNumber) {
    EXPECT_FALSE(GuardView::IsGuard(0xFFFFF));
    EXPECT_TRUE(GuardView::IsGuard(0x100000));
    // This number lies far above the first guard's but no guard has it, so the muzzle comes back
    // empty.
    EXPECT_FALSE(View.Muzzle(0x7FFFFFFF - 5));
}

TEST_F(GuardViewTest, AGuardIsTheGuardCharacterTintedByItsShadeWithItsSkinAndShellsLeftAlone) {
    AddGuard(4, 2, 3);
    Step();
    Node* root = View.RootOf(4);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Guard 4");
    EXPECT_TRUE(Near(root->Position(), {2, GroundLevel, 3}));
    const PlayerAvatar* avatar = View.AvatarOf(4);
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->Entry()->Name, "Swat");
    EXPECT_EQ(avatar->Id(), 4 + GuardView::FirstSource);
    EXPECT_FALSE(avatar->Gear()->FaceMaskShown());

    int tinted = 0;
    for (const SkinnedMeshRenderer* skin : Skins(*avatar)) {
        for (const MaterialPtr& material : skin->Materials()) {
            if (!material) continue;
            // A material without the property counts as cloth, hence the test for it before the
            // read.
            const bool isSkin = material->HasProperty("_Skin") && material->GetFloat("_Skin") > 0.5f;
            // Shades repeat every three ids, so guard 4 wears shade 4 - 3 = 1.
            const bool guardCopy = material->Name.ends_with(" (guard 1)");
            // Comparing the two flags checks both ways: cloth must be a tinted copy, and skin or a
            // shell must not be.
            EXPECT_EQ(guardCopy, !isSkin && !IsShell(*skin)) << skin->GetNode()->Name() << " " << material->Name;
            tinted += guardCopy;
        }
    }
    // Without this the loop would also pass on an avatar that has no cloth at all.
    EXPECT_GT(tinted, 0);
}

TEST_F(GuardViewTest, TintedCopiesAreSharedAndCarryTheGuardTintTimesTheShade) {
    AddGuard(2, 0, 0);
    AddGuard(5, 3, 0);
    AddGuard(3, 6, 0);
    Step();
    // Gives the first tinted material of a guard, or null if there is none, which the asserts
    // catch before a colour is read. Comparing guards this way relies on their avatars listing
    // their skins in the same order.
    const auto firstTinted = [this](int id) {
        for (const SkinnedMeshRenderer* skin : Skins(*View.AvatarOf(id))) {
            for (const MaterialPtr& material : skin->Materials()) {
                if (material && material->Name.find("(guard") != std::string::npos) return material;
            }
        }
        return MaterialPtr{};
    };
    ASSERT_NE(firstTinted(2), nullptr);
    // Ids 2 and 5 both leave 2 when divided by three, so they must hold the very same material
    // object, not just equal ones. Id 3 leaves 0 and gets another.
    EXPECT_EQ(firstTinted(2), firstTinted(5));
    ASSERT_NE(firstTinted(3), nullptr);
    EXPECT_NE(firstTinted(3), firstTinted(2));
    const Color shade0 = firstTinted(3)->GetColor("_BaseColor");
    const Color shade2 = firstTinted(2)->GetColor("_BaseColor");
    // Dividing the two colours cancels the material's own colour and the tint common to all
    // guards, which leaves the ratio of shade 2 to shade 0.
    EXPECT_NEAR(shade2.R / shade0.R, 1.07f, 1e-4f);
    EXPECT_NEAR(shade2.G / shade0.G, 1.04f, 1e-4f);
    EXPECT_NEAR(shade2.B / shade0.B, 0.97f, 1e-4f);
}

TEST_F(GuardViewTest, AHiddenGuardKeepsItsBodyButHasNeitherMuzzleNorGait) {
    RemoteGuard& guard = AddGuard(6, 0, 0);
    Step(10);
    PlayerAvatar* avatar = View.AvatarOf(6);
    guard.Body->Visible = false;
    Step();
    // The same pointer shows that the body was hidden, not dropped and built anew.
    ASSERT_EQ(View.AvatarOf(6), avatar);
    EXPECT_FALSE(View.RootOf(6)->ActiveSelf());
    EXPECT_FALSE(View.Muzzle(6 + GuardView::FirstSource));
    // Gait answers -1 for a guard that is not shown.
    EXPECT_EQ(View.Gait(6), -1.0f);
    const double shotAt = avatar->Upper().ShotAt;
    // A shot still reaches the avatar of a hidden guard, though it has no muzzle to draw a flash
    // at.
    View.OnShot(6 + GuardView::FirstSource);
    EXPECT_NE(avatar->Upper().ShotAt, shotAt);

    guard.Body->Visible = true;
    Step();
    EXPECT_TRUE(View.RootOf(6)->ActiveSelf());
    EXPECT_TRUE(View.Muzzle(6 + GuardView::FirstSource));
}

TEST_F(GuardViewTest, AHurtGuardFlinchesFromInFrontEveryFrameTheFlagStays) {
    RemoteGuard& guard = AddGuard(5, 0, 0);
    Step();
    const PlayerAvatar& avatar = *View.AvatarOf(5);
    // A negative time stands for never having been hit.
    EXPECT_LT(avatar.Upper().HitAt, 0.0);
    guard.Hurt = true;
    Step();
    // Copied, since the avatar is a live reference and the next step moves its time on. The flag
    // is left set, so that step must renew the hit.
    const double first = avatar.Upper().HitAt;
    EXPECT_GT(first, 0.0);
    Step();
    EXPECT_GT(avatar.Upper().HitAt, first);
    // A yaw of 90 degrees faces +x: the blow comes from there.
    EXPECT_GT(avatar.Upper().HitFrom.X, 0.5f);
}

TEST_F(GuardViewTest, AGuardGoneFromTheTableLosesItsBody) {
    AddGuard(1, 0, 0);
    AddGuard(2, 2, 0);
    Step();
    Game.Guards.erase(1);
    Step();
    EXPECT_EQ(View.RootOf(1), nullptr);
    EXPECT_NE(View.RootOf(2), nullptr);
}

// The body of a guard gone out of range waits hidden for the next guard of its shade, who takes it over with its own
// id; one of another shade gets a body of its own.
TEST_F(GuardViewTest, AGoneGuardsBodyIsTakenOverByTheNextOfItsShade) {
    AddGuard(1, 0, 0);
    Step();
    // The pointer stays good after the erase because the node is kept and only hidden.
    Node* kept = View.RootOf(1);
    ASSERT_NE(kept, nullptr);
    Game.Guards.erase(1);
    Step();
    EXPECT_FALSE(kept->ActiveSelf());

    AddGuard(4, 3, 0);  // Of guard 1's shade.
    AddGuard(2, 5, 0);
    // The case means nothing if the shades are dealt out otherwise, so it stops here instead of
    // failing obscurely below.
    ASSERT_EQ(GuardLooks::ShadeOf(4), GuardLooks::ShadeOf(1));
    ASSERT_NE(GuardLooks::ShadeOf(2), GuardLooks::ShadeOf(1));
    Step();
    EXPECT_EQ(View.RootOf(4), kept);
    EXPECT_TRUE(kept->ActiveSelf());
    EXPECT_EQ(kept->Name(), "Guard 4");
    EXPECT_EQ(View.AvatarOf(4)->Id(), 4 + GuardView::FirstSource);
    EXPECT_NE(View.RootOf(2), nullptr);
    EXPECT_NE(View.RootOf(2), kept);
    // The body was hidden a step ago; a gait of zero or more shows that it counts as drawn again.
    EXPECT_GE(View.Gait(4), 0.0f);
}

TEST_F(GuardViewTest, AGuardWithoutAGunModelFiresFromAboveAndBeforeItsFeet) {
    AddGuard(8, 1, 1);
    Step();
    const std::optional<DrawnMuzzle> muzzle = View.Muzzle(8 + GuardView::FirstSource);
    ASSERT_TRUE(muzzle);
    // The yaw of 90 degrees faces +x.
    EXPECT_TRUE(Near(muzzle->Point, {1.8f, GroundLevel + 1.45f, 1}));
    EXPECT_TRUE(Near(muzzle->Forward, Vector3::Right));
    EXPECT_EQ(muzzle->Flash, 1.0f);
}

TEST_F(GuardViewTest, NothingIsMadeWithoutAUsableLibrary) {
    auto library = std::make_shared<CharacterLibrary>(Characters());
    // A library that has characters but no controller counts as unusable, so the guard stays in
    // the table without a body.
    library->Controller = nullptr;
    UseLibrary(library);
    AddGuard(1, 0, 0);
    Step();
    EXPECT_EQ(View.RootOf(1), nullptr);
}

TEST_F(GuardViewTest, WithoutTheGuardCharacterEveryThirdGuardIsTheSecondSuitWearer) {
    UseLibrary(PlainCharacters());
    for (const int id : {1, 2, 3}) AddGuard(id, static_cast<float>(id), 0);
    Step();
    EXPECT_EQ(View.AvatarOf(1)->Entry()->Name, "Lewis");
    EXPECT_EQ(View.AvatarOf(2)->Entry()->Name, "Lewis");
    // Id 3 divides by three and gets the second suit wearer; 1 and 2 do not and get the first.
    EXPECT_EQ(View.AvatarOf(3)->Entry()->Name, "Remy");
}

TEST_F(GuardViewTest, TheSuitCoversTheBodyUnderInflatedShellsAndTheShadesGear) {
    UseLibrary(PlainCharacters());
    AddGuard(1, 0, 0);
    AddGuard(4, 2, 0);
    Step();
    const PlayerAvatar& first = *View.AvatarOf(1);
    const PlayerAvatar& second = *View.AvatarOf(4);
    MaterialPtr suit;
    std::map<std::string, MeshPtr> shells;
    for (const SkinnedMeshRenderer* skin : Skins(first)) {
        if (IsShell(*skin)) {
            EXPECT_TRUE(skin->GetMesh()->Name.ends_with(" (suit)")) << skin->GetNode()->Name();
            // Kept by node name, so the second guard's shells can be matched to the first's.
            shells[skin->GetNode()->Name()] = skin->GetMesh();
        } else if (!skin->GetNode()->Name().starts_with("Gear") && skin->GetMaterial()) {
            if (!suit) suit = skin->GetMaterial();
            // The first covered part sets the material and the others must share it. Gear is left
            // out, as it has materials of its own.
            EXPECT_EQ(skin->GetMaterial(), suit) << skin->GetNode()->Name();
        }
    }
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->Name, "Guard suit");
    // Hands, gloves, feet and shoes.
    EXPECT_EQ(suit->GetFloat("_DarkMask"), 4672.0f + AvatarEquipment::RGloves);
    // The flat colour when there is no cloth texture to darken it.
    const MonumentArt* art = MonumentArt::Instance();
    const bool textured = art && art->Suit && art->Suit->GetTexture("_BaseMap");
    const Color base = textured ? Color{1.9f, 0.38f, 0.3f, 1} : Color{0.72f, 0.14f, 0.1f, 1};
    const Color colour = suit->GetColor("_BaseColor");
    // Guards 1 and 4 are of shade 1, whose factors are 0.9, 0.94 and 0.88. Without a texture red
    // comes to 0.72 * 0.9 = 0.648.
    EXPECT_NEAR(colour.R, base.R * 0.9f, 1e-4f);
    EXPECT_NEAR(colour.G, base.G * 0.94f, 1e-4f);
    EXPECT_NEAR(colour.B, base.B * 0.88f, 1e-4f);
    EXPECT_FALSE(shells.empty());
    for (const SkinnedMeshRenderer* skin : Skins(second)) {
        if (IsShell(*skin)) {
            // A shell the first guard lacks would look up as null and fail here.
            EXPECT_EQ(skin->GetMesh(), shells[skin->GetNode()->Name()]);
        }
    }
    // 8193 is 8192 + 1: both bits must be set, whatever the others are.
    EXPECT_EQ(first.Gear()->HideMask() & 8193, 8193);
    EXPECT_GT(first.Gear()->PartsShown(), 0);
}

TEST_F(GuardViewTest, TheShadesOfTheGearRepeatEveryThreeGuards) {
    ASSERT_EQ(GuardView::Variant(0).size(), 3u);
    // In C++ -1 % 3 is -1, so a negative number has to be wrapped to reach shade 2. Equal data
    // pointers show one shared table, not equal copies.
    EXPECT_EQ(GuardView::Variant(-1).data(), GuardView::Variant(2).data());
    EXPECT_EQ(GuardView::Variant(4).data(), GuardView::Variant(1).data());
    const auto& head = GuardView::Variant(2)[0];
    EXPECT_EQ(head.Parts.size(), 14u);
    EXPECT_EQ(head.Parts[0].Tint, GuardLooks::Shades[2]);
    EXPECT_EQ(head.Parts[2].Tint, Color::White);
    EXPECT_EQ(GuardView::Variant(0)[1].Parts.size(), 20u);
    EXPECT_EQ(GuardView::Variant(0)[2].Parts.size(), 7u);
    EXPECT_EQ(AvatarEquipment::ExtraBoneDefs.size(), 9u);
}

TEST_F(GuardViewTest, TheMonumentsGuardsTakeBodiesBuiltWhileLoadingAndBuildNothingAsTheyArrive) {
    constexpr int Posts = 4;
    Game.Monuments.emplace_back().Posts.resize(Posts);
    // A second view that starts without bodies; the fixture's own is never stepped here, so it
    // builds none.
    GuardView ahead(Root, Game);
    // Starts at 1 because the call that ends the loop is not counted inside it: three calls answer
    // false, the fourth true, and the count is 4.
    int calls = 1;
    while (!ahead.MakeSpares(0.0)) ++calls;  // A clock already past: one body a call.
    EXPECT_EQ(calls, Posts);
    EXPECT_TRUE(ahead.MakeSpares(0.0));

    const auto stepAhead = [&] {
        ahead.Update(Frame, {0, GroundLevel + 1.6f, -4.0f}, false);
        StepFrame(Frame);
    };
    // A scene that has held more renderers than the guards bring, as the world's has: its lists have room for them.
    {
        Owned<Node> crowd(Node::Create("Crowd", Root));
        const MaterialPtr plain = Material::Create("OstrelLit");
        for (int i = 0; i < 500; ++i) {
            Node::Create("Cube", crowd.Get())->AddComponent<MeshRenderer>(Primitives::Cube(), plain);
        }
        // Has to run while the crowd still stands, for the lists to grow to its size.
        stepAhead();
    }
    stepAhead();
    for (int id = 1; id <= Posts; ++id) AddGuard(id, static_cast<float>(id), 3).Body->Held = GuardRules::Weapon;
    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    // Called directly and not through stepAhead, so that only the view's own allocations are
    // measured and not those of the scene's frame.
    ahead.Update(Frame, {0, GroundLevel + 1.6f, -4.0f}, false);
    EXPECT_LE(MemoryStats::BytesAllocatedByThisThread() - before, 1024);
    StepFrame(Frame);
    for (int id = 1; id <= Posts; ++id) {
        ASSERT_NE(ahead.RootOf(id), nullptr);
        EXPECT_TRUE(ahead.RootOf(id)->ActiveSelf()) << id;
        EXPECT_EQ(ahead.RootOf(id)->Name(), "Guard " + std::to_string(id));
    }
    AddGuard(Posts + 1, 0, 5);  // One more than the posts still gets a body of its own.
    stepAhead();
    EXPECT_NE(ahead.AvatarOf(Posts + 1), nullptr);
}

}  // namespace
}  // namespace OstrelKethra::Testing
