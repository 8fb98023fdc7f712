// The server's effects, and the things that fly, stick in the world or wait to explode.
#pragma once

#include <map>

#include "base/Event.h"
#include "net/protocol/ToClientFwd.h"
#include "shared/combat/ChargeInfo.h"
#include "shared/combat/FxKind.h"
#include "shared/combat/ProjectileInfo.h"
#include "shared/combat/StuckInfo.h"
#include "shared/core/InteractInfo.h"

namespace OstrelKethra::Shared {

class ClientWorld;
class CollisionWorld;
class OwnStatus;
class Prediction;
class Session;

struct ChargeState {
    ChargeInfo Info;
    double ReceivedAt = 0.0;
};

struct StuckPick {
    int Id = 0;             // 0 for none.
    float Distance = 0.0f;  // Along the ray.

    explicit operator bool() const { return Id != 0; }
};

class CombatFeed {
public:
    // Seconds that the fuse has burnt by now.
    float ChargeElapsed(const ChargeState& charge) const;

    // The stuck projectile that the own player looks at, and could pick up.
    StuckPick StuckUnderAim() const;

    // Without a world nothing stands in the way.
    static StuckPick StuckOnRay(const std::map<int, StuckInfo>& all, const CollisionWorld* world, Vec3 origin,
                                Vec3 direction);

    std::map<int, ChargeState> Charges;
    std::map<int, StuckInfo> Stuck;
    InteractInfo FxInteract;  // The use that goes with an effect, only while `Fx` is being raised.

    Event<FxKind, Vec3, int> Fx;  // What, where, and the id of who caused it (0 for nobody).
    Event<const ProjectileInfo&> Projectile;
    Event<int, Vec3> ProjectileEnded;
    Event<const ChargeInfo&> ChargeAdded;
    Event<int, bool> ChargeRemoved;  // The id, and whether it exploded.
    Event<const StuckInfo&> StuckAdded;
    Event<int> StuckRemoved;

protected:
    CombatFeed(const Session& session, const OwnStatus& status, const ClientWorld& world, const Prediction& player)
        : _session(session), _status(status), _world(world), _player(player) {}

    void ReadFx(const ToClient::Fx& effect);
    void ReadProjectileEnd(const ToClient::ProjectileEnd& end);
    void ReadChargeAdd(const ToClient::ChargeAdd& message);
    void ReadChargeRemove(const ToClient::ChargeRemove& message);
    void ReadStuckAdd(const StuckInfo& info);
    void ReadStuckRemove(int id);

private:
    const Session& _session;
    const OwnStatus& _status;
    const ClientWorld& _world;
    const Prediction& _player;
};

}  // namespace OstrelKethra::Shared
