/*
 * Carries out what players ask of buildings: placing a new piece, or using the hammer on one that
 * stands. A build request is resolved to a placement against the server's own structures, while a
 * hammer request finds its piece by a ray from the player's eye. Both then ask the cupboards for
 * leave. Where an action costs something, the charge is the last check, so a refusal takes nothing
 * from the player. Changes to a piece are made in place and then passed on through the estate.
 */
#include "devserver/building/Construction.h"

#include "shared/core/Interaction.h"
#include "shared/core/TechTree.h"
#include "shared/defenders/TurretRules.h"
#include "shared/world/building/Build.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/UpgradeRules.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float HammerReach = Build::HammerRange + 0.5f;  // A little more than the client aims with.

// Halfway up the solid, so one from 2 to 5 gives a height of 3.5; a piece without a solid gives
// its own position.
Vec3 MiddleOf(const Structure& piece) {
    const Solid* body = piece.Solid.get();
    return body ? Vec3(body->CentreX(), (body->Y0 + body->Y1) * 0.5f, body->CentreZ()) : piece.Position();
}

}  // namespace

// Tells the player itself when it refuses, so callers just return.
bool Construction::CheckResearched(const Player& player, StructureKind kind) {
    if (TechTree::PieceAllowed(kind, &player.Known)) return true;
    _realm.Out.Toast(player, "Сначала изучите: " + std::string(StructureDefs::Name(kind)));
    return false;
}

void Construction::Handle(Player& player, const ToServer::Build& request) {
    const StructureKind kind = StructureDefs::Retired(request.Kind);
    const CostList cost = StructureDefs::Cost(kind);
    // A kind without a cost cannot be built and is refused without a message.
    if (cost.empty() || !CheckResearched(player, kind)) return;

    const Island& land = _realm.Land;
    Placement placement;
    // The mask keeps the facing within the four quarter turns, so 5 becomes 1. CheckAccess runs
    // only after an Ok, as it needs the placement filled in here.
    BuildResult result = Build::Resolve(
        {kind, request.Point, static_cast<std::uint8_t>(request.Facing & 3), player.Eye()}, land.Structures, placement);
    if (result == BuildResult::Ok) result = Build::CheckAccess(placement, player.Eye(), request.Point, land.Collision);
    if (result != BuildResult::Ok) return _realm.Out.Toast(player, Build::ResultText(result));
    if (!_cupboards.AllowBuilding(player, placement.Position()) || !_drops.Charge(player, cost)) return;

    Structure draft = placement.ToStructure();
    // The hammer refuses pieces whose owner is 0, so the owner must be set for the piece to be
    // worked on later.
    draft.Owner = player.Id;
    if (kind == StructureKind::Turret) draft.Lock = TurretRules::DefaultSettings;
    // The draft is moved from here; what follows must use the piece the estate returns.
    const Structure& piece = _estate.Place(std::move(draft));
    _realm.Out.Fx(FxKind::Build, piece.Position(), player.Id);
    if (kind == StructureKind::Cupboard) _cupboards.Claim(player, piece);
    if (StructureDefs::HasLock(kind)) _doors.OfferLock(player, piece);
}

void Construction::Handle(Player& player, const ToServer::Hammer& request) {
    // The player is turned first because the ray below follows their look.
    player.Face(request.Yaw, request.Pitch);
    const auto hit = _realm.Land.Collision.Raycast(player.Eye(), player.Look(), HammerReach, RayFilter::TouchOpenDoors);
    Structure* piece = hit ? _estate.Of(hit->Solid) : nullptr;
    if (!piece || piece->Owner == 0) return _realm.Out.Toast(player, "Наведитесь на постройку");
    if (!_cupboards.AllowBuilding(player, piece->Position())) return;
    switch (request.Op) {
        case HammerOp::Repair: return Repair(player, *piece);
        case HammerOp::Upgrade: return Upgrade(player, *piece, request.Grade);
        case HammerOp::Rotate: return Rotate(player, *piece);
        case HammerOp::Demolish: return Demolish(player, *piece);
        case HammerOp::PickUp: return PickUp(player, *piece);
    }
}

void Construction::Repair(Player& player, Structure& piece) {
    if (piece.Hp >= StructureDefs::MaxHp(piece)) return _realm.Out.Toast(player, "Ремонт не нужен");
    // The price depends on the missing hit points, so it must be charged before they are restored.
    if (!_drops.Charge(player, StructureDefs::RepairCost(piece.Kind, piece.Grade, piece.Hp))) return;
    piece.Hp = StructureDefs::MaxHp(piece);
    _estate.Announce(piece);
    _realm.Out.Fx(FxKind::Upgrade, MiddleOf(piece), player.Id);
}

void Construction::Upgrade(Player& player, Structure& piece, BuildGrade grade) {
    // A door with a better kind above it becomes that kind and the requested grade is ignored;
    // anything else goes by the grade rules.
    if (const StructureKind betterDoor = StructureDefs::DoorUpgrade(piece.Kind); betterDoor != StructureKind::None) {
        if (!CheckResearched(player, betterDoor) || !_drops.Charge(player, StructureDefs::DoorUpgradeCost(piece.Kind)))
            return;
        // Changed only after the charge, whose price is looked up by the old kind.
        piece.Kind = betterDoor;
    } else if (UpgradeRules::Allowed(piece.Kind, piece.Grade, grade)) {
        if (!_drops.Charge(player, UpgradeRules::Cost(piece.Kind, grade))) return;
        piece.Grade = grade;
    } else {
        return _realm.Out.Toast(player, "Так улучшить нельзя");
    }
    // Follows the change because the maximum is read from the piece's new kind and grade; an
    // upgrade therefore also mends all damage.
    piece.Hp = StructureDefs::MaxHp(piece);
    _estate.Reshape(piece);
    _realm.Out.Fx(FxKind::Upgrade, MiddleOf(piece), player.Id);
}

void Construction::Rotate(Player& player, Structure& piece) {
    // Turning is allowed only before EditUntil; at that very moment it is already refused.
    if (!StructureDefs::CanRotate(piece.Kind) || _realm.Now >= piece.EditUntil)
        return _realm.Out.Toast(player, "Это не повернуть");
    if (piece.Kind == StructureKind::GableWall) {
        // A gable wall keeps its facing and flips the lowest bit of Lock instead, so two turns
        // bring it back.
        piece.Lock ^= 1;
    } else if (StructureDefs::IsPitched(piece.Kind) &&
               !Build::PitchFacingFree(_realm.Land.Structures, piece, (piece.Facing() + 1) & 3)) {
        return _realm.Out.Toast(player, Build::ResultText(BuildResult::Occupied));
    } else {
        // One quarter turn on, wrapping from 3 to 0. A pitched piece gets here only if that next
        // facing is free.
        piece.Edge = static_cast<std::uint8_t>((piece.Facing() + 1) & 3);
    }
    _estate.Reshape(piece);
}

void Construction::Demolish(Player& player, Structure& piece) {
    if (!Build::MayDemolish(piece, player.Id, _realm.Now)) return _realm.Out.Toast(player, "Это уже не снести");
    // Unlike PickUp, this gives nothing back.
    _estate.Remove(piece.Id);
}

void Construction::PickUp(Player& player, Structure& door) {
    if (!Build::MayPickUp(door)) return _realm.Out.Toast(player, "Это не снять");
    // The cost and the effect are worked out while the door still stands, since both read it and
    // it must not be used after Remove. The refund is the cost of its present kind, even if it
    // began as a lesser door.
    const CostList cost = StructureDefs::Cost(door.Kind);
    _realm.Out.Fx(FxKind::PickUp,
                  Interaction::PickUpAt(InteractMotion::TakeDown, door.Id, player.Actor(), MiddleOf(door)), player.Id);
    _estate.Remove(door.Id);
    _drops.Refund(player, cost);
}

}  // namespace OstrelKethra::DevServer
