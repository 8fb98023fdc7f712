// Every hold before a wall that turns the held item away: a wall down to the ground or a body open below up to a
// given height, as a trailer's is; ahead, to either side or across either front corner; stood at it, walked into it,
// or walked along it pressed against it. The body check watches the body as the scenarios' checks do, and the table
// of each case's worst forearm roll a joint, main hand and second, and the snaps of the bone that snaps most, is
// printed. The same walks with nothing there show what the walk itself brings.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/arms/AvatarGrip.h"
#include "hands/solver/HandGrip.h"
#include "platform/scene/Time.h"
#include "runner/checks/BodyCheck.h"
#include "runner/checks/RigLimits.h"
#include "shared/core/GameConfig.h"
#include "support/Picture.h"
#include "support/Rendering.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float SettleSeconds = 0.5f;
constexpr float WatchSeconds = 2.0f;
constexpr float WallZ = 1.5f;         // The near face, straight ahead of where the body sets off.
constexpr float AlongSeconds = 1.2f;  // A walk along the wall sets off this long before the wall's middle.
constexpr float Walk = Shared::GameConfig::WalkSpeed;

struct Hold {
    const char* Name;
    ItemId Item;
};
constexpr Hold Holds[]{
    {"long gun", ItemId::Smg},       {"rifle", ItemId::AssaultRifle},
    {"handgun", ItemId::Pistol},     {"bow", ItemId::Bow},
    {"spear", ItemId::Spear},        {"one-handed", ItemId::Machete},
    {"two-handed", ItemId::Pickaxe}, {"throwable", ItemId::Satchel},
};

struct Obstacle {
    const char* Name;
    float Underside;  // Metres over the ground; open below.
};
constexpr Obstacle Obstacles[]{{"nothing", 90.0f},  {"wall", 0.0f},    {"bed 0.9", 0.9f}, {"bed 1.2", 1.2f},
                               {"bed 1.35", 1.35f}, {"bed 1.5", 1.5f}, {"bed 1.7", 1.7f}};

struct Side {
    const char* Name;
    float Yaw;  // Degrees the body looks to the right of the way into the wall.
};
constexpr Side Sides[]{
    {"ahead", 0.0f}, {"ahead left", 45.0f}, {"ahead right", -45.0f}, {"on the left", 90.0f}, {"on the right", -90.0f}};

struct Approach {
    const char* Name;
    float Into;   // m/s towards the wall until pressed against it; none stands there from the start.
    float Along;  // m/s along the wall, to the right of the way into it, pressed against it.
};
constexpr Approach Approaches[]{
    {"stood", 0.0f, 0.0f}, {"walked in", Walk, 0.0f}, {"along left", 0.0f, -Walk}, {"along right", 0.0f, Walk}};

// Cases that do not meet a limit yet, and why; a null field matches every case.
struct Unmet {
    const char* Hold;
    const char* Obstacle;
    const char* Side;
    const char* Approach;
};
constexpr std::array<Unmet, 0> Unmets{};

bool Matches(const char* field, const char* name) {
    return !field || std::string_view(field) == name;
}

// The entry that excuses a case, or none.
const Unmet* UnmetFor(const Hold& hold, const Obstacle& obstacle, const Side& side, const Approach& approach) {
    for (const Unmet& unmet : Unmets) {
        if (Matches(unmet.Hold, hold.Name) && Matches(unmet.Obstacle, obstacle.Name) &&
            Matches(unmet.Side, side.Name) && Matches(unmet.Approach, approach.Name))
            return &unmet;
    }
    return nullptr;
}

struct Figures {
    float MainRoll = 0.0f;     // Degrees a forearm joint.
    float SupportRoll = 0.0f;  // The second hand's, while it holds on.
    float Snaps = 0.0f;        // A second, of the bone that snaps most.

    bool Met() const {
        return MainRoll <= RigLimits::WristRollLimit && SupportRoll <= RigLimits::WristRollLimit &&
               Snaps <= RigLimits::JitterLimit;
    }
    void Take(const Figures& other) {
        MainRoll = Max(MainRoll, other.MainRoll);
        SupportRoll = Max(SupportRoll, other.SupportRoll);
        Snaps = Max(Snaps, other.Snaps);
    }
};

template <typename Scene>
class WallStage : public AvatarFixture<Scene> {
protected:
    static constexpr float Frame = AvatarFixture<Scene>::Frame;

    WallStage() {
        HandGrip::Lockstep = true;
        AvatarGrip::WrapFingers = false;
        InstallHeldModels();
        AddCamera({0.0f, 120.0f, 0.1f}, {});  // Sees every body, so that its animation is not culled.
    }
    ~WallStage() override {
        HandGrip::Lockstep = false;
        AvatarGrip::WrapFingers = true;
    }

    // Called each frame of the watch with the frames since it began.
    using Shown = std::function<void(int frame, PlayerAvatar&)>;

    // The body goes no nearer the wall than the motor's circle lets it, and stays there pressed against it.
    Figures Watch(const Hold& hold, const Obstacle& obstacle, const Side& side, const Approach& approach,
                  const Shown& shown = {}) {
        Platform::Time::Restart();
        BareWorld ground;
        ground.AddBox({-6.0f, 6.0f, obstacle.Underside, 3.5f, WallZ, WallZ + 0.3f});
        PlayerAvatar& avatar = this->Spawn();
        avatar.SetWorld(&ground.World);
        RemotePlayer& body = this->Body;
        body.Held = hold.Item;
        body.Yaw = side.Yaw;
        const float pressed = WallZ - Shared::GameConfig::PlayerRadius;
        const int settle = static_cast<int>(SettleSeconds / Frame), watch = static_cast<int>(WatchSeconds / Frame);
        // Walked in, it meets the wall half-way through the watch.
        const float start = pressed - approach.Into * Frame * static_cast<float>(settle + watch / 2);
        Figures worst;
        std::optional<BodyCheck> check;
        for (int frame = 0; frame < settle + watch; ++frame) {
            const float time = Frame * static_cast<float>(frame);
            body.Z = Min(start + approach.Into * time, pressed);
            body.X = approach.Along * (time - AlongSeconds);
            this->Drive(1, Frame, true);
            if (frame < settle) continue;
            if (shown) shown(frame - settle, avatar);
            if (!check) check.emplace(avatar, "wall", "self");
            check->Sample(Frame);
            worst.Take(Rolls(avatar));
        }
        worst.Snaps = check->Jitter();
        avatar.SetWorld(nullptr);
        this->Despawn();
        return worst;
    }

private:
    static Figures Rolls(const PlayerAvatar& avatar) {
        Figures now;
        const HeldArms& arms = avatar.Arms();
        if (const HandFrame* main = arms.Main()) now.MainRoll = std::abs(main->JointRoll());
        const AvatarHold* pose = avatar.HoldPose();
        if (const HandFrame* support = arms.Support(); support && pose && pose->Results().SupportUsed)
            now.SupportRoll = std::abs(support->JointRoll());
        return now;
    }
};

using WallPoseSweepTest = WallStage<SceneTest>;

TEST_F(WallPoseSweepTest, EveryHoldTurnedAwayByAWallKeepsItsForearmsUnwrungAndItsBonesSteady) {
    std::string table;
    Figures all;
    int unmet = 0;
    std::array<int, std::size(Unmets)> failing{};  // Of each entry's cases.
    for (const Hold& hold : Holds) {
        for (const Obstacle& obstacle : Obstacles) {
            for (const Side& side : Sides) {
                for (const Approach& approach : Approaches) {
                    const Figures seen = Watch(hold, obstacle, side, approach);
                    const Unmet* excused = UnmetFor(hold, obstacle, side, approach);
                    const char* verdict = seen.Met() ? "pass" : excused ? "unmet" : "FAIL";
                    const std::string line = fmt::format(
                        "{:5} {:10} {:8} {:12} {:11}: main forearm {:4.1f}° a joint, second {:4.1f}°; "
                        "snaps {:4.1f}/s\n",
                        verdict, hold.Name, obstacle.Name, side.Name, approach.Name, seen.MainRoll, seen.SupportRoll,
                        seen.Snaps);
                    if (excused && !seen.Met()) {
                        ++unmet;
                        ++failing[excused - Unmets.data()];
                    } else if (!excused) {
                        EXPECT_TRUE(seen.Met()) << line;
                    }
                    table += line;
                    all.Take(seen);
                }
            }
        }
    }
    std::printf(
        "%sthe worst: main forearm %.1f° a joint, second %.1f°, snaps %.1f/s (limits %.0f°, %.0f/s); %d unmet\n",
        table.c_str(), all.MainRoll, all.SupportRoll, all.Snaps, RigLimits::WristRollLimit, RigLimits::JitterLimit,
        unmet);
    // An entry whose cases all meet the limits goes, so that they are judged.
    for (std::size_t entry = 0; entry < std::size(Unmets); ++entry) {
        const Unmet& listed = Unmets[entry];
        EXPECT_GT(failing[entry], 0) << "every case listed as unmet meets the limits: "
                                     << (listed.Hold ? listed.Hold : "any") << ", "
                                     << (listed.Obstacle ? listed.Obstacle : "any") << ", "
                                     << (listed.Side ? listed.Side : "any") << ", "
                                     << (listed.Approach ? listed.Approach : "any");
    }
}

// Walked along a body open below at chest height, the stride's bob takes the chest a few centimetres either side of
// the edge: the wall stays as near all the while, and so must the pose it turns the item to.
TEST_F(WallPoseSweepTest, AWallGrazedAtEachStrideKeepsItsPose) {
    for (const Approach& approach : {Approaches[2], Approaches[3]}) {
        float least = 1.0f;
        Watch(Holds[2], Obstacles[4], Sides[0], approach, [&](int, PlayerAvatar& avatar) {
            if (const AvatarHold* pose = avatar.HoldPose()) least = Min(least, pose->Results().WallBlock);
        });
        EXPECT_GT(least, 0.9f) << approach.Name;
    }
}

// How far each hand moves against the chest from one frame to the next, at most.
class HandMoves {
public:
    float Main = 0.0f;  // Metres.
    float Second = 0.0f;

    void Take(const PlayerAvatar& avatar) {
        const Node& chest = *avatar.Animator()->Bone(Platform::HumanBone::Chest);
        const HeldArms& arms = avatar.Arms();
        const Vector3 main = chest.InverseTransformPoint(arms.Main()->Hand->Position());
        const Vector3 second = chest.InverseTransformPoint(arms.Support()->Hand->Position());
        if (_seen) {
            Main = Max(Main, Vector3::Distance(main, _main));
            Second = Max(Second, Vector3::Distance(second, _second));
        }
        _main = main;
        _second = second;
        _seen = true;
    }

private:
    Vector3 _main;
    Vector3 _second;
    bool _seen = false;
};

// Walked along a wall ahead, the leg that strides out to the side comes into the two-handed tool hung there and
// throws it out, beyond the second hand's reach. The tool slides along the leg, and the hands with it, rather than
// going round the leg in front on one frame and behind it on the next: so, walked to the right, both hands leapt
// 15-16 cm in a frame once a stride. Carried along a wall, the tool's hands move no more than 6.5 cm in a frame.
TEST_F(WallPoseSweepTest, AToolHungAtTheSideSlidesAlongTheLegThatStridesIntoIt) {
    constexpr float MostMove = 0.08f;
    for (const Side& side : {Sides[0], Sides[1], Sides[2]}) {
        for (const Approach& approach : {Approaches[2], Approaches[3]}) {
            HandMoves most;
            Watch(Holds[6], Obstacles[1], side, approach, [&](int, PlayerAvatar& avatar) { most.Take(avatar); });
            EXPECT_LT(most.Main, MostMove) << side.Name << ", " << approach.Name;
            EXPECT_LT(most.Second, MostMove) << side.Name << ", " << approach.Name;
        }
    }
}

class WallPosePictures : public WallStage<RenderTest> {
protected:
    // From the front and the main hand's side, every `step` frames of the first `frames` of the watch.
    void SheetOf(const Hold& hold, const Obstacle& obstacle, const Approach& approach, int frames, int step,
                 const std::string& name) {
        ContactSheet sheet(5);
        for (const float yaw : {160.0f, 250.0f}) {
            Watch(hold, obstacle, Sides[0], approach, [&](int frame, PlayerAvatar& avatar) {
                if (frame >= frames || frame % step != 0) return;
                const HandFrame* main = avatar.Arms().Main();
                const Bounds around(avatar.Animator()->Bone(Platform::HumanBone::Chest)->Position(),
                                    Vector3::Uniform(1.3f));
                const float block = avatar.HoldPose() ? avatar.HoldPose()->Results().WallBlock : 0.0f;
                sheet.Add(fmt::format("{}: main {:.0f}° a joint, wall {:.2f}", frame,
                                      main ? std::abs(main->JointRoll()) : 0.0f, block),
                          Photograph(*avatar.Model(),
                                     {.Width = 240, .Height = 240, .Yaw = yaw, .Pitch = 10.0f, .Frame = around}));
            });
        }
        std::string file = name;
        std::replace(file.begin(), file.end(), ' ', '_');
        sheet.Save(file);
    }
};

// Each hold that the wall turns away, pressed against a wall ahead and walked along it to the right: every tenth of a
// second of the first second.
TEST_F(WallPosePictures, EachHoldTurnedAwayByAWall) {
    if (!PicturesWanted()) GTEST_SKIP();
    for (const Hold& hold : Holds)
        SheetOf(hold, Obstacles[1], Approaches[3], 55, 6, fmt::format("avatar_wall_pose_{}", hold.Name));
}

// The handgun walked along a body open below at chest height, whose edge the stride's bob takes the chest above and
// below: every other frame of the first half second, a stride and a half.
TEST_F(WallPosePictures, AHandgunAlongAnEdgeAtChestHeight) {
    if (!PicturesWanted()) GTEST_SKIP();
    SheetOf(Holds[2], Obstacles[4], Approaches[3], 30, 2, "avatar_wall_pose_grazed_edge");
}

}  // namespace
}  // namespace OstrelKethra::Testing
