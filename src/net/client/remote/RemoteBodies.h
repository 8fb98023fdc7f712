// Other players, guards and turrets, drawn from the server's samples and never predicted.
#pragma once

#include <map>

#include "base/Event.h"
#include "base/Math.h"
#include "net/client/remote/RemotePlayer.h"
#include "net/client/remote/ViewClock.h"
#include "net/protocol/ToClientFwd.h"

namespace OstrelKethra::Shared {

class Session;

class RemoteBodies {
public:
    // Null when unknown.
    const RemotePlayer* FindPlayer(int id) const;

    // Brings the turret's drawn aim up to the clock.
    void TurretAim(RemoteTurret& turret) const;
    bool TurretFresh(const RemoteTurret& turret) const;

    // The server's time of the bodies as they are drawn now.
    double PlayerViewTime() const;
    double GuardViewTime() const;

    std::map<int, RemotePlayerPtr> Players;  // The own player may be among them, and is never visible.
    std::map<int, RemoteGuard> Guards;
    std::map<int, RemoteTurret> Turrets;  // By structure id.

    Event<const RemotePlayer&> PlayerGone;

protected:
    explicit RemoteBodies(const Session& session) : _session(session) {}

    void ReadPlayerJoin(const ToClient::PlayerJoin& join);
    void RemovePlayer(int id);
    void ReadGear(const ToClient::Gear& gear);
    void ReadPlayerEntries(const ToClient::Snapshot& snapshot);
    void ReadGuards(const ToClient::Guards& message);
    void ReadTurrets(const ToClient::Turrets& message);

    void UpdateRemotes();
    void UpdateGuards();

private:
    RemotePlayer& GetPlayer(int id);
    RemoteGuard& GetGuard(int id);
    double SnapshotTime();

    const Session& _session;
    ViewClock _playerClock, _guardClock;
    double _snapClock = -static_cast<double>(Infinity);  // The last snapshot's stamp.
};

}  // namespace OstrelKethra::Shared
