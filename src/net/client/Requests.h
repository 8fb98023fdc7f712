// Everything that the player can ask of the server. The server decides, and answers with state or a toast; outside the
// world a request is dropped. Slots are the own inventory's, and container ids are those of `Protocol`.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "net/protocol/Operations.h"
#include "shared/combat/animals/AnimalKind.h"
#include "shared/core/ItemId.h"
#include "shared/core/Research.h"
#include "shared/core/Vec3.h"
#include "shared/social/SocialRules.h"
#include "shared/vehicles/VehicleKind.h"
#include "shared/world/building/BuildGrade.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {

class OwnStatus;
class Prediction;
class RemoteAnimals;
class RemoteBodies;
class Session;

class Requests {
public:
    // The world view's to set: the phase (0..1) of a drawn player's or guard's stride, negative when not drawn.
    std::function<float(bool guard, int id)> DrawnGait;

    // Along the current look. `flags` are ActionFlags.
    void SendAction(int slot, std::uint8_t flags = 0, std::uint8_t draw = 255);
    void SendInteract();
    void SendReload(int slot);
    void SendEquip(int slot);
    void SendPickupStuck(int id);
    void SendRespawn(bool atBag);

    // `toSlot` -1 is wherever it fits.
    void SendMoveItem(int fromContainer, int fromSlot, int toContainer, int toSlot);
    void SendDropItem(int container, int slot);
    void SendTakeAll(int container);
    void SendAttach(int slot, ItemId mod);
    void SendSalvage(int slot);
    void SendToggleOven();

    // These two change the open container's state on this side even when nothing can be sent.
    void SendOpenBag(int container);
    void SendCloseContainer();

    void SendCraft(int recipe);
    void SendCancelCraft(int queueIndex);
    void SendResearch(int recipe, ResearchMode mode);
    void SendCancelResearch();
    void SendTechUnlock(int node);

    // A negative facing is taken from the look.
    void SendBuild(StructureKind kind, Vec3 point, int facing = -1);
    void SendHammer(HammerOp op, BuildGrade grade = BuildGrade::Straw);

    // A code of -1 is none.
    void SendDoorHold(int door, DoorHoldPhase phase, int code = -1);
    void SendDoorCode(int door, int code);
    void SendCupboardOp(int cupboard, CupboardOp op);
    void SendTurretOp(int turret, TurretOp op, bool on);

    // Seat -1 is any.
    void SendEnterVehicle(int vehicleId, int seat = -1);
    void SendExitVehicle();
    void SendSpawnVehicle(VehicleKind kind);
    void SendOpenVehicleStorage(int vehicleId);
    void SendRepairVehicle(int vehicleId);
    void SendPushVehicle(int vehicleId);

    // The target is a player; to accept or decline, the group.
    void SendGroupOp(GroupOp op, int target = 0);
    void SendCreateClan(std::string_view name, std::string_view tag);
    void SendChat(ChatChannel channel, std::string_view text);
    void SendVoice(VoiceChannel channel, std::uint16_t seq, std::span<const std::uint8_t> frame);
    void SendMapMark(float x, float z);
    void SendClearMapMark();

    // For the operations without arguments.
    void SendAdmin(AdminOp op);
    void SendAdminVehicle(VehicleKind kind);
    void SendAdminDonation(VehicleKind kind);
    void SendAdminGive(ItemId item, int count);
    void SendAdminTeleport(float x, float z);
    void SendAdminTeleport(AdminPlace place);
    void SendAdminTime(float dayFraction);
    void SendAdminAnimal(AnimalKind kind);
    void SendAdminCondition(int slot, float health);

    // NaN for both leaves the place to the server.
    void SendAdminAirdrop(float x, float z);

protected:
    Requests(Session& session, OwnStatus& status, const Prediction& player, const RemoteBodies& bodies,
             const RemoteAnimals& animals)
        : _session(session), _status(status), _player(player), _bodies(bodies), _animals(animals) {}

private:
    Session& _session;
    OwnStatus& _status;
    const Prediction& _player;
    const RemoteBodies& _bodies;
    const RemoteAnimals& _animals;
};

}  // namespace OstrelKethra::Shared
