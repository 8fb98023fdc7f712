/*
 * Keeps the vehicles by id, seats and unseats players, takes requests to repair and push, and
 * tells clients about it all. Spawn and Remove keep the map, the collision world and the clients
 * in step. A seat is recorded twice, in the vehicle's Seats and in the player's VehicleId and
 * Seat, and the two must change together. Driving moves the vehicles held here; Tick only sends
 * their state.
 */
#include "devserver/vehicles/Fleet.h"

#include "devserver/vehicles/Exits.h"
#include "devserver/vehicles/Parking.h"
#include "shared/vehicles/CopterSim.h"
#include "shared/vehicles/TruckSim.h"
#include "shared/vehicles/VehicleFuel.h"
#include "shared/vehicles/VehicleSolids.h"

namespace OstrelKethra::DevServer {
namespace {

// Ids count up from 1 and are never reused, so this also limits how many vehicles can be spawned
// over the fleet's life. 0 stands for no vehicle.
constexpr int MaxId = 0xFFFF;
constexpr float SpawnDistance = 5.0f;
constexpr float SpawnDrop = 0.15f;
constexpr std::string_view NoRoomToLeave = "Здесь не выйти: нет места";
constexpr float PushImpulse = 450.0f;
constexpr float StatusSeconds = 0.5f;

}  // namespace

Fleet::Fleet(Realm& realm, Drops& drops) : _realm(realm), _drops(drops) {
    // A leaving player must give up the seat, or Remove would later look for a rider who is no
    // longer there.
    _subscriptions.push_back(realm.PlayerGone.Subscribe([this](Player& player) { Unseat(player); }));
    // A newcomer missed the earlier broadcasts, so every vehicle is described, however far away;
    // snapshots cover only the near ones.
    _subscriptions.push_back(realm.PlayerJoined.Subscribe([this](const Player& player) {
        for (const auto& [id, vehicle] : _vehicles) {
            _realm.Out.Send(player, Describe(vehicle));
            if (vehicle.Kind == VehicleKind::Truck) _realm.Out.Send(player, DescribeStatus(vehicle));
        }
    }));
}

Vehicle* Fleet::Find(int id) {
    const auto found = _vehicles.find(id);
    return found == _vehicles.end() ? nullptr : &found->second;
}

// The pointer stays good while other vehicles come and go, since a std::map does not move its
// entries; it ends with Remove.
Vehicle* Fleet::Spawn(VehicleKind kind, Vec3 ground, float yaw, int owner) {
    if (_nextId > MaxId) return nullptr;
    const VehicleDef& def = VehicleDefs::Get(kind);
    const int id = _nextId++;
    // Starts slightly above its ride height, so the vehicle settles onto the ground instead of
    // starting inside it.
    const VehicleState state{.Pos = ground + Vec3::Up * (def.RideHeight + SpawnDrop), .Rot = Quat::FromYaw(yaw)};
    // Seats start at 0, meaning empty, and Brought starts with zero parts for each line of the
    // repair list.
    Vehicle& vehicle = _vehicles[id] = {.Id = id,
                                        .Kind = kind,
                                        .Owner = owner,
                                        .Hp = def.MaxHp,
                                        .State = state,
                                        .Body = VehicleSolids::MakeSolid(kind, id, state),
                                        .Seats = std::vector<int>(def.Seats.size()),
                                        .Storage = Inventory(VehicleFuel::ContainerSlots(kind)),
                                        .Brought = std::vector<int>(TruckSim::Repair.size())};
    _realm.Land.Collision.Add(vehicle.Body);
    _realm.Out.Broadcast(Describe(vehicle));
    if (kind == VehicleKind::Truck) _realm.Out.Broadcast(DescribeStatus(vehicle));
    return &vehicle;
}

void Fleet::SpawnBefore(Player& player, VehicleKind kind) {
    // The kind is checked before anything looks up its definition.
    if (!VehicleDefs::IsValid(kind)) return;
    const auto owned =
        std::ranges::count_if(_vehicles, [&](const auto& entry) { return entry.second.Owner == player.Id; });
    if (owned >= Admin::MaxVehicles) return _realm.Out.Toast(player, "У вас слишком много транспорта");
    // Wanted straight ahead of the player and facing the same way; Parking may choose another spot
    // from there.
    const Vec3 wanted = player.Feet() + Aim::Direction(player.Yaw, 0.0f) * SpawnDistance;
    Spawn(kind, Parking::ClearSpot(_realm.Land, kind, wanted, player.Yaw, player.Feet()), player.Yaw, player.Id);
}

// The id must exist, as at() throws for an unknown one.
void Fleet::Remove(int id) {
    Vehicle& vehicle = _vehicles.at(id);
    // Riders leave first, because Unseat still needs the vehicle in the map to find an exit. The
    // cargo and the solid are likewise dealt with before erase destroys the entry.
    for (const int rider : std::vector(vehicle.Seats)) {
        if (rider != 0) Unseat(*_realm.Players.Find(rider));
    }
    _drops.Spill(vehicle.State.Pos, vehicle.Storage.Slots);
    _realm.Land.Collision.Remove(vehicle.Body);
    _vehicles.erase(id);
    _realm.Out.Broadcast(ToClient::VehicleRemove{.Id = id});
}

void Fleet::RemoveCalledUp() {
    // Remove erases from the map, so the ids are collected before any vehicle goes.
    std::vector<int> calledUp;
    for (const auto& [id, vehicle] : _vehicles) {
        if (vehicle.Owner != 0) calledUp.push_back(id);
    }
    for (const int id : calledUp) Remove(id);
}

void Fleet::Repark() {
    for (auto& [id, vehicle] : _vehicles) {
        // Parked is set only after a vehicle has slept once, so one that has never come to rest
        // stays where it is.
        if (vehicle.Parked && std::ranges::all_of(vehicle.Seats, [](int rider) { return rider == 0; })) Repark(vehicle);
    }
}

// Parked must hold a state. Clearing the shove keeps an old push from moving the vehicle again,
// and the full rest count makes Driving::Tick skip it. The solid has to move too, or the vehicle
// would still block its former place.
void Fleet::Repark(Vehicle& vehicle) {
    vehicle.State = *vehicle.Parked;
    vehicle.Shove = {};
    vehicle.TicksAtRest = TicksUntilSleep;
    VehicleSolids::MoveSolid(_realm.Land.Collision, vehicle.Body, vehicle.Kind, vehicle.State);
}

void Fleet::Handle(Player& player, const ToServer::VehicleEnter& request) {
    Vehicle* vehicle = Find(request.Id);
    if (!vehicle || !vehicle->InReachOf(player)) return _realm.Out.Toast(player, "Слишком далеко");
    std::vector<int>& seats = vehicle->Seats;
    // A seat number out of range asks for the first empty seat: with seats {7, 0}, a request for
    // -1 gives seat 1. A valid number that is taken is refused, not swapped for another.
    const auto seat = request.Seat >= 0 && request.Seat < std::ssize(seats) ? seats.begin() + request.Seat
                                                                            : std::ranges::find(seats, 0);
    if (seat == seats.end() || *seat != 0) return _realm.Out.Toast(player, "Нет свободных мест");
    // The old seat is given up only once the new one is certain, so a refused request leaves the
    // player seated. This also serves a change of seat within one vehicle.
    if (Vehicle* current = Find(player.VehicleId)) current->Seats[player.Seat] = 0;

    *seat = player.Id;
    player.VehicleId = vehicle->Id;
    player.Seat = static_cast<int>(seat - seats.begin());
    player.PlaceAt(vehicle->SeatFeet(player.Seat));
    _realm.Out.Send(player, ToClient::Seat{.VehicleId = vehicle->Id,
                                           .Index = player.Seat,
                                           .Ack = player.Ack,
                                           .Feet = player.Feet(),
                                           .State = vehicle->State});
}

void Fleet::Handle(Player& player, const ToServer::VehicleExit&) {
    const Vehicle* vehicle = Find(player.VehicleId);
    if (!vehicle) return Unseat(player);
    // Only the pilot is held back in flight; passengers may climb out whenever there is a spot for
    // them.
    const bool flying = vehicle->Kind == VehicleKind::Minicopter && vehicle->Driver() == player.Id &&
                        !CopterSim::CanDismount(vehicle->State, _realm.Land.Collision);
    if (flying) return _realm.Out.Toast(player, CopterSim::DismountRefused);
    // A player who asks to leave is refused when every way is walled in, unlike in Unseat, which
    // must always find a place.
    const std::optional<Vec3> spot = Exits::SpotFor(_realm.Land, *vehicle, player.Seat);
    if (!spot) return _realm.Out.Toast(player, NoRoomToLeave);
    Unseat(player, *spot);
}

// For exits that cannot be refused, such as a player leaving the game or a vehicle being removed.
// If the vehicle is already gone, only the player's link to it is cleared.
void Fleet::Unseat(Player& player) {
    const Vehicle* vehicle = Find(player.VehicleId);
    if (!vehicle) {
        player.VehicleId = 0;
        return;
    }
    Unseat(player, Exits::SpotFor(_realm.Land, *vehicle, player.Seat)
                       .value_or(Exits::AnySpotFor(_realm.Land, *vehicle, player.Seat)));
}

void Fleet::Unseat(Player& player, Vec3 feet) {
    // Each exchange clears the player's side and yields the old value, which finds the vehicle and
    // frees its seat. The player must be seated in a vehicle that exists.
    Vehicle& vehicle = *Find(std::exchange(player.VehicleId, 0));
    vehicle.Seats[std::exchange(player.Seat, -1)] = 0;
    // Wakes the vehicle, so that Driving::Tick takes over from the driver and lets it roll or fall
    // to rest.
    vehicle.TicksAtRest = 0;
    player.PlaceAt(feet);
    // A Seat message without a vehicle id tells the client that the player is on foot.
    _realm.Out.Send(player, ToClient::Seat{.Ack = player.Ack, .Feet = player.Feet()});
}

void Fleet::Handle(Player& player, const ToServer::VehicleRepair& request) {
    Vehicle* truck = Find(request.Id);
    if (!truck || !truck->InReachOf(player) || (StatusOf(*truck) & TruckSim::StatusBroken) == 0) return;
    int total = 0;
    for (int line = 0; line < std::ssize(TruckSim::Repair); ++line) {
        const ItemId part = TruckSim::Repair[line].Item;
        // Takes what is missing or what the pack holds, whichever is less: with 5 missing and 3
        // carried, 3 go in and 2 remain. Parts stay counted in the truck, so several players or
        // visits can finish one repair.
        const int count = Min(TruckSim::Missing(line, truck->Brought), player.Pack.CountOf(part));
        player.Pack.Remove(part, count);
        truck->Brought[line] += count;
        total += count;
    }
    // Nothing was handed over, so no effect is played and no status goes out.
    if (total == 0) return _realm.Out.Toast(player, "Нет нужных деталей");
    _realm.Out.Fx(FxKind::Upgrade, truck->State.Pos, player.Id);
    _realm.Out.Broadcast(DescribeStatus(*truck));
    if (TruckSim::Repaired(truck->Brought)) _realm.Out.Toast(player, "Пикап на ходу: залейте горючее");
}

void Fleet::Handle(Player& player, const ToServer::PushVehicle& request) {
    Vehicle* vehicle = Find(request.Id);
    // Only someone on foot can push, and only a vehicle without a driver; passengers do not
    // prevent it.
    if (!vehicle || player.VehicleId != 0 || vehicle->Driver() != 0 || !vehicle->InReachOf(player)) return;
    // Impulse over mass gives the change of speed, so heavy vehicles budge less: 450 on a mass of
    // 900 adds 0.5.
    vehicle->Push(Aim::Direction(player.Yaw, 0.0f) * (PushImpulse / vehicle->Def().Mass));
}

std::uint8_t Fleet::StatusOf(const Vehicle& vehicle) {
    if (vehicle.Kind != VehicleKind::Truck) return 0;
    // Dry only when both the reserve and the tank are empty: a truck that has just taken its last
    // item still runs on those seconds.
    const bool dry = vehicle.FuelSeconds <= 0.0f && VehicleFuel::InTank(&vehicle.Storage, vehicle.Kind) < 1;
    return PackBits({{!TruckSim::Repaired(vehicle.Brought), TruckSim::StatusBroken}, {dry, TruckSim::StatusNoFuel}});
}

ToClient::VehicleAdd Fleet::Describe(const Vehicle& vehicle) {
    return {.Id = vehicle.Id, .Kind = vehicle.Kind, .Owner = vehicle.Owner, .Hp = vehicle.Hp, .State = vehicle.State};
}

ToClient::VehicleStatus Fleet::DescribeStatus(const Vehicle& truck) {
    return {.Id = truck.Id,
            .Status = StatusOf(truck),
            .FuelItems = VehicleFuel::InTank(&truck.Storage, truck.Kind),
            .Tank = ToInt(Clamp01(truck.FuelSeconds / TruckSim::FuelSecondsPerItem) * 100.0f),
            .Brought = truck.Brought};
}

void Fleet::SendSnapshot(const Player& player) {
    ToClient::VehicleSnapshot snapshot{.Ack = player.Ack};
    for (const auto& [id, vehicle] : _vehicles) {
        // Vehicles out of range are left out to keep the message small. The player's own stays in,
        // because Driving moves the riders along with it.
        if (!Within(vehicle.State.Pos, player.Feet(), GameConfig::InterestRadius)) continue;
        snapshot.Entries.push_back({id, vehicle.State, vehicle.Hp, vehicle.Flags, vehicle.Seats});
        // Only the driver gets the separate Own state; a passenger sees the vehicle as an ordinary
        // entry.
        if (vehicle.Driver() != player.Id) continue;
        snapshot.OwnId = id;
        snapshot.Own = vehicle.State;
    }
    // A lost snapshot is not sent again, as the next one replaces it.
    if (!snapshot.Entries.empty()) _realm.Out.Send(player, snapshot, Delivery::Unreliable);
}

void Fleet::Tick() {
    if (!_realm.SnapshotDue()) return;
    for (const Player* player : _realm.Players.Online()) SendSnapshot(*player);
    // Reached only on ticks when a snapshot is due. Fuel drains while driving without any
    // broadcast, so nearby clients get the trucks' status again at this interval.
    if (!_realm.Every(StatusSeconds)) return;
    for (const auto& [id, vehicle] : _vehicles) {
        if (vehicle.Kind == VehicleKind::Truck) _realm.Out.SendNear(vehicle.State.Pos, DescribeStatus(vehicle));
    }
}

}  // namespace OstrelKethra::DevServer
