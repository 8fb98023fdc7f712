/*
 * Moves vehicles through the shared simulation and applies the results to hit points, riders,
 * other vehicles, players and animals. Drive steps a vehicle for each command of its driver, while
 * Tick steps the driverless ones that are not yet asleep; both go through Step. Step moves the
 * vehicle first and only then settles collisions and people or animals run down, using the new
 * state. Tick ends by wrecking every vehicle whose hit points are gone, including those damaged in
 * Drive.
 */
#include "devserver/vehicles/Driving.h"

#include "shared/vehicles/TruckSim.h"
#include "shared/vehicles/VehicleFlags.h"
#include "shared/vehicles/VehicleFuel.h"
#include "shared/vehicles/VehicleSolids.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float RestSpeed = 0.03f;
constexpr float CrashMin = 1.4f;
constexpr float WreckInjury = 35.0f;

// A turning rotor counts as motion, so a craft standing on the ground does not fall asleep until
// its rotor has run down.
bool IsStill(const VehicleState& state) {
    return state.Vel.Length() < RestSpeed && state.AngVel.Length() < RestSpeed && state.Rotor < 0.01f;
}

}  // namespace

// The driver must be seated in a vehicle that the fleet still holds, as the result of Find is used
// unchecked.
void Driving::Drive(const Player& driver, const InputCmd& command) {
    Vehicle& vehicle = *_fleet.Find(driver.VehicleId);
    const VehicleInput input = VehicleInput::From(command);
    if (vehicle.Kind == VehicleKind::Truck && TruckSim::EngineRuns(Fleet::StatusOf(vehicle)))
        BurnFuel(vehicle, input.Throttle);
    Step(vehicle, input, true);
}

void Driving::BurnFuel(Vehicle& truck, float throttle) {
    // Takes one item when the reserve is used up. Adding to the reserve, not setting it, charges a
    // small overshoot to the next item: -0.01 s plus a new item leaves that item's seconds less
    // 0.01.
    if (truck.FuelSeconds <= 0.0f && VehicleFuel::TakeOne(truck.Storage, truck.Kind))
        truck.FuelSeconds += TruckSim::FuelSecondsPerItem;
    truck.FuelSeconds -= TruckSim::Burn(throttle, Realm::Dt);
}

void Driving::Step(Vehicle& vehicle, const VehicleInput& input, bool driven) {
    VehicleState& state = vehicle.State;
    VehicleSim::Contact contact;
    // The pending shove enters the state before the simulation, so it takes part in this very
    // step.
    vehicle.Shove.Apply(state);
    // The simulation returns the damage taken and fills in the contact that Collide reads below.
    vehicle.Hp -=
        VehicleSim::Step(state, vehicle.Kind, input, driven, Realm::Dt, _realm.Land.Collision, vehicle.Id, contact);
    vehicle.Flags = VehicleFlags::Of(input, driven, Vec3::Dot(state.Vel, state.Rot.Forward()));
    vehicle.TicksAtRest = IsStill(state) ? vehicle.TicksAtRest + 1 : 0;
    // Only the island's own vehicles, with owner 0, remember a resting place, and only the first
    // one; Fleet::Repark brings them back to it.
    if (vehicle.Owner == 0 && !vehicle.Parked && vehicle.TicksAtRest >= TicksUntilSleep) vehicle.Parked = state;
    vehicle.Body->Driven = driven;
    // The solid follows the state at once, or later collision checks would meet the vehicle where
    // it stood before. Riders are then carried along to their seats.
    VehicleSolids::MoveSolid(_realm.Land.Collision, vehicle.Body, vehicle.Kind, state);
    for (int seat = 0; seat < std::ssize(vehicle.Seats); ++seat) {
        if (Player* rider = _realm.Players.Find(vehicle.Seats[seat])) rider->PlaceAt(vehicle.SeatFeet(seat));
    }
    Collide(vehicle, contact);
    if (!VehicleDefs::IsCar(vehicle.Kind) || state.Vel.Length() < VehicleImpacts::MinClosing) return;
    RunDownPlayers(vehicle);
    RunDownAnimals(vehicle);
}

void Driving::Collide(const Vehicle& vehicle, const VehicleSim::Contact& contact) {
    // A vehicle's solid carries its id negated, so entity -7 stands for vehicle 7.
    Vehicle* other =
        contact.Other && contact.Other->Kind == SolidKind::Vehicle ? _fleet.Find(-contact.Other->EntityId) : nullptr;
    const Vec3 impulse(contact.Impulse.X, 0.0f, contact.Impulse.Z);
    // The struck vehicle takes the opposite impulse, and only when nobody drives it.
    if (other && contact.Resolved && other->Driver() == 0) {
        const VehicleImpacts::Kick kick = VehicleImpacts::Struck(other->State, other->Def(), -impulse, contact.Point);
        other->Push(kick.Velocity, kick.Spin);
    }
    ToClient::Crash crash{
        .VehicleId = vehicle.Id, .Point = contact.CrashPoint, .Normal = contact.CrashNormal, .Strength = contact.Crash};
    // One step reports at most one crash, the stronger of the two: with Crash 1.0 and Closing 2.0
    // the hit on the vehicle is sent, at strength 2.0. Below CrashMin nothing is sent.
    if (other && contact.Closing > contact.Crash)
        crash = {.VehicleId = vehicle.Id,
                 .Point = contact.Point,
                 .Normal = impulse.Normalized(),
                 .Strength = contact.Closing,
                 .IntoVehicle = true};
    if (crash.Strength >= CrashMin) _realm.Out.SendNear(crash.Point, crash);
}

void Driving::RunDownPlayers(Vehicle& vehicle) {
    using namespace VehicleImpacts;
    for (Player* player : _realm.Players.Online()) {
        // An id that was never hit reads as 0 in the map and so has no protection. The cooldown
        // keeps one pass of a car from hurting the same player on every step.
        if (player->Dead || player->VehicleId != 0 || _realm.Now < _playerSafeUntil[player->Id]) continue;
        const auto touch =
            PersonContact(vehicle.State, vehicle.Def(),
                          {player->Feet(), GameConfig::PlayerRadius, PlayerMotor::Height(player->Motor)}, MinClosing);
        if (!touch) continue;
        _playerSafeUntil[player->Id] = _realm.Now + Cooldown;
        vehicle.Push(PersonRecoilDv(vehicle.Def().Mass, touch->Closing, touch->Normal));
        if (touch->Closing >= KnockdownSpeed) {
            const float seconds = KnockdownSeconds(touch->Closing);
            player->KnockedUntil = _realm.Now + seconds;
            // The player is moved at once to a free spot near the end of the slide, worked out
            // from the knock speed and its decay, so the message below goes to those near the new
            // place.
            player->PlaceAt(_realm.Land.FreeSpotNear(
                player->Feet() + touch->Throw * (PersonKnock(vehicle.Def().Mass, touch->Closing) / KnockSlideDecay)));
            _realm.Out.SendNear(
                player->Feet(),
                ToClient::Knockdown{
                    .Id = player->Id, .DirX = touch->Throw.X, .DirZ = touch->Throw.Z, .Seconds = seconds});
        }
        _vitals.Hurt(
            player->Id,
            {.Damage = PersonDamage(touch->Closing), .Attacker = vehicle.Driver(), .Cause = "Вас сбила машина"});
    }
}

void Driving::RunDownAnimals(Vehicle& vehicle) {
    using namespace VehicleImpacts;
    for (const auto& [id, animal] : _wildlife.All()) {
        // The distance check comes before the exact contact test and before the map lookup, so
        // animals far away cost little and get no cooldown entry.
        if (animal.Dead() ||
            !Within(animal.Position, vehicle.State.Pos, VehicleDefs::Reach(vehicle.Def()) + animal.Def().Length) ||
            _realm.Now < _animalSafeUntil[id])
            continue;
        const auto touch = PersonContact(vehicle.State, vehicle.Def(),
                                         {animal.Position, AnimalReach(animal.Def()), animal.Def().Height}, MinClosing);
        if (!touch) continue;
        _animalSafeUntil[id] = _realm.Now + Cooldown;
        const float mass = Animals::Mass(animal.Def());
        vehicle.Push(RecoilDv(vehicle.Def().Mass, mass, touch->Closing, touch->Normal));
        if (touch->Closing >= AnimalKnockdownSpeed(mass)) _wildlife.KnockDown(id, touch->Throw, touch->Closing);
        _wildlife.Hurt(id, {.Damage = AnimalDamage(touch->Closing), .Attacker = vehicle.Driver()});
    }
}

void Driving::Wreck(int id) {
    const Vehicle& vehicle = *_fleet.Find(id);
    // Remove puts the riders out and destroys the vehicle, so the seats are copied and the
    // position is used before it. The reference must not be touched afterwards.
    const std::vector<int> riders = vehicle.Seats;
    _realm.Out.Fx(FxKind::Explosion, vehicle.State.Pos, 0);
    _fleet.Remove(id);
    for (const int rider : riders) {
        if (rider != 0) _vitals.Hurt(rider, {.Damage = WreckInjury, .Cause = "Вы погибли в аварии"});
    }
}

void Driving::Tick() {
    // Wrecking erases from the map being walked, so the ids are gathered first and handled after
    // the loop.
    std::vector<int> wrecked;
    for (auto& [id, vehicle] : _fleet.All()) {
        // A driven vehicle is left to Drive, or it would move twice. Sleeping ones are skipped
        // until their rest count is reset, as Fleet::Unseat does.
        if (vehicle.Driver() == 0 && vehicle.TicksAtRest < TicksUntilSleep)
            Step(vehicle, {.Coast = vehicle.Shove.Ticks > 0}, false);
        if (vehicle.Hp <= 0.0f) wrecked.push_back(id);
    }
    for (const int id : wrecked) Wreck(id);
}

}  // namespace OstrelKethra::DevServer
