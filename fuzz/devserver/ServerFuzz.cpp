// Feeds the development server any sequence of requests from an admin, beside a second player.
//
// An input is any number of steps: a byte that picks the sender and whether a tick follows, a length byte, and a
// request of that length. A request is read as it arrives and most of what it asks for is done in the next tick; a
// longer wait is a run of steps, and more ticks a step would only simulate the island. Building an island costs as
// much as thousands of inputs, so one server takes twenty thousand in a row (few enough that a run of a minute or two
// still tears one down); the vehicles and animals that an input calls up are taken away after it, its players are put
// out of their vehicles and the island's own vehicles are parked where they were, or every later input would pay for
// simulating them (one left on a slope creeps for ever).
#include <cstdlib>

#include "devserver/Server.h"
#include "net/transport/MemoryNetwork.h"
#include "support/FuzzerWorkers.h"
#include "support/LogCapture.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr int InputsPerServer = 20000;

// A connection that has said hello and ignores every answer.
class Sender final : private TransportListener {
public:
    Sender(MemoryNetwork& network, const std::string& token)
        : _link(network.MakeClient()), _peer(*_link->Connect("", 1, ConnectionKey())) {
        ByteWriter writer;
        Send(Encode(writer, ToServer::Hello{.Token = token}));
    }

    void Send(Packet request) {
        _link->Poll(*this);
        _link->Send(_peer, request, Delivery::Reliable);
    }

private:
    void OnConnected(PeerId) override {}
    void OnDisconnected(PeerId, DisconnectReason) override { std::abort(); }
    void OnReceived(PeerId, Packet, Delivery) override {}

    std::unique_ptr<ClientTransport> _link;
    PeerId _peer;
};

struct Arena {
    void Play(ByteReader input) {
        while (input.BytesLeft() >= 2) {
            const int step = input.GetU8();
            const std::size_t length = input.GetU8();
            Senders[step & 1].Send(input.GetBytes(Min(length, input.BytesLeft())));
            Host.Update(step >> 5 != 0 ? Realm::Dt : 0.0);
        }
        for (const Player* player : Host.State().Players.Online()) {
            if (!player->Feet().IsFinite() || !std::isfinite(player->Hp)) std::abort();
        }
        LeaveVehicles();
        Host.Restock();
    }

    // A player left at the wheel would have the vehicle simulated through every later input.
    void LeaveVehicles() {
        const auto& online = Host.State().Players.Online();
        if (std::ranges::none_of(online, [](const Player* player) { return player->VehicleId != 0; })) return;
        ByteWriter writer;
        for (Sender& sender : Senders) sender.Send(Encode(writer, ToServer::VehicleExit{}));
        Host.Update(0.0);
    }

    MemoryNetwork Network;
    Server Host{{.Unlocked = true}, Network.Listen()};
    Sender Senders[2] = {{Network, "first"}, {Network, "second"}};
    int InputsLeft = InputsPerServer;
};

std::optional<Arena>& TheArena() {
    static std::optional<Arena> arena;
    return arena;
}

}  // namespace
}  // namespace OstrelKethra::DevServer

// The first server and its island are made before the first input, so that no input's time limit counts them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    OstrelKethra::Testing::KeepFuzzerWorkersFew();
    const OstrelKethra::Testing::LogCapture log;
    OstrelKethra::DevServer::TheArena().emplace();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace OstrelKethra;
    std::optional<DevServer::Arena>& arena = DevServer::TheArena();
    Testing::LogCapture log;
    if (!arena || --arena->InputsLeft < 0) arena.emplace();
    arena->Play(ByteReader({data, size}));
    return 0;
}
