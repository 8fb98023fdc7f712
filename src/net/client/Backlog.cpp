#include "net/client/Backlog.h"

#include <utility>

#include "net/client/ClientLimits.h"

namespace OstrelKethra::Shared {
namespace {

// Entries taken from the front before the list drops them, once they are also half of it: often enough to bound the
// memory of a long backlog, seldom enough that taking stays cheap.
constexpr std::size_t TakenBeforeCompacting = 1024;

}  // namespace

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
    } else if (_next >= TakenBeforeCompacting && _next * 2 >= _entries.size()) {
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
