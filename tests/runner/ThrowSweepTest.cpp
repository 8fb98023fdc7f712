// Every throwable thrown by another player's body and the own body, standing, crouched, walking, walking crouched and
// sprinting: the body check watches from a moment before the throw until the body holds its next item again, and the
// table gives each case's fastest turn of the throwing hand in a frame, over the hand-over to the clip and over the
// whole throw.
#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/arms/AvatarGrip.h"
#include "hands/solver/HandGrip.h"
#include "platform/scene/Time.h"
#include "runner/SweptBodies.h"
#include "runner/checks/BodyCheck.h"
#include "runner/checks/RigLimits.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float SettleSeconds = 1.0f;
constexpr float BeforeSeconds = 0.2f;
constexpr float WatchSeconds = 2.5f;
// The arms are handed to the clip within a quarter of a second of the throw.
constexpr float HandOverSeconds = 0.25f;
// Degrees that the hand may turn in a frame of the hand-over, a quarter turn. Let go towards its hold's unturned hand,
// a spear's hand turned 113.6-124.4 degrees in the throw's first frame as it went round its forearm the other way.
constexpr float HandOverTurn = 90.0f;

struct Throwable {
    const char* Name;
    ItemId Item;
};
constexpr Throwable Thrown[]{{"spear", ItemId::Spear},
                             {"iron spear", ItemId::IronSpear},
                             {"satchel", ItemId::Satchel},
                             {"blast charge", ItemId::BlastCharge}};

struct Stance {
    const char* Name;
    bool Crouched;
    float Speed;  // Metres a second, straight ahead.
};
constexpr Stance Stances[]{
    {"stand", false, 0.0f}, {"crouch still", true, 0.0f}, {"walk", false, 4.5f},
    {"crouch", true, 2.2f}, {"sprint", false, 7.0f},
};

struct Figures {
    float HandOverTurn = 0.0f;  // Degrees a frame, the fastest.
    float WholeTurn = 0.0f;
    float Snaps = 0.0f;
    std::string Fails;
};

class ThrowSweepTest : public AvatarFixture<SceneTest> {
protected:
    ThrowSweepTest() {
        HandGrip::Lockstep = true;
        AvatarGrip::WrapFingers = false;
        InstallHeldModels();
        AddCamera({0.0f, 120.0f, 0.1f}, {});
    }
    ~ThrowSweepTest() override {
        HandGrip::Lockstep = false;
        AvatarGrip::WrapFingers = true;
    }

    Figures Watch(ItemId item, const SweptBody& whose, const Stance& stance) {
        Platform::Time::Restart();
        const BareWorld world;
        PlayerAvatar& avatar = Spawn(1, whose.Look);
        avatar.SetWorld(&world.World);
        Body.Held = item;
        Body.Crouched = stance.Crouched;
        for (int frame = 0; frame < static_cast<int>(SettleSeconds / Frame); ++frame) Step(stance);
        BodyCheck check(avatar, "throw", whose.Name);
        Figures seen;
        const int start = static_cast<int>(BeforeSeconds / Frame);
        const int handOverEnd = start + static_cast<int>(HandOverSeconds / Frame);
        Quaternion handWas = HandInBody(avatar);
        for (int frame = 0; frame < static_cast<int>(WatchSeconds / Frame); ++frame) {
            if (frame == start) avatar.OnLaunch();
            Step(stance);
            check.Sample(Frame);
            const Quaternion hand = HandInBody(avatar);
            const float turn = Quaternion::Angle(handWas, hand);
            if (frame >= start) seen.WholeTurn = Max(seen.WholeTurn, turn);
            if (frame >= start && frame < handOverEnd) seen.HandOverTurn = Max(seen.HandOverTurn, turn);
            handWas = hand;
        }
        seen.Snaps = check.Jitter();
        seen.Fails = FailsOf(check.Report());
        avatar.SetWorld(nullptr);
        Despawn();
        return seen;
    }

private:
    void Step(const Stance& stance) {
        Body.Z += stance.Speed * Frame;
        Drive(1, Frame, true);
    }

    static Quaternion HandInBody(const PlayerAvatar& avatar) {
        return avatar.Model()->Rotation().Inverse() * avatar.Arms().Main()->Hand->Rotation();
    }

    static std::string FailsOf(const std::string& report) {
        std::string fails;
        for (std::size_t at = report.find("FAIL"); at != std::string::npos; at = report.find("FAIL", at + 1)) {
            const std::size_t end = report.find('\n', at);
            const std::string line = report.substr(at, end == std::string::npos ? std::string::npos : end - at);
            fails += line.substr(line.find(": ") + 2) + "; ";
        }
        return fails;
    }
};

TEST_F(ThrowSweepTest, EveryThrowMeetsTheBodyChecksLimitsAndHandsTheArmsToItsClipWithoutAFlip) {
    std::string table;
    Figures worst;
    for (const Throwable& thrown : Thrown) {
        for (const SweptBody& whose : SweptBodiesOf) {
            for (const Stance& stance : Stances) {
                const Figures seen = Watch(thrown.Item, whose, stance);
                const std::string line = fmt::format(
                    "{:4} {:12} {:5} {:12}: hand {:5.1f}°/frame handing over, {:5.1f} over the throw; snaps {:3.1f}/s; "
                    "{}\n",
                    seen.Fails.empty() && seen.HandOverTurn <= HandOverTurn ? "pass" : "FAIL", thrown.Name, whose.Name,
                    stance.Name, seen.HandOverTurn, seen.WholeTurn, seen.Snaps, seen.Fails);
                EXPECT_TRUE(seen.Fails.empty()) << line;
                EXPECT_LE(seen.HandOverTurn, HandOverTurn) << line;
                table += line;
                worst.HandOverTurn = Max(worst.HandOverTurn, seen.HandOverTurn);
                worst.WholeTurn = Max(worst.WholeTurn, seen.WholeTurn);
                worst.Snaps = Max(worst.Snaps, seen.Snaps);
            }
        }
    }
    std::printf(
        "%sthe worst: hand %.1f°/frame handing over (limit %.0f), %.1f over the throw; snaps %.1f/s (limit %.0f)\n",
        table.c_str(), worst.HandOverTurn, HandOverTurn, worst.WholeTurn, worst.Snaps, RigLimits::JitterLimit);
}

}  // namespace
}  // namespace OstrelKethra::Testing
