#include "net/client/Backlog.h"

#include "net/client/ClientLimits.h"

namespace OstrelKethra::Shared {
namespace {

// Entries taken from the front before the waiting ones and their bytes are moved up, once they are also half of the
// list: often enough to bound the memory of a long backlog, seldom enough that taking stays cheap.
constexpr std::size_t TakenBeforeMovingUp = 1024;
// What is kept of the storage once the backlog runs empty: enough for the steady flow, not the welcome's flood.
constexpr std::size_t KeptEntries = 256;
constexpr std::size_t KeptBytes = 256 * 1024;

template <typename T>
void Release(std::vector<T>& list, std::size_t kept) {
    list.clear();
    if (list.capacity() > kept) std::vector<T>().swap(list);
}

}  // namespace

void Backlog::Add(Kind what, DisconnectReason reason) {
    _entries.push_back({.Header = {what, reason}, .Offset = _bytes.size()});
}

bool Backlog::AddPacket(Packet packet) {
    const std::size_t waiting = _entries.size() - _next;
    const std::size_t waitingBytes = _bytes.size() - (Empty() ? _bytes.size() : _entries[_next].Offset);
    if (waiting >= ClientLimits::WaitingPackets || waitingBytes + packet.size() > ClientLimits::WaitingBytes)
        return false;
    _entries.push_back({.Header = {}, .Offset = _bytes.size(), .Length = packet.size()});
    _bytes.insert(_bytes.end(), packet.begin(), packet.end());
    return true;
}

Backlog::Event Backlog::Take(std::vector<std::uint8_t>& bytes) {
    const Entry& entry = _entries[_next++];
    const auto first = _bytes.begin() + static_cast<std::ptrdiff_t>(entry.Offset);
    bytes.assign(first, first + static_cast<std::ptrdiff_t>(entry.Length));
    const Event header = entry.Header;
    if (Empty()) {
        Forget();
    } else if (_next >= TakenBeforeMovingUp && _next * 2 >= _entries.size()) {
        MoveUp();
    }
    return header;
}

void Backlog::Clear() {
    Forget();
}

// Drops what has been taken from the front of both lists.
void Backlog::MoveUp() {
    const std::size_t taken = _entries[_next].Offset;
    _entries.erase(_entries.begin(), _entries.begin() + static_cast<std::ptrdiff_t>(_next));
    _next = 0;
    _bytes.erase(_bytes.begin(), _bytes.begin() + static_cast<std::ptrdiff_t>(taken));
    for (Entry& entry : _entries) entry.Offset -= taken;
}

void Backlog::Forget() {
    _next = 0;
    Release(_entries, KeptEntries);
    Release(_bytes, KeptBytes);
}

}  // namespace OstrelKethra::Shared
