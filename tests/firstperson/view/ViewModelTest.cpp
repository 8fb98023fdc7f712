#include "firstperson/ViewModel.h"

#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "content/weapons/WeaponContent.h"
#include "firstperson/arms/InView.h"
#include "firstperson/swim/SwimCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitives.h"
#include "platform/render/PropertyBlock.h"
#include "platform/render/Renderer.h"
#include "shared/combat/Melee.h"
#include "support/MathChecks.h"
#include "support/Rendering.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

class ViewModelScene : public testing::Test {
protected:
    void SetUp() override {
        ResetScene();
        RegisterWeaponContent();
        Cam = AddCamera(Vector3::Zero, Vector3::Forward);
        Cam->FieldOfView = 68.0f;
        Model = ViewModel::Create(Cam);
    }

    float Fov() const { return ShaderGlobals::GetFloat(ViewModel::FovId); }

    Camera* Cam = nullptr;
    ViewModel* Model = nullptr;
};

TEST_F(ViewModelScene, TheGunIsDrawnAtTheCamerasFieldOfViewAndToolsAtTheirOwn) {
    Model->AnimateFrame(0.016f, {});
    EXPECT_NEAR(Fov(), std::tan(34.0f * DegToRad) / std::tan(31.0f * DegToRad), 1e-4f);

    const WeaponRig& rig = WeaponModels::Get(ItemId::AssaultRifle).Rig;
    Node* gun = WeaponModels::Spawn(ItemId::AssaultRifle, Cam->GetNode(), nullptr, false, false, true);
    Model->SetGun(gun, &rig);
    Model->AnimateFrame(0.016f, {});
    EXPECT_NEAR(Fov(), 1.0f, 1e-5f);
    // The gun path never moves the root: the gun view moves the gun.
    EXPECT_EQ(Model->Root()->LocalPosition(), Vector3::Zero);
}

TEST_F(ViewModelScene, AnimatingTwiceInOneFrameIsCounted) {
    Model->AnimateFrame(0.016f, {});
    Model->AnimateFrame(0.016f, {});
    EXPECT_EQ(Model->AnimatedCount, 2);
}

TEST_F(ViewModelScene, TheHoldChangesOnlyWithTheItemsPose) {
    Model->SetItem(ItemId::Rock);
    const ViewPoses::HoldPose* rock = &Model->CurrentPose();
    EXPECT_EQ(rock, &ViewPoses::For(ItemId::Rock));
    Model->SetItem(ItemId::None);
    EXPECT_EQ(&Model->CurrentPose(), &ViewPoses::For(ItemId::None));
}

TEST_F(ViewModelScene, TheLatestMadeIsMainUntilItGoes) {
    EXPECT_EQ(ViewModel::Main(), Model);
    Model->GetNode()->DestroyNow();
    EXPECT_EQ(ViewModel::Main(), nullptr);
}

// A stone-sized box in the hand, and how far it would have to move to show on the screen after the frame's pose.
class HeldRock : public ViewModelScene {
protected:
    void SetUp() override {
        ViewModelScene::SetUp();
        Model->SetItem(ItemId::Rock);
        Rock = Node::Create("Rock", Model->Holder(), {}, {}, Vector3::Uniform(0.2f));
        Rock->AddComponent<MeshRenderer>(Primitives::Cube(), std::vector<MaterialPtr>{});
    }

    Vector3 StillToShift() const {
        std::array<Vector3, 8> corners;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
            corners[corner] = Cam->GetNode()->InverseTransformPoint(Rock->TransformPoint(sign));
        }
        const InView::Screen screen{.TanHalfHeight = std::tan(31.0f * DegToRad), .Aspect = Cam->Aspect(), .Keep = 0.3f};
        return InView::Shift(corners, screen);
    }

    Node* Rock = nullptr;
};

TEST_F(HeldRock, TheRockStaysOnTheScreenThroughAFreeBlowForehandAndBackhandAndAtASprint) {
    const float windup = Melee::Windup(ItemId::Rock);
    const float length = windup + 0.5f;
    for (const bool backhand : {false, true}) {
        for (float t = 0.0f; t < length; t += 1.0f / 60.0f) {
            ViewModelMotion motion{
                .SwingT = t, .Windup = windup, .SwingLength = length, .Style = SwingStyle::Bash, .Backhand = backhand};
            Model->AnimateFrame(1.0f / 60.0f, motion);
            EXPECT_LT(StillToShift().Length(), 1e-3f) << (backhand ? "backhand" : "forehand") << " at " << t << " s";
        }
    }
    Model->AnimateFrame(1.0f / 60.0f, {.Sprint = 1.0f});
    EXPECT_LT(StillToShift().Length(), 1e-3f) << "at a sprint";
}

TEST_F(HeldRock, ASwitchStillPutsTheRockAwayBelowTheScreen) {
    Model->AnimateFrame(1.0f / 60.0f, {.Lower = 1.0f});
    EXPECT_GT(StillToShift().Y, 0.05f);
}

// A hatchet-sized box on the handle, held by the procedural right hand.
class HeldHatchet : public ViewModelScene {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    void SetUp() override {
        ViewModelScene::SetUp();
        Model->SetItem(ItemId::StoneHatchet);
        Node* head = Node::Create("Head", Model->Holder(), {0.0f, 0.0f, 0.2f}, {}, Vector3{0.04f, 0.12f, 0.4f});
        head->AddComponent<MeshRenderer>(Primitives::Cube(), std::vector<MaterialPtr>{});
    }

    // Where the item stands in the camera's space after `seconds` of a blow, at a run or standing.
    Vector3 ItemAfterBlow(float seconds, float sprint) {
        const float windup = Melee::Windup(ItemId::StoneHatchet);
        for (float t = 0.0f; t <= seconds; t += Frame) {
            Model->AnimateFrame(Frame, {.SwingT = t,
                                        .Windup = windup,
                                        .SwingLength = windup + 0.5f,
                                        .Style = Melee::StyleOf(ItemId::StoneHatchet),
                                        .Sprint = sprint});
        }
        const Vector3 item = Cam->GetNode()->InverseTransformPoint(Model->Holder()->Position());
        for (int frame = 0; frame < 60; ++frame) Model->AnimateFrame(Frame, {});
        return item;
    }

    // The right hand's grip on the screen: x and y in half-widths and half-heights of the tool's field of view.
    Vector2 HandOnScreen() const {
        const Vector3 hand = Cam->GetNode()->InverseTransformPoint(Model->ArmOf(false).Hand->Position());
        const float half = hand.Z * std::tan(31.0f * DegToRad);
        return {hand.X / (half * Cam->Aspect()), hand.Y / half};
    }
};

TEST_F(HeldHatchet, ABlowAtARunIsTheBlowStanding) {
    for (const float seconds : {0.15f, 0.3f, 0.5f}) {
        const Vector3 standing = ItemAfterBlow(seconds, 0.0f);
        EXPECT_TRUE(Near(ItemAfterBlow(seconds, 1.0f), standing)) << seconds << " s into the blow";
    }
}

TEST_F(HeldHatchet, ASprintKeepsTheHandOnTheItemOnTheScreen) {
    for (int frame = 0; frame < 30; ++frame) Model->AnimateFrame(Frame, {});
    const Vector2 rest = HandOnScreen();
    for (int frame = 0; frame < 30; ++frame) Model->AnimateFrame(Frame, {.Sprint = 1.0f});
    const Vector2 sprinting = HandOnScreen();
    // The fist's middle at the lower edge at most a tenth below, most of the fist above it; a half-height below
    // without the hand kept.
    EXPECT_GT(sprinting.Y, -1.1f);
    EXPECT_LT(std::abs(sprinting.X), 1.0f);
    // Still carried lower than at rest.
    EXPECT_LT(sprinting.Y, rest.Y);
}

TEST(SwimCurve, TheStrokeStartsAtItsFirstKeyAndClosesBackOnIt) {
    EXPECT_TRUE(Near(SwimCurve::At(0.0f).Position, SwimCurve::Keys[0]));
    EXPECT_TRUE(Near(SwimCurve::At(0.3f).Position, SwimCurve::Keys[1]));
    EXPECT_TRUE(Near(SwimCurve::At(0.9999f).Position, SwimCurve::Keys[0], 2e-3f));
    // Between the last key and the first the curve runs on, not back through the others.
    const Vector3 late = SwimCurve::At(0.9f).Position;
    EXPECT_TRUE(Near(late, (SwimCurve::Keys[4] + SwimCurve::Keys[0]) * 0.5f, 0.03f));
}

}  // namespace
}  // namespace OstrelKethra::Testing
