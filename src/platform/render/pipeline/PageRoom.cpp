#include "platform/render/pipeline/PageRoom.h"

#include <sys/mman.h>

#include <new>

#include "platform/render/RenderStats.h"

namespace OstrelKethra::Platform {

void* TakeRoom(std::size_t bytes) {
    if (bytes < PageRoomFrom) return ::operator new(bytes);
    void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_NOHUGEPAGE
    // Where the system backs such room with huge pages unasked, the first write to it would bring in 2 MiB at once.
    madvise(room, bytes, MADV_NOHUGEPAGE);
#endif
    MemoryStats::NoteAllocated(bytes);  // So that a frame's count of what it allocated still includes it.
    return room;
}

void GiveBackRoom(void* room, std::size_t bytes) {
    if (bytes < PageRoomFrom) return ::operator delete(room);
    munmap(room, bytes);
}

}  // namespace OstrelKethra::Platform
