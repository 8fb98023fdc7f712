#include "net/client/Backlog.h"

#include <algorithm>
#include <utility>

#include "net/client/ClientLimits.h"

namespace OstrelKethra::Shared {
namespace {

// Entries taken from the front before the waiting ones are moved up, once they are also half of the list: often
// enough to bound the memory of a long backlog, seldom enough that taking stays cheap.
constexpr std::size_t TakenBeforeCompacting = 1024;
// What is kept of the entries once the backlog runs empty: enough for the steady flow, not the welcome's flood.
constexpr std::size_t KeptEntries = 256;
constexpr std::size_t KeptBufferBytes = 4096;

}  // namespace

bool Backlog::AddPacket(Packet packet) {
    const std::size_t waiting = _end - _next;
    if (waiting >= ClientLimits::WaitingPackets || _bytes + packet.size() > ClientLimits::WaitingBytes) return false;
    Place({Kind::Received, DisconnectReason::Closed}).Bytes.assign(packet.begin(), packet.end());
    _bytes += packet.size();
    return true;
}

Backlog::Entry& Backlog::Place(Event header) {
    if (_end == _entries.size()) _entries.emplace_back();
    Entry& entry = _entries[_end++];
    entry.Header = header;
    entry.Bytes.clear();
    return entry;
}

Backlog::Event Backlog::Take(std::vector<std::uint8_t>& bytes) {
    Entry& entry = _entries[_next++];
    bytes.swap(entry.Bytes);
    if (entry.Bytes.capacity() > KeptBufferBytes) std::vector<std::uint8_t>().swap(entry.Bytes);
    _bytes -= bytes.size();
    const Event header = entry.Header;
    if (Empty()) {
        Forget();
    } else if (_next >= TakenBeforeCompacting && _next * 2 >= _end) {
        const auto begin = _entries.begin();
        std::rotate(begin, begin + static_cast<std::ptrdiff_t>(_next), begin + static_cast<std::ptrdiff_t>(_end));
        _end -= _next;
        _next = 0;
    }
    return header;
}

void Backlog::Clear() {
    Forget();
}

void Backlog::Forget() {
    _next = 0;
    _end = 0;
    _bytes = 0;
    if (_entries.size() > KeptEntries) _entries.resize(KeptEntries);
}

}  // namespace OstrelKethra::Shared
