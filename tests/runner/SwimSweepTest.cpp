// Every hold taken into the water: treading water, swimming ahead at a swimmer's pace and swimming down under the
// surface, for another player's body and the own body seen from behind. The item is put away as the body swims; the
// body check watches from the moment the body swims for 3 s, and the table of each case's worst figures is printed.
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

constexpr float SettleSeconds = 0.6f;
constexpr float WatchSeconds = 3.0f;
constexpr float SeaFloor = -4.0f;
constexpr float Floating = -1.3f;  // The feet's height of a body swimming at the surface.

struct Stroke {
    const char* Name;
    float Speed;  // Metres a second, straight ahead.
    bool Under;   // Below the surface, looking down.
};
constexpr Stroke Strokes[]{{"treading water", 0.0f, false}, {"swimming ahead", 1.2f, false}, {"diving", 1.2f, true}};
constexpr float DivePitch = 40.0f;
constexpr float DiveSpeed = 0.4f;  // Metres a second downwards.

struct Figures {
    float Snaps = 0.0f;
    std::string Fails;
};

class SwimSweepTest : public AvatarFixture<SceneTest> {
protected:
    SwimSweepTest() {
        HandGrip::Lockstep = true;
        AvatarGrip::WrapFingers = false;
        InstallHeldModels();
        AddCamera({0.0f, 120.0f, 0.1f}, {});
    }
    ~SwimSweepTest() override {
        HandGrip::Lockstep = false;
        AvatarGrip::WrapFingers = true;
    }

    Figures Watch(const SweptHold& hold, const Stroke& stroke, const SweptBody& whose) {
        Platform::Time::Restart();
        const BareWorld sea(SeaFloor);
        PlayerAvatar& avatar = Spawn(1, whose.Look);
        avatar.SetWorld(&sea.World);
        Body.Held = hold.Item;
        Body.Swimming = true;
        Body.Y = Floating;
        Drive(static_cast<int>(SettleSeconds / Frame), Frame, true);
        Body.Underwater = stroke.Under;
        Body.Pitch = stroke.Under ? DivePitch : 0.0f;
        BodyCheck check(avatar, "swim", whose.Name);
        for (int frame = 0; frame < static_cast<int>(WatchSeconds / Frame); ++frame) {
            Body.Z += stroke.Speed * Frame;
            if (stroke.Under) Body.Y -= DiveSpeed * Frame;
            Drive(1, Frame, true);
            check.Sample(Frame);
        }
        Figures seen{check.Jitter(), FailsOf(check.Report())};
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

TEST_F(SwimSweepTest, EveryHoldSwimmingMeetsTheBodyChecksLimits) {
    std::string table;
    float worstSnaps = 0.0f;
    for (const SweptHold& hold : SweptHolds) {
        for (const Stroke& stroke : Strokes) {
            for (const SweptBody& whose : SweptBodiesOf) {
                const Figures seen = Watch(hold, stroke, whose);
                const bool met = seen.Fails.empty();
                const std::string line =
                    fmt::format("{:5} {:15} {:14} {:5}: snaps {:4.1f}/s; {}\n", met ? "pass" : "FAIL", hold.Name,
                                stroke.Name, whose.Name, seen.Snaps, seen.Fails);
                EXPECT_TRUE(met) << line;
                table += line;
                worstSnaps = Max(worstSnaps, seen.Snaps);
            }
        }
    }
    std::printf("%sthe worst: snaps %.1f/s (limit %.0f)\n", table.c_str(), worstSnaps, RigLimits::JitterLimit);
}

}  // namespace
}  // namespace OstrelKethra::Testing
