/*
 * Sorts small entries of key and index instead of the draws themselves, then walks the draws in
 * that order and merges neighbours into instanced calls. Append compares an item with the last
 * call alone, so draws join only where the key has put them side by side. Calls point to states
 * inside the stored items, so the list must stay unchanged while its calls are in use. Build adds
 * to the calls already there, so Clear has to come before the next pass.
 */
#include "platform/render/pipeline/DrawList.h"

#include <bit>
#include <utility>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Shader.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int QueueBits = 13;
// How many entries ahead an item, and then its first instance's matrix, are fetched from memory.
constexpr std::size_t ItemAhead = 16;
// Smaller than ItemAhead, because finding the matrix reads the item, which should have arrived by
// then.
constexpr std::size_t MatrixAhead = 8;

// Packs fields into a key, the most significant first.
class SortKey {
public:
    SortKey& Then(std::uint32_t value, int bits) {
        _key = _key << bits | (value & ((std::uint64_t{1} << bits) - 1));
        _bits += bits;
        return *this;
    }
    // Moves the fields up to the top bit, so that a transparent key of 45 bits and an opaque one
    // of 64 both compare by queue first. Needs at least one field, as a shift by 64 is undefined.
    std::uint64_t Value() const { return _key << (64 - _bits); }

private:
    std::uint64_t _key = 0;
    int _bits = 0;
};

// Transparent draws go from far to near. Opaque ones go by state, so that they join, and then from near to far; where
// the shortened serial numbers collide, only the joining suffers.
std::uint64_t KeyOf(const DrawState& state, float distanceSq) {
    const int queue = Min(state.Surface->Queue(), (1 << QueueBits) - 1);
    const auto distance = std::bit_cast<std::uint32_t>(distanceSq);  // Positive floats order as their bits do.
    SortKey key;
    key.Then(queue, QueueBits);
    if (queue > RenderQueue::LastOpaque) return key.Then(~distance, 32).Value();
    key.Then(state.Surface->Serial(), 15)
        .Then(state.Fading, 1)
        .Then(state.Mirrored, 1)
        .Then(state.Overrides != nullptr, 1);
    // With these the opaque key fills all 64 bits, so a wider field must take its bits from
    // another. The shift keeps the distance's exponent and four bits of its fraction: squared
    // distances from 16 up to 17 compare as equal.
    return key.Then(state.Geometry->Serial(), 17).Then(state.SubMesh, 4).Then(distance >> 19, 12).Value();
}

bool CanJoin(const DrawState& a, const DrawState& b) {
    return a.Geometry == b.Geometry && a.SubMesh == b.SubMesh && a.SubMeshes == b.SubMeshes && !a.Skinned &&
           a.SamePass(b);
}

}  // namespace

bool DrawState::SamePass(const DrawState& other) const {
    if (Surface != other.Surface || Mirrored != other.Mirrored || Skinned != other.Skinned || Fading != other.Fading) {
        return false;
    }
    return Overrides == other.Overrides || (Overrides && other.Overrides && Overrides->SameValues(*other.Overrides));
}

void DrawList::Clear() {
    _items.clear();
    _order.clear();
    _calls.clear();
    _opaqueCalls = 0;
    _batches = 0;
}

void DrawList::Reserve(std::size_t items) {
    _items.reserve(items);
    _order.reserve(items);
    _sort.Reserve(items);
    _calls.reserve(items);
}

void DrawList::Add(const DrawItem& item, float distanceSq) {
    _order.push_back({KeyOf(item.State, distanceSq), static_cast<std::uint32_t>(_items.size())});
    _items.push_back(item);
}

void DrawList::Join(const DrawList& part, std::size_t first, std::size_t end) {
    // May wrap below zero, which unsigned addition undoes: with 10 items here and a first of 100,
    // the part's item 100 becomes 10.
    const auto shift = static_cast<std::uint32_t>(_items.size()) - static_cast<std::uint32_t>(first);
    _items.insert(_items.end(), part._items.begin() + first, part._items.begin() + end);
    for (std::size_t i = first; i < end; ++i) _order.push_back({part._order[i].Key, part._order[i].Item + shift});
}

void DrawList::Build(ObjectRows& rows) {
    _sort.Sort(_order);
    for (std::size_t i = 0; i < _order.size(); ++i) {
        if (i + ItemAhead < _order.size()) __builtin_prefetch(&_items[_order[i + ItemAhead].Item]);
        if (i + MatrixAhead < _order.size()) {
            const Matrix4* matrix = _items[_order[i + MatrixAhead].Item].Instances.data();
            __builtin_prefetch(matrix);
            __builtin_prefetch(reinterpret_cast<const char*>(matrix + 1) - 1);
        }
        const DrawItem& item = _items[_order[i].Item];
        Append(item, rows);
        // The queue leads the key, so opaque items all come first, and a transparent item never
        // joins their last call, as its material differs. The calls so far are thus exactly the
        // opaque ones.
        if (item.State.Surface->Queue() <= RenderQueue::LastOpaque) _opaqueCalls = _calls.size();
    }
    Count();
}

void DrawList::Append(const DrawItem& item, ObjectRows& rows) {
    bool joins = !_calls.empty() && CanJoin(*_calls.back().State, item.State);
    if (!joins) ++_batches;
    if (item.State.Skinned) return _calls.push_back({&item.State, item.BoneWindow, 1});

    // The instances fill the call they join, and new calls of as many as one draw takes.
    for (std::span<const Matrix4> left = item.Instances; !left.empty();) {
        // The exchange lets only the first round open a call for want of a match; later rounds
        // open one when the last is full. If that call has room for 2 and the item brings 5, 2 go
        // in and 3 start a new call.
        if (!std::exchange(joins, true) || _calls.back().Instances == ObjectRows::MaxPerDraw) {
            _calls.push_back({&item.State, rows.BeginWindow(), 0});
        }
        DrawCall& call = _calls.back();
        const std::span<const Matrix4> taken =
            left.first(Min<std::size_t>(left.size(), ObjectRows::MaxPerDraw - call.Instances));
        rows.Add(taken, item.Parameters);
        call.Instances += static_cast<int>(taken.size());
        left = left.subspan(taken.size());
    }
}

void DrawList::Count() const {
    RenderStats& stats = RenderStats::ThisFrame();
    stats.Batches += _batches;
    stats.DrawCalls += static_cast<int>(_calls.size());
    const DrawState* previous = nullptr;
    for (const DrawCall& call : _calls) {
        if (!previous || !previous->SamePass(*call.State)) ++stats.SetPassCalls;
        previous = call.State;
        stats.Triangles += call.State->Triangles * call.Instances;
    }
}

}  // namespace OstrelKethra::Platform
