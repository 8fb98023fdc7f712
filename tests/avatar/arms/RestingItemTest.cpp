// An item that the body clearance holds against a body standing on the spot: the hands that hold it stay still.
#include <optional>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "hands/solver/HandGrip.h"
#include "runner/checks/RigLimits.h"
#include "shared/core/GameConfig.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

class RestingItemTest : public AvatarFixture<RenderTest> {
protected:
    RestingItemTest() {
        InstallHeldModels();
        HandGrip::Lockstep = true;
    }
    ~RestingItemTest() override {
        HandGrip::Lockstep = false;
        AvatarEquipment::HeldFactory = nullptr;
    }

    Platform::Camera* _camera = AddCamera({0.0f, 1.6f, 3.0f}, {0.0f, 1.0f, 0.0f});
};

constexpr float LeastStep = 0.0007f;  // Metres, as the body check counts a snap.

// Counts the frames on which a point turned back on its way, by more than 120 degrees, having moved more than `least`
// metres both that frame and the frame before.
class BackAndForth {
public:
    explicit BackAndForth(float least) : _least(least) {}

    void Add(Vector3 point) {
        if (_last) {
            const Vector3 step = point - *_last;
            if (_lastStep && step.Length() > _least && _lastStep->Length() > _least &&
                Vector3::Dot(step, *_lastStep) < -0.5f * step.Length() * _lastStep->Length())
                ++Count;
            _lastStep = step;
        }
        _last = point;
    }

    int Count = 0;

private:
    float _least;
    std::optional<Vector3> _last, _lastStep;
};

// Crouched on the spot with a spear and turned 135 degrees to the left, the body turns on its feet, and the spear,
// which lies in its thigh where the hold puts it, is pushed out of the body and eases back until it rests against it.
// There the push came out 1.5 mm longer than the ease had taken off, where the thigh slants across the way out, and
// the spear and both hands went in and out by that much on alternate frames while the breath drew the body back from
// it: so at one of these four bodies' phases of the breath, on 60 of the 90 frames watched.
TEST_F(RestingItemTest, ASpearRestingAgainstACrouchedBodyOnTheSpotKeepsTheHandsStill) {
    constexpr int Standing = 90, Turning = 12, Settling = 60, Watched = 90;
    constexpr float Turn = -135.0f;
    for (int id = 1; id <= 4; ++id) {
        PlayerAvatar& avatar = Spawn(id);
        Body.Held = ItemId::Spear;
        Body.Crouched = true;
        Drive(Standing, Frame, true);
        for (int frame = 0; frame < Turning; ++frame) {
            Body.Yaw += Turn / Turning;
            Drive(1, Frame, true);
        }
        Drive(Settling, Frame, true);
        BackAndForth right(LeastStep), left(LeastStep);
        for (int frame = 0; frame < Watched; ++frame) {
            Drive(1, Frame, true);
            const Node& model = *avatar.Model();
            right.Add(model.InverseTransformPoint(avatar.Arms().RightHand->Hand->Position()));
            left.Add(model.InverseTransformPoint(avatar.Arms().LeftHand->Hand->Position()));
        }
        EXPECT_EQ(right.Count, 0) << "body " << id;
        EXPECT_EQ(left.Count, 0) << "body " << id;
        Despawn();
    }
}

// Crouched and carried aside of the aim, walking on, the spear lies low across the thighs, and each stride's thigh
// comes up against it. Eased back towards its hold between the strides, it sank into the way of the next one and was
// pushed out by up to 2 cm in a frame: both hands went out and back with it 8.0-9.0 times a second at these bodies'
// gaits.
TEST_F(RestingItemTest, ASpearCarriedCrouchedAsideRidesTheStridingThighsSteadily) {
    constexpr int Settling = 60, Watched = 120;
    constexpr float Direction = 78.75f;  // Degrees right of the aim.
    const Vector3 step = Vector3::FromYaw(Direction) * (Shared::GameConfig::CrouchSpeed * Frame);
    for (const int id : {1, 2, 4, 177}) {
        PlayerAvatar& avatar = Spawn(id);
        Body.Held = ItemId::Spear;
        Body.Crouched = true;
        BackAndForth right(LeastStep), left(LeastStep);
        for (int frame = 0; frame < Settling + Watched; ++frame) {
            Body.X += step.X;
            Body.Z += step.Z;
            Drive(1, Frame, true);
            if (frame < Settling) continue;
            const Node& model = *avatar.Model();
            right.Add(model.InverseTransformPoint(avatar.Arms().RightHand->Hand->Position()));
            left.Add(model.InverseTransformPoint(avatar.Arms().LeftHand->Hand->Position()));
        }
        const float seconds = Watched * Frame;
        EXPECT_LE(right.Count / seconds, RigLimits::JitterLimit) << "body " << id;
        EXPECT_LE(left.Count / seconds, RigLimits::JitterLimit) << "body " << id;
        Despawn();
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
