// What the map shows of the own player's affairs: the team's marks, the sleeping bags and the last death.
#pragma once

#include "net/protocol/ToClientFwd.h"
#include "shared/core/Vec3.h"
#include "shared/social/MapMarks.h"

namespace OstrelKethra::Shared {

class ClientWorld;
class Session;
struct Structure;

class WorldMap {
public:
    std::optional<MapMark> TryOwnMark() const;

    // Replaces the list's content.
    void OwnBags(std::vector<const Structure*>& into) const;

    std::map<int, MapMark> MapMarks;  // By owner.
    int MapMarksVersion = 0;

    bool HasDeathPoint = false;
    float DeathX = 0.0f, DeathZ = 0.0f;

protected:
    WorldMap(const Session& session, const ClientWorld& world) : _session(session), _world(world) {}

    void ReadMapMarks(const ToClient::MapMarks& message);
    void RememberDeath(Vec3 feet);

private:
    const Session& _session;
    const ClientWorld& _world;
};

}  // namespace OstrelKethra::Shared
