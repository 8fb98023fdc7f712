#include "net/client/Backlog.h"

#include <utility>

#include "net/client/ClientLimits.h"

namespace OstrelKethra::Shared {

bool Backlog::AddPacket(Packet packet) {
    const std::size_t waiting = _entries.size() - _next;
    if (waiting >= ClientLimits::WaitingPackets || _bytes + packet.size() > ClientLimits::WaitingBytes) return false;
    _entries.push_back({Kind::Received, DisconnectReason::Closed, {packet.begin(), packet.end()}});
    _bytes += packet.size();
    return true;
}

Backlog::Entry Backlog::Take() {
    Entry entry = std::move(_entries[_next++]);
    _bytes -= entry.Bytes.size();
    if (Empty()) {
        Clear();
    } else if (_next >= 1024 && _next * 2 >= _entries.size()) {
        _entries.erase(_entries.begin(), _entries.begin() + static_cast<std::ptrdiff_t>(_next));
        _next = 0;
    }
    return entry;
}

void Backlog::Clear() {
    _entries.clear();
    _next = 0;
    _bytes = 0;
}

}  // namespace OstrelKethra::Shared
