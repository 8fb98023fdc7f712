#include "hands/solver/SegmentContacts.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace OstrelKethra::Client::HandContact {
namespace {

constexpr std::size_t FewestSlots = 1024;
constexpr std::size_t MatrixWords = 16;

static_assert(sizeof(Matrix4) == MatrixWords * sizeof(std::uint32_t), "a place is read as its sixteen words");
static_assert(sizeof(GripCapsule) == 7 * sizeof(float), "capsules are compared as their bytes");

// Word by word, then mixed, so that its low bits, which pick the slot, depend on every bit of the key.
std::uint64_t HashOf(const std::vector<std::uint32_t>& key) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const std::uint32_t word : key) hash = (hash ^ word) * 0x100000001B3u;
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 33;
    return hash == 0 ? 1 : hash;
}

bool SameCapsules(const std::vector<GripCapsule>& a, const std::vector<GripCapsule>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(GripCapsule)) == 0);
}

}  // namespace

SegmentContacts*& SegmentContacts::OnThisThread() {
    thread_local SegmentContacts* kept = nullptr;
    return kept;
}

// The rooms that ended solves let go, for the next solves to take. A fixed number of places, static and never
// destroyed, as a worker may still end a solve while the process exits. A solve takes the first room it finds and
// gives its room to the first free place, so that solves one after another on one thread take back the same room.
std::array<std::atomic<SegmentContacts::Room*>, SegmentContacts::KeptRooms>& SegmentContacts::Spares() {
    static std::array<std::atomic<Room*>, KeptRooms> spares{};
    return spares;
}

std::unique_ptr<SegmentContacts::Room> SegmentContacts::TakeRoom() {
    for (std::atomic<Room*>& place : Spares()) {
        if (place.load(std::memory_order_relaxed) == nullptr) continue;
        if (Room* const room = place.exchange(nullptr, std::memory_order_acquire)) return std::unique_ptr<Room>(room);
    }
    return std::make_unique<Room>();
}

// With every place taken, as when more solves than that ran at once, the room is let go.
void SegmentContacts::GiveBack(std::unique_ptr<Room> room) {
    for (std::atomic<Room*>& place : Spares()) {
        Room* free = nullptr;
        if (place.compare_exchange_strong(free, room.get(), std::memory_order_release, std::memory_order_relaxed)) {
            room.release();
            return;
        }
    }
}

int SegmentContacts::Rooms() {
    return Room::Alive.load(std::memory_order_acquire);
}

SegmentContacts::SegmentContacts(const HandPose& pose, const GripTarget& target)
    : _rig(&pose.Rig()), _target(&target), _active(OnThisThread() == nullptr) {
    if (!_active) return;
    OnThisThread() = this;
    _room = TakeRoom();
    if (_room->Used > 0) std::ranges::fill(_room->Slots, Slot{});
    _room->Used = 0;
    _room->Keys.clear();
    _room->States = 0;
    for (int joint = 0; joint < HandRig::Count; ++joint) {
        std::uint32_t bones = 1u << joint;
        for (const SkinPoint& point : _rig->Skin[joint]->Points) {
            for (std::size_t i = 0; i < point.Count; ++i) bones |= 1u << point.Bones[i];
        }
        _bonesRead[joint] = bones;
    }
}

SegmentContacts::~SegmentContacts() {
    if (!_active) return;
    OnThisThread() = nullptr;
    GiveBack(std::move(_room));
}

std::optional<float> SegmentContacts::Find(const HandPose& pose, int joint) {
    std::vector<std::uint32_t>& key = _room->Key;
    key.assign({static_cast<std::uint32_t>(joint), CapsuleState()});
    for (int bone = 0; bone <= HandRig::HandBone; ++bone) {
        if ((_bonesRead[joint] >> bone & 1u) == 0) continue;
        std::array<std::uint32_t, MatrixWords> words{};
        std::memcpy(words.data(), &pose.World(bone), sizeof(Matrix4));
        key.insert(key.end(), words.begin(), words.end());
    }
    _room->KeyHash = HashOf(key);
    if (_room->Slots.empty()) return std::nullopt;
    const std::size_t mask = _room->Slots.size() - 1;
    for (std::size_t index = _room->KeyHash & mask; _room->Slots[index].Hash != 0; index = (index + 1) & mask) {
        const Slot& slot = _room->Slots[index];
        if (slot.Hash == _room->KeyHash && SameKey(slot.KeyAt)) return slot.Value;
    }
    return std::nullopt;
}

// Under the key that the last look-up did not find.
void SegmentContacts::Keep(float value) {
    if (2 * (_room->Used + 1) > _room->Slots.size()) Grow();
    const std::size_t mask = _room->Slots.size() - 1;
    std::size_t index = _room->KeyHash & mask;
    while (_room->Slots[index].Hash != 0) index = (index + 1) & mask;
    _room->Slots[index] = {_room->KeyHash, static_cast<std::uint32_t>(_room->Keys.size()), value};
    _room->Keys.insert(_room->Keys.end(), _room->Key.begin(), _room->Key.end());
    ++_room->Used;
}

// The number of what the target's capsules hold now, among the states that this solve has seen them in: the hand's
// own segments are laid among them and taken away again as the solve goes on.
std::uint32_t SegmentContacts::CapsuleState() {
    const std::vector<GripCapsule>& now = _target->Capsules;
    if (_room->States > 0 && SameCapsules(_room->CapsuleStates[_capsuleState], now)) return _capsuleState;
    for (std::uint32_t state = 0; state < _room->States; ++state) {
        if (SameCapsules(_room->CapsuleStates[state], now)) return _capsuleState = state;
    }
    if (_room->States == _room->CapsuleStates.size()) _room->CapsuleStates.emplace_back();
    _room->CapsuleStates[_room->States].assign(now.begin(), now.end());
    return _capsuleState = static_cast<std::uint32_t>(_room->States++);
}

bool SegmentContacts::SameKey(std::uint32_t keyAt) const {
    const std::vector<std::uint32_t>& key = _room->Key;
    if (_room->Keys[keyAt] != key[0]) return false;
    return std::equal(key.begin(), key.end(), _room->Keys.begin() + keyAt);
}

void SegmentContacts::Grow() {
    std::vector<Slot> slots(std::max(FewestSlots, 2 * _room->Slots.size()));
    const std::size_t mask = slots.size() - 1;
    for (const Slot& slot : _room->Slots) {
        if (slot.Hash == 0) continue;
        std::size_t index = slot.Hash & mask;
        while (slots[index].Hash != 0) index = (index + 1) & mask;
        slots[index] = slot;
    }
    _room->Slots = std::move(slots);
}

}  // namespace OstrelKethra::Client::HandContact
