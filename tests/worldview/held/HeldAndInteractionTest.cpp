/*
 * Drives the first-person view through a scripted server and checks what the hand holds and which
 * interaction plan plays. Frames are stepped by `Hold` for drawing items and by `Run` for
 * everything else. A predicted use starts a plan at once; the server's word then comes in through
 * `Echo`, so the tests hinge on how much time lies between the two.
 */
#include <gtest/gtest.h>

#include "avatar/interact/InteractPlan.h"
#include "firstperson/ViewModel.h"
#include "platform/scene/Time.h"
#include "shared/core/Interaction.h"
#include "worldview/WorldViewFixture.h"

namespace OstrelKethra::Client {
namespace {

class HeldAndInteractionTest : public WorldViewFixture {
protected:
    void Hold(ItemId item, int slot, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Testing::StepFrame(FrameSeconds);
            Server.Client.Update(FrameSeconds);
            View->Render(FrameSeconds, item, slot, false);
        }
    }
    ItemId InHand() const { return View->Viewmodel()->Item(); }

    int DoorAhead() {
        return Add({.Kind = StructureKind::Door, .Pos = Server.Client.RenderPos() + Vec3(0.0f, 0.0f, 1.0f)});
    }
    // The touched point is fixed and not read from the door, so it lies on the door of `DoorAhead`
    // only while the player stands at x = 0, z = 0.
    InteractInfo Push(int door) const {
        return {.Motion = InteractMotion::DoorPush, .Target = door, .X = 0.0f, .Y = DeckY + 1.0f, .Z = 1.0f};
    }
    // The own id as source is what makes this the server's word on the player's own use.
    void Echo(const InteractInfo& info) {
        Server.Say(ToClient::Fx{.Kind = FxKind::Interact,
                                .Pos{info.X, info.Y, info.Z},
                                .Source = ScriptedServer::OwnId,
                                .Motion = info.Motion,
                                .Target = info.Target});
    }
};

TEST_F(HeldAndInteractionTest, TheOldItemStaysInHandUntilTheDrawIsHalfWay) {
    Hold(ItemId::Hatchet, 0, 20);
    EXPECT_EQ(InHand(), ItemId::Hatchet);
    Hold(ItemId::Rock, 1, 8);  // Two frames short of the swap.
    EXPECT_EQ(InHand(), ItemId::Hatchet);
    Hold(ItemId::Rock, 1, 2);
    EXPECT_EQ(InHand(), ItemId::Rock);
    // The same item from another slot is drawn again.
    Hold(ItemId::Rock, 2, 1);
    // Nine frames have passed since slot 2 was chosen, one less than the ten that brought the rock
    // up above.
    Hold(ItemId::Hatchet, 3, 8);
    EXPECT_EQ(InHand(), ItemId::Rock);
}

TEST_F(HeldAndInteractionTest, TheServersEchoOfTheOwnUseStartsNoSecondPlanUntilItIsLate) {
    const int door = DoorAhead();
    View->PredictInteract(Push(door));
    ASSERT_NE(View->FirstPersonPlan(), nullptr);
    Run(0.2f);
    // Kept as a number, since the plan behind the pointer runs on and may be replaced.
    const float before = View->FirstPersonPlan()->T;
    Echo(Push(door));
    EXPECT_GE(View->FirstPersonPlan()->T, before);  // Still the own plan.
    Run(0.7f);
    // This word comes 0.9 s after the prediction, so it counts as a new use.
    Echo(Push(door));
    ASSERT_NE(View->FirstPersonPlan(), nullptr);
    EXPECT_LT(View->FirstPersonPlan()->T, 0.05f);  // Restarted.
}

TEST_F(HeldAndInteractionTest, DyingEndsTheFirstPersonPlan) {
    View->PredictInteract(Push(DoorAhead()));
    Run(FrameSeconds);
    ASSERT_NE(View->FirstPersonPlan(), nullptr);
    Server.Client.Dead = true;
    Run(FrameSeconds);
    EXPECT_EQ(View->FirstPersonPlan(), nullptr);
}

TEST_F(HeldAndInteractionTest, QuickKeypadDigitsShareOnePlan) {
    const int door = DoorAhead();
    for (int digit = 1; digit <= 4; ++digit) {
        View->KeypadPress(door, digit);
        Run(0.1f);
    }
    ASSERT_NE(View->FirstPersonPlan(), nullptr);
    EXPECT_EQ(View->FirstPersonPlan()->Motion(), InteractMotion::Keypad);
    // Four presses 0.1 s apart give 0.4 s on one clock; a plan restarted by each digit would stand
    // near 0.1 s.
    EXPECT_GT(View->FirstPersonPlan()->T, 0.35f);
}

TEST_F(HeldAndInteractionTest, ATakenDownDoorRisesTowardThePlayerAndShrinksAway) {
    const int door = Add({.Kind = StructureKind::Door, .Pos = Server.Client.RenderPos() + Vec3(0.0f, 0.0f, 3.0f)});
    Node* piece = &Object(door);
    const Vector3 start = piece->Position();
    Server.Say(ToClient::Fx{.Kind = FxKind::Interact,
                            .Pos{start.X, start.Y, start.Z},
                            .Source = 9,
                            .Motion = InteractMotion::TakeDown,
                            .Target = door});
    // The effect is sent before the removal, and the door's node has to outlive that removal to
    // play its way out.
    Remove(door);
    // The handle turns false once the node is destroyed, where the bare pointer would dangle.
    const Handle<Node> kept = piece;
    Run(0.98f);
    ASSERT_TRUE(kept);
    EXPECT_NEAR(kept->Position().Y - start.Y, 0.07f, 0.005f);
    EXPECT_LT(kept->Position().Z, start.Z - 0.1f);
    Run(0.4f);
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace OstrelKethra::Client
