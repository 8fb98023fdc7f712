/*
 * Drives avatars swimming and seated in a buggy, then compares the finger curls and weight of both
 * hands with the pose that the situation calls for. The seated test reads from the seat's own fit
 * whether a hand has a mark, so the expected pose follows the vehicle's model.
 */
#include "avatar/AvatarFixture.h"
#include "content/world/WorldContent.h"
#include "meshes/art/ArtLibrary.h"
#include "net/client/vehicles/ClientVehicle.h"
#include "shared/vehicles/VehicleDefs.h"
#include "support/TestWorlds.h"
#include "vehicles/VehicleArt.h"
#include "vehicles/VehicleModels.h"
#include "vehicles/rigs/BuggyRig.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

// The weight is passed apart from the pose, so that a swimmer's hands can be held to the curls of
// Open at 0.4, whatever weight Open itself carries.
void ExpectPose(const FingerPose& got, const FingerPose& wanted, float weight) {
    for (int finger = 0; finger < 5; ++finger) EXPECT_FLOAT_EQ(got.Curl(finger), wanted.Curl(finger)) << finger;
    EXPECT_FLOAT_EQ(got.Weight, weight);
}

TEST_F(AvatarTest, ASwimmerOpensBothHandsLightly) {
    const Shared::BareWorld sea(-4.0f);
    PlayerAvatar& swimmer = Spawn();
    swimmer.SetWorld(&sea.World);
    Body.Swimming = true;
    Body.Y = -1.3f;
    Drive(30, Frame, true);
    ExpectPose(swimmer.FingersL, FingerPose::Open, 0.4f);
    ExpectPose(swimmer.FingersR, FingerPose::Open, 0.4f);
}

TEST_F(AvatarTest, ASeatedHandGripsItsMarkOrRestsRelaxedOnTheThigh) {
    RegisterWorldContent();
    // Forgotten after the content is registered and before Instance is called, so that the art is
    // not taken from a library made earlier.
    ArtLibrary::ForgetInstance();
    const VehicleArt art = VehicleArt::Make(ArtLibrary::Instance());
    const Shared::BareWorld ground;
    BuggyRig rig(nullptr, art);
    ClientVehicle vehicle{.Kind = VehicleKind::Buggy,
                          .State = VehicleState::At(0, VehicleDefs::Get(VehicleKind::Buggy).RideHeight, 0, 0)};
    rig.Animate({vehicle, ground.World, Frame});
    // Counts the hands that took either branch: if no seat had a mark, the loop would pass having
    // checked Relaxed alone.
    int marked = 0, free = 0;
    for (std::size_t index = 0; index < rig.Seats.size(); ++index) {
        PlayerAvatar& avatar = Spawn(static_cast<int>(index) + 1, CharacterLibrary::DefaultPlayerLook, rig.Root);
        avatar.SetWorld(&ground.World);
        DriveSeated(*rig.Seats[index], static_cast<int>(index), 10);
        const SeatFit* fit = VehicleModels::FitOf(rig.Seats[index]);
        ASSERT_TRUE(fit);
        for (const bool left : {true, false}) {
            const bool mark = left ? fit->HandL.Get() != nullptr : fit->HandR.Get() != nullptr;
            (mark ? marked : free) += 1;
            const FingerPose& target = left ? avatar.FingersL : avatar.FingersR;
            const FingerPose& wanted = mark ? FingerPose::Power : FingerPose::Relaxed;
            ExpectPose(target, wanted, wanted.Weight);
        }
    }
    EXPECT_GT(marked, 0);  // The driver's hands hold the wheel.
    EXPECT_GT(free, 0);    // A passenger's rest on the thighs.
}

}  // namespace
}  // namespace OstrelKethra::Testing
