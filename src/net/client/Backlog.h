// What the connection has brought and the client has not applied yet, oldest first. It waits while a welcome's world
// is built and when a frame has spent its time on messages, and it is bounded: what would go beyond is dropped. The
// entries and their byte buffers are kept once taken, a few small ones at most, so that the steady flow of packets
// reuses them instead of allocating.
#pragma once

#include <cstdint>
#include <vector>

#include "net/transport/Transport.h"

namespace OstrelKethra::Shared {

class Backlog {
public:
    enum class Kind { Connected, Disconnected, Received };

    struct Event {
        Kind What = Kind::Received;
        DisconnectReason Reason = DisconnectReason::Closed;
    };

    void Add(Kind what, DisconnectReason reason = DisconnectReason::Closed) { Place({what, reason}); }

    // False when the packet does not fit, and is dropped.
    bool AddPacket(Packet packet);

    bool Empty() const { return _next == _end; }

    // The oldest entry, which the backlog forgets. Its bytes are swapped into `bytes`, whose old buffer the backlog
    // keeps for a later packet.
    Event Take(std::vector<std::uint8_t>& bytes);

    void Clear();

private:
    struct Entry {
        Event Header;
        std::vector<std::uint8_t> Bytes;
    };

    Entry& Place(Event header);
    void Forget();

    std::vector<Entry> _entries;  // Those from `_next` up to `_end` wait; the rest are kept for reuse.
    std::size_t _next = 0;
    std::size_t _end = 0;
    std::size_t _bytes = 0;
};

}  // namespace OstrelKethra::Shared
