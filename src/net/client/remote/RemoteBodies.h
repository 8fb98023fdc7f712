// Other players, guards and turrets, drawn from the server's samples and never predicted.
#pragma once

#include <map>
#include <vector>

#include "base/BlockPool.h"
#include "base/Event.h"
#include "base/Math.h"
#include "net/client/remote/RemotePlayer.h"
#include "net/client/remote/ViewClock.h"
#include "net/protocol/ToClientFwd.h"

namespace OstrelKethra::Shared {

class Session;

class RemoteBodies {
public:
    using PlayerTable = std::map<int, RemotePlayerPtr>;
    using GuardTable = std::map<int, RemoteGuard, std::less<int>, PoolAllocator<std::pair<const int, RemoteGuard>>>;

    // Records made with each world for guards that come into range later: beyond these, a guard takes the record of one
    // that has gone out of range, or has one made in the frame it arrives in.
    static constexpr int GuardsAhead = 32;
    // Entries of players gone, with their records, kept for players that join later.
    static constexpr std::size_t KeptPlayerEntries = 8;

    // Null when unknown.
    const RemotePlayer* FindPlayer(int id) const;

    // Brings the turret's drawn aim up to the clock.
    void TurretAim(RemoteTurret& turret) const;
    bool TurretFresh(const RemoteTurret& turret) const;

    // The server's time of the bodies as they are drawn now.
    double PlayerViewTime() const;
    double GuardViewTime() const;

    PlayerTable Players;  // The own player may be among them, and is never visible.
    GuardTable Guards;
    std::map<int, RemoteTurret> Turrets;  // By structure id.

    Event<const RemotePlayer&> PlayerGone;

protected:
    explicit RemoteBodies(const Session& session) : _session(session) { _keptPlayerEntries.reserve(KeptPlayerEntries); }

    void ReadPlayerJoin(const ToClient::PlayerJoin& join);
    void RemovePlayer(int id);
    void ReadGear(const ToClient::Gear& gear);
    void ReadPlayerEntries(const ToClient::Snapshot& snapshot);
    void ReadGuards(const ToClient::Guards& message);
    void ReadTurrets(const ToClient::Turrets& message);

    void UpdateRemotes();
    void UpdateGuards();
    // Forgets every guard, keeping the records for those of the world that comes next, with room for more.
    void ResetGuards();

private:
    RemotePlayer& GetPlayer(int id);
    RemotePlayerPtr& NewPlayerEntry(int id);
    RemoteGuard& GetGuard(int id);
    RemotePlayerPtr TakeGuardRecord(int id);
    void KeepGuardRecord(RemotePlayerPtr record);
    double SnapshotTime();

    const Session& _session;
    ViewClock _playerClock, _guardClock;
    double _snapClock = -static_cast<double>(Infinity);      // The last snapshot's stamp.
    std::vector<RemotePlayerPtr> _keptGuardRecords;          // Held by nothing else.
    std::vector<PlayerTable::node_type> _keptPlayerEntries;  // Their records held by nothing else.
};

}  // namespace OstrelKethra::Shared
