// Every hold carried into each seat of each vehicle, for another player's body and the own body seen from behind:
// the item is put away as the body sits, and the body check watches it sitting for 2 s. The table of each case's
// worst figures is printed.
#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/arms/AvatarGrip.h"
#include "content/world/WorldContent.h"
#include "hands/solver/HandGrip.h"
#include "meshes/art/ArtLibrary.h"
#include "net/client/vehicles/ClientVehicle.h"
#include "platform/scene/Time.h"
#include "runner/SweptBodies.h"
#include "runner/checks/BodyCheck.h"
#include "runner/checks/RigLimits.h"
#include "shared/vehicles/VehicleDefs.h"
#include "support/TestWorlds.h"
#include "vehicles/VehicleArt.h"
#include "vehicles/rigs/BuggyRig.h"
#include "vehicles/rigs/CopterRig.h"
#include "vehicles/rigs/TruckRig.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

// Frames driven in the seat before the check is built, so that putting the item away and settling
// are not sampled.
constexpr int SettleFrames = 30;
constexpr float WatchSeconds = 2.0f;

// The vehicles whose every seat fails on main with every hold and either body, each with what it reads.
struct Unmet {
    VehicleKind Kind;
    const char* Why;
};
// Matched by vehicle alone: an entry excuses each seat, hold and body of its kind, so a kind
// belongs here only if all of those cases fail.
constexpr Unmet Unmets[]{
    {VehicleKind::Buggy,
     "the chest carries 56-57% of the spine's bend (limit 42%): the seated trunk bends its spine 4° back and its "
     "chest 5° forward over it, and with little else bent the chest's 5° is over half of what the spine turns"},
    {VehicleKind::Minicopter, "the chest carries 56-57% of the spine's bend (limit 42%), as in the buggy"},
};

// Null means that the kind is judged: the truck has no entry, so each of its cases has to pass.
const Unmet* UnmetFor(VehicleKind kind) {
    for (const Unmet& unmet : Unmets) {
        if (unmet.Kind == kind) return &unmet;
    }
    return nullptr;
}

struct Figures {
    float Snaps = 0.0f;
    std::string Fails;
};

class SeatSweepTest : public AvatarFixture<SceneTest> {
protected:
    // The two switches are static and so reach beyond this fixture; they are set before any avatar
    // is spawned. The camera stands high above so that it sees the bodies and their animation is
    // not culled.
    SeatSweepTest() {
        HandGrip::Lockstep = true;
        AvatarGrip::WrapFingers = false;
        InstallHeldModels();
        AddCamera({0.0f, 120.0f, 0.1f}, {});
    }
    // Writes fixed values back rather than those found at the start, so a test that follows in the
    // same process begins with lockstep off and finger wrapping on.
    ~SeatSweepTest() override {
        HandGrip::Lockstep = false;
        AvatarGrip::WrapFingers = true;
    }

    // Runs one case from spawn to despawn. Restarting the clock gives each case the same starting
    // time, whatever ran before it. The avatar hangs under the rig's root and is driven at the
    // seat's own node, with the seat's number plus one as its id.
    Figures Watch(VehicleRig& rig, int seat, const SweptHold& hold, const SweptBody& whose) {
        Platform::Time::Restart();
        PlayerAvatar& avatar = Spawn(seat + 1, whose.Look, rig.Root);
        avatar.SetWorld(&_ground.World);
        Body.Held = hold.Item;
        Node& place = *rig.Seats[static_cast<std::size_t>(seat)];
        DriveSeated(place, seat, SettleFrames);
        BodyCheck check(avatar, "seated", whose.Name);
        // The cast drops any part of a frame. Each pass drives a single frame and samples it at
        // once, so the check sees every step of the two seconds.
        for (int frame = 0; frame < static_cast<int>(WatchSeconds / Frame); ++frame) {
            DriveSeated(place, seat, 1);
            check.Sample(Frame);
        }
        // Read while the avatar still exists, since the check was built on it.
        Figures seen{check.Jitter(), FailsOf(check.Report())};
        // The ground is a member of this class and is destroyed before the base fixture, so the
        // avatar lets go of it here.
        avatar.SetWorld(nullptr);
        Despawn();
        return seen;
    }

    const Shared::BareWorld _ground;

private:
    // Gathers the reason from each failing line of the report: the text after the first ": " that
    // follows FAIL, up to the line's end. "FAIL spine: 57% of the bend" gives "57% of the bend; ".
    // A report without FAIL gives an empty string, which the sweep reads as limits met.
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

TEST_F(SeatSweepTest, EveryHoldSeatedInEachVehicleMeetsTheBodyChecksLimits) {
    RegisterWorldContent();
    ArtLibrary::ForgetInstance();
    const VehicleArt art = VehicleArt::Make(ArtLibrary::Instance());
    std::string table;
    float worstSnaps = 0.0f;
    int unmet = 0;
    // The rig is a temporary that lives until the call ends. That is long enough, because Watch
    // despawns each avatar it hangs under the rig before it returns.
    const auto sweep = [&](VehicleRig&& rig, VehicleKind kind) {
        ClientVehicle vehicle{.Kind = kind, .State = VehicleState::At(0, VehicleDefs::Get(kind).RideHeight, 0, 0)};
        // Posed once, at ride height and before any body sits; the vehicle is not animated again
        // during its sweep.
        rig.Animate({vehicle, _ground.World, Frame});
        for (std::size_t seat = 0; seat < rig.Seats.size(); ++seat) {
            for (const SweptHold& hold : SweptHolds) {
                for (const SweptBody& whose : SweptBodiesOf) {
                    const Figures seen = Watch(rig, static_cast<int>(seat), hold, whose);
                    const bool met = seen.Fails.empty();
                    const Unmet* listed = UnmetFor(kind);
                    // The verdict goes by the figures first: a listed case that meets the limits
                    // prints "pass", and then fails the expectation below.
                    const std::string line =
                        fmt::format("{:5} {:10} seat {} {:15} {:5}: snaps {:4.1f}/s; {}\n",
                                    met      ? "pass"
                                    : listed ? "unmet"
                                             : "FAIL",
                                    NameOf(kind), seat, hold.Name, whose.Name, seen.Snaps, seen.Fails);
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
    };
    sweep(BuggyRig(nullptr, art), VehicleKind::Buggy);
    sweep(CopterRig(nullptr, art), VehicleKind::Minicopter);
    sweep(TruckRig(nullptr, ArtLibrary::Instance(), art.RustSheet), VehicleKind::Truck);
    // The expectations above do not stop the test, so the whole table is printed even when cases
    // fail.
    std::printf("%sthe worst: snaps %.1f/s (limit %.0f); %d unmet\n", table.c_str(), worstSnaps, RigLimits::JitterLimit,
                unmet);
}

}  // namespace
}  // namespace OstrelKethra::Testing
