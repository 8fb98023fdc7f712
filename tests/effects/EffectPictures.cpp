// Sheets of the effects, to be looked at. They are drawn only when pictures are asked for.
#include <gtest/gtest.h>

#include "effects/FxStage.h"
#include "effects/charges/ChargeArt.h"
#include "effects/projectiles/RangedView.h"
#include "platform/render/Primitives.h"
#include "shared/combat/ProjectileInfo.h"
#include "support/SceneTest.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;

// SetUp skips the test before daylight, ground and wall are made when no pictures are wanted.
// Otherwise a test places the camera with Watch, starts an effect through Fx, and lets Film
// advance time and capture. Sheet.Save comes last, once the captures are in.
struct EffectPictures : RenderTest, FxStage {
    void SetUp() override {
        if (!PicturesWanted()) GTEST_SKIP();
        AddDaylight();
        DrawGround({0.35f, 0.42f, 0.24f});
        // The box that stops things and the cube that is drawn share these bounds, so marks land
        // on the visible face. It lies at z = 4.2 - 0.4 / 2 = 4.0, the z of the wall shots below.
        const Bounds wall{{0, GroundLevel + 1.5f, 4.2f}, {6, 3, 0.4f}};
        AddBox(wall);
        Node::Create("Wall", Root, wall.Center, {}, wall.Size())
            ->AddComponent<MeshRenderer>(Primitives::Cube(), Painted({0.55f, 0.5f, 0.44f}));
        Cam->Background = {0.55f, 0.68f, 0.82f};
    }

    // The offset runs from the target to the camera, so the view direction is its negative; a zero
    // offset would leave no direction to look in.
    void Watch(Vector3 target, Vector3 offset) const {
        Cam->GetNode()->SetPose(target + offset, Quaternion::LookRotation(-offset));
    }

    // One picture after each of these spans.
    void Film(const std::string& label, std::initializer_list<float> spans) {
        // Nothing is reset between captures, so the spans add up: {FrameTime, 0.1, 0.25, 3} shows
        // an effect about 0.02, 0.12, 0.37 and 3.37 seconds after its start. A span of zero plays
        // no frame.
        for (const float seconds : spans) {
            Play(seconds);
            Sheet.Add(label, CaptureScreen(400, 260));
        }
    }

    ContactSheet Sheet{4};
};

TEST_F(EffectPictures, Impacts) {
    Vector3 onWall{-2.0f, GroundLevel + 1.4f, 4.0f};
    const Vector3 shot = Vector3(0.3f, -0.1f, 1.0f).Normalized();
    for (const auto& [label, kind] :
         {std::pair{"metal", FxKind::BulletMetal}, {"wood", FxKind::BulletWood}, {"stone", FxKind::BulletStone}}) {
        Watch(onWall, {0.35f, 0.1f, -0.8f});
        Fx.BulletImpact(kind, onWall, shot);
        Film(label, {FrameTime, 0.1f, 0.25f, 3.0f});
        onWall.X += 2.0f;
    }
    Watch(Ground(0, 0.5f) + Vector3::Up * 0.4f, {1.8f, 1.0f, -1.2f});
    Fx.BulletImpact(FxKind::BulletBody, Ground(0, 0) + Vector3::Up, shot);
    Film("flesh", {0.1f, 3.0f});
    Fx.BulletImpact(FxKind::BulletDirt, Ground(0.2f, 1.2f), {0, -1, 2});
    Film("grass", {0.2f, 3.0f});
    Fx.Hit(SurfaceKind::Water, Ground(0, 0.8f), Vector3::Up, shot, false, true);
    Film("water", {0.1f, 0.2f, 0.3f, 0.4f});
    Sheet.Save("impacts");
}

TEST_F(EffectPictures, GunsAndBlasts) {
    const Vector3 muzzle = Ground(0, 0) + Vector3::Up * 1.4f;
    Watch(muzzle + Vector3::Right * 0.5f, {-0.8f, 0.3f, -2.0f});
    for (const MuzzleClass muzzleClass : {MuzzleClass::Rifle, MuzzleClass::Homemade}) {
        Fx.MuzzleFlash(muzzle, Vector3::Right, 0.16f, false, 0.0f, muzzleClass);
        Fx.EjectRemote(muzzleClass, muzzle, Vector3::Right);
        Fx.Tracer(muzzle, muzzle + Vector3::Right * 60.0f, 700.0f, 1.0f);
        Film("shot", {FrameTime, 0.15f});
        Play(2.0f);
    }

    const SlottedMesh& rocket = WeaponModels::Get(ItemId::RocketLauncher).Mag;
    Watch(muzzle + Vector3::Right * 5.0f, {2, 0.5f, -8});
    // At 35 m/s the captures at 0.05, 0.25 and 0.85 seconds after launch find the rocket some 1.8,
    // 8.8 and 30 m along.
    Fx.SpawnRocket({1, 1, ItemId::RocketLauncher, muzzle.X, muzzle.Y, muzzle.Z, 35, 0, 0}, rocket.Mesh, rocket.Slots,
                   muzzle);
    Fx.BackBlast(muzzle, Vector3::Left, 1.0f, false);
    Film("rocket", {0.05f, 0.2f, 0.6f});
    Play(6.0f);
    Fx.CrateDust(Ground(5, 0), 1.95f);
    Film("crate", {0.4f});
    Play(3.0f);

    const Vector3 onWall{0, GroundLevel + 1.4f, 4.0f};
    Watch(onWall, {7, 2, -12});
    Fx.ChargeBlast(onWall, Vector3::Back, 1.0f);
    Fx.Scorch(onWall, Vector3::Back, 1.1f);
    Film("charge", {0.05f, 0.15f, 0.8f, 6.0f});

    Watch(onWall + Vector3::Up * 6.0f, {7, 0, -25});
    // Smoke and flare are fed frame by frame, so both calls repeat 240 times over the 4 seconds,
    // each with that frame's dt. Film then takes a zero span, since frames played without these
    // calls would show both sources cut off.
    Play(4.0f, [&](float dt) {
        Fx.SignalSmoke(Ground(5, 0), dt, 1.0f, {2, 0, 0});
        Fx.FlareBurn(Ground(-6, 0) + Vector3::Up * 10.0f, Vector3::Down, dt, 0.5f);
    });
    Film("signal", {0.0f});
    for (const ItemId item : {ItemId::Satchel, ItemId::BlastCharge}) {
        const ChargeArt::Spawned charge = ChargeArt::Spawn(item, Root, Lit, true, false);
        charge.Led->SetMaterial(ChargeArt::LedMaterial(true, Lit));
        Play(FrameTime);
        Sheet.Add("model", Photograph(*charge.Root, {.Width = 400, .Height = 260, .Pitch = 35.0f}));
    }
    Sheet.Save("guns-and-blasts");
}

// Arrows and bolts stuck in a trunk, each along the line it flew in on.
TEST_F(EffectPictures, ArrowsInATree) {
    const Vector3 trunk = Ground(-3, 1) + Vector3::Up * 2.0f;
    Node::Create("Trunk", Root, trunk, {}, {0.5f, 4, 0.5f})
        ->AddComponent<MeshRenderer>(Primitives::Cube(), Painted({0.33f, 0.24f, 0.16f}));
    RangedView view(Root, Game, Lit, true, Fx);
    const std::pair<ItemId, Vector3> shots[]{
        {ItemId::Bow, {0.1f, -0.7f, 0}}, {ItemId::Bow, {-0.12f, -0.45f, 0}}, {ItemId::Crossbow, {0.05f, -0.2f, 0}}};
    int id = 1;
    for (const auto& [launcher, onFace] : shots) {
        // An arrow leans sideways by a quarter of its distance from the trunk's middle: 0.1 to the
        // right gives 0.025 against 1 forward, so the shafts are not parallel.
        const Vector3 heading = Vector3(0.25f * onFace.X, -0.05f, 1).Normalized();
        // The trunk's near face is 0.25 m from its centre, so 0.2 m puts the point 5 cm inside the
        // wood.
        const Vector3 at = trunk + onFace + Vector3::Back * 0.2f;
        Game.StuckAdded.Raise({.Id = id++,
                               .Launcher = launcher,
                               .X = at.X,
                               .Y = at.Y,
                               .Z = at.Z,
                               .DX = heading.X,
                               .DY = heading.Y,
                               .DZ = heading.Z});
    }
    for (const Vector3 offset : {Vector3{0.9f, 0.1f, -1.6f}, Vector3{-1.8f, 0.3f, -0.6f}}) {
        Watch(trunk + Vector3::Down * 0.45f, offset);
        // Play updates Fx but not the view, which therefore runs in the callback. By 0.6 seconds a
        // fresh arrow has stopped quivering, so it is pictured at rest.
        Play(0.6f, [&view](float dt) { view.Update(dt); });
        Sheet.Add("stuck", CaptureScreen(400, 260));
    }
    Sheet.Save("arrows");
}

}  // namespace
}  // namespace OstrelKethra::Client
