// Counters of what the renderer does and what the program holds, for benchmarks and reports.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/HelperWait.h"

namespace OstrelKethra::Platform {

// Counted alike whether or not the frame is rasterised.
struct RenderStats {
    int SetPassCalls = 0;  // Changes of shader, material or render state.
    int DrawCalls = 0;
    int Batches = 0;  // Runs of equal draws; a very long one takes several calls.
    std::int64_t Triangles = 0;
    int ShadowCasters = 0;
    std::int64_t AllocatedBytes = 0;  // By the main thread, from one frame's end to the next.
    double DriverSeconds = 0.0;       // Of the main thread, spent in the driver submitting or waiting.
    double RenderSeconds = 0.0;       // Of the main thread, spent culling, sorting and batching.

    static const RenderStats& LastFrame();
    static RenderStats& ThisFrame();  // Still being added to; the interface adds its own draws.
    static void EndFrame();
};

// Adds its lifetime to this frame's DriverSeconds, and to the thread's waits on helpers: the driver's own threads fill
// what it is given, and it may wait for them anywhere.
class DriverTimer {
public:
    DriverTimer();
    DriverTimer(const DriverTimer&) = delete;
    ~DriverTimer();

private:
    double _start;
    HelperWaitSpan _waiting;
};

struct MemoryStats {
    int Meshes = 0;
    int Materials = 0;
    int Textures = 0;
    std::int64_t TextureBytes = 0;
    std::int64_t HeapInUseBytes = 0;
    std::int64_t HeapReservedBytes = 0;
    std::int64_t ResidentBytes = 0;  // The process's pages in memory now; 0 where the system does not say.

    static MemoryStats Now();
    // Everything that the calling thread has asked of operator new since it started, and of the system's pages
    // through NoteAllocated.
    static std::int64_t BytesAllocatedByThisThread();
    // For memory taken from the system's pages rather than through operator new.
    static void NoteAllocated(std::size_t bytes);
};

double MonotonicSeconds();
// Processor time of the calling thread since it started, whatever it spent it on (a driver's work on it included).
double ThreadProcessorSeconds();

}  // namespace OstrelKethra::Platform
