// What every system of the server shares: the island, the players, the clock and the way to the clients.
#pragma once

#include "base/Event.h"
#include "devserver/realm/Island.h"
#include "devserver/realm/Outbox.h"
#include "devserver/realm/Roster.h"
#include "devserver/realm/ServerOptions.h"
#include "shared/social/GroupSet.h"
#include "shared/social/SocialRules.h"
#include "shared/world/SeededRandom.h"

namespace OstrelKethra::DevServer {

struct Realm {
    static constexpr float Dt = GameConfig::TickDt;

    Realm(ServerOptions options, ServerTransport& transport) : Options(std::move(options)), Out(transport, Players) {}

    // True on one tick in every span of that many seconds.
    bool Every(float seconds) const { return Tick % Max(1, RoundToInt(seconds / Dt)) == 0; }
    bool SnapshotDue() const { return Tick % GameConfig::SnapshotEveryTicks == 0; }
    bool Chance(float probability) { return Random.NextUnit() < probability; }
    float Between(float min, float max) { return min + (max - min) * static_cast<float>(Random.NextUnit()); }

    bool AreMates(int player, int other) const {
        const GroupInfo *team = Teams.Of(player), *clan = Clans.Of(player);
        return (team && team->Has(other)) || (clan && clan->Has(other));
    }

    const ServerOptions Options;
    Island Land{Options.Seed};
    Roster Players;
    Outbox Out;
    GroupSet Teams{SocialRules::MaxTeam, false};
    GroupSet Clans{SocialRules::MaxClan, true};
    SeededRandom Random{Options.Seed};
    int Tick = 0;
    double Now = 1.0;  // Never 0, which on the wire means "unknown".
    float DayTime = 0.38f;

    Event<Player&> PlayerJoined;  // After the welcome.
    Event<Player&> PlayerGone;    // Died or left; still at their place.
    Event<Vec3, Player&> Gunshot;
};

// The byte that has each bit whose condition holds.
constexpr std::uint8_t PackBits(std::initializer_list<std::pair<bool, std::uint8_t>> bits) {
    std::uint8_t packed = 0;
    for (const auto& [set, bit] : bits) packed |= set ? bit : 0;
    return packed;
}

inline float PlanDistance(Vec3 a, Vec3 b) {
    return PlanVec{a.X - b.X, a.Z - b.Z}.Length();
}
inline bool Within(Vec3 a, Vec3 b, float distance) {
    return (a - b).LengthSq() <= distance * distance;
}
inline float YawTowards(Vec3 from, Vec3 to) {
    return std::atan2(to.X - from.X, to.Z - from.Z) / Aim::Deg2Rad;
}

}  // namespace OstrelKethra::DevServer
