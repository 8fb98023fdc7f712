/*
 * Turns incoming packets and elapsed time into the running game. Update polls the transport, which
 * calls back into OnReceived; each request is decoded and offered to the systems until one knows
 * its type. Update then runs the ticks that have fallen due, each of which moves the shared realm
 * on by one fixed step and reports to the online players. Players whose reliable requests no tick
 * has covered are reported separately, and only then are the packets flushed.
 */
#include "devserver/Server.h"

#include "base/Log.h"
#include "devserver/island/Stocking.h"
#include "devserver/tools/SampleBase.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float DaySeconds = 3600.0f;
constexpr float NightSpeed = 3.0f;  // Nights pass this much faster.
// A longer stall is cut to this, so after a pause of three seconds the server runs half a second
// of ticks and lets the rest go.
constexpr double MaxCatchUpSeconds = 0.5;

// Handles the request with `system` if it is one of those types.
template <typename... Requests, typename System>
bool Offer(System& system, Player& player, C2S type, ByteReader& payload) {
    // The fold stops at the first matching type, so the payload is decoded at most once. The comma
    // makes a match count as handled whatever Handle returns.
    return ((type == Requests::Type && (system.Handle(player, Decode<Requests>(payload)), true)) || ...);
}

}  // namespace

Server::Server(const ServerOptions& options, std::unique_ptr<ServerTransport> transport)
    : _transport(std::move(transport)), _realm(options, *_transport) {
    Stocking(_realm, _estate, _loot, _fleet, _wildlife).Run();
    BuildSampleBase(_realm, _estate, options.BasePieces);
    _nodes.ClearBuilt();
}

void Server::Update(double seconds) {
    _transport->Poll(*this);
    // _untilTick is the time left before the next tick, and below zero a tick is due. With a Dt of
    // 0.05, 0.01 left and 0.12 passed give -0.11: three ticks run and 0.04 is left over for the
    // next call.
    for (_untilTick -= Min(seconds, MaxCatchUpSeconds); _untilTick < 0.0; _untilTick += Realm::Dt) Tick();
    ReportAsked();
    _transport->Flush();
}

void Server::ReportAsked() {
    for (const int id : _asked) {
        // Only ids are kept, so a player who has left since asking is simply not found.
        if (Player* player = _realm.Players.Find(id); player && player->Online) Report(*player);
    }
    _asked.clear();
}

void Server::Restock() {
    _fleet.RemoveCalledUp();
    _fleet.Repark();
    _wildlife.RemoveCalledUp();
}

void Server::Tick() {
    // The count and the clock move before any system runs, so that all of them see the same moment
    // within a tick.
    ++_realm.Tick;
    _realm.Now += Realm::Dt;
    _realm.DayTime = std::fmod(
        _realm.DayTime + Realm::Dt / DaySeconds * (Animals::IsNight(_realm.DayTime) ? NightSpeed : 1.0f), 1.0f);

    _crowd.Tick();
    _driving.Tick();
    _wildlife.Tick();
    // The battlefield is passed in here because it is itself built from the garrison.
    _garrison.Tick(_field);
    _turrets.Tick();

    _guns.Tick();
    _swings.Tick();
    _projectiles.Tick();
    _charges.Tick();
    _vitals.Tick();

    _workshop.Tick();
    _machines.Tick();
    _doors.Tick();
    _cupboards.Tick();
    _nodes.Tick();
    _loot.Tick();
    _supplies.Tick();
    _drops.Tick();
    _containers.Tick();
    _estate.Tick();

    _groups.Tick();
    _snapshots.Tick();
    _fleet.Tick();
    // Comes after every system, so that the reports hold the whole tick's changes; nobody is owed
    // a separate one afterwards.
    for (Player* player : _realm.Players.Online()) Report(*player);
    _asked.clear();
}

void Server::Report(Player& player) {
    if (player.Peer == 0) return;
    _snapshots.Report(player);
    _vitals.Report(player);
    _containers.Report(player);
    _cupboards.Report(player);
    _groups.Report(player);
}

void Server::OnDisconnected(PeerId peer, DisconnectReason) {
    if (Player* player = _realm.Players.FindByPeer(peer)) _lobby.Leave(*player);
}

void Server::OnReceived(PeerId peer, Packet packet, Delivery delivery) {
    try {
        ByteReader payload(packet);
        const auto type = static_cast<C2S>(payload.GetU8());
        // A peer without a player can only say Hello. Once it has one, a further Hello goes to
        // Dispatch, where nothing takes it.
        if (Player* player = _realm.Players.FindByPeer(peer)) {
            Dispatch(*player, type, payload);
            // What the request changed goes out before the packets are sent, with the tick's report if one
            // runs first, so that a burst of requests is reported once.
            if (delivery == Delivery::Reliable && std::ranges::find(_asked, player->Id) == _asked.end())
                _asked.push_back(player->Id);
        } else if (type == C2S::Hello) {
            _lobby.Admit(peer, Decode<ToServer::Hello>(payload), _transport->IsLoopback(peer));
        }
    } catch (const MalformedData& error) {
        // One limiter serves all peers; when it refuses, the request is dropped without a log
        // line.
        if (_malformedLog.Take(_realm.Now, 5.0f, 1.0f))
            Log::Warning("dropped a request of peer {}: {}", peer, error.what());
    }
}

void Server::Dispatch(Player& player, C2S type, ByteReader& payload) {
    using namespace ToServer;
    // These requests work for the dead as well; whatever is left over needs a living player.
    const bool handled = Offer<Input>(_movement, player, type, payload) ||
                         Offer<Respawn>(_vitals, player, type, payload) || Offer<Chat>(_talk, player, type, payload) ||
                         Offer<Voice>(_voice, player, type, payload) ||
                         Offer<Group, ToServer::MapMark>(_groups, player, type, payload);
    if (!handled && !player.Dead) DispatchAlive(player, type, payload);
}

// The results of Offer are ignored: each type stands in one list only, and a type in none of them
// does nothing.
void Server::DispatchAlive(Player& player, C2S type, ByteReader& payload) {
    using namespace ToServer;
    Offer<Action, Equip>(_hands, player, type, payload);
    Offer<Reload>(_guns, player, type, payload);
    Offer<PickupStuck>(_projectiles, player, type, payload);
    Offer<Interact>(_use, player, type, payload);
    Offer<MoveItem, DropItem, TakeAll, OpenBag, OpenVehicleStorage, CloseContainer, Attach, ToServer::Salvage>(
        _containers, player, type, payload);
    Offer<Craft, CancelCraft, ToServer::Research, CancelResearch, TechUnlock>(_workshop, player, type, payload);
    Offer<ToggleOven>(_machines, player, type, payload);
    Offer<ToServer::Build, Hammer>(_construction, player, type, payload);
    Offer<DoorCode, DoorHold>(_doors, player, type, payload);
    Offer<ToServer::CupboardOp>(_cupboards, player, type, payload);
    Offer<ToServer::TurretOp>(_turrets, player, type, payload);
    Offer<VehicleEnter, VehicleExit, VehicleRepair, PushVehicle>(_fleet, player, type, payload);
    Offer<ToServer::Admin, VehicleSpawn>(_admin, player, type, payload);
}

}  // namespace OstrelKethra::DevServer
