// Where an aimed long gun points against the look, on another player's body as the world view drives it: every long
// gun, looking up, level and down, standing, walking ahead, aside and diagonally, running and sprinting, so that the
// look lies ahead of the hips and 40 to 45 degrees to either side of them. A player sees the gun of a body aiming at
// them, and of their own in third person, point where the shots go.
//
// Judged: the second hand holds every gun in every frame, every butt but the launcher's, which rests on the shoulder,
// sits in the shoulder's pocket, and every gun keeps within 2 degrees of the look. A stock longer than the arm can
// shoulder leaves the holding arm straight and the fore-end beyond the second hand: the reach round the body then
// turns the gun towards the second shoulder, by up to 30 degrees, or slides it back past the shoulder. The long
// rifle's, machine gun's and assault rifle's stocks did, 0.46-0.53 m from grip to butt, and the submachine guns'
// 0.38 m stocks turned them up to 7 degrees.
#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/arms/AvatarHold.h"
#include "platform/render/Camera.h"
#include "support/Picture.h"
#include "support/Rendering.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr int RaiseFrames = 60;     // Drawn, raised and settled: the springs, the steady carry and the kept reach.
constexpr int JudgedFrames = 24;    // Then judged frame by frame, over half a stride and more.
constexpr float OffTheLook = 2.0f;  // Degrees the gun may point off the look, up or down and aside.
// Metres an aimed butt may lie from the holding shoulder joint: outboard of it, and before it (never behind). How high
// it sits follows the look's pitch, which the trunk takes only part of.
constexpr float FarthestOut = 0.06f;
constexpr float FarthestAhead = 0.2f;

// Every long gun held at the shoulder, the rocket launcher resting on it included.
std::vector<ItemId> LongGuns() {
    std::vector<ItemId> guns;
    for (std::size_t id = 1; id < ItemIdCount; ++id) {
        const auto item = static_cast<ItemId>(id);
        if (WeaponModels::Has(item) && HoldSpec::ForBody(item).Class == HoldClass::LongGun) guns.push_back(item);
    }
    return guns;
}

// Of a direction, degrees above the level.
float Elevation(Vector3 dir) {
    return std::asin(Clamp(dir.Normalized().Y, -1.0f, 1.0f)) * RadToDeg;
}

// How the body moves while it aims, in metres a second along its look and to the right of it.
struct Motion {
    const char* Name;
    float Ahead = 0.0f;
    float Aside = 0.0f;
};

constexpr Motion Motions[]{{"standing"},
                           {"walking", 2.5f, 0.0f},
                           {"walking left", 0.0f, -2.5f},
                           {"walking right", 0.0f, 2.5f},
                           {"walking ahead left", 1.8f, -1.8f},
                           {"walking ahead right", 1.8f, 1.8f},
                           {"running", 4.5f, 0.0f},
                           {"sprinting", 7.0f, 0.0f}};

// The worst of the judged frames.
struct Pointed {
    float Off = 0.0f;      // Degrees the gun points off the look...
    float Up = 0.0f;       // ...with its share above the look...
    float Right = 0.0f;    // ...and to the right of it, in that frame.
    float OffHips = 0.0f;  // Degrees the look lay to the right of the hips.
    int Unsupported = 0;   // Frames the second hand held no fore-end.
    Vector3 Butt;  // The first out of the pocket, else the last: right, up and forward of the holding shoulder joint.
    bool ButtOut = false;
};

bool OutOfThePocket(Vector3 butt) {
    return butt.X > FarthestOut || butt.Z < 0.0f || butt.Z > FarthestAhead;
}

class AimedLongGunTest : public AvatarFixture<RenderTest> {
protected:
    AimedLongGunTest() { InstallHeldModels(); }
    ~AimedLongGunTest() override { AvatarEquipment::HeldFactory = nullptr; }

    // The body is left standing in the scene as the last frame posed it, till the next is spawned or it is despawned.
    Pointed Aim(ItemId gun, float pitch, const Motion& motion) {
        PlayerAvatar& avatar = Spawn();
        _shown = &avatar;
        Body.Held = gun;
        Body.Aiming = true;
        Body.Pitch = pitch;
        Pointed worst;
        for (int frame = 0; frame < RaiseFrames + JudgedFrames; ++frame) {
            Body.X += motion.Aside * Frame;
            Body.Z += motion.Ahead * Frame;
            _camera->GetNode()->SetPosition({Body.X, 1.6f, Body.Z + 3.0f});
            Drive(1, Frame, true);
            if (frame >= RaiseFrames) Judge(avatar, pitch, worst);
        }
        return worst;
    }

    PlayerAvatar* _shown = nullptr;

private:
    Platform::Camera* _camera = AddCamera({0.0f, 1.6f, 3.0f}, {0.0f, 1.0f, 0.0f});

    void Judge(PlayerAvatar& avatar, float pitch, Pointed& worst) const {
        const HeldArms& arms = avatar.Arms();
        const AvatarHold& hold = *avatar.HoldPose();
        const Vector3 look = Quaternion::FromYaw(Body.Yaw) * Quaternion::Euler(pitch, 0.0f, 0.0f) * Vector3::Forward;
        const Vector3 bore = arms.HeldObject->Rotation() * Vector3::Forward;
        const float up = Elevation(bore) - Elevation(look);
        const float right = Vector3::SignedAngle(look.Flat(), bore.Flat(), Vector3::Up);
        if (Max(std::abs(up), std::abs(right)) >= worst.Off) {
            worst.Off = Max(std::abs(up), std::abs(right));
            worst.Up = up;
            worst.Right = right;
        }
        worst.OffHips = -avatar.BodyYaw();
        if (!hold.Results().SupportUsed) ++worst.Unsupported;
        if (arms.HeldItem == ItemId::RocketLauncher) return;  // It rests on the shoulder: it has no butt.
        const Vector3 shoulder = arms.RightHand->Upper->Position();
        const Vector3 chest =
            AvatarHold::ChestForward(shoulder, arms.LeftHand->Upper->Position(), Quaternion::FromYaw(Body.Yaw));
        const Vector3 butt = Quaternion::LookRotation(chest, Vector3::Up).Inverse() *
                             (arms.HeldObject->TransformPoint(arms.HeldSpec.Butt) - shoulder);
        if (!worst.ButtOut) worst.Butt = butt;
        if (OutOfThePocket(butt)) worst.ButtOut = true;
    }
};

// The guns with the longest stocks aimed up, level and down by a body standing still, from the front and its left
// side, the whole upper body in the frame.
TEST_F(AimedLongGunTest, TheLongStockedGunsAimedUpLevelAndDown) {
    if (!PicturesWanted()) GTEST_SKIP();
    for (const ItemId gun : {ItemId::Rifle, ItemId::MachineGun, ItemId::AssaultRifle, ItemId::Smg, ItemId::DrumSmg}) {
        ContactSheet sheet(3);
        for (const auto& [side, yaw] : {std::pair{"front", 180.0f}, std::pair{"left side", 90.0f}}) {
            for (const float pitch : {-40.0f, 0.0f, 40.0f}) {
                const Pointed pointed = Aim(gun, pitch, Motions[0]);
                const Vector3 chest = _shown->Arms().RightHand->Upper->Position();
                const Bounds around(chest + Vector3(-0.15f, -0.1f, 0.35f), Vector3::Uniform(1.1f));
                sheet.Add(fmt::format("{} pitch {:+.0f} {}: {:+.1f} up {:+.1f} right", NameOf(gun), pitch, side,
                                      pointed.Up, pointed.Right),
                          Photograph(*_shown->GetNode(),
                                     {.Width = 320, .Height = 320, .Yaw = yaw, .Pitch = 5.0f, .Frame = around}));
                Despawn();
            }
        }
        sheet.Save(fmt::format("avatar_aimed_{}", NameOf(gun)));
    }
}

std::string Line(ItemId gun, float pitch, const Motion& motion, const Pointed& pointed) {
    return fmt::format(
        "{:14} pitch {:+3.0f}° {:19} (look {:+3.0f}° off the hips): {:+5.1f}° up {:+5.1f}° right of the look, "
        "second hand off {:2} of {} frames, butt {:+.3f} out {:+.3f} up {:+.3f} ahead m{}\n",
        NameOf(gun), pitch, motion.Name, pointed.OffHips, pointed.Up, pointed.Right, pointed.Unsupported, JudgedFrames,
        pointed.Butt.X, pointed.Butt.Y, pointed.Butt.Z, pointed.ButtOut ? " out of the pocket" : "");
}

TEST_F(AimedLongGunTest, EveryLongGunIsMeasuredAgainstTheLook) {
    std::string table;
    std::string worsts;
    for (const ItemId gun : LongGuns()) {
        Pointed worst;
        std::string worstLine;
        for (const float pitch : {-40.0f, 0.0f, 40.0f}) {
            for (const Motion& motion : Motions) {
                const Pointed pointed = Aim(gun, pitch, motion);
                Despawn();
                const std::string line = Line(gun, pitch, motion, pointed);
                table += line;
                if (pointed.Off >= worst.Off) {
                    worst = pointed;
                    worstLine = line;
                }
                EXPECT_EQ(pointed.Unsupported, 0) << line;
                EXPECT_LE(pointed.Off, OffTheLook) << line;
                EXPECT_FALSE(pointed.ButtOut) << line;
            }
        }
        worsts += "worst " + worstLine;
    }
    std::printf("%s%s", table.c_str(), worsts.c_str());
}

}  // namespace
}  // namespace OstrelKethra::Testing
