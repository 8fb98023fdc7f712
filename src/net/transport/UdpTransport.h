// The real transport: reliable UDP over IPv4. A thread of its own keeps the connections alive, however long the owner
// takes between polls.
#pragma once

#include <memory>

#include "net/transport/NameLookup.h"
#include "net/transport/Transport.h"

namespace OstrelKethra::Shared {

// Opens no socket until it connects. A host given by name is looked up with the lookup given, away from the caller.
std::unique_ptr<ClientTransport> MakeUdpClient(int timeoutMs = DisconnectTimeoutMs, NameLookup lookup = SystemLookup);

struct ListenOptions {
    std::string Address = "127.0.0.1";
    int Port = 0;  // 0 takes a free one.
    std::string Key = ConnectionKey();
    int MaxPeers = 128;
    int TimeoutMs = DisconnectTimeoutMs;
};

// Throws std::runtime_error, with a line fit to print, when the address is unknown or the port is taken.
std::unique_ptr<ServerTransport> ListenUdp(const ListenOptions& options);

}  // namespace OstrelKethra::Shared
