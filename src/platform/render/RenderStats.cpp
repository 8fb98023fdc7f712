/*
 * Gathers the renderer's counters for the frame in progress, publishes them when it ends, and
 * reads memory and clocks on request. Callers add to one shared record, which EndFrame moves whole
 * into the last frame's record, leaving zeros behind. Nothing here locks that record.
 */
#include "platform/render/RenderStats.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <utility>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Platform {
namespace {

RenderStats thisFrame;
RenderStats lastFrame;
std::int64_t allocatedAtLastFrameEnd = 0;

std::int64_t ReadResidentBytes() {
    std::ifstream pages("/proc/self/statm");
    // The first two fields count pages, not bytes: 2,000 resident pages of 4,096 bytes give
    // 8,192,000.
    std::int64_t total = 0, resident = 0;
    if (!(pages >> total >> resident)) return 0;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

const RenderStats& RenderStats::LastFrame() {
    return lastFrame;
}

RenderStats& RenderStats::ThisFrame() {
    return thisFrame;
}

void RenderStats::EndFrame() {
    const std::int64_t allocated = MemoryStats::BytesAllocatedByThisThread();
    // The thread's total only grows, so the frame's share is a difference: 1,000 at the last end
    // and 1,600 now give 600, and 1,600 is kept. It must be stored before the record is moved out
    // below.
    thisFrame.AllocatedBytes = allocated - std::exchange(allocatedAtLastFrameEnd, allocated);
    lastFrame = std::exchange(thisFrame, {});
}

DriverTimer::DriverTimer() : _start(MonotonicSeconds()) {}

DriverTimer::~DriverTimer() {
    thisFrame.DriverSeconds += MonotonicSeconds() - _start;
}

MemoryStats MemoryStats::Now() {
    const auto heap = mallinfo2();
    return {.Meshes = Mesh::Living(),
            .Materials = Material::Living(),
            .Textures = Texture::Living(),
            .TextureBytes = Texture::TotalBytes(),
            .HeapInUseBytes = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
            .HeapReservedBytes = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
            .ResidentBytes = ReadResidentBytes()};
}

double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace OstrelKethra::Platform
