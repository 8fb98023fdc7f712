/*
 * Keeps the charges and stuck projectiles that the server reports, and picks the stuck one under
 * the player's aim. The Read methods take messages that are already decoded: they change the table
 * first and raise the event after, so a listener sees the new state. Projectile ends and effects
 * pass straight through to listeners and leave no entry. Charge times are measured on the
 * session's clock.
 */
#include "net/client/CombatFeed.h"

#include "net/client/ClientLimits.h"
#include "net/client/ClientWorld.h"
#include "net/client/OwnStatus.h"
#include "net/client/Prediction.h"
#include "net/client/Session.h"
#include "net/protocol/toclient/CombatMessages.h"
#include "shared/combat/Ranged.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float NearnessWeight = 0.05f;  // Of two shafts equally close to the aim, the nearer wins.
constexpr float SurfaceSlack = 0.35f;    // What a shaft sticks in does not hide it.

bool IsHidden(const CollisionWorld& world, Vec3 origin, Vec3 direction, float distance) {
    const std::optional<RayHit> blocker = world.Raycast(origin, direction, distance, RayFilter::BlockersOnly);
    // With the slack, a shaft 2 m along the ray is hidden by a blocker nearer than 1.65 m.
    return blocker && blocker->Distance < distance - SurfaceSlack;
}

}  // namespace

// A charge received at clock 10 with 2 s burnt reads 5.5 s at clock 13.5. The clocks are
// subtracted as doubles, before the narrowing to float.
float CombatFeed::ChargeElapsed(const ChargeState& charge) const {
    return charge.Info.Elapsed + static_cast<float>(_session.Clock - charge.ReceivedAt);
}

StuckPick CombatFeed::StuckUnderAim() const {
    if (Stuck.empty() || _status.Dead) return {};
    return StuckOnRay(Stuck, _world.World.get(), _player.RenderEye(), _player.AimDirection());
}

StuckPick CombatFeed::StuckOnRay(const std::map<int, StuckInfo>& all, const CollisionWorld* world, Vec3 origin,
                                 Vec3 direction) {
    StuckPick best;
    float bestScore = MaxFloat;
    for (const auto& [id, stuck] : all) {
        // A cheap bound before the ray is measured, widened by the shaft's length because part of
        // it may be nearer than its position.
        if ((stuck.Position() - origin).LengthSq() > Square(Ranged::Length(stuck.Launcher) + Ranged::PickupReach))
            continue;
        const StuckInfo::Approach approach = stuck.RayDistance(origin, direction);
        if (approach.Distance > Ranged::PickupAim || approach.Along > Ranged::PickupReach) continue;
        const float score = approach.Distance + NearnessWeight * approach.Along;
        // Lowest score wins: 0.10 off the aim at 1 m scores 0.15 and beats 0.08 at 3 m, which
        // scores 0.23. The raycast comes last, so it is spent just on a shaft that would become
        // the best. A tie keeps the lower id, which the map lists first.
        if (score >= bestScore || (world && IsHidden(*world, origin, direction, approach.Along))) continue;
        best = {id, approach.Along};
        bestScore = score;
    }
    return best;
}

void CombatFeed::ReadFx(const ToClient::Fx& effect) {
    if (effect.Motion != InteractMotion::None)
        FxInteract = {effect.Motion, effect.Hand, effect.Target, effect.Pos.X, effect.Pos.Y, effect.Pos.Z};
    Fx.Raise(effect.Kind, effect.Pos, effect.Source);
    FxInteract = {};
}

void CombatFeed::ReadProjectileEnd(const ToClient::ProjectileEnd& end) {
    ProjectileEnded.Raise(end.Id, end.Pos);
}

void CombatFeed::ReadChargeAdd(const ToClient::ChargeAdd& message) {
    ClientLimits::RequireRoom(Charges, message.Info.Id, ClientLimits::Charges, "charges");
    Charges[message.Info.Id] = {message.Info, _session.Clock};
    ChargeAdded.Raise(message.Info);
}

void CombatFeed::ReadChargeRemove(const ToClient::ChargeRemove& message) {
    // An id that is not in the table raises nothing.
    if (Charges.erase(message.Id) > 0) ChargeRemoved.Raise(message.Id, message.Blast);
}

void CombatFeed::ReadStuckAdd(const StuckInfo& info) {
    ClientLimits::RequireRoom(Stuck, info.Id, ClientLimits::Stuck, "stuck projectiles");
    Stuck[info.Id] = info;
    StuckAdded.Raise(info);
}

void CombatFeed::ReadStuckRemove(int id) {
    if (Stuck.erase(id) > 0) StuckRemoved.Raise(id);
}

}  // namespace OstrelKethra::Shared
