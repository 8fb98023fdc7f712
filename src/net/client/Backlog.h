// What the connection has brought and the client has not applied yet, oldest first. It waits while a welcome's world
// is built and when a frame has spent its time on messages, and it is bounded: what would go beyond is dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "net/transport/Transport.h"

namespace OstrelKethra::Shared {

class Backlog {
public:
    enum class Kind { Connected, Disconnected, Received };

    struct Entry {
        Kind What = Kind::Received;
        DisconnectReason Reason = DisconnectReason::Closed;
        std::vector<std::uint8_t> Bytes;
    };

    void Add(Kind what, DisconnectReason reason = DisconnectReason::Closed) { _entries.push_back({what, reason, {}}); }

    // False when the packet does not fit, and is dropped.
    bool AddPacket(Packet packet);

    bool Empty() const { return _next == _entries.size(); }

    // The oldest entry, which the backlog forgets. Its bytes are the caller's.
    Entry Take();

    void Clear();

private:
    std::vector<Entry> _entries;
    std::size_t _next = 0;
    std::size_t _bytes = 0;
};

}  // namespace OstrelKethra::Shared
