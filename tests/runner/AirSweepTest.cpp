// Every hold jumping, falling and landing: a jump on the spot and one on the run, stepping off a ledge low enough to
// walk down, and stepping or running off one high enough to fall and land hard; for another player's body and the
// own body seen from behind. The body check watches from a moment before the body leaves the ground until it stands
// again, and the table of each case's worst figures is printed. No hold's hands may move faster in a frame than the
// clips' own arms do in the same leap with nothing in hand.
#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/arms/AvatarGrip.h"
#include "hands/solver/HandGrip.h"
#include "platform/scene/Time.h"
#include "runner/SweptBodies.h"
#include "runner/checks/BodyCheck.h"
#include "runner/checks/RigLimits.h"
#include "shared/core/GameConfig.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using Platform::HumanBone;

constexpr float SettleSeconds = 0.6f;
constexpr float BeforeSeconds = 0.5f;   // Moving on the ground before the leap, watched.
constexpr float AfterSeconds = 2.0f;    // From the landing.
constexpr float HandStepSlack = 0.01f;  // Metres over the empty hands' worst step.

struct Leap {
    const char* Name;
    float Speed;  // Metres a second, straight ahead.
    bool Jump;    // Taking off upwards; otherwise off the edge of a ledge.
    float Drop;   // Metres the ledge falls; none for a jump.
};
constexpr Leap Leaps[]{
    {"jump on the spot", 0.0f, true, 0.0f}, {"running jump", 5.0f, true, 0.0f}, {"step off 0.5 m", 1.0f, false, 0.5f},
    {"step off 8 m", 1.0f, false, 8.0f},    {"run off 8 m", 5.0f, false, 8.0f},
};

// The cases that fail on main, each with what it reads.
struct Unmet {
    const char* Hold;
    const char* Leap;
    const char* Body;
    const char* Why;
};
constexpr std::array<Unmet, 0> Unmets{};

const Unmet* UnmetFor(const SweptHold& hold, const Leap& leap, const SweptBody& whose) {
    for (const Unmet& unmet : Unmets) {
        if (std::string_view(unmet.Hold) == hold.Name && std::string_view(unmet.Leap) == leap.Name &&
            std::string_view(unmet.Body) == whose.Name)
            return &unmet;
    }
    return nullptr;
}

struct Figures {
    float Snaps = 0.0f;     // A second, of the bone that snaps most.
    float HandStep = 0.0f;  // Metres against the body in a frame, the furthest either hand moves.
    std::string Fails;      // The body check's own verdict.
};

// The ledge's edge lies this far ahead of where the body starts, so that it walks off it when the watch begins.
float EdgeAhead(const Leap& leap) {
    return leap.Speed * BeforeSeconds;
}

class AirSweepTest : public AvatarFixture<SceneTest> {
protected:
    AirSweepTest() {
        HandGrip::Lockstep = true;
        AvatarGrip::WrapFingers = false;
        InstallHeldModels();
        AddCamera({0.0f, 120.0f, 0.1f}, {});
    }
    ~AirSweepTest() override {
        HandGrip::Lockstep = false;
        AvatarGrip::WrapFingers = true;
    }

    Figures Watch(const SweptHold& hold, const Leap& leap, const SweptBody& whose) {
        Platform::Time::Restart();
        const float edge = EdgeAhead(leap);
        BareWorld world([edge, drop = leap.Drop](float, float z) { return z > edge ? -drop : 0.0f; });
        PlayerAvatar& avatar = Spawn(1, whose.Look);
        avatar.SetWorld(&world.World);
        Body.Held = hold.Item;
        Drive(static_cast<int>(SettleSeconds / Frame), Frame, true);
        BodyCheck check(avatar, "leap", whose.Name);
        float rising = 0.0f;  // Metres a second upwards.
        bool left = false, landed = false;
        float since = 0.0f;  // Seconds since the landing.
        for (int frame = 0; !landed || since < AfterSeconds; ++frame) {
            if (leap.Jump && frame == static_cast<int>(BeforeSeconds / Frame)) {
                rising = GameConfig::JumpSpeed;
                left = true;
            }
            Body.Z += leap.Speed * Frame;
            const float ground = Body.Z > edge ? -leap.Drop : 0.0f;
            if (left || Body.Y > ground) {
                rising += GameConfig::Gravity * Frame;
                Body.Y += rising * Frame;
                if (Body.Y <= ground) {
                    Body.Y = ground;
                    rising = 0.0f;
                    left = false;
                    landed = true;
                }
            }
            if (landed) since += Frame;
            Drive(1, Frame, true);
            check.Sample(Frame);
        }
        Figures seen;
        seen.Snaps = check.Jitter();
        seen.HandStep = Max(check.WorstStep(HumanBone::LeftHand), check.WorstStep(HumanBone::RightHand));
        seen.Fails = FailsOf(check.Report());
        avatar.SetWorld(nullptr);
        Despawn();
        return seen;
    }

private:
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

TEST_F(AirSweepTest, EveryHoldJumpingFallingAndLandingMeetsTheBodyChecksLimits) {
    struct Row {
        std::string Name;
        int Leap;
        bool EmptyHanded;
        const Unmet* Listed;
        Figures Seen;
    };
    std::vector<Row> rows;
    float emptyStep[std::size(Leaps)]{};  // The clips' own, the furthest, in each leap.
    for (const SweptHold& hold : SweptHolds) {
        for (std::size_t leap = 0; leap < std::size(Leaps); ++leap) {
            for (const SweptBody& whose : SweptBodiesOf) {
                const Row& row = rows.emplace_back(
                    fmt::format("{:15} {:16} {:5}", hold.Name, Leaps[leap].Name, whose.Name), static_cast<int>(leap),
                    hold.Item == ItemId::None, UnmetFor(hold, Leaps[leap], whose), Watch(hold, Leaps[leap], whose));
                if (row.EmptyHanded) emptyStep[leap] = Max(emptyStep[leap], row.Seen.HandStep);
            }
        }
    }
    std::string table;
    Figures worst;
    int unmet = 0;
    for (const Row& row : rows) {
        const Figures& seen = row.Seen;
        const float empty = emptyStep[row.Leap];
        const bool met = seen.Fails.empty() && (row.EmptyHanded || seen.HandStep <= empty + HandStepSlack);
        const char* verdict = met ? "pass" : row.Listed ? "unmet" : "FAIL";
        const std::string line =
            fmt::format("{:5} {}: snaps {:4.1f}/s, hands {:4.1f} cm a frame (empty {:4.1f}); {}\n", verdict, row.Name,
                        seen.Snaps, seen.HandStep * 100.0f, empty * 100.0f, seen.Fails);
        // A listed case that meets the limits has its entry taken out, so that it is judged.
        if (row.Listed) {
            EXPECT_FALSE(met) << "listed but met: " << line;
            unmet += met ? 0 : 1;
        } else {
            EXPECT_TRUE(met) << line;
        }
        table += line;
        worst.Snaps = Max(worst.Snaps, seen.Snaps);
        if (!row.EmptyHanded) worst.HandStep = Max(worst.HandStep, seen.HandStep);
    }
    std::printf("%sthe worst: snaps %.1f/s (limit %.0f), hands holding %.1f cm a frame; %d unmet\n", table.c_str(),
                worst.Snaps, RigLimits::JitterLimit, worst.HandStep * 100.0f, unmet);
}

}  // namespace
}  // namespace OstrelKethra::Testing
