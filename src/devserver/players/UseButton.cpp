/*
 * Resolves one press of the use button. Handle casts a ray along the player's view and tries a
 * structure first, then a resource node, then water. Use picks the action by the structure's kind,
 * and Open deals with those that hold items. ActOut broadcasts the matching gesture and is called
 * before the structure changes.
 */
#include "devserver/players/UseButton.h"

#include "shared/core/Interactables.h"
#include "shared/core/SmelterRules.h"
#include "shared/defenders/TurretRules.h"
#include "shared/loot/Airdrops.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float ReachSlack = 0.4f;  // The client aims from its drawn position, which trails the server's.

}  // namespace

void UseButton::Handle(Player& player, const ToServer::Interact& request) {
    if (player.VehicleId != 0) return;
    // The view from the request has to be set before the ray is cast, as Look reads it.
    player.Face(request.Yaw, request.Pitch);
    const auto hit = _realm.Land.Collision.Raycast(player.Eye(), player.Look(), GameConfig::InteractRange + ReachSlack,
                                                   RayFilter::TouchOpenDoors);
    const Solid* solid = hit ? hit->Solid : nullptr;
    if (Structure* target = _systems.Estate.Of(solid)) return Use(player, *target, hit->Point());
    // When Pick returns false the press is not spent: it goes on to the water, as it does when the
    // ray hits nothing or plain ground.
    if (solid && solid->Kind == SolidKind::Node && _systems.Nodes.Pick(player, solid->EntityId, hit->Point())) return;
    _systems.Vitals.DrinkFromWorld(player);
}

void UseButton::Use(Player& player, Structure& target, Vec3 point) {
    switch (Interactables::Of(target.Kind)) {
        case InteractKind::Door: return _systems.Doors.Use(player, target);
        case InteractKind::WreckDoor: ActOut(player, target, point); return _systems.Loot.Toggle(target);
        case InteractKind::Workbench: return ActOut(player, target, point);
        case InteractKind::Pickup:
            // The effect is built from the target, so it has to come before Remove.
            _realm.Out.Fx(FxKind::PickUp,
                          Interaction::ForBox(target, InteractMotion::PickUpHeavy, player.Actor(), point), player.Id);
            _systems.Drops.Gain(player, {SmelterRules::PickupItem(target.Kind), 1});
            return _systems.Estate.Remove(target.Id);
        default: return Open(player, target, point);
    }
}

// Structures without contents and crates still falling are passed over in silence. A turret opens
// for its owner and the owner's mates; others get a toast and no gesture.
void UseButton::Open(Player& player, Structure& target, Vec3 point) {
    if (!_systems.Estate.Contents(target.Id)) return;
    if (target.Kind == StructureKind::SupplyCrate && Airdrops::Falling(target)) return;
    if (target.Kind == StructureKind::Turret && target.Owner != player.Id &&
        !_realm.AreMates(target.Owner, player.Id)) {
        return _realm.Out.Toast(player, "Это чужая турель");
    }
    ActOut(player, target, point);
    _systems.Containers.Open(player, target.Id);
    // A sack is emptied at one press: it is opened first, then handled as if the client had asked
    // to take everything.
    if (target.Kind == StructureKind::ItemSack)
        return _systems.Containers.Handle(player, ToServer::TakeAll{.Id = target.Id});
    if (target.Kind == StructureKind::SupplyCrate || target.Kind == StructureKind::WreckHood)
        _systems.Estate.SetOpen(target, true);
}

void UseButton::ActOut(const Player& player, const Structure& target, Vec3 point) {
    // Wrecks work out their gesture from where the ray hit, with no motion named here; other
    // structures have theirs chosen by kind.
    const InteractInfo use =
        Wrecks::IsWreck(target.Kind)
            ? Interaction::ForWreck(target, player.Actor(), point)
            : Interaction::ForBox(target, Interaction::MotionFor(target.Kind), player.Actor(), point);
    _realm.Out.Fx(Interactables::IsLootTarget(target.Kind) ? FxKind::Loot : FxKind::Interact, use, player.Id);
}

}  // namespace OstrelKethra::DevServer
