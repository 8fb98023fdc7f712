/*
 * Runs the "airdrop" words by sending requests as the player and reading back what the player's
 * client then knows of flares, planes, crates and structures. Film stores a subject and a framing,
 * and Update places the camera anew from them until StopFilming clears the subject. AirOpen and
 * AirTruck are routines that wait a fixed time after their requests, so that the replies can
 * arrive before the next step reads them. Most results are only logged, with AirLine as the common
 * summary of the drop's state.
 */
#include "runner/commands/AirdropCommands.h"

#include "app/GameRoot.h"
#include "meshes/props/AirdropModels.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "runner/stage/Finders.h"
#include "runner/stage/Stage.h"
#include "shared/core/GameConfig.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleFuel.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/collision/Aim.h"
#include "shared/world/terrain/HeightField.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float PlaneNear = 140.0f;
constexpr float LowestCamera = 1.5f;  // Above the ground or the sea.
// Counted from the crate's centre, so the player stands 1.3 m clear of its side.
constexpr float StandBack = Airdrops::CrateWidth * 0.5f + 1.3f;

// Takes the first crate in the map's own order, which need not be the nearest, and gives null when
// there is none.
const Structure* FirstCrate(const GameClient& client) {
    for (const auto& [id, structure] : client.Structures->All) {
        if (structure->Kind == StructureKind::SupplyCrate) return structure.get();
    }
    return nullptr;
}

}  // namespace

// The names are two words long, so a word's first argument has index 2.
AirdropCommands::AirdropCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("airdrop call", this, &AirdropCommands::Call);
    table.Add("airdrop wait", this, &AirdropCommands::AirWait);
    table.Add("airdrop cam", this, &AirdropCommands::Film);
    table.Add("airdrop open", this, &AirdropCommands::AirOpen);
    table.Add("airdrop truck", this, &AirdropCommands::AirTruck);
    table.Add("airdrop log", [this](const ScriptLine& line) { _stage.Log("airdrop {}: {}", line.Name(2), AirLine()); });
}

void AirdropCommands::Call(const ScriptLine& line) {
    // The numbers are offsets from the feet: 50 and -20 with the feet at X 100, Z 200 call the
    // drop to X 150, Z 180.
    _stage.Player().SendAdminAirdrop(_stage.Feet().X + line.Number(2), _stage.Feet().Z + line.Number(3));
}

void AirdropCommands::Film(const ScriptLine& line) {
    if (line.Is(2, "off")) return StopFilming();
    _framing = {line.Number(3), line.Number(4), line.Number(5)};
    _subject = line.Word(2);
    // Places the camera at once when the subject is already there, instead of leaving it to the
    // next update.
    Update();
}

void AirdropCommands::StopFilming() {
    // While a subject is set, Update would go on placing the camera.
    _subject.clear();
    _stage.View().CameraOverride = false;
}

// Reads the subject's position afresh on each call, so the camera follows it. While the subject
// does not exist, the camera is left alone, so filming can be asked for before the drop has got
// that far.
void AirdropCommands::Update() {
    if (_subject.empty() || !_stage.Root.InGame()) return;
    const GameClient& player = _stage.Player();
    if (_subject == "crate") {
        const Structure* crate = FirstCrate(player);
        const Node* model = crate ? _stage.View().StructureObject(crate->Id) : nullptr;
        if (model) Keep(model->Position() + Vector3::Up * (Airdrops::CrateHeight * 0.5f), _framing.Angle);
    } else if (_subject == "plane" && !player.Planes.empty()) {
        const ClientPlane& plane = player.Planes.begin()->second;
        // The angle counts from the plane's heading here, so the same side of it stays in view
        // whatever course it flies; the crate and the flare take the angle as given.
        Keep(ToVector3(player.PlaneAt(plane)), _framing.Angle + plane.Path.Yaw());
    } else if (_subject == "flare" && !player.FlaresInAir.empty()) {
        Keep(ToVector3(player.FlareAt(player.FlaresInAir.begin()->second)), _framing.Angle);
    }
}

void AirdropCommands::Keep(Vector3 target, float angle) const {
    const Vector3 spot =
        target - ToVector3(Aim::Direction(angle, 0.0f)) * _framing.Distance + Vector3::Up * _framing.Height;
    // Lifts the camera over whichever is higher at its own spot, ground or sea. With ground at 20
    // m above a lower sea, a spot at 21 m is raised to 21.5 m, and the camera still aims at the
    // target.
    const float floor = Max(_stage.Player().Field->Sample(spot.X, spot.Z), GameConfig::SeaLevel) + LowestCamera;
    _stage.Camera.AimAt(spot.WithY(Max(spot.Y, floor)), target);
}

// Looks at the first crate alone, but at all planes. A word that names none of the four stages
// counts as reached, so waiting for it ends at once.
bool AirdropCommands::Reached(std::string_view stage) const {
    const GameClient& player = _stage.Player();
    const ClientCrate* crate = player.Crates.empty() ? nullptr : &player.Crates.begin()->second;
    if (stage == "drop") return crate != nullptr;
    if (stage == "chute") return crate && crate->Chute;
    if (stage == "landed") return crate && crate->Landed;
    const auto isNear = [&](const auto& entry) {
        return _stage.DistanceTo(ToVector3(player.PlaneAt(entry.second))) < PlaneNear;
    };
    return stage != "plane" || std::ranges::any_of(player.Planes, isNear);
}

Routine AirdropCommands::AirWait(const ScriptLine& line) {
    const std::string& stage = line.Word(2);
    const float end = Time::Now() + line.Number(3, 90.0f);
    while (!Reached(stage) && Time::Now() < end) co_await NextFrame();
    // The stage is asked for again after the loop, so one reached just as the time ran out still
    // counts as ok.
    _stage.Log("airdrop wait {}: {} — {}", stage, Reached(stage) ? "ok" : "timed out", AirLine());
}

Routine AirdropCommands::AirOpen(const ScriptLine&) {
    if (!FirstCrate(_stage.Player())) co_return _stage.Log("airdrop open: no crate");
    const StructurePtr crate = _stage.Player().Structures->Get(FirstCrate(_stage.Player())->Id);
    _stage.Player().SendAdminTeleport(crate->X - StandBack, crate->Z);
    co_await WaitSeconds(1.2f);
    // Filming must end before the look below, or the next update would turn the camera back to its
    // subject.
    StopFilming();
    _stage.LookAt(PositionOf(*crate) + Vector3::Up * (Airdrops::CrateHeight * 0.6f));
    co_await WaitSeconds(0.4f);
    _stage.Player().SendInteract();
    co_await WaitSeconds(2.3f);
    // Presses again only when the first press has not opened this crate's container.
    if (_stage.Player().OpenContainerId != crate->Id) {
        _stage.Player().SendInteract();
        co_await WaitSeconds(0.8f);
    }
    _stage.Log("airdrop open: container {} (crate {}) open {}", _stage.Player().OpenContainerId, crate->Id,
               FormatBool(crate->Open));
}

Routine AirdropCommands::AirTruck(const ScriptLine&) {
    _stage.Player().SendAdminVehicle(VehicleKind::Truck);
    _stage.Player().SendAdminGive(ItemId::LowGradeFuel, 60);
    _stage.Player().SendAdminGive(ItemId::Wood, 40);
    co_await WaitSeconds(1.5f);
    const ClientVehicle* truck = Find::Nth(Find::Vehicles(_stage.Player(), _stage.Feet(), VehicleKind::Truck));
    if (!truck) co_return _stage.Log("airdrop truck: no pickup");

    // What is needed of the truck is copied before the next wait, so its pointer is not used after
    // the client's vehicles may have changed.
    const int id = truck->Id, container = Protocol::VehicleContainer(id), tank = VehicleFuel::TankSlot(truck->Kind);
    // Two metres behind the storage: with the truck facing +Z and its storage at Z 10, the player
    // goes to Z 8.
    const Vec3 behind = VehicleDefs::StoragePos(truck->State, truck->Kind) - truck->State.Rot.Forward() * 2.0f;
    _stage.Player().SendAdminTeleport(behind.X, behind.Z);
    co_await WaitSeconds(1.2f);
    _stage.Player().SendOpenVehicleStorage(id);
    co_await WaitSeconds(0.8f);
    Stow(ItemId::LowGradeFuel, container, tank);
    co_await WaitSeconds(0.5f);
    Stow(ItemId::Wood, container, 0);
    co_await WaitSeconds(0.8f);
    const std::optional<Inventory>& open = _stage.Player().OpenContainer;
    // A tank of -1 means that no container is open or that it has no such slot; 0 is an empty
    // tank.
    _stage.Log("airdrop truck: container {} (want {}) tank {}", _stage.Player().OpenContainerId, container,
               open && open->HasSlot(tank) ? open->Slots[tank].Count : -1);
}

// Looks the item up in the inventory at the time of the call, and sends nothing when the player
// has none.
void AirdropCommands::Stow(ItemId item, int container, int slot) const {
    const int from = Find::Slot(_stage.Player().Inv, item);
    if (from >= 0) _stage.Player().SendMoveItem(Protocol::SelfContainer, from, container, slot);
}

std::string AirdropCommands::AirLine() const {
    using AirdropModels::HasReal, AirdropModels::Kind;
    const GameClient& player = _stage.Player();
    std::string text = fmt::format("flares {} planes {} crates {}", player.FlaresInAir.size(), player.Planes.size(),
                                   player.Crates.size());
    if (!player.Crates.empty()) {
        const ClientCrate& crate = player.Crates.begin()->second;
        text += fmt::format(" crate at {} chute {} landed {} smoke {}s", crate.Pos.ToString(), FormatBool(crate.Chute),
                            FormatBool(crate.Landed), Fixed(player.SmokeLeft(crate.Id), 0));
    }
    return text + fmt::format(" real models: crate {} chute {} plane {}", FormatBool(HasReal(Kind::Crate)),
                              FormatBool(HasReal(Kind::Chute)), FormatBool(HasReal(Kind::Plane)));
}

}  // namespace OstrelKethra::Client
