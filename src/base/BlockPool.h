// Small blocks of memory kept for reuse. A block given back waits in the list of its size for the next taker, so that
// what comes and goes all the time (a structure's record and solids, map entries, scene nodes) costs the allocator
// nothing once the pool has held as many at once, or has had room made ahead. Blocks never go back to the system.
// For any thread. Under the address and thread sanitizers every block comes from operator new and goes back to it,
// so that they still see each one.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace OstrelKethra {

namespace BlockPool {

inline constexpr std::size_t Step = 16;  // Bytes between sizes; blocks are aligned as operator new aligns.
inline constexpr std::size_t Largest = 512;

// A block of at least `bytes`; a larger one comes from operator new.
void* Take(std::size_t bytes);
// `bytes` is what the block was taken for.
void Give(void* block, std::size_t bytes) noexcept;
// Makes sure that at least `count` blocks of that size wait, so that the next `count` takers allocate nothing.
void Reserve(std::size_t bytes, int count);
// How many blocks of that size wait now.
int Waiting(std::size_t bytes);

}  // namespace BlockPool

// For containers and `std::allocate_shared`: each element, node or shared object a block of the pool.
template <typename T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() = default;
    template <typename Other>
    PoolAllocator(const PoolAllocator<Other>&) {}  // NOLINT(google-explicit-constructor): rebinding, as allocators do.

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::Give(block, count * sizeof(T)); }

    template <typename Other>
    bool operator==(const PoolAllocator<Other>&) const {
        return true;
    }
};

// A base whose objects, of whatever class derives from it, are made in blocks of the pool. A class deleted through a
// base must have a virtual destructor, so that the block goes back with its own size.
struct Pooled {
    static void* operator new(std::size_t bytes) { return BlockPool::Take(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { BlockPool::Give(block, bytes); }
};

// Leaves room in the pool for `count` more of what `make` makes, by making that many at once and letting them go.
template <typename Make>
void MakeRoomFor(int count, Make make) {
    std::vector<decltype(make())> made;
    made.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) made.push_back(make());
}

// Leaves room in the pool for `count` more entries of a pooled map with integer keys.
template <typename Map>
void MakeRoomForEntries(int count) {
    Map made;
    for (int key = 0; key < count; ++key) made.try_emplace(key);
}

}  // namespace OstrelKethra
