// Every hold that takes a second hand, flicked each way by a quarter to a half turn, at once or over a tenth of a
// second: standing and walking in the open, and standing before a wall, flicked into it or away from it. The second
// elbow comes round to where the flick leaves it over frames, not in one leap; printed, the table of how far it moved
// against the chest in a frame, beside its wrist, and how far its forearm was wrung and its arm lay in the trunk.
#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/arms/AvatarGrip.h"
#include "hands/solver/HandGrip.h"
#include "platform/scene/Time.h"
#include "shared/core/GameConfig.h"
#include "support/Picture.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float SettleSeconds = 1.0f;
constexpr float WatchSeconds = 1.5f;
constexpr int ServerInterval = 6;  // Frames that another player's flick is drawn over.

enum class Wall { None, Into, Off };

const char* Where(Wall wall) {
    return wall == Wall::None ? "open" : wall == Wall::Into ? "into a wall" : "off a wall";
}

struct Flicked {
    ItemId Item;
    float Speed = 0.0f;  // m/s, straight ahead.
    float Flick = 0.0f;  // Degrees to the right.
    int Frames = 1;      // That the flick is drawn over.
    Wall Facing = Wall::None;
};

// The worst of each over the watch.
struct SecondArm {
    float Elbow = 0.0f;   // Metres it moved in a frame against the chest...
    float Wrist = 0.0f;   // ...the wrist's...
    float Leap = 0.0f;    // ...and the elbow's beyond the wrist's in the same frame.
    float Swivel = 0.0f;  // Degrees the elbow swung about the arm in a frame.
    float Roll = 0.0f;    // Degrees a forearm joint.
    float Trunk = 0.0f;   // Metres of arm in the trunk.

    void Take(const SecondArm& other) {
        Elbow = Max(Elbow, other.Elbow);
        Wrist = Max(Wrist, other.Wrist);
        Leap = Max(Leap, other.Leap);
        Swivel = Max(Swivel, other.Swivel);
        Roll = Max(Roll, other.Roll);
        Trunk = Max(Trunk, other.Trunk);
    }
};

// Where the second arm is against the chest in one frame.
struct ArmAt {
    Vector3 Elbow, Wrist;
    float Swivel;
};

template <typename Scene>
class FlickStage : public AvatarFixture<Scene> {
protected:
    static constexpr float Frame = AvatarFixture<Scene>::Frame;

    FlickStage() {
        HandGrip::Lockstep = true;
        AvatarGrip::WrapFingers = false;
        InstallHeldModels();
        AddCamera({0.0f, 120.0f, 0.1f}, {});  // Sees every body, so that its animation is not culled.
    }
    ~FlickStage() override {
        HandGrip::Lockstep = false;
        AvatarGrip::WrapFingers = true;
    }

    // Called each frame of the watch with the frames since the flick began.
    using Shown = std::function<void(int frame, PlayerAvatar&)>;

    SecondArm Flick(const Flicked& spec, const Shown& shown = {}) {
        Platform::Time::Restart();
        BareWorld ground;
        if (spec.Facing != Wall::None) ground.AddBox({-2.0f, 2.0f, 0.0f, 3.0f, 0.6f, 0.9f});  // 0.6 m ahead.
        PlayerAvatar& avatar = this->Spawn();
        avatar.SetWorld(&ground.World);
        this->Body.Held = spec.Item;
        const float from = spec.Facing == Wall::Into ? -spec.Flick : 0.0f;
        const int settle = static_cast<int>(SettleSeconds / Frame), watch = static_cast<int>(WatchSeconds / Frame);
        SecondArm worst;
        std::optional<ArmAt> last;
        for (int frame = 0; frame < settle + watch; ++frame) {
            const int sinceFlick = frame - settle;
            this->Body.Yaw = from + spec.Flick * Clamp01(static_cast<float>(sinceFlick + 1) / spec.Frames);
            this->Body.Z = spec.Speed * Frame * static_cast<float>(frame);
            this->Drive(1, Frame, true);
            const HandFrame* support = avatar.Arms().Support();
            if (sinceFlick < 0 || !support) continue;
            if (shown) shown(sinceFlick, avatar);
            const ArmAt now = Measure(avatar, *support);
            if (last) worst.Take(Between(*last, now));
            worst.Roll = Max(worst.Roll, std::abs(support->JointRoll()));
            worst.Trunk = Max(worst.Trunk, support->InTrunk);
            last = now;
        }
        avatar.SetWorld(nullptr);
        this->Despawn();
        return worst;
    }

private:
    static ArmAt Measure(PlayerAvatar& avatar, const HandFrame& arm) {
        const Node& chest = *avatar.Animator()->Bone(Platform::HumanBone::UpperChest);
        return {chest.InverseTransformPoint(arm.Lower->Position()), chest.InverseTransformPoint(arm.Hand->Position()),
                arm.Swivel};
    }

    static SecondArm Between(const ArmAt& last, const ArmAt& now) {
        SecondArm step;
        step.Elbow = Vector3::Distance(now.Elbow, last.Elbow);
        step.Wrist = Vector3::Distance(now.Wrist, last.Wrist);
        step.Leap = step.Elbow - step.Wrist;
        step.Swivel = std::abs(DeltaAngle(last.Swivel, now.Swivel));
        return step;
    }
};

using ForearmFlickSweepTest = FlickStage<SceneTest>;

// Swung straight across its arm, as a wall turned the item away and the best swivel moved from one end of its range to
// the other, the second elbow leapt up to 0.39 m in a frame beyond its wrist's move, in 97 of these 320 cases.
TEST_F(ForearmFlickSweepTest, TheSecondElbowComesRoundOverFramesThroughEveryFlick) {
    constexpr float MostLeap = 0.12f;  // Metres.
    std::string table;
    SecondArm all;
    for (const ItemId item : {ItemId::Smg, ItemId::AssaultRifle, ItemId::Pistol, ItemId::Spear, ItemId::Pickaxe}) {
        for (const float speed : {0.0f, Shared::GameConfig::WalkSpeed}) {
            for (const float flick : {45.0f, 90.0f, 135.0f, 180.0f, -45.0f, -90.0f, -135.0f, -180.0f}) {
                for (const int frames : {1, ServerInterval}) {
                    for (const Wall wall : {Wall::None, Wall::Into, Wall::Off}) {
                        if (wall != Wall::None && speed > 0.0f) continue;
                        const SecondArm arm = Flick({item, speed, flick, frames, wall});
                        const std::string line = fmt::format(
                            "{:12} {:3.1f} m/s {:11} flicked {:+4.0f}° over {} frames: elbow {:5.1f} mm in a frame "
                            "(wrist {:5.1f}, beyond it {:5.1f}), swung {:4.1f}°; forearm {:4.1f}° a joint, arm "
                            "{:5.1f} mm in the trunk\n",
                            NameOf(item), speed, Where(wall), flick, frames, arm.Elbow * 1000.0f, arm.Wrist * 1000.0f,
                            arm.Leap * 1000.0f, arm.Swivel, arm.Roll, arm.Trunk * 1000.0f);
                        EXPECT_LE(arm.Leap, MostLeap) << line;
                        table += line;
                        all.Take(arm);
                    }
                }
            }
        }
    }
    std::printf(
        "%sthe worst: elbow %.1f mm in a frame, %.1f beyond the wrist, swung %.1f°; forearm %.1f° a joint, "
        "arm %.1f mm in the trunk\n",
        table.c_str(), all.Elbow * 1000.0f, all.Leap * 1000.0f, all.Swivel, all.Roll, all.Trunk * 1000.0f);
}

using ForearmFlickPictures = FlickStage<RenderTest>;

// The submachine gun flicked a quarter turn into a wall, from the front: every other frame of the elbow coming round.
TEST_F(ForearmFlickPictures, TheSecondElbowComingRoundIntoAWall) {
    if (!PicturesWanted()) GTEST_SKIP();
    ContactSheet sheet(6);
    Flick({ItemId::Smg, 0.0f, 90.0f, 1, Wall::Into}, [&](int frame, PlayerAvatar& avatar) {
        if (frame > 35 || frame % 2 == 1) return;
        const HandFrame& support = *avatar.Arms().Support();
        const Bounds around(avatar.Animator()->Bone(Platform::HumanBone::Chest)->Position(), Vector3::Uniform(1.1f));
        sheet.Add(
            fmt::format("{}: swivel {:.0f}, {:.0f}° a joint, {:.0f} mm in the trunk", frame, support.Swivel,
                        support.JointRoll(), support.InTrunk * 1000.0f),
            Photograph(*avatar.Model(), {.Width = 260, .Height = 260, .Yaw = 150.0f, .Pitch = 10.0f, .Frame = around}));
    });
    sheet.Save("avatar_forearm_into_wall");
}

}  // namespace
}  // namespace OstrelKethra::Testing
