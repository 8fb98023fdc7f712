// Every piece of the build menu, from each of the four sides, on flat ground, the steepest slope near the spawn, the
// water's edge, against a monument, on a piece already built and in another player's base: the verdict that the
// ghost shows, worked out from what the client knows, must be the server's answer to the same request.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "shared/core/Items.h"
#include "shared/world/building/Build.h"
#include "shared/world/building/BuildMenu.h"
#include "shared/world/building/StructureDefs.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float StandOff = 2.6f;  // From the aimed point, looking at it.
// The server refuses a piece in another's zone with the privilege notice, whose banner the interface shows; the ghost
// knows nothing of cupboards, since the client does not know whose list a foreign cupboard holds.
constexpr std::string_view BlockedBanner = "Строительство запрещено";

struct Site {
    std::string_view Name;
    Vec3 Point;
};

// What one side says of a request: built, or the words of the refusal.
struct Answer {
    bool Built = false;
    std::string Words;

    bool operator==(const Answer&) const = default;
};

std::string Describe(const Answer& answer) {
    return answer.Built ? "built" : fmt::format("\"{}\"", answer.Words);
}

class BuildVerdictSweep : public testing::Test {
protected:
    BuildVerdictSweep() {
        Me().God = true;
        Game.PlayerOf(Boris).God = true;
        Anna.Client.SendAdmin(AdminOp::LearnAll);
        Game.Run(0.2f);
    }

    Player& Me() { return Game.PlayerOf(Anna); }
    const Island& Land() { return Game.State().Land; }

    Vec3 Ground(float x, float z) { return Land().Below({x, 300.0f, z}); }

    Vec3 SteepestNearSpawn() {
        const Vec3 spawn = Land().Spawn;
        Vec3 steepest = spawn;
        float steepestSlope = 0.0f;
        for (float x = -60.0f; x <= 60.0f; x += 2.0f) {
            for (float z = -60.0f; z <= 60.0f; z += 2.0f) {
                const float slope = Land().Field.Gradient(spawn.X + x, spawn.Z + z).Length();
                if (slope > steepestSlope && Land().Field.Sample(spawn.X + x, spawn.Z + z) > 1.0f)
                    steepestSlope = slope, steepest = Ground(spawn.X + x, spawn.Z + z);
            }
        }
        return steepest;
    }

    Vec3 WaterEdge() {
        const Vec3 spawn = Land().Spawn;
        for (float z = spawn.Z; z > -GameConfig::WorldHalfSize; z -= 0.5f) {
            if (Land().Field.Sample(spawn.X, z) < GameConfig::SeaLevel + 0.1f) return Ground(spawn.X, z);
        }
        return spawn;
    }

    Vec3 BesideMonument() {
        const MonumentLayout& site = Land().Warehouse();
        // Just outside its bounds on the side that visitors come from.
        const float z = 0.5f * (site.Z0 + site.Z1);
        return Ground(site.ApproachX < site.X0 ? site.X0 - 1.0f : site.X1 + 1.0f, z);
    }

    Vec3 OnAFoundation() {
        const Vec3 point = Ground(Land().Spawn.X + 9.0f, Land().Spawn.Z + 9.0f);
        Build(Anna, StructureKind::Foundation, point, 0);
        return point + Vec3::Up * 0.2f;
    }

    Vec3 InBorisBase() {
        // Far enough from the other sites that its cupboard's zone reaches none of them.
        const Vec3 point = Ground(Land().Spawn.X - 75.0f, Land().Spawn.Z + 6.0f);
        Game.Approach(Boris, point, StandOff);
        Build(Boris, StructureKind::Cupboard, point + Vec3::Right * 2.0f, 0);
        return point;
    }

    // Gives the piece's cost and asks for it, as the attack does whatever the ghost says.
    Answer Build(Guest& guest, StructureKind kind, Vec3 point, int facing) {
        for (const auto& [item, count] : StructureDefs::Cost(kind)) Game.PlayerOf(guest).Pack.Add(item, count);
        Game.Run(0.1f);
        const std::size_t before = guest.Client.Structures->All.size();
        const int blocked = guest.Client.BuildBlockedCount;
        guest.LastToast.clear();
        guest.Client.SendBuild(kind, point, static_cast<std::uint8_t>(facing));
        Game.Run(0.25f);
        Game.PlayerOf(guest).Pack.Clear();
        if (guest.Client.Structures->All.size() > before) return {true};
        if (guest.Client.BuildBlockedCount > blocked) return {false, std::string(BlockedBanner)};
        return {false, guest.LastToast};
    }

    // The ghost's verdict, worked out as the aim does it each frame.
    std::optional<std::pair<Answer, Vec3>> Ghost(StructureKind kind) {
        const GameClient& client = Anna.Client;
        const Vec3 eye = client.RenderEye();
        const Vec3 look = Aim::Direction(client.Yaw, client.Pitch);
        const std::optional<RayHit> hit = client.World->Raycast(eye, look, GameConfig::BuildReach);
        if (!hit) return std::nullopt;
        Placement placement;
        const std::uint8_t facing = Build::FacingOf(client.Yaw);
        BuildResult result = Build::Resolve({kind, hit->Point(), facing, eye}, *client.Structures, placement);
        if (result == BuildResult::Ok) result = Build::CheckAccess(placement, eye, hit->Point(), *client.World);
        const Answer answer{result == BuildResult::Ok, std::string(Build::ResultText(result))};
        return std::pair(result == BuildResult::Ok ? Answer{true} : answer, hit->Point());
    }

    void Stand(Vec3 point, int side) {
        const Vec3 from = point - Aim::Direction(static_cast<float>(side) * 90.0f, 0.0f) * StandOff;
        Me().PlaceAt(Land().FreeSpotNear(from + Vec3::Up));
        Game.Run(0.6f);
        Anna.LookAt(point);
        Game.Run(0.2f);
    }

    LocalServer Game;
    Guest& Anna = Game.Join("Anna");
    Guest& Boris = Game.Join("Boris");
};

TEST_F(BuildVerdictSweep, TheGhostShowsWhatTheServerAnswers) {
    const std::vector<Site> sites{{"flat", Ground(Land().Spawn.X + 4.0f, Land().Spawn.Z)},
                                  {"steepest slope", SteepestNearSpawn()},
                                  {"water's edge", WaterEdge()},
                                  {"beside the warehouse", BesideMonument()},
                                  {"on a foundation", OnAFoundation()},
                                  {"in another's base", InBorisBase()}};
    std::vector<std::string> faults;
    int cases = 0, built = 0;
    for (const Site& site : sites) {
        int siteCases = 0, siteBuilt = 0, siteFaults = 0, bannered = 0;
        for (int side = 0; side < 4; ++side) {
            for (const StructureKind kind : BuildMenu::All()) {
                Stand(site.Point, side);
                const auto ghost = Ghost(kind);
                if (!ghost) continue;
                const auto& [shown, point] = *ghost;
                const Answer answer = Build(Anna, kind, point, Build::FacingOf(Anna.Client.Yaw));
                ++cases, ++siteCases, built += answer.Built, siteBuilt += answer.Built;
                if (answer == shown) continue;
                if (answer.Words == BlockedBanner && Anna.Client.PrivilegeZone == Privilege::ZoneForeign) {
                    ++bannered;
                    continue;
                }
                ++siteFaults;
                faults.push_back(fmt::format("{} from side {}, {}: the ghost shows {}, the server answers {}",
                                             site.Name, side, NameOf(kind), Describe(shown), Describe(answer)));
            }
        }
        fmt::print(
            "{:<22} cases {:4}  built {:3}  refused by the zone's banner {:3}  verdicts unlike the server's {:3}\n",
            site.Name, siteCases, siteBuilt, bannered, siteFaults);
        EXPECT_GT(siteCases, 0) << site.Name << ": the aim met nothing to build on";
    }
    fmt::print("{} cases, {} built, {} faults\n", cases, built, faults.size());
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace OstrelKethra::DevServer
