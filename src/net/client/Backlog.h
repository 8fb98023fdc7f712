// What the connection has brought and the client has not applied yet, oldest first. It waits while a welcome's world
// is built and when a frame has spent its time on messages, and it is bounded: what would go beyond is dropped. The
// packets lie side by side in one buffer, so that a flood of thousands that arrives in one poll is appended, not
// allocated packet by packet, and the buffers are kept once emptied, up to a size that the steady flow needs.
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

    void Add(Kind what, DisconnectReason reason = DisconnectReason::Closed);

    // False when the packet does not fit, and is dropped.
    bool AddPacket(Packet packet);

    bool Empty() const { return _next == _entries.size(); }

    // The oldest entry, which the backlog forgets. A packet's bytes are copied into `bytes`, whose storage is reused.
    Event Take(std::vector<std::uint8_t>& bytes);

    void Clear();

private:
    struct Entry {
        Event Header;
        std::size_t Offset = 0, Length = 0;  // Of the packet in `_bytes`.
    };

    void MoveUp();
    void Forget();

    std::vector<Entry> _entries;  // Those from `_next` on wait.
    std::size_t _next = 0;
    std::vector<std::uint8_t> _bytes;  // The packets of the waiting entries, from the first one's offset on.
};

}  // namespace OstrelKethra::Shared
