#include "runner/stage/FrameLog.h"

#include <algorithm>

#include "base/Math.h"
#include "platform/scene/Time.h"
#include "runner/script/Report.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HitchSeconds = 0.05f;
constexpr std::size_t ExpectedFrames = 4096;

}  // namespace

FrameLog::FrameLog() {
    _frameTimes.reserve(ExpectedFrames);
}

void FrameLog::Record(float frameSeconds, const RenderStats& stats, const FrameTiming& timing) {
    _frameTimes.push_back(frameSeconds);
    if (frameSeconds > _longest) {
        _longest = frameSeconds;
        _workOfLongest = timing.WorkSeconds + timing.DriverSeconds;
        _processorOfLongest = timing.ProcessorSeconds;
    }
    _mostProcessor = Max(_mostProcessor, timing.ProcessorSeconds);
    _seconds += frameSeconds;
    _work += timing.WorkSeconds;
    _driver += timing.DriverSeconds;
    _processor += timing.ProcessorSeconds;
    _render += stats.RenderSeconds;
    _setPasses += stats.SetPassCalls;
    _draws += stats.DrawCalls;
    _batches += stats.Batches;
    _casters += stats.ShadowCasters;
    _triangles += static_cast<double>(stats.Triangles);
    _allocated += static_cast<double>(stats.AllocatedBytes);
}

void FrameLog::RecordLastFrame() {
    Record(Time::WallDeltaTime(), RenderStats::LastFrame(), Application::LastFrame());
}

float FrameLog::Fps() const {
    return _seconds > 0.0f ? static_cast<float>(Frames()) / _seconds : 0.0f;
}

float FrameLog::PercentileMs(float share) {
    if (_frameTimes.empty()) return 0.0f;
    std::ranges::sort(_frameTimes);
    return _frameTimes[Clamp(ToInt(static_cast<float>(Frames() - 1) * share), 0, Frames() - 1)] * 1000.0f;
}

int FrameLog::Hitches() const {
    return static_cast<int>(std::ranges::count_if(_frameTimes, [](float seconds) { return seconds > HitchSeconds; }));
}

// The program draws on its main thread: the render time is the culling, sorting and batching there, and the driver's.
// "main thread" is the program's own time on the clock, without the driver's; "with graphics calls" is all the thread's
// processor time, which on a renderer that draws on the processor holds much of the drawing too.
std::string FrameLog::Timings() {
    return fmt::format(
        "{} fps, frame avg {} p50 {} p95 {} p99 {} worst {} ms, hitches>50ms {} | cpu main {} render {} gpu n/a ms, "
        "main thread {} ms, with graphics calls {} ms of processor",
        Fixed(Fps(), 1), Fixed(MeanMs(), 2), Fixed(PercentileMs(0.5f), 1), Fixed(PercentileMs(0.95f), 1),
        Fixed(PercentileMs(0.99f), 1), Fixed(PercentileMs(1.0f), 1), Hitches(),
        Fixed(Mean(_work + _driver) * 1000.0, 1), Fixed(Mean(_render + _driver) * 1000.0, 1),
        Fixed(Mean(_work) * 1000.0, 1), Fixed(Mean(_processor) * 1000.0, 1));
}

std::string FrameLog::Longest() const {
    return fmt::format(
        "the worst frame's own work {} ms and its main thread's processor {} ms; the most processor in a frame {} ms",
        Fixed(WorkOfLongestMs(), 1), Fixed(ProcessorOfLongestMs(), 1), Fixed(MostProcessorMs(), 1));
}

// Nothing collects garbage here: what a frame allocates is what the allocator handed out in it.
std::string FrameLog::Counters() const {
    const std::string allocated = Fixed(Mean(_allocated) / 1024.0, 1);
    return fmt::format(
        "setpass {} draws {} batches {} tris {}k casters {} | gc/frame {} KB (profiler {} KB), gc0 collections 0",
        Fixed(Mean(_setPasses), 0), Fixed(Mean(_draws), 0), Fixed(Mean(_batches), 0),
        Fixed(Mean(_triangles) / 1000.0, 0), Fixed(Mean(_casters), 0), allocated, allocated);
}

double FrameLog::Mean(double sum) const {
    return sum / Max(Frames(), 1);
}

}  // namespace OstrelKethra::Client
