// Counts heap allocations in an engine-free benchmark. It replaces the global allocator: include it once per program.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

namespace OstrelKethra {

// Reports the allocations per iteration made during its life.
class CountAllocations {
public:
    explicit CountAllocations(benchmark::State& state) : _state(state) {}

    ~CountAllocations() {
        const auto made = static_cast<double>(Total - _start);
        _state.counters["allocations"] = {made, benchmark::Counter::kAvgIterations};
    }

    static inline thread_local std::size_t Total = 0;

private:
    benchmark::State& _state;
    std::size_t _start = Total;
};

}  // namespace OstrelKethra

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++OstrelKethra::CountAllocations::Total;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
