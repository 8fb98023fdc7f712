// Replaces operator new with one that counts. Sanitizers bring their own, and under them the count stays 0.
#include <cstdlib>
#include <new>

#include "base/Sanitizers.h"
#include "platform/render/RenderStats.h"

namespace {
thread_local std::int64_t allocatedBytes = 0;
}  // namespace

std::int64_t OstrelKethra::Platform::MemoryStats::BytesAllocatedByThisThread() {
    return allocatedBytes;
}

void OstrelKethra::Platform::MemoryStats::NoteAllocated(std::size_t bytes) {
    allocatedBytes += static_cast<std::int64_t>(bytes);
}

#ifndef OSTREL_SANITIZED_ALLOCATOR

void* operator new(std::size_t size) {
    allocatedBytes += static_cast<std::int64_t>(size);
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
