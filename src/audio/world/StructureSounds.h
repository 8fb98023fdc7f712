// Building, demolition, doors, lids, smelters, code locks, felled trees, broken rocks and pickups, from the client's
// events. It keeps its own record of every piece, to know what one was before it changed or vanished.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "base/BlockPool.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

class GameAudio;

class StructureSounds {
public:
    // Remembers the pieces that are already there.
    explicit StructureSounds(GameAudio& audio);

    void OnStructureAdded(const Structure& s);
    void OnStructureRemoved(int id);
    void OnStructureChanged(const Structure& s);
    void OnDoorLock(int door, std::uint8_t flags, float lockout);
    void OnNodeChanged(int id, bool alive);
    void OnNodeLayer(int id, std::uint8_t layer);
    void OnGained(ItemId item, int count, bool bonus);

    // The knock of a piece put up or upgraded, which marks building on the screen of whoever hears another's.
    static void Knock(GameAudio& audio, Vector3 at, bool mine);

private:
    struct Known {
        StructureKind Kind = StructureKind::None;
        Vector3 Pos;
        bool Open = false;
        std::uint8_t Heat = 0;  // The lock byte: a smelter's heat in percent.
    };

    void Remember(const Structure& s);
    bool NearHit(Vector3 pos) const;
    void SmelterDone(const Structure& s);
    void OpenedOrClosed(const Structure& s);

    GameAudio& _audio;
    // In blocks of the pool, so that a piece arriving allocates nothing.
    using Pieces = std::map<int, Known, std::less<int>, PoolAllocator<std::pair<const int, Known>>>;
    Pieces _known;
    float _pickupAt = -10.0f;
};

}  // namespace OstrelKethra::Client
