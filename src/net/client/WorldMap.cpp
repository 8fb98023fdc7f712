/*
 * Answers the map's questions from the replicated structures and from the marks kept here, which
 * each marks message replaces as a whole.
 */
#include "net/client/WorldMap.h"

#include "net/client/ClientWorld.h"
#include "net/client/Session.h"
#include "net/protocol/toclient/SocialMessages.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Shared {

std::optional<MapMark> WorldMap::TryOwnMark() const {
    const auto mark = MapMarks.find(_session.MyId);
    return mark == MapMarks.end() ? std::nullopt : std::optional(mark->second);
}

void WorldMap::OwnBags(std::vector<const Structure*>& into) const {
    into.clear();
    if (!_world.Structures) return;
    for (const auto& [id, structure] : _world.Structures->All) {
        // These bare pointers do not keep the structures alive, so the list must not outlast them.
        if (structure->Kind == StructureKind::Bag && structure->Owner == _session.MyId) into.push_back(structure.get());
    }
}

void WorldMap::ReadMapMarks(const ToClient::MapMarks& message) {
    MapMarks.clear();
    // Of two marks with the same owner, the later one in the message stays.
    for (const MapMark& mark : message.Marks) MapMarks[mark.Owner] = mark;
    ++MapMarksVersion;
}

void WorldMap::RememberDeath(Vec3 feet) {
    HasDeathPoint = true;
    DeathX = feet.X;
    DeathZ = feet.Z;
}

}  // namespace OstrelKethra::Shared
