// A guard on its beat walks the way it faces.
#include <gtest/gtest.h>

#include "net/transport/MemoryNetwork.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float SampleSeconds = 0.1f;
constexpr float Moved = 0.02f;          // Metres in a sample; less is standing and turning.
constexpr float MostOffFacing = 10.0f;  // Degrees between the way it walks and the way it faces.

TEST(GuardBeat, EveryGuardInSightWalksTheWayItFaces) {
    LocalServer game;
    Guest& watcher = game.Join("Watcher", false);
    const Island& land = game.State().Land;
    game.PlayerOf(watcher).PlaceAt(land.FreeSpotNear(land.OnTerrain(-16.0f, -60.0f) + Vec3::Up));
    game.Run(2.0f);

    std::map<int, Vec3> last;
    int steps = 0;
    for (int sample = 0; sample < 100; ++sample) {
        game.Run(SampleSeconds);
        for (const auto& [id, guard] : watcher.Client.Guards) {
            if (!guard.Body) continue;
            const Vec3 now = guard.Body->Position();
            if (const auto before = last.find(id); before != last.end() && (now - before->second).Length() > Moved) {
                ++steps;
                const float off = TurretRules::DeltaAngle(guard.Body->Yaw, YawTowards(before->second, now));
                EXPECT_LT(std::abs(off), MostOffFacing) << "guard " << id << " at " << game.State().Now << " s";
            }
            last[id] = now;
        }
    }
    EXPECT_GT(steps, 100) << "too few guards walked in sight to judge";
}

}  // namespace
}  // namespace OstrelKethra::DevServer
