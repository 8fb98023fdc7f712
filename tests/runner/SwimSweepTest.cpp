// Every hold taken into the water: treading water, swimming ahead at a swimmer's pace and swimming down under the
// surface, for another player's body and the own body seen from behind. The item is put away as the body swims; the
// body check watches from the moment the body swims for 3 s, and the table of each case's worst figures is printed.
#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>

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

// The strokes that fail on main with every hold and either body, each with what it reads.
struct Unmet {
    const char* Stroke;
    const char* Why;
};
constexpr Unmet Unmets[]{
    {"swimming ahead",
     "feet point 180° on average away from the body's forward (limit 40): the body lies along the water and its flat "
     "feet point back along it, which the check measures against the root's right as a standing body's"},
    {"diving",
     "the head goes 188-189 cm under the surface, as a dive does, against the check's rule for a swimmer at the "
     "surface; and the feet point back along the body as swimming ahead, 180° on average"},
};

const Unmet* UnmetFor(const Stroke& stroke) {
    for (const Unmet& unmet : Unmets) {
        if (std::string_view(unmet.Stroke) == stroke.Name) return &unmet;
    }
    return nullptr;
}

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
    int unmet = 0;
    for (const SweptHold& hold : SweptHolds) {
        for (const Stroke& stroke : Strokes) {
            for (const SweptBody& whose : SweptBodiesOf) {
                const Figures seen = Watch(hold, stroke, whose);
                const bool met = seen.Fails.empty();
                const Unmet* listed = UnmetFor(stroke);
                const std::string line = fmt::format("{:5} {:15} {:14} {:5}: snaps {:4.1f}/s; {}\n",
                                                     met      ? "pass"
                                                     : listed ? "unmet"
                                                              : "FAIL",
                                                     hold.Name, stroke.Name, whose.Name, seen.Snaps, seen.Fails);
                // A listed case that meets the limits has its entry taken out, so that it is judged.
                if (listed) {
                    EXPECT_FALSE(met) << "listed but met: " << line;
                    unmet += met ? 0 : 1;
                } else {
                    EXPECT_TRUE(met) << line;
                }
                table += line;
                worstSnaps = Max(worstSnaps, seen.Snaps);
            }
        }
    }
    std::printf("%sthe worst: snaps %.1f/s (limit %.0f); %d unmet\n", table.c_str(), worstSnaps, RigLimits::JitterLimit,
                unmet);
}

}  // namespace
}  // namespace OstrelKethra::Testing
