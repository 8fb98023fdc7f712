/*
 * Packs what the player asks for into messages and hands them to the session. Most methods do no
 * more than narrow their arguments to the widths of the message and send; they check nothing and
 * do not wait for an answer. Those that depend on aim read the look from the prediction at the
 * moment of the call, so the look must be set first. Only opening a bag and closing a container
 * also change the client's own state.
 */
#include "net/client/Requests.h"

#include <algorithm>

#include "net/client/OwnStatus.h"
#include "net/client/Prediction.h"
#include "net/client/Session.h"
#include "net/client/remote/RemoteAnimals.h"
#include "net/client/remote/RemoteBodies.h"
#include "net/protocol/ToServer.h"
#include "shared/world/building/BuildGrid.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float GaitAimCone = 0.9659258f;  // The cosine of 15 degrees.
constexpr float MinGaitDistance = 0.3f, MaxGaitDistance = 400.0f;
constexpr float ChestHeight = 1.0f;

std::uint8_t Byte(int value) {
    // Keeps the low eight bits: 255 passes unchanged, 256 becomes 0 and -1 becomes 255.
    return static_cast<std::uint8_t>(value);
}
std::int16_t Short(int value) {
    return static_cast<std::int16_t>(value);
}

// The strides of the drawn bodies that are nearest to the line of aim, nearest first.
std::vector<ToServer::Gait> GaitsNearAim(const Prediction& player, const RemoteBodies& bodies,
                                         const std::function<float(bool, int)>& drawnGait) {
    struct Candidate {
        float OffAim = 0.0f;
        ToServer::Gait Gait;
    };
    std::vector<Candidate> candidates;
    const Vec3 aim = player.AimDirection();
    // Measured from the motor's feet after the last step, not from the smoothed position that is
    // drawn.
    const Vec3 eye = player.Motor.Feet() + Vec3::Up * player.EyeHeight();
    const auto consider = [&](bool guard, int id, const RemotePlayer& body) {
        const Vec3 toBody = body.Position() + Vec3::Up * ChestHeight - eye;
        const float distance = toBody.Length();
        // The lower limit also keeps the division below away from zero.
        if (!body.Visible || distance < MinGaitDistance || distance > MaxGaitDistance) return;
        // The length of the aim is taken as 1, so this is the cosine of the angle off it. A chest
        // 10 ahead and 2 aside gives 0.98 and is kept; 3 aside gives 0.958 and is not.
        const float cosine = Vec3::Dot(toBody, aim) / distance;
        if (!(cosine >= GaitAimCone)) return;
        // A negative phase means that there is no stride to tell, and leaves the body out.
        if (const float phase = drawnGait(guard, id); phase >= 0.0f)
            candidates.push_back({1.0f - cosine, {guard, id, phase}});
    };
    for (const auto& [id, other] : bodies.Players) {
        if (!other->Dead) consider(false, id, *other);
    }
    for (const auto& [id, guard] : bodies.Guards) consider(true, id, *guard.Body);

    // One minus the cosine grows with the angle, so rising order puts the body nearest to the aim
    // first.
    std::ranges::sort(candidates, {}, &Candidate::OffAim);
    std::vector<ToServer::Gait> gaits;
    for (const Candidate& candidate : candidates) {
        // As the list is sorted, the limit drops the bodies farthest from the aim.
        if (std::ssize(gaits) < ToServer::Action::MaxGaits) gaits.push_back(candidate.Gait);
    }
    return gaits;
}

}  // namespace

void Requests::SendAction(int slot, std::uint8_t flags, std::uint8_t draw) {
    // The three view times go along with the look, so that the message tells which moment of the
    // animals, players and guards was on view when the player acted.
    ToServer::Action action{Byte(slot),
                            _player.Yaw,
                            _player.Pitch,
                            flags,
                            draw,
                            _animals.AnimalViewTime(),
                            _bodies.PlayerViewTime(),
                            _bodies.GuardViewTime()};
    // The callback is optional; calling it while empty would throw, so without one the message
    // goes out with no strides.
    if (DrawnGait) action.Gaits = GaitsNearAim(_player, _bodies, DrawnGait);
    _session.SendReliable(action);
}

void Requests::SendOpenBag(int container) {
    // Noted before any answer, so StripOpen stays false until the container that arrives has this
    // same id.
    _status.StripBagId = container;
    _session.SendReliable(ToServer::OpenBag{container});
}

void Requests::SendCloseContainer() {
    _session.SendReliable(ToServer::CloseContainer{});
    // Closed here at once, without waiting for the server. The id of the open container is passed
    // so that the call always matches.
    _status.ForgetContainer(_status.OpenContainerId);
    _status.StripBagId = 0;
}

void Requests::SendBuild(StructureKind kind, Vec3 point, int facing) {
    // A negative facing means the one that follows from the look. Others keep their low two bits,
    // so 5 becomes 1.
    _session.SendReliable(ToServer::Build{kind, point, facing < 0 ? Build::FacingOf(_player.Yaw) : Byte(facing & 3)});
}

void Requests::SendVoice(VoiceChannel channel, std::uint16_t seq, std::span<const std::uint8_t> frame) {
    // The one request here that is sent unreliably; the sequence number lets the receiver notice a
    // gap or a wrong order.
    _session.SendUnreliable(ToServer::Voice{channel, seq, frame});
}

void Requests::SendInteract() {
    // Names no target: the look is all that the server gets to find one by.
    _session.SendReliable(ToServer::Interact{_player.Yaw, _player.Pitch});
}

void Requests::SendReload(int slot) {
    _session.SendReliable(ToServer::Reload{Byte(slot)});
}

void Requests::SendEquip(int slot) {
    _session.SendReliable(ToServer::Equip{Byte(slot)});
}

void Requests::SendPickupStuck(int id) {
    _session.SendReliable(ToServer::PickupStuck{id});
}

void Requests::SendRespawn(bool atBag) {
    _session.SendReliable(ToServer::Respawn{atBag});
}

void Requests::SendMoveItem(int fromContainer, int fromSlot, int toContainer, int toSlot) {
    // The target slot has sixteen signed bits where the source slot has eight, so it can also
    // carry a negative value such as -1.
    _session.SendReliable(ToServer::MoveItem{fromContainer, Byte(fromSlot), toContainer, Short(toSlot)});
}

void Requests::SendDropItem(int container, int slot) {
    _session.SendReliable(ToServer::DropItem{container, Byte(slot)});
}

void Requests::SendTakeAll(int container) {
    _session.SendReliable(ToServer::TakeAll{container});
}

void Requests::SendAttach(int slot, ItemId mod) {
    _session.SendReliable(ToServer::Attach{Byte(slot), mod});
}

void Requests::SendSalvage(int slot) {
    _session.SendReliable(ToServer::Salvage{Byte(slot)});
}

void Requests::SendToggleOven() {
    _session.SendReliable(ToServer::ToggleOven{});
}

void Requests::SendCraft(int recipe) {
    // One byte carries the recipe, so ids must stay within 0 to 255; the same holds for research.
    _session.SendReliable(ToServer::Craft{Byte(recipe)});
}

void Requests::SendCancelCraft(int queueIndex) {
    _session.SendReliable(ToServer::CancelCraft{Byte(queueIndex)});
}

void Requests::SendResearch(int recipe, ResearchMode mode) {
    _session.SendReliable(ToServer::Research{Byte(recipe), mode});
}

void Requests::SendCancelResearch() {
    _session.SendReliable(ToServer::CancelResearch{});
}

void Requests::SendTechUnlock(int node) {
    // Tech nodes get sixteen bits and may go up to 65535.
    _session.SendReliable(ToServer::TechUnlock{static_cast<std::uint16_t>(node)});
}

void Requests::SendHammer(HammerOp op, BuildGrade grade) {
    // Like an interaction, this carries the look and no structure id.
    _session.SendReliable(ToServer::Hammer{op, grade, _player.Yaw, _player.Pitch});
}

void Requests::SendDoorHold(int door, DoorHoldPhase phase, int code) {
    // Codes travel as signed sixteen-bit numbers, so the largest that arrives unchanged is 32767.
    _session.SendReliable(ToServer::DoorHold{door, phase, Short(code)});
}

void Requests::SendDoorCode(int door, int code) {
    _session.SendReliable(ToServer::DoorCode{door, Short(code)});
}

void Requests::SendCupboardOp(int cupboard, CupboardOp op) {
    _session.SendReliable(ToServer::CupboardOp{cupboard, op});
}

void Requests::SendTurretOp(int turret, TurretOp op, bool on) {
    _session.SendReliable(ToServer::TurretOp{turret, op, on});
}

void Requests::SendEnterVehicle(int vehicleId, int seat) {
    // The signed byte keeps a negative seat negative, where Byte would turn -1 into 255.
    _session.SendReliable(ToServer::VehicleEnter{vehicleId, static_cast<std::int8_t>(seat)});
}

void Requests::SendExitVehicle() {
    _session.SendReliable(ToServer::VehicleExit{});
}

void Requests::SendSpawnVehicle(VehicleKind kind) {
    _session.SendReliable(ToServer::VehicleSpawn{kind});
}

void Requests::SendOpenVehicleStorage(int vehicleId) {
    _session.SendReliable(ToServer::OpenVehicleStorage{vehicleId});
}

void Requests::SendRepairVehicle(int vehicleId) {
    _session.SendReliable(ToServer::VehicleRepair{vehicleId});
}

void Requests::SendPushVehicle(int vehicleId) {
    _session.SendReliable(ToServer::PushVehicle{vehicleId});
}

void Requests::SendGroupOp(GroupOp op, int target) {
    _session.SendReliable(ToServer::Group{op, target});
}

void Requests::SendCreateClan(std::string_view name, std::string_view tag) {
    // The views are copied into strings that the message owns, so the caller's text need not
    // outlive the call. The target is not set and keeps its default.
    _session.SendReliable(
        ToServer::Group{.Op = GroupOp::ClanCreate, .NewClan = ToServer::ClanForm{std::string(name), std::string(tag)}});
}

void Requests::SendChat(ChatChannel channel, std::string_view text) {
    _session.SendReliable(ToServer::Chat{channel, std::string(text)});
}

void Requests::SendMapMark(float x, float z) {
    _session.SendReliable(ToServer::MapMark{MapMarkOp::Set, x, z});
}

void Requests::SendClearMapMark() {
    // The coordinates are left at their defaults, as clearing needs none.
    _session.SendReliable(ToServer::MapMark{MapMarkOp::Clear});
}

void Requests::SendAdmin(AdminOp op) {
    _session.SendReliable(ToServer::Admin{op});
}

void Requests::SendAdminVehicle(VehicleKind kind) {
    // Here and in the admin requests below, only the fields that belong to the operation are
    // named; the others keep the defaults of the message.
    _session.SendReliable(ToServer::Admin{.Op = AdminOp::SpawnVehicle, .Vehicle = kind});
}

void Requests::SendAdminDonation(VehicleKind kind) {
    _session.SendReliable(ToServer::Admin{.Op = AdminOp::ToggleDonation, .Vehicle = kind});
}

void Requests::SendAdminGive(ItemId item, int count) {
    _session.SendReliable(ToServer::Admin{.Op = AdminOp::GiveItem, .Item = item, .Count = count});
}

void Requests::SendAdminTeleport(float x, float z) {
    _session.SendReliable(ToServer::Admin{.Op = AdminOp::TeleportTo, .X = x, .Z = z});
}

void Requests::SendAdminTeleport(AdminPlace place) {
    // Sends a named place instead of coordinates, under an operation of its own, so the receiver
    // knows which fields to read.
    _session.SendReliable(ToServer::Admin{.Op = AdminOp::TeleportPlace, .Place = place});
}

void Requests::SendAdminTime(float dayFraction) {
    _session.SendReliable(ToServer::Admin{.Op = AdminOp::SetTime, .DayTime = dayFraction});
}

void Requests::SendAdminAnimal(AnimalKind kind) {
    _session.SendReliable(ToServer::Admin{.Op = AdminOp::SpawnAnimal, .Animal = kind});
}

void Requests::SendAdminCondition(int slot, float health) {
    // The slot is narrowed to a byte, as in the ordinary item requests, while the health goes out
    // as given.
    _session.SendReliable(ToServer::Admin{.Op = AdminOp::SetCondition, .Slot = Byte(slot), .Health = health});
}

void Requests::SendAdminAirdrop(float x, float z) {
    // Fills the same two fields as a teleport to a point, so the operation alone tells the two
    // apart.
    _session.SendReliable(ToServer::Admin{.Op = AdminOp::CallAirdrop, .X = x, .Z = z});
}

}  // namespace OstrelKethra::Shared
