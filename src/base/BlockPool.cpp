#include "base/BlockPool.h"

#include <array>
#include <mutex>

#include "base/Math.h"
#include "base/Sanitizers.h"

namespace OstrelKethra::BlockPool {
namespace {

constexpr std::size_t Sizes = Largest / Step;
// A list that runs dry grows by about a kilobyte at a time, so that the frame in which it does allocates little.
constexpr std::size_t ChunkBytes = 1024;
constexpr std::size_t FewestInAChunk = 2;

struct FreeBlock {
    FreeBlock* Next;
};

// The blocks of one size that wait, in a list threaded through themselves.
class SizeList {
public:
    void* Take(std::size_t blockBytes) {
        const std::lock_guard lock(_mutex);
        if (!_first) Grow(blockBytes, 1);
        FreeBlock* block = _first;
        _first = block->Next;
        --_waiting;
        return block;
    }

    void Give(void* memory) {
        auto* block = static_cast<FreeBlock*>(memory);
        const std::lock_guard lock(_mutex);
        block->Next = _first;
        _first = block;
        ++_waiting;
    }

    void Reserve(std::size_t blockBytes, int count) {
        const std::lock_guard lock(_mutex);
        if (_waiting < count) Grow(blockBytes, count - _waiting);
    }

    int Waiting() {
        const std::lock_guard lock(_mutex);
        return _waiting;
    }

private:
    // In chunks, each cut into blocks that join the list.
    void Grow(std::size_t blockBytes, int atLeast) {
        const std::size_t perChunk = Max(FewestInAChunk, ChunkBytes / blockBytes);
        const std::size_t count = Max(perChunk, static_cast<std::size_t>(atLeast));
        const std::size_t chunkBytes = count * blockBytes;
        auto* chunk = static_cast<std::byte*>(::operator new(chunkBytes));
        for (std::size_t i = 0; i < count; ++i) {
            auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockBytes);
            block->Next = _first;
            _first = block;
        }
        _waiting += static_cast<int>(count);
    }

    std::mutex _mutex;
    FreeBlock* _first = nullptr;
    int _waiting = 0;
};

std::array<SizeList, Sizes>& Lists() {
    // Never destroyed: blocks may be given back by what static destructors let go.
    static auto* lists = new std::array<SizeList, Sizes>;
    return *lists;
}

std::size_t SizeIndex(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / Step;
}

std::size_t BlockBytes(std::size_t bytes) {
    return (SizeIndex(bytes) + 1) * Step;
}

bool Pooled(std::size_t bytes) {
#ifdef OSTREL_SANITIZED_ALLOCATOR
    (void)bytes;
    return false;
#else
    return bytes <= Largest;
#endif
}

}  // namespace

void* Take(std::size_t bytes) {
    if (!Pooled(bytes)) return ::operator new(bytes);
    return Lists()[SizeIndex(bytes)].Take(BlockBytes(bytes));
}

void Give(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (!Pooled(bytes)) return ::operator delete(block);
    Lists()[SizeIndex(bytes)].Give(block);
}

void Reserve(std::size_t bytes, int count) {
    if (Pooled(bytes) && count > 0) Lists()[SizeIndex(bytes)].Reserve(BlockBytes(bytes), count);
}

int Waiting(std::size_t bytes) {
    return Pooled(bytes) ? Lists()[SizeIndex(bytes)].Waiting() : 0;
}

}  // namespace OstrelKethra::BlockPool
