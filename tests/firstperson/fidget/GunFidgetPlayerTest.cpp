/*
 * Checks how GunFidgetPlayer plays an idle fidget on a gun: whether it fits, where it puts the
 * gun, and how hands, magazine and slide follow. PoseGun changes a pose, the test places the root
 * from it through Origin, and Apply then moves the parts and returns the hand targets. The nodes
 * are made anew for each test, while IdleFidget is static state that must be reset after each one.
 */
#include <gtest/gtest.h>

#include "firstperson/fidget/GunFidgetPlayer.h"
#include "firstperson/fidget/IdleFidget.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using Kind = IdleFidgets::FidgetKind;

constexpr WeaponRig Pistol{.Grip = {0, -0.07f, -0.045f},
                           .Support = {0, -0.1f, -0.04f},
                           .Muzzle = {0, 0, 0.2f},
                           .MagOut = {0, -1, 0},
                           .SlideTravel = {0, 0, -0.03f}};

// A gun root with a magazine and a slide, without meshes.
class GunFidgetPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        _root = Node::Create("Gun");
        _mag = Node::Create("Mag", _root);
        _mag->SetLocalPosition({0.0f, -0.06f, 0.0f});
        _slide = Node::Create("Slide", _root);
    }
    void TearDown() override {
        _root->Destroy();
        // Force and the running fidget are static, so left set they would reach into the next
        // test.
        IdleFidget::Force.clear();
        IdleFidget::Stop();
    }

    // Each call gives a new player without a cached clip, but all players of a test move the same
    // three nodes.
    GunFidgetPlayer Player(WeaponRig rig = Pistol, bool cylinder = false) {
        return {ItemId::Pistol,
                rig,
                _root,
                {.Mag = _mag, .Slide = _slide, .HasCylinder = cylinder, .MagGrab = {0, -0.06f, 0}, .Handgun = true}};
    }

    Node* _root = nullptr;
    Node* _mag = nullptr;
    Node* _slide = nullptr;
};

TEST_F(GunFidgetPlayerTest, FitsByTheGunsStateAndParts) {
    const IdleFidgets::Fidget chamber{.Kind = Kind::Chamber};
    const IdleFidgets::Fidget magCheck{.Kind = Kind::MagCheck};
    const GunFidgetPlayer pistol = Player();
    EXPECT_TRUE(pistol.Fits(chamber, true, false));
    EXPECT_FALSE(pistol.Fits(chamber, true, true)) << "a slide locked open";
    EXPECT_TRUE(pistol.Fits(magCheck, true, false));
    EXPECT_FALSE(pistol.Fits(magCheck, false, false)) << "an empty magazine";

    const GunFidgetPlayer revolver = Player(Pistol, true);
    EXPECT_FALSE(revolver.Fits(magCheck, true, false));
    EXPECT_FALSE(revolver.Fits(chamber, true, false));
    // A plain turn touches no part, so neither a cylinder, an empty magazine nor an open slide
    // rules it out.
    EXPECT_TRUE(revolver.Fits(IdleFidgets::Fidget{.Kind = Kind::Turn}, false, true));
}

TEST_F(GunFidgetPlayerTest, TurnsAboutTheGripOrTheMiddle) {
    IdleFidgets::Fidget turn{.Kind = Kind::Turn};
    turn.Move.Key(0.0f, {}, {0, 40, 0}).Key(1.0f, {}, {0, 40, 0});
    GunFidgetPlayer player = Player();
    const Pose start{{0.1f, -0.1f, 0.3f}, Quaternion::Identity};
    const Vector3 middle = (Pistol.Grip + Pistol.Muzzle) * 0.5f;
    // Where a point of the gun ends up once the root is placed from the pose; the pivot of a turn
    // is the point that this leaves unmoved.
    const auto placed = [&](const Pose& pose, Vector3 point) {
        return GunFidgetPlayer::Origin(Pistol, pose).TransformPoint(point);
    };

    Pose aboutGrip = start;
    player.PoseGun(turn, 0.5f, 1.0f, aboutGrip);
    EXPECT_LT(Vector3::Distance(placed(aboutGrip, Pistol.Grip), placed(start, Pistol.Grip)), 1e-5f);

    turn.AboutMiddle = true;
    Pose aboutMiddle = start;
    player.PoseGun(turn, 0.5f, 1.0f, aboutMiddle);
    EXPECT_LT(Vector3::Distance(placed(aboutMiddle, middle), placed(start, middle)), 1e-5f);
    // The grip lies 0.1225 m behind the middle, so 40 degrees about the upright axis swings it by
    // about 8 cm, well over the centimetre asked for.
    EXPECT_GT(Vector3::Distance(placed(aboutMiddle, Pistol.Grip), placed(start, Pistol.Grip)), 0.01f);
}

TEST_F(GunFidgetPlayerTest, BuildsTheHandClipOncePerStart) {
    int built = 0;
    IdleFidgets::Fidget check{.Kind = Kind::MagCheck};
    check.Hands = [&built](const WeaponRig&, const IdleFidgets::GunAnchors&) {
        ++built;
        return ReloadClip{};
    };
    GunFidgetPlayer player = Player();
    player.ClipFor(check, std::nullopt, std::nullopt);
    player.ClipFor(check, std::nullopt, std::nullopt);
    EXPECT_EQ(built, 1);

    IdleFidget::Force = "pistol_flip";
    // The clip is kept per start of the idle fidget, not per fidget object: a forced start makes
    // the same check build again.
    IdleFidget::Step(0.016f, ItemId::Pistol, false, true, {});
    ASSERT_TRUE(IdleFidget::Current());
    player.ClipFor(check, std::nullopt, std::nullopt);
    EXPECT_EQ(built, 2);

    check.Hands = [](const WeaponRig&, const IdleFidgets::GunAnchors&) -> ReloadClip {
        throw std::runtime_error("no magazine");
    };
    // Without another start the kept clip would be returned and the throwing builder never run. A
    // builder that throws yields a null clip, and the exception does not leave ClipFor.
    IdleFidget::Stop();
    IdleFidget::Step(0.016f, ItemId::Pistol, false, true, {});
    EXPECT_EQ(player.ClipFor(check, std::nullopt, std::nullopt), nullptr);
}

// The left hand pulls the magazine 5 cm down and out between shares 0.2 and 0.8.
ReloadClip PullOut(const WeaponRig&, const IdleFidgets::GunAnchors&) {
    ReloadClip clip;
    clip.L(0.0f, ReloadClip::At::Mag, {}, ReloadClip::Fwd, ReloadClip::ElbowL, 0.5f);
    clip.L(1.0f, ReloadClip::At::Mag, {0, -0.05f, 0}, ReloadClip::Fwd, ReloadClip::ElbowL, 0.5f);
    clip.GrabT = 0.0f;
    // The magazine follows the hand only within these shares, though the hand itself moves from 0
    // to 1.
    clip.Carry1 = {0.2f, 0.8f};
    clip.Slide = {{0.0f, 1.0f}, {1.0f, 1.0f}};
    return clip;
}

TEST_F(GunFidgetPlayerTest, AFadingFidgetCarriesTheMagazineHalfWay) {
    IdleFidgets::Fidget check{.Kind = Kind::MagCheck, .Hands = PullOut};
    GunFidgetPlayer player = Player();
    Pose pose;
    player.PoseGun(check, 1.0f, 0.5f, pose);
    // Apply is given no pose, so the root has to stand where PoseGun put the gun before it is
    // called.
    _root->SetLocalPose(GunFidgetPlayer::Origin(Pistol, pose));

    const GunFidgetPlayer::Hands hands = player.Apply(check, 0.7f, 0.5f, std::nullopt, std::nullopt);
    // The same clip sampled at full weight is the yardstick. Each key hangs from the magazine, so
    // one fixed point, equal to MagGrab, serves for any anchor.
    const HandTarget full = ReloadClip::Sample(PullOut(Pistol, {}).Left, 0.7f, [](ReloadClip::At) {
        return Vector3{0, -0.06f, 0};
    });
    EXPECT_NEAR(hands.Left.Weight, full.Weight * 0.5f, 1e-5f);
    // The carry is counted from the hand's place at GrabT, which is 0 here, and not from share
    // 0.2. A hand 4 cm down at half fade would thus take the magazine 2 cm down.
    const float carried = full.Pos.Y - (-0.06f);
    EXPECT_NEAR(_mag->LocalPosition().Y, -0.06f + carried * 0.5f, 1e-4f);
    EXPECT_NEAR(_slide->LocalPosition().Z, Pistol.SlideTravel.Z * 0.5f, 1e-5f) << "half the clip's slide travel";

    // Share 0.9 is past the carry's end at 0.8, so even at full weight the magazine must return to
    // its own place rather than stay where the last call left it.
    player.Apply(check, 0.9f, 1.0f, std::nullopt, std::nullopt);
    EXPECT_NEAR(_mag->LocalPosition().Y, -0.06f, 1e-5f) << "put back after its carry";
}

TEST_F(GunFidgetPlayerTest, ALeftHandLeavingCountsFivefoldAtFirst) {
    IdleFidgets::Fidget wave{.Kind = Kind::Turn};
    wave.LeftAway = {{0.0f, 0.1f}, {1.0f, 0.1f}};
    GunFidgetPlayer player = Player();
    Pose pose;
    player.PoseGun(wave, 0.5f, 1.0f, pose);
    _root->SetLocalPose(GunFidgetPlayer::Origin(Pistol, pose));

    const Pose rest{Pistol.Support, Quaternion::Identity};
    const GunFidgetPlayer::Hands hands = player.Apply(wave, 0.5f, 1.0f, rest, std::nullopt);
    // An away share of 0.1 gives a weight of 5 * 0.1 = 0.5, so the hand is released early while
    // its target has hardly moved from the rest pose.
    EXPECT_NEAR(hands.Left.Weight, 0.5f, 1e-5f);
    EXPECT_EQ(hands.Right.Weight, 0.0f);
    EXPECT_LT(Vector3::Distance(hands.Left.Pos, rest.Position), 0.05f) << "barely off the grip";
}

}  // namespace
}  // namespace OstrelKethra::Testing
