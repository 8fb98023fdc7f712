/*
 * A flare fired at open sky calls a plane after a delay, the plane releases a crate partway along
 * its path, and the crate falls, smokes and then unlocks. Each stage lives in a list of its own,
 * and Tick steps the lists in that order, so something handed on gets its first step in the same
 * tick. Random drops enter through the same Call on a timer. Clients learn of each change by
 * broadcast, and players who join later are sent the planes and crates under way.
 */
#include "devserver/island/SupplyDrops.h"

#include "devserver/realm/StepAll.h"
#include "shared/loot/Flares.h"

namespace OstrelKethra::DevServer {

using FlareStage = ToClient::Flare::Stage;
using DropStage = ToClient::Airdrop::Stage;

// The first delay is drawn using _config, which therefore has to stay declared ahead of
// _nextRandomDrop in the class.
SupplyDrops::SupplyDrops(Realm& realm, Estate& estate)
    : _realm(realm), _estate(estate), _nextRandomDrop(Airdrops::NextRandomDelay(realm.Random, _config)) {
    _onJoined = realm.PlayerJoined.Subscribe([this](const Player& player) {
        for (const Plane& plane : _planes) _realm.Out.Send(player, Describe(plane));
        for (const Crate& crate : _crates) _realm.Out.Send(player, Describe(crate));
    });
    // This erases from _crates, so stepping a crate must not remove its structure from the estate:
    // the list would change while StepAll walks it.
    _onRemoved = estate.Removed.Subscribe([this](const Structure& gone, const Inventory&) {
        std::erase_if(_crates, [&](const Crate& crate) { return crate.Id == gone.Id; });
    });
}

void SupplyDrops::FireFlare(const Player& player, Vec3 direction) {
    // The signal is settled at launch: nothing may block the line of fire within SkyCheck, and the
    // player's pitch must pass too. A flare that fails still flies and burns, but calls no plane.
    const bool openSky = !_realm.Land.Collision.Raycast(player.Eye(), direction, Flares::SkyCheck);
    const Flare& flare = _flares.emplace_back(Flare{.Id = _nextId++,
                                                    .Position = player.Eye() + direction * 0.5f,
                                                    .Velocity = direction * Flares::Speed,
                                                    .Signals = openSky && Flares::SignalPitch(player.Pitch)});
    _realm.Out.Broadcast(ToClient::Flare{.What = FlareStage::Launched,
                                         .Id = flare.Id,
                                         .Owner = player.Id,
                                         .Pos = flare.Position,
                                         .Vel = flare.Velocity,
                                         .Burn = Flares::BurnSeconds});
    _realm.Out.Toast(player,
                     flare.Signals ? "Сигнал подан: самолёт в пути" : "Сигнал не заметят: стреляйте в открытое небо");
}

// Each drop rolls from a stream of its own, seeded by the world and the drop's number: where it lands, the way the
// plane comes and what the crate holds are the same whenever it is called, however long the server has run before.
SeededRandom SupplyDrops::LuckOf(int dropId) const {
    // Unsigned arithmetic lets the product wrap, and the mask clears the top bit so that the seed
    // is never negative. World seed 1 and drop 5 mix to 0x9E3779B6, which becomes 0x1E3779B6.
    const auto mixed =
        static_cast<std::uint32_t>(_realm.Options.Seed) * 0x9E3779B1u + static_cast<std::uint32_t>(dropId);
    return SeededRandom(static_cast<int32_t>(mixed & 0x7FFFFFFFu));
}

void SupplyDrops::Call(AirdropCause cause, std::optional<PlanVec> near) {
    // A call beyond the limit is dropped, not queued. Returning before the id is taken means that
    // a refused call uses up no number, though flares do draw from the same counter.
    if (std::ssize(_planes) >= _config.MaxPlanes) return;
    const HeightField& field = _realm.Land.Field;
    const int id = _nextId++;
    SeededRandom luck = LuckOf(id);
    // The order of draws from luck is part of the result: first the spot, then the heading, and
    // what is left of the stream travels with the plane to fill the crate. An extra draw in
    // between would change the outcome of every later one.
    const Airdrops::Spot spot = near ? Airdrops::NearSpot(field, luck, near->X, near->Z)
                                     : Airdrops::RandomSpot(field, luck).value_or(Airdrops::Spot{});
    const float heading = 360.0f * static_cast<float>(luck.NextUnit());
    const PlanePath path = Airdrops::Plan(spot.X, spot.Z, field.Sample(spot.X, spot.Z), heading);
    _realm.Out.Broadcast(Describe(_planes.emplace_back(Plane{id, cause, path, luck})));
}

bool SupplyDrops::Step(Flare& flare) {
    flare.Age += Realm::Dt;
    if (!flare.Landed) {
        Flares::Step(flare.Position, flare.Velocity, Realm::Dt);
        const float ground = _realm.Land.Below(flare.Position).Y;
        if (flare.Position.Y <= ground) {
            flare.Landed = true;
            flare.Position.Y = ground;
            _realm.Out.Broadcast(ToClient::Flare{.What = FlareStage::Landed, .Id = flare.Id, .Pos = flare.Position});
        }
    }
    // Age is tested first, so the signal is cleared only when the delay has passed, and clearing
    // it makes the call happen once. The plane aims for where the flare is at that moment, landed
    // or still in flight.
    if (flare.Age >= Flares::CallDelay && std::exchange(flare.Signals, false))
        Call(AirdropCause::Flare, PlanVec{flare.Position.X, flare.Position.Z});
    if (flare.Age < Flares::BurnSeconds) return false;
    _realm.Out.Broadcast(ToClient::Flare{.What = FlareStage::Out, .Id = flare.Id});
    return true;
}

bool SupplyDrops::Step(Plane& plane) {
    plane.Age += Realm::Dt;
    // The release is checked before the end of the flight, so a step that passes both times still
    // drops the crate. The exchange keeps later steps from dropping another.
    if (plane.Age >= plane.Path.DropAt && !std::exchange(plane.Dropped, true)) Release(plane);
    if (plane.Age < plane.Path.Duration) return false;
    _realm.Out.Broadcast(ToClient::Airdrop{.What = DropStage::PlaneGone, .Id = plane.Id});
    return true;
}

void SupplyDrops::Release(Plane& plane) {
    const CrateFall fall = Airdrops::Release(plane.Path);
    // From here on the crate goes by its estate id, not by a number from _nextId, which is how the
    // removal handler finds it. It starts locked and is filled while still in the air.
    const Structure& crate = _estate.Place({.Kind = StructureKind::SupplyCrate,
                                            .X = fall.Pos.X,
                                            .Y = fall.Pos.Y,
                                            .Z = fall.Pos.Z,
                                            .Lock = Airdrops::LockFalling});
    for (const ItemStack& stack : Airdrops::Roll(plane.Luck)) _estate.Contents(crate.Id)->AddStack(stack);
    _estate.ExpireIn(crate, Airdrops::CrateLifetime);
    _crates.push_back({crate.Id, fall});
}

// SmokesUntil tells the phases apart: without a value the crate is falling, with one it waits on
// the ground. When the smoke ends the lock is lifted and the crate leaves this list, but its
// structure stays in the estate.
bool SupplyDrops::Step(Crate& crate) {
    if (crate.SmokesUntil && _realm.Now < *crate.SmokesUntil) return false;
    Structure* structure = _estate.Find(crate.Id);
    if (!structure) return true;
    if (crate.SmokesUntil) {
        structure->Lock = 0;
        _estate.Announce(*structure);
        return true;
    }

    Vec3& position = crate.Fall.Pos;
    Airdrops::StepCrate(crate.Fall, Realm::Dt);
    // Over water the crate comes to rest half a unit under the surface and does not sink to the
    // bottom. With the sea at 0 and the bed at -6, ground is -0.5.
    const float ground = Max(_realm.Land.Below(position - Vec3::Up * 0.5f).Y, GameConfig::SeaLevel - 0.5f);
    if (position.Y <= ground) {
        position.Y = ground;
        crate.SmokesUntil = _realm.Now + Airdrops::SmokeSeconds;
        structure->Lock = Airdrops::LockSmoke;
    }
    _realm.Land.Structures.MoveLoose(*structure, position);
    // SmokesUntil is already set on the landing step, so this message carries the landed flag and
    // the smoke time. The structure itself is announced only then, because its lock has changed.
    _realm.Out.Broadcast(Describe(crate));
    if (crate.SmokesUntil) _estate.Announce(*structure);
    return false;
}

ToClient::Airdrop SupplyDrops::Describe(const Plane& plane) const {
    return {.What = DropStage::Plane, .Id = plane.Id, .Cause = plane.Cause, .Age = plane.Age, .Path = plane.Path};
}

ToClient::Airdrop SupplyDrops::Describe(const Crate& crate) const {
    ToClient::Airdrop message{.What = DropStage::Crate, .Id = crate.Id, .Pos = crate.Fall.Pos};
    if (crate.SmokesUntil) {
        message.Flags = ToClient::Airdrop::FlagLanded;
        // Smoke is the time left, so a player who joins halfway through sees only the remainder.
        message.Smoke = static_cast<float>(*crate.SmokesUntil - _realm.Now);
    } else if (crate.Fall.Chute) {
        message.Flags = ToClient::Airdrop::FlagChute;
    }
    return message;
}

void SupplyDrops::Tick() {
    StepAll(_flares, [this](Flare& flare) { return Step(flare); });
    StepAll(_planes, [this](Plane& plane) { return Step(plane); });
    StepAll(_crates, [this](Crate& crate) { return Step(crate); });
    if (_realm.Now < _nextRandomDrop) return;
    // The next time is set before the players are counted. A drop passed over for want of players
    // thus waits out a whole new delay and is not tried again on the next tick.
    _nextRandomDrop = _realm.Now + Airdrops::NextRandomDelay(_realm.Random, _config);
    if (std::ssize(_realm.Players.Online()) >= _config.MinPlayers) Call(AirdropCause::Random, std::nullopt);
}

}  // namespace OstrelKethra::DevServer
