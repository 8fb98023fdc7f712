// One server and its clients joined in memory, on one thread and on a clock that the owner turns by hand.
#pragma once

#include <memory>

#include "net/transport/BadLink.h"
#include "net/transport/Transport.h"

namespace OstrelKethra::Shared {

// Its transports may outlive it.
class MemoryNetwork {
public:
    explicit MemoryNetwork(LinkConditions conditions = {});

    // Every client reaches this server, whatever host and port it asks for; with no server, connecting fails.
    std::unique_ptr<ServerTransport> Listen(std::string key = ConnectionKey());

    // `loopback` is what the server is told of the client's address.
    std::unique_ptr<ClientTransport> MakeClient(bool loopback = true);

    // Only lag needs the clock.
    void Advance(double seconds);

private:
    struct Hub;
    class Server;
    class Client;

    std::shared_ptr<Hub> _hub;
};

}  // namespace OstrelKethra::Shared
