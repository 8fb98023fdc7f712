/*
 * Checks the moving parts of the weapon effects: particle batches, flash lights, casings, rockets,
 * smoke, puffs and skid marks. A test starts effects through Fx or adds particles straight to
 * Emitter, advances time with Fx.Update or whole frames of Play, then reads live particles, quads,
 * running lights or scene nodes. Freeze and CrashLight are static switches shared between tests,
 * and the stage's destructor turns them off again.
 */
#include <gtest/gtest.h>

#include "effects/FxStage.h"
#include "effects/Puffs.h"
#include "effects/SkidMarks.h"
#include "platform/render/Light.h"
#include "shared/combat/ProjectileInfo.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;

struct Effects : SceneTest, FxStage {
    // Looks at Root's direct children and not deeper, so effect nodes have to hang right under
    // Root to be found.
    std::vector<Node*> Named(std::string_view name) const {
        std::vector<Node*> nodes = Root->Children();
        std::erase_if(nodes, [&](const Node* node) { return node->Name() != name; });
        return nodes;
    }

    // The offset parts the place where the rocket is first drawn from the start of the server's
    // track.
    void LaunchRocket(int source, Vector3 from, Vector3 velocity, Vector3 muzzleOffset = {}) {
        const SlottedMesh& model = WeaponModels::Get(ItemId::RocketLauncher).Mag;
        Fx.SpawnRocket({1, source, ItemId::RocketLauncher, from.X, from.Y, from.Z, velocity.X, velocity.Y, velocity.Z},
                       model.Mesh, model.Slots, from + muzzleOffset);
    }
};

TEST_F(Effects, AFullBatchOverwritesInTurn) {
    for (int i = 0; i < 900; ++i) Emitter.Glow.Add({.Life = 1.0f});
    // With 900 particles the batch is full. The next two land at indices 1 and 2, so overwriting
    // does not begin at index 0, and the live count stays at 900.
    for (const float life : {2.0f, 3.0f}) Emitter.Glow.Add({.Life = life});
    ASSERT_EQ(Fx.LiveCount(), 900);
    EXPECT_EQ(Emitter.Glow.Live()[1].Life, 2.0f);
    EXPECT_EQ(Emitter.Glow.Live()[2].Life, 3.0f);
}

TEST_F(Effects, OnlyFallingParticlesJustBelowTheGroundBounce) {
    const auto sunk = [&](float depth, float gravity) {
        Emitter.Chips.Add(
            {.Pos = {0, GroundLevel - depth, 5}, .Vel = {0, -5, 0}, .Life = 1, .Max = 1, .Gravity = gravity});
    };
    sunk(0.5f, 9.8f);
    sunk(0.7f, 9.8f);
    sunk(0.5f, 0.0f);
    // One millisecond hardly changes the speeds, so the outcome shows the bounce alone: 0.5 m down
    // with gravity, the chip is set 1 cm above ground and its fall of 5 becomes a rise of 1. At
    // 0.7 m down, or without gravity, it keeps falling.
    Fx.Update(0.001f);
    const std::span<const Particle> chips = Emitter.Chips.Live();
    EXPECT_NEAR(chips[0].Pos.Y, GroundLevel + 0.01f, 1e-4f);
    EXPECT_NEAR(chips[0].Vel.Y, 1.0f, 0.01f);
    EXPECT_LT(chips[1].Vel.Y, 0.0f);
    EXPECT_LT(chips[2].Vel.Y, 0.0f);
}

TEST_F(Effects, DeadAndEndOnParticlesLeaveNoQuadsAndFrozenOnesStay) {
    const Vector3 ahead = Eye + Vector3::Forward * 5.0f;
    Emitter.Glow.Add({.Pos = ahead, .Life = 0.3f, .Max = 1.0f, .Size = 0.5f, .Grow = 1.0f, .Col = Color::White});
    Emitter.Glow.Add({.Pos = ahead, .Life = 0.05f, .Max = 1.0f, .Size = 1.0f});
    Emitter.Glow.Add({.Pos = ahead, .Life = 1.0f, .Max = 1.0f, .Size = 1.0f, .Length = 1.0f, .Streak = true});
    // The first particle has 0.2 of its 1 second left, so at age 0.8 its reach is 0.5 * (1 + 0.8)
    // = 0.9. The second dies. The third lives but gives no quad, hence two live particles and two
    // triangles. Unfrozen, the next second would end the first as well.
    Fx.Update(0.1f);
    WeaponFx::Freeze = true;
    Play(1.0f);

    const MeshData& quads = Emitter.Glow.Quads();
    EXPECT_EQ(Fx.LiveCount(), 2);
    ASSERT_EQ(quads.TriangleCount(), 2);
    EXPECT_TRUE(Near(quads.Positions[2], ahead + Vector3(0.9f, 0.9f, 0.0f), 1e-4f));
    EXPECT_NEAR(quads.ColorAt(0).A, 0.5f, 0.005f);
}

TEST_F(Effects, LightsFadeAndTheOneNearestItsEndIsTakenOver) {
    for (const float life : {0.05f, 0.02f, 0.02f, 0.3f, 0.1f, 0.2f})
        Emitter.Lights.Flash({}, Color::White, 1.0f, 1.0f, life);
    // All six lights are busy. Two have 0.02 seconds left and the first of them, index 1, is
    // taken. Halfway through its 0.1 seconds it has a quarter of its intensity: 4 * 0.5 * 0.5 = 1.
    Emitter.Lights.Flash({}, Color::White, 4.0f, 1.0f, 0.1f);
    const Light& second = *Named("Fx light")[1]->GetComponent<Light>();
    Fx.Update(0.05f);
    EXPECT_NEAR(second.Intensity, 1.0f, 1e-4f);
    Fx.Update(0.3f);
    Fx.MuzzleFlash(Eye, Vector3::Forward, 0.2f, false, 0.0f, MuzzleClass::Bow);
    EXPECT_TRUE(Light::Running().empty());
}

TEST_F(Effects, PrewarmsForThreeFramesInTheWorld) {
    Play(1.0f);
    Game.State = ClientState::InWorld;
    // The second played before entering the world does not count towards the wait. Frame 45 in the
    // world, at 0.75 seconds, starts the prewarming, and three frames later nothing of it is left.
    Play(44 * FrameTime);
    EXPECT_EQ(Fx.LiveCount(), 0);
    Play(FrameTime);
    EXPECT_EQ(Fx.LiveCount(), 14);
    EXPECT_EQ(Light::Running().size(), 6u);
    Play(3 * FrameTime);
    EXPECT_EQ(Fx.LiveCount(), 0);
    EXPECT_TRUE(Light::Running().empty());
}

TEST_F(Effects, TheOwnShotSmokesOnlyFromTheHipAndThickerWhenHot) {
    const auto fire = [&](float aim) { Fx.MuzzleFlash(Eye, Vector3::Forward, 0.2f, true, aim, MuzzleClass::Rifle); };
    fire(0.3f);
    // Aimed shots give no smoke but still heat the gun, and no time passes in which it could cool.
    // The two puffs are thus from the first shot and the last, the latter thicker.
    for (int shot = 0; shot < 30; ++shot) fire(1.0f);
    fire(0.0f);
    ASSERT_EQ(Emitter.Smoke.Live().size(), 2u);
    EXPECT_FLOAT_EQ(Emitter.Smoke.Live()[0].Col.A, 0.035f);
    EXPECT_FLOAT_EQ(Emitter.Smoke.Live()[1].Col.A, 0.095f);
}

TEST_F(Effects, ATracerIsSlowedToBeSeen) {
    Fx.Tracer(Eye, Eye + Vector3::Right * 0.4f, 900.0f, 1.0f);
    Fx.Tracer(Eye, Eye + Vector3::Right * 100.0f, 900.0f, 1.0f);
    ASSERT_EQ(Fx.LiveCount(), 2);
    // The 0.4 m tracer leaves no particle, so index 0 belongs to the long one: 100 m in 0.3125
    // seconds is 320 m/s instead of the 900 asked for.
    EXPECT_FLOAT_EQ(Emitter.Glow.Live()[0].Life, 0.3125f);
    EXPECT_FLOAT_EQ(Emitter.Glow.Live()[0].Length, 8.0f);
}

TEST_F(Effects, CasingsLandAndAreReused) {
    Fx.EjectRemote(MuzzleClass::Homemade, Eye, Vector3::Forward);
    Fx.EjectRemote(MuzzleClass::Rifle, Eye + Vector3::Forward * 41.0f, Vector3::Forward);
    EXPECT_TRUE(Named("Casing").empty());

    for (int shot = 0; shot < 35; ++shot)
        Fx.EjectRemote(MuzzleClass::Rifle, Eye + Vector3::Down * 1.2f, Vector3::Forward);
    ASSERT_EQ(Named("Casing").size(), 30u);
    const Node* casing = Named("Casing")[0];
    Play(1.15f);
    EXPECT_NEAR(casing->Position().Y, GroundLevel + 0.005f, 1e-4f);
    EXPECT_GT(casing->Position().X, 0.5f);
    Play(0.5f);
    EXPECT_FALSE(casing->ActiveSelf());
}

TEST_F(Effects, ARocketJoinsTheServersTrackAndStopsAtAWall) {
    AddBox({Eye + Vector3::Forward * 20.0f, {10, 10, 1}});
    // The wall's near face is 19.5 m ahead, which 35 m/s reaches after about 0.56 seconds. At 0.25
    // seconds the 0.5 m offset has nearly closed; at 0.75 the node is hidden but still exists.
    LaunchRocket(OwnId, Eye, {0, 0, 35}, {0.5f, 0, 0});
    const Handle<Node> rocket = Named("Rocket")[0];
    Play(0.25f);
    EXPECT_LT(rocket->Position().X, 0.07f);
    Play(0.5f);
    EXPECT_FALSE(rocket->ActiveSelf());
    EXPECT_TRUE(Emitter.Smoke.Live().empty()) << "the own trail starts 25 m out";

    // Neither a burst of another source nor one 45 m away may remove the stopped rocket. The frame
    // played after each step lets a destruction take effect, so that the Handle can tell.
    Fx.RocketBurst(OwnId + 1, rocket->Position());
    Fx.RocketBurst(OwnId, rocket->Position() + Vector3::Right * 45.0f);
    Play(FrameTime);
    ASSERT_TRUE(rocket);
    Fx.RocketBurst(OwnId, rocket->Position());
    Play(FrameTime);
    EXPECT_FALSE(rocket);
}

TEST_F(Effects, ARocketOfAnySpeedEndsItsFrameAndAFrozenOneEmitsNothing) {
    // At 3e38 m/s one frame covers about 5e36 m, so emitting one flame per stretch of path without
    // a limit would never finish.
    for (const float speed : {1e12f, 3e38f}) LaunchRocket(OwnId + 1, Eye, {0, speed, 0});
    Play(0.1f);
    const std::size_t flames = Emitter.Flash.Live().size();
    WeaponFx::Freeze = true;
    Play(0.1f);
    EXPECT_EQ(Emitter.Flash.Live().size(), flames);
}

TEST_F(Effects, CrashSparksGrowWithTheBlowAndLightOnlyWhenAllowed) {
    for (const auto& [strength, sparks] : {std::pair{0.0f, 6u}, {5.0f, 17u}, {30.0f, 28u}}) {
        // A second is enough to clear the glow of the blow before, so each count stands for one
        // blow; the 2 added are the glow particles that are not sparks.
        Play(1.0f);
        Fx.CrashSparks(Eye, Vector3::Back, {}, strength);
        EXPECT_EQ(Emitter.Glow.Live().size(), sparks + 2);
    }
    EXPECT_TRUE(Light::Running().empty());
    WeaponFx::CrashLight = true;
    Fx.CrashSparks(Eye, Vector3::Back, {}, 4.0f);
    EXPECT_EQ(Light::Running().size(), 1u);
}

TEST_F(Effects, SignalSmokeKeepsItsRateAtAnyFrameRate) {
    // Fifty seconds in steps that average 0.055 particles each, so rounding per frame would give
    // none or far too many. Fx.Update is not called, so nothing ages meanwhile.
    for (int frame = 0; frame < 10000; ++frame) Fx.SignalSmoke(Eye, 0.005f, 1.0f, {});
    EXPECT_NEAR(static_cast<double>(Emitter.Smoke.Live().size()), 550.0, 150.0);
}

TEST_F(Effects, PuffsSwellFadeAndAreReusedInTurn) {
    Puffs puffs(Root, Material::Create("OstrelTransparent"), 2);
    // With two puffs in the pool the third spawn reuses the first, and the size of 1 shows that it
    // took over fully.
    for (const float size : {9.0f, 9.0f, 1.0f}) puffs.Spawn(Eye, {}, Color::White, size, 2.0f);
    puffs.Update(1.0f);
    const Node* first = Named("Puff")[0];
    EXPECT_FLOAT_EQ(first->LocalScale().X, 2.1f);
    EXPECT_FLOAT_EQ(first->GetComponent<Renderer>()->GetMaterial()->GetColor("_Color").A, 0.5f);
    puffs.Update(1.0f);
    EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(Effects, SkidMarksFaceUpEitherWayAndWrap) {
    SkidMarks marks(Root, Lit);
    const Mesh& mesh = *Named("SkidMarks")[0]->GetComponent<Renderer>()->GetMesh();
    for (int i = 0; i < SkidMarks::MaxQuads; ++i) marks.Add({}, Vector3::Forward, Vector3::Up, 0.1f);
    // One mark beyond the limit wraps round to quad 0. It runs towards -z while quad 1 runs
    // towards +z, so the loop below checks the winding of both directions.
    marks.Add({50, 0, 1}, {50, 0, 0}, Vector3::Up, 0.1f);
    marks.Flush();
    const std::vector<Vector3>& corners = mesh.Data().Positions;
    EXPECT_NEAR(corners[0].X, 50.0f, 0.11f);
    for (const int first : {0, 4})
        EXPECT_GT(Vector3::Cross(corners[first + 1] - corners[first], corners[first + 2] - corners[first]).Y, 0.0f);

    const std::uint32_t version = mesh.Version();
    // Nothing was added since the last Flush, so the mesh must keep its version.
    marks.Flush();
    EXPECT_EQ(mesh.Version(), version);
}

}  // namespace
}  // namespace OstrelKethra::Client
