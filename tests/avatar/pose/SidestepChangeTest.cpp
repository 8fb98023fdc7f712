// A body walking aside whose keys change the way it goes: its sidestep's feet stand crossed and its clips' blend still
// walks aside for a few frames, while the body already goes the new way.
#include <algorithm>
#include <cmath>
#include <span>

#include "avatar/AvatarFixture.h"
#include "avatar/PlantedSlide.h"
#include "net/client/remote/Samples.h"
#include "net/protocol/NetQuant.h"
#include "platform/scene/Time.h"
#include "shared/core/GameConfig.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr int SettleFrames = 59;  // Before the change: the feet's yaw and the clips' blend have found their way.
constexpr int WatchFrames = 120;

// Degrees right of the aim, before and after the change, the frame past the settling that it comes on, and the id,
// which picks the body's gait and where its cycle starts.
struct Change {
    float From, To;
    int After;
    int Id;
    bool Crouched = false;
    ItemId Held = ItemId::None;
};

// Where the body stands at `time`, as the keys walk it.
Vector3 WalkedTo(const Change& walk, double time) {
    const double turned = (SettleFrames + walk.After) * static_cast<double>(AvatarTest::Frame);
    const float speed = walk.Crouched ? Shared::GameConfig::CrouchSpeed : Shared::GameConfig::WalkSpeed;
    const float before = static_cast<float>(std::min(time, turned));
    const float after = static_cast<float>(std::max(time - turned, 0.0));
    return Vector3::FromYaw(walk.From) * speed * before + Vector3::FromYaw(walk.To) * speed * after;
}

class SidestepChangeTest : public AvatarTest {
protected:
    // Each walk's own body, from its change on: no planted foot slides.
    void ExpectEveryPlantedFootKeepsItsSpot(std::span<const Change> changes);
};

// Metres that a foot stands over the body's line toward the other foot's side, at the most of either foot.
float Across(const PlayerAvatar& avatar) {
    const AvatarRig& rig = avatar.Rig();
    const Vector3 right = Vector3::Cross(Vector3::Up, avatar.Model()->Forward().Flat().Normalized());
    const Vector3 hips = rig.Hips->Position();
    return Max(Vector3::Dot(right, rig.FootL->Position() - hips), -Vector3::Dot(right, rig.FootR->Position() - hips));
}

// The own body. A planted foot that the sidestep's clip lifted off just as the keys turned the body diagonally back
// followed that clip's toe, which swung on only 2-3 cm over the ground, and slid 46.3 cm there; one that the body
// passed over as it turned there was let go rather than turned about its toe, and stepped from its clip's toe at the
// ground's height, sliding 8.1 cm; one let go as the body went on straight ahead stepped from where its clip's toe had
// sunk 2.5 cm into the ground, and slid 2.1 cm on its first frame away. Each steps clear of the ground.
TEST_F(SidestepChangeTest, AFootLeavingItsSpotAsTheKeysTurnAWalkOutOfASidestepStepsClearOfTheGround) {
    constexpr Change Changes[]{{-90.0f, -135.0f, 30, 44817}, {-90.0f, -135.0f, 0, 17}, {-90.0f, 0.0f, 0, 17}};
    ExpectEveryPlantedFootKeepsItsSpot(Changes);
}

// Crouched, aside one way and then the other: the eased velocity runs down through a stop while the keys already take
// the body back the other way. Taken there for a body come to a stand, the keys no longer counted as turning it, and a
// foot that its clip lifted off just then followed the clip's toe 1-2 cm over the ground and slid 62.2 cm. It steps
// clear of the ground.
TEST_F(SidestepChangeTest, AFootLeavingItsSpotAsTheKeysTurnACrouchedSidestepRightRoundStepsClearOfTheGround) {
    constexpr Change Changes[]{{-90.0f, 90.0f, 10, 145, true}};
    ExpectEveryPlantedFootKeepsItsSpot(Changes);
}

// Crouched aside and then diagonally back to the same side: a foot that steps off its spot through the air comes
// down onto its clip's toe while that toe still slides over the ground at 1.4 m/s, too fast to be set down, though
// the foot itself comes down at 1.1 m/s. Following the clip's toe until it slowed, the foot slid 1.9 cm. It is set
// down where it comes down.
TEST_F(SidestepChangeTest, AFootSteppingOutOfACrouchedSidestepIsSetDownWhereItComesDown) {
    constexpr Change Changes[]{{-90.0f, -135.0f, 10, 145, true}};
    ExpectEveryPlantedFootKeepsItsSpot(Changes);
}

// Crouched with the long gun, diagonally back and then diagonally ahead on the same side: the clips' blend walks a toe
// that its clip lifts on along the ground as the foot leaves its spot, and the foot left it 2.1 cm with its toe still
// within 2 cm of the ground. It rises clear as it goes.
TEST_F(SidestepChangeTest, AFootLeavingItsSpotAsACrouchedBodyTurnsRoundRisesClearOfTheGround) {
    constexpr Change Changes[]{{135.0f, -45.0f, 20, 185, true, ItemId::Smg}};
    ExpectEveryPlantedFootKeepsItsSpot(Changes);
}

void SidestepChangeTest::ExpectEveryPlantedFootKeepsItsSpot(std::span<const Change> changes) {
    const Shared::BareWorld flat;
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    for (const Change& walk : changes) {
        Platform::Time::Restart();
        PlayerAvatar& avatar = Spawn(walk.Id);
        Body.Crouched = walk.Crouched;
        Body.Held = walk.Held;
        avatar.SetWorld(&flat.World);
        PlantedSlide slide(flat.World, Frame);
        const int changed = SettleFrames + walk.After;
        for (int frame = 0; frame <= changed + WatchFrames; ++frame) {
            const Vector3 at = WalkedTo(walk, frame * static_cast<double>(Frame));
            Body.X = at.X;
            Body.Z = at.Z;
            Drive(1, Frame, true);
            if (frame > changed) slide.Sample(avatar);
        }
        EXPECT_LT(slide.Worst(), PlantedSlide::Limit)
            << walk.From << "° to " << walk.To << "°: " << slide.Worst() * 100.0f << " cm";
        Despawn();
    }
}

// Another player's body, drawn a little in the past along straight lines between the server's samples, which hold its
// place to 1/64 m: where the keys change its way halfway between two samples, the line to the next one turns only half
// of the way, and the one after it the rest. Its eased velocity then lagged the way it was drawn by 20-26° at most, not
// enough to be taken for keys that had turned, and the walk was read as the sidestep it had been until the velocity
// came round: from the first frame drawn wholly the new way, a foot stood 10.1 cm over the body's line.
TEST_F(SidestepChangeTest, AnothersWalkOutOfASidestepDrawnOverTwoOfTheServersIntervalsKeepsTheFeetToTheirSides) {
    constexpr double Interval = 0.1;  // Seconds between the server's samples of a body.
    constexpr Change Walk{90.0f, 45.0f, 10, 51};
    const Shared::BareWorld flat;
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    Platform::Time::Restart();
    PlayerAvatar& avatar = Spawn(Walk.Id);
    avatar.SetWorld(&flat.World);
    const auto sent = [&](double sample) {
        const Vector3 at = WalkedTo(Walk, sample * Interval);
        return Vector3{Shared::NetQuant::Round(at.X), 0.0f, Shared::NetQuant::Round(at.Z)};
    };
    const double turned = (SettleFrames + Walk.After) * static_cast<double>(Frame);
    const double whollyNew = std::ceil(turned / Interval) * Interval + Shared::InterpolationDelay;
    float across = -1.0f;
    for (int frame = 0; frame < SettleFrames + Walk.After + WatchFrames; ++frame) {
        const double time = frame * static_cast<double>(Frame);
        const double drawn = Max(time - Shared::InterpolationDelay, 0.0);
        const double sample = std::floor(drawn / Interval);
        const Vector3 at = Vector3::Lerp(sent(sample), sent(sample + 1), static_cast<float>(drawn / Interval - sample));
        Body.X = at.X;
        Body.Z = at.Z;
        Drive(1, Frame, true);
        if (time > whollyNew) across = Max(across, Across(avatar));
    }
    EXPECT_LE(across, 0.0f) << across * 100.0f << " cm over the line";
}

}  // namespace
}  // namespace OstrelKethra::Testing
