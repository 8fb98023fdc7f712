// Room for the culling lists, which keep space for every renderer in every pass so that a view that sees more than
// any before allocates nothing, while a frame fills only a small part of it. Taken from the system's pages, that room
// stays out of memory until it is written; from the heap it would often land on pages that freed blocks had already
// brought in, and count in full.
#pragma once

#include <cstddef>
#include <vector>

namespace OstrelKethra::Platform {

// Rooms smaller than a page of 4 KiB come from the heap, which packs them together.
inline constexpr std::size_t PageRoomFrom = 4 * 1024;

void* TakeRoom(std::size_t bytes);
void GiveBackRoom(void* room, std::size_t bytes);

template <typename T>
struct PageRoom {
    using value_type = T;

    PageRoom() = default;
    template <typename U>
    PageRoom(const PageRoom<U>&) {}  // NOLINT(google-explicit-constructor): allocators convert implicitly.

    T* allocate(std::size_t count) { return static_cast<T*>(TakeRoom(count * sizeof(T))); }
    void deallocate(T* room, std::size_t count) { GiveBackRoom(room, count * sizeof(T)); }

    template <typename U>
    bool operator==(const PageRoom<U>&) const {
        return true;
    }
};

template <typename T>
using RoomyVector = std::vector<T, PageRoom<T>>;

}  // namespace OstrelKethra::Platform
