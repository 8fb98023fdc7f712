/*
 * Checks how arrows and explosive charges are shown from the moment of launch to their end. Tests
 * raise the game's events as if the server had sent them, and RangedView or ChargeView answers by
 * creating, moving or dropping nodes. Play updates Fx but not these views, so Fly and Tick hand it
 * their Update as a callback. Predicted shots exist before any event and are matched to one later.
 */
#include <gtest/gtest.h>

#include "effects/FxStage.h"
#include "effects/charges/ChargeModels.h"
#include "effects/charges/ChargeView.h"
#include "effects/projectiles/RangedView.h"
#include "platform/render/Primitives.h"
#include "platform/resources/Resources.h"
#include "shared/combat/Explosives.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;

ProjectileInfo Flight(int id, int source, ItemId item, Vector3 from, Vector3 velocity) {
    return {id, source, item, from.X, from.Y, from.Z, velocity.X, velocity.Y, velocity.Z};
}

struct Arrows : SceneTest, FxStage {
    void Fly(float seconds) {
        Play(seconds, [this](float dt) { View->Update(dt); });
    }

    // Optional so that a test can destroy the view while the game and its events live on.
    std::optional<RangedView> View{std::in_place, Root, Game, Lit, true, Fx};
    // Has to follow View, whose construction makes the node looked up here.
    Handle<Node> Shown = Root->Find("Arrows");
};

TEST_F(Arrows, TheOwnShotSlidesOntoTheServersPathWithoutAJump) {
    View->OwnLaunchPoint = [](ItemId) { return Eye + Vector3::Down * 0.2f; };
    View->PredictOwn(ItemId::Bow, Eye, {0, 0, 60});
    const Node* arrow = Shown->Child(0);
    EXPECT_TRUE(Near(arrow->Position(), Eye + Vector3::Down * 0.2f, 1e-4f));
    Fly(0.1f);

    const Vector3 before = arrow->Position();
    // The confirmation comes 0.1 seconds after the shot and starts 1 m to the right. The predicted
    // node is taken over, so there is one child and no jump. After 0.2 seconds more it is on the
    // server's path at z = 60 * 0.3 = 18, timed from the shot and not from the confirmation.
    Game.Projectile.Raise(Flight(5, OwnId, ItemId::Bow, Eye + Vector3::Right, {0, 0, 60}));
    View->Update(0.0f);
    EXPECT_EQ(Shown->ChildCount(), 1);
    EXPECT_TRUE(Near(arrow->Position(), before, 1e-3f));
    Fly(0.2f);
    EXPECT_NEAR(arrow->Position().X, 1.0f, 1e-3f);
    EXPECT_NEAR(arrow->Position().Z, 18.0f, 0.01f);
}

TEST_F(Arrows, OnlyAnUnconfirmedShotGoesEarly) {
    for (int shot = 0; shot < 2; ++shot) View->PredictOwn(ItemId::Bow, Eye, {0, 30, 30});
    const Handle<Node> first = Shown->Child(0), second = Shown->Child(1);
    Game.Projectile.Raise(Flight(5, OwnId, ItemId::Bow, Eye, {0, 30, 30}));
    for (const ItemId other : {ItemId::Satchel, ItemId::RocketLauncher})
        Game.Projectile.Raise(Flight(6, 1, other, Eye, {}));
    // Both arrows climb at 30 m/s and are still in the air, so a missing one was dropped for want
    // of a confirmation.
    Fly(1.6f);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Shown->ChildCount(), 1);
}

TEST_F(Arrows, AnArrowVanishesInAnAnimalBeforeTheWall) {
    AddAnimal(3, AnimalKind::Bear, 0, 4);
    AddBox({{0, GroundLevel, 7}, {10, 10, 1}});
    View->PredictOwn(ItemId::Bow, {0, GroundLevel + 1, 0}, {0, 0, 80});
    // One update covers 80 * 0.1 = 8 m, past both the bear at z = 4 and the wall's face at 6.5, so
    // the nearer of the two has to be picked within a single step.
    View->Update(0.1f);
    EXPECT_EQ(View->LastAnimalStop, 3);
    EXPECT_FALSE(Shown->Child(0)->ActiveSelf());
}

TEST_F(Arrows, AStuckArrowReplacesItsFlightQuiversAndRests) {
    Game.Projectile.Raise(Flight(5, 1, ItemId::Bow, Eye, {0, 0, 60}));
    Game.StuckAdded.Raise({.Id = 9, .Projectile = 5, .Launcher = ItemId::Bow, .DZ = 1});
    Fly(0.1f);
    ASSERT_EQ(Shown->ChildCount(), 1);
    EXPECT_NEAR(Shown->Find("Stuck 9")->EulerAngles().X, 1.84f, 0.01f);
    Fly(0.5f);
    EXPECT_TRUE(Near(Shown->Child(0)->Forward(), Vector3::Forward, 1e-5f));

    View.reset();
    // Raised after the view is gone: the event must no longer reach it, and its node must have
    // left the scene.
    Game.StuckRemoved.Raise(9);
    Play(FrameTime);
    EXPECT_FALSE(Shown);
}

struct Charges : SceneTest, FxStage {
    static constexpr Vector3 OnWall{0, GroundLevel + 2, 10};

    void Tick(float seconds) {
        Play(seconds, [this](float dt) { View.Update(dt); });
    }

    void Stick(ItemId item, int projectile = 0) {
        const ChargeInfo info{
            .Id = 1, .Projectile = projectile, .Item = item, .Y = OnWall.Y, .Z = OnWall.Z, .NZ = -1, .Fuse = 8};
        // The charge is entered in the game's table with its arming time before the event goes
        // out, so whoever hears the event finds it there.
        Game.Charges[info.Id] = {info, Game.Clock};
        Game.ChargeAdded.Raise(info);
    }

    // Follows the order of a real blast here: the charge is removed as exploded, then the
    // explosion effect arrives and the view says whether it claims it.
    bool BlowUp(float missBy) {
        Game.ChargeRemoved.Raise(1, true);
        return View.OnFx(FxKind::Explosion, OnWall + Vector3::Right * missBy);
    }

    long Scorches() const { return std::ranges::count_if(Emitter.Smoke.Live(), &Particle::Flat); }

    ChargeView View{Root, Game, Lit, Fx};
};

TEST_F(Charges, AThrownSatchelSticksFlatBlinksAndSparks) {
    Game.Projectile.Raise(Flight(5, OwnId, ItemId::Satchel, Eye, {0, 2, 10}));
    Tick(0.2f);
    EXPECT_EQ(View.FlyingCount(), 1);
    Stick(ItemId::Satchel, 5);
    EXPECT_EQ(View.FlyingCount(), 0);
    Tick(FrameTime);
    EXPECT_TRUE(Near(Root->Find("Charges/Charge Satchel")->Up(), Vector3::Back, 1e-4f));
    EXPECT_TRUE(View.First()->LedLit);
    Tick(0.2f);
    EXPECT_FALSE(View.First()->LedLit);
    EXPECT_GT(std::ranges::count_if(Emitter.Glow.Live(), &Particle::Streak), 0);
}

// At a few frames a second most flashes would end between two frames: each frame that a beep falls into shows the
// light, and a frame with none shows it only within a flash.
TEST_F(Charges, EveryBeepLightsTheFrameItFallsIntoHoweverSlowTheFrames) {
    constexpr float SlowFrame = 0.3f;  // Seconds: far longer than a flash.
    Stick(ItemId::Satchel);
    const std::vector<float> beeps = Explosives::Beeps(*Explosives::Get(ItemId::Satchel), 8);
    int beepFrames = 0;
    float before = -1.0f;  // Seconds since the arming, at the frame before.
    for (float elapsed = SlowFrame; elapsed < beeps.back(); elapsed += SlowFrame) {
        Testing::StepFrame(SlowFrame);
        Game.Clock += SlowFrame;
        View.Update(SlowFrame);
        const float since = Game.ChargeElapsed(Game.Charges.at(1));
        // The span excludes the frame before and includes this one, so a beep counts in one frame
        // and no other. Starting from -1 lets a beep at 0 seconds fall into the first.
        const bool beeped = std::ranges::any_of(beeps, [&](float beep) { return beep > before && beep <= since; });
        beepFrames += beeped;
        before = since;
        EXPECT_EQ(View.First()->LedLit, beeped || Explosives::LedOn(beeps, since)) << "at " << since << " s";
    }
    // Keeps the test from passing on frames without beeps.
    EXPECT_GT(beepFrames, 5);
}

TEST_F(Charges, AChargeThatIsNoneOrIsNeverPlacedIsNotKept) {
    Stick(ItemId::Wood);
    EXPECT_EQ(View.StuckCount(), 0);
    for (const int id : {5, 6}) Game.Projectile.Raise(Flight(id, 1, ItemId::BlastCharge, Eye, {}));
    // Projectile 5 ends without becoming a charge and is gone by 1.6 seconds. Projectile 6 gets no
    // word at all and is given up by 9.1.
    Game.ProjectileEnded.Raise(5, {});
    Tick(1.6f);
    EXPECT_EQ(View.FlyingCount(), 1);
    Tick(7.5f);
    EXPECT_EQ(View.FlyingCount(), 0);
}

TEST_F(Charges, ABlastClaimsItsExplosionAndScorchesOnlyAWallThatStands) {
    Stick(ItemId::BlastCharge);
    EXPECT_FALSE(BlowUp(1.2f));
    // The reach lies between 0.9 and 1.2 m. A claim is used up once made, so the next explosion is
    // refused even with no miss. No wall stands yet, hence no scorch.
    EXPECT_TRUE(BlowUp(0.9f));
    EXPECT_FALSE(BlowUp(0.0f));
    Tick(0.6f);
    EXPECT_EQ(Scorches(), 0);

    AddBox({OnWall + Vector3::Forward * 0.5f, {10, 10, 1}});
    Stick(ItemId::BlastCharge);
    EXPECT_TRUE(BlowUp(0.0f));
    Tick(0.6f);
    EXPECT_EQ(Scorches(), 2);
}

TEST_F(Charges, AnImportedChargeIsLaidFlatWithItsLightUp) {
    Resources::RegisterModel("Explosives/c4", [this](Node* root) {
        // Standing on end, with the light sunk into its -x face.
        Node::Create("Brick", root, {1, 2, 3}, {}, {0.05f, 0.3f, 0.1f})
            ->AddComponent<MeshRenderer>(Primitives::Cube(), Lit);
        Node::Create("Anchor_Led", root, {0.99f, 2.1f, 3});
    });
    const std::optional<ChargeArt::Model> model = ChargeModels::ImportBlastCharge(*Lit);
    // Comes before the assertion, which would leave the test early and let the registered model
    // outlast it.
    Resources::Reset();
    ASSERT_TRUE(model);
    const Bounds box = model->Mesh->LocalBounds().Transformed(model->ToModel);
    // The thin x side becomes the height, y the length and z the width, with the bottom at 0.
    EXPECT_TRUE(Near(box.Size(), {0.1f, 0.05f, 0.3f}, 1e-4f));
    EXPECT_TRUE(Near(box.Center, {0, 0.025f, 0}, 1e-4f));
    EXPECT_TRUE(Near(model->Size, box.Size(), 1e-4f));
    // The light is 0.01 from the brick's middle towards -x, which becomes up: 0.025 + 0.01 = 0.035
    // high. It is raised to 0.047, just under the top at 0.05, and keeps its 0.1 along the length.
    EXPECT_TRUE(Near(model->Led, {0, 0.047f, 0.1f}, 1e-4f));
}

}  // namespace
}  // namespace OstrelKethra::Client
