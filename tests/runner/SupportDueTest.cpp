// Whether the support hand is due on the item, as the hold watch asks it each frame, for a body that stands up out of a
// seat or the water, or gets up off the ground, with each hold: the arms ease back onto the item from where the seat,
// the stroke or the clip left them, and the watch must not read a hand still on its way as one that has let go.
#include <fmt/format.h>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/arms/AvatarHold.h"
#include "content/world/WorldContent.h"
#include "meshes/art/ArtLibrary.h"
#include "net/client/vehicles/ClientVehicle.h"
#include "runner/SweptBodies.h"
#include "runner/checks/HoldWatch.h"
#include "shared/vehicles/VehicleDefs.h"
#include "support/TestWorlds.h"
#include "vehicles/VehicleArt.h"
#include "vehicles/rigs/BuggyRig.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float HeldSeconds = 1.0f;     // With the item in hand before the body sits or swims.
constexpr float AwaySeconds = 1.0f;     // Seated or swimming.
constexpr float WatchedSeconds = 3.0f;  // Standing again, past the get-up and the arms taking the item back.

// Over the frames after the body stands: those in which the watch finds the second hand due, those of them in which
// the hold had let go of it, and how far off its hold it was at worst while due.
struct SecondHand {
    bool Takes = false;  // The item takes a second hand at all.
    int Due = 0;
    int LetGo = 0;
    float WorstOff = 0.0f;

    void Sample(const PlayerAvatar& avatar) {
        const AvatarHold* hold = avatar.HoldPose();
        const HandFrame* second = avatar.Arms().Support();
        if (!avatar.SupportExpected() || !hold || !hold->Results().SupportHolder || !second || !second->Frame) return;
        const HoldResults& results = hold->Results();
        ++Due;
        LetGo += results.SupportUsed ? 0 : 1;
        const Vector3 target = results.SupportHolder->TransformPoint(results.SupportLocal);
        WorstOff = Max(WorstOff, (second->Frame->Position() - target).Length());
    }
};

class SupportDueTest : public AvatarTest {
protected:
    SupportDueTest() {
        InstallHeldModels();
        AddCamera({0.0f, 120.0f, 0.1f}, {});  // Sees every body, so that its animation is not culled.
    }
    ~SupportDueTest() override { AvatarEquipment::HeldFactory = nullptr; }

    PlayerAvatar& Hold(const SweptHold& hold, const SweptBody& whose) {
        PlayerAvatar& avatar = Spawn(1, whose.Look);
        avatar.SetWorld(&_ground.World);
        Body.Held = hold.Item;
        Drive(static_cast<int>(HeldSeconds / Frame), Frame, true);
        return avatar;
    }

    SecondHand Standing(const PlayerAvatar& avatar) {
        SecondHand seen{.Takes = avatar.Arms().HeldSpec.Support};
        for (int frame = 0; frame < static_cast<int>(WatchedSeconds / Frame); ++frame) {
            Drive(1, Frame, true);
            seen.Sample(avatar);
        }
        Despawn();
        return seen;
    }

    static void Expect(const SecondHand& seen, const SweptHold& hold, const SweptBody& whose, const char* way) {
        const std::string name = fmt::format("{} {} {}", hold.Name, whose.Name, way);
        // Once the arms hold the item again, the second hand is due on it.
        EXPECT_TRUE(!seen.Takes || seen.Due > 0) << name << " never takes its second hand";
        EXPECT_EQ(seen.LetGo, 0) << name << ": due in " << seen.Due << " frames";
        EXPECT_LE(seen.WorstOff, HoldWatch::OffLimit) << name;
    }

    const Shared::BareWorld _ground;
};

TEST_F(SupportDueTest, TheSecondHandIsDueOnlyOnceTheArmsHoldTheItemAgainOutOfASeat) {
    RegisterWorldContent();
    ArtLibrary::ForgetInstance();
    const VehicleArt art = VehicleArt::Make(ArtLibrary::Instance());
    BuggyRig rig(nullptr, art);
    const ClientVehicle vehicle{.Kind = VehicleKind::Buggy,
                                .State = VehicleState::At(0, VehicleDefs::Get(VehicleKind::Buggy).RideHeight, 0, 0)};
    rig.Animate({vehicle, _ground.World, Frame});
    for (const SweptHold& hold : SweptHolds) {
        for (const SweptBody& whose : SweptBodiesOf) {
            PlayerAvatar& avatar = Hold(hold, whose);
            DriveSeated(*rig.Seats[0], 0, static_cast<int>(AwaySeconds / Frame));
            Body.X = 3.0f;  // Beside the buggy.
            Expect(Standing(avatar), hold, whose, "out of a seat");
        }
    }
}

TEST_F(SupportDueTest, TheSecondHandIsDueOnlyOnceTheArmsHoldTheItemAgainOutOfTheWater) {
    for (const SweptHold& hold : SweptHolds) {
        for (const SweptBody& whose : SweptBodiesOf) {
            PlayerAvatar& avatar = Hold(hold, whose);
            Body.Swimming = true;
            Drive(static_cast<int>(AwaySeconds / Frame), Frame, true);
            Body.Swimming = false;
            Expect(Standing(avatar), hold, whose, "out of the water");
        }
    }
}

TEST_F(SupportDueTest, TheSecondHandIsDueOnlyOnceTheArmsHoldTheItemAgainAsTheBodyGetsUp) {
    for (const SweptHold& hold : SweptHolds) {
        for (const SweptBody& whose : SweptBodiesOf) {
            PlayerAvatar& avatar = Hold(hold, whose);
            Body.Knocked = true;
            Drive(static_cast<int>(AwaySeconds / Frame), Frame, true);
            Body.Knocked = false;
            Expect(Standing(avatar), hold, whose, "getting up");
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
