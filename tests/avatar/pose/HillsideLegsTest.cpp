// A walker on the steepest hillside that the motor walks: the front foot stands half a metre over the root and the back
// foot half a metre under it, so the hips drop and the front leg folds far more than any clip folds it.
#include "avatar/AvatarFixture.h"
#include "avatar/driver/AvatarStates.h"
#include "avatar/pose/FeetOnGround.h"
#include "avatar/pose/FlatFootAside.h"
#include "shared/core/GameConfig.h"
#include "shared/world/collision/CollisionWorld.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using HillsideLegsTest = AvatarTest;

constexpr float SteepestRise = Shared::CollisionWorld::SteepSlope;  // Metres a metre.

// Degrees between a bent knee and the lower body's forward, both seen along the leg's hip-to-ankle line, as the leg
// check reads them; negative for a leg too straight, or too much along the forward, to say.
float KneeOff(const PlayerAvatar& avatar, Node* hip, Node* knee, Node* foot) {
    const Vector3 fwd = avatar.Model()->Forward().Flat().Normalized();
    const Vector3 thigh = knee->Position() - hip->Position(), shin = foot->Position() - knee->Position();
    const Vector3 axis = (foot->Position() - hip->Position()).Normalized();
    const Vector3 forward = Vector3::ProjectOnPlane(fwd, axis);
    if (Vector3::Angle(thigh, shin) <= 25.0f || forward.Length() <= 0.6f) return -1.0f;
    return Vector3::Angle(forward, Vector3::ProjectOnPlane(thigh, axis));
}

// Before, the planted front foot read as lifted and its toes went up to 110 degrees off the slope, and the folded front
// leg's knee turned out sideways up to 79 degrees for a frame at a time.
TEST_F(HillsideLegsTest, KneesPointAheadAndFeetLieOnTheSlopeWalkingUpTheSteepestHill) {
    const Shared::BareWorld hill([](float, float z) { return z * SteepestRise; });
    AddCamera({0.0f, 120.0f, 0.1f}, {});  // So that the animation writes the bones.
    int id = 1;
    for (const float direction : {0.0f, 22.5f, 45.0f}) {
        PlayerAvatar& avatar = Spawn(id++);
        avatar.SetWorld(&hill.World);
        Body.Held = ItemId::Smg;
        const Vector3 velocity = Vector3::FromYaw(direction) * 4.5f;
        const AvatarRig& rig = avatar.Rig();
        float worstKnee = 0.0f, swing = 0.0f, toesUp = 0.0f;
        int swings = 0;
        float last[2] = {-1.0f, -1.0f};
        for (int frame = 0; frame < 150; ++frame) {
            const Vector3 flat = velocity * (static_cast<float>(frame) * Frame);
            Body.X = flat.X;
            Body.Z = flat.Z;
            Body.Y = hill.Field.Sample(flat.X, flat.Z);
            Drive(1, Frame, true);
            if (frame < 60) continue;
            const float knees[2]{KneeOff(avatar, rig.ThighL, rig.ShinL, rig.FootL),
                                 KneeOff(avatar, rig.ThighR, rig.ShinR, rig.FootR)};
            for (int side = 0; side < 2; ++side) {
                worstKnee = Max(worstKnee, knees[side]);
                if (knees[side] >= 0.0f && last[side] >= 0.0f) {
                    swing += std::abs(knees[side] - last[side]);
                    ++swings;
                }
                last[side] = knees[side];
                float height = 0.0f;
                const float pitch = avatar.Feet().FootPitch(side == 0, height);
                if (height >= 0.03f) toesUp = Max(toesUp, pitch);
            }
        }
        EXPECT_LT(worstKnee, 10.0f) << direction;
        EXPECT_LT(swing / static_cast<float>(Max(swings, 1)), 0.6f) << direction;
        EXPECT_LT(toesUp, 18.0f) << direction;
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing

namespace OstrelKethra::Testing {
namespace {

// The stride keeps pace with the ground passing under the body: up the steepest hillside the body climbs as fast as it
// goes, and a stride timed by both together played half again as fast as the feet went over the ground.
TEST_F(HillsideLegsTest, TheStridePlaysAtTheSamePaceUpTheSteepestHillAsOnTheFlat) {
    float rates[2] = {};
    int id = 1;
    for (const float rise : {0.0f, SteepestRise}) {
        const Shared::BareWorld ground([rise](float, float z) { return z * rise; });
        PlayerAvatar& avatar = Spawn(id);
        avatar.SetWorld(&ground.World);
        for (int frame = 0; frame < 30; ++frame) {
            Body.Z = 7.0f * static_cast<float>(frame) * Frame;
            Body.Y = Body.Z * rise;
            Drive();
        }
        rates[id++ - 1] = avatar.Animator()->GetFloat(AvatarStates::LocoSpeed);
    }
    EXPECT_GT(rates[0], 1.0f);
    EXPECT_NEAR(rates[1], rates[0], 0.01f);
}

}  // namespace
}  // namespace OstrelKethra::Testing

namespace OstrelKethra::Testing {
namespace {

// Facing across the steepest hillside, crouched with the long gun, and stepping aside straight up or down it: a
// crouched sidestep sets its feet wider apart than its travel aside, which there stood the uphill foot up at the hips'
// height, its leg folded flat, its toes 31 degrees up and both feet turned 49-59 degrees off the body's forward. The
// leg check allows a sidestep's feet 20 degrees and toes in the air 18.
TEST_F(HillsideLegsTest, ACrouchedSidestepUpOrDownTheSteepestHillKeepsItsFeetAlongTheBody) {
    constexpr float Facing = 90.0f;  // Right of uphill.
    const Shared::BareWorld hill([](float, float z) { return z * SteepestRise; });
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    int id = 1;
    for (const float direction : {90.0f, -90.0f}) {  // Right of the aim: downhill, then up.
        PlayerAvatar& avatar = Spawn(id++);
        avatar.SetWorld(&hill.World);
        Body.Held = ItemId::Smg;
        Body.Crouched = true;
        Body.Yaw = Facing;
        float feetAside = 0.0f, toesUp = 0.0f;
        for (int frame = 0; frame < 150; ++frame) {
            const Vector3 flat = Vector3::FromYaw(Facing + direction) *
                                 (Shared::GameConfig::CrouchSpeed * Frame * static_cast<float>(frame));
            Body.X = flat.X;
            Body.Z = flat.Z;
            Body.Y = hill.Field.Sample(flat.X, flat.Z);
            Drive(1, Frame, true);
            if (frame < 60) continue;
            feetAside = Max(feetAside, FlatFootAside(avatar));
            for (const bool left : {true, false}) {
                float height = 0.0f;
                const float pitch = avatar.Feet().FootPitch(left, height);
                if (height >= 0.03f) toesUp = Max(toesUp, pitch);
            }
        }
        EXPECT_LT(feetAside, 20.0f) << direction;
        EXPECT_LT(toesUp, 18.0f) << direction;
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
