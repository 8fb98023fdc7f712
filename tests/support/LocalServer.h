// A development server and headless clients in one process, joined in memory and stepped on one clock.
#pragma once

#include <deque>
#include <functional>

#include "devserver/Server.h"
#include "net/client/GameClient.h"
#include "net/transport/MemoryNetwork.h"

namespace OstrelKethra::DevServer {

// A client, with the player's side of a few common doings.
struct Guest {
    explicit Guest(std::unique_ptr<ClientTransport> transport) : Client(std::move(transport)) {}

    void LookAt(Vec3 point) {
        const TurretRules::Angles aim = TurretRules::AimAt(Client.RenderEye(), point);
        Client.SetInput(0.0f, 0.0f, aim.Yaw, aim.Pitch, false, false, false, false);
    }

    int Count(ItemId item) const { return Client.Inv.CountOf(item); }

    // -1 when it is not carried.
    int SlotOf(ItemId item) const {
        const auto found = std::ranges::find(Client.Inv.Slots, item, &ItemStack::Item);
        return found == Client.Inv.Slots.end() ? -1 : static_cast<int>(found - Client.Inv.Slots.begin());
    }

    // Null when there is none.
    const Structure* Newest(StructureKind kind) const {
        const Structure* newest = nullptr;
        for (const auto& [id, structure] : Client.Structures->All) {
            if (structure->Kind == kind) newest = structure.get();
        }
        return newest;
    }

    GameClient Client;
    std::string LastToast;
    Subscription OnToast = Client.Toast.Subscribe([this](const std::string& text) { LastToast = text; });
};

class LocalServer {
public:
    explicit LocalServer(const ServerOptions& options = {.Peaceful = true})
        : Network(options.Link), Host(options, Network.Listen()) {}

    // The name is the token too. Waits for the welcome, or for the refusal.
    Guest& Join(const std::string& name, bool admin = true, bool bot = false) {
        Guest& guest = _guests.emplace_back(Network.MakeClient(admin));
        guest.Client.IsBot = bot;
        guest.Client.Connect("localhost", GameConfig::DefaultPort, name, name);
        RunUntil([&] { return guest.Client.State != ClientState::Connecting; });
        Run(0.3f);
        return guest;
    }

    void Step() {
        Network.Advance(Realm::Dt);
        for (Guest& guest : _guests) guest.Client.Update(Realm::Dt);
        Host.Update(Realm::Dt);
    }

    void Run(float seconds) {
        for (int step = CeilToInt(seconds / Realm::Dt); step > 0; --step) Step();
    }

    bool RunUntil(const std::function<bool()>& done, float limitSeconds = 20.0f) {
        for (int step = CeilToInt(limitSeconds / Realm::Dt); step > 0 && !done(); --step) Step();
        return done();
    }

    Realm& State() { return Host.State(); }
    Player& PlayerOf(const Guest& guest) { return *State().Players.Find(guest.Client.MyId); }

    // Spares a test the walk: puts the player that far south of a point, looking at it.
    void Approach(Guest& guest, Vec3 point, float distance) {
        const Island& land = State().Land;
        PlayerOf(guest).PlaceAt(land.FreeSpotNear(land.OnTerrain(point.X, point.Z - distance) + Vec3::Up));
        Run(0.8f);
        guest.LookAt(point);
        Run(0.1f);
    }

    MemoryNetwork Network;
    Server Host;

private:
    std::deque<Guest> _guests;
};

}  // namespace OstrelKethra::DevServer
