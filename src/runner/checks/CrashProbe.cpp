/*
 * Records the length, allocated bytes and vehicle prediction error of frames between Begin and
 * Report, then judges whether impacts made frames hitch. Step fills three arrays at the index _n,
 * while Mark and Command stamp that same index, so an impact or script line belongs to the next
 * frame to be recorded. Report stops the recording and reads only the first _n entries. It sets
 * the worst frame near an impact against a median taken just before it, then compares how often
 * hitches follow impacts with how often they turn up in evenly spaced windows.
 */
#include "runner/checks/CrashProbe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include <fmt/format.h>

#include "net/client/GameClient.h"
#include "platform/render/RenderStats.h"

namespace OstrelKethra::Client {
namespace {

// About a second at 60 frames a second, enough that a few long frames hardly move the median.
constexpr int Before = 60;       // Frames of the median an impact is set beside.
constexpr int After = 30;        // Frames of an impact's own window.
constexpr int Window = 4;        // Frames in which a hitch counts as the impact's.
// Wider than Window, so the sampled windows never overlap: starts at 65 and 72 cover frames 65-68
// and 72-75.
constexpr int WindowStride = 7;  // Frames between the windows of the background rate.
constexpr int Slowest = 8;
// Cap on the frames left out at the start of a run, so that start-up cost does not count in the
// median or the slowest list.
constexpr int MaxWarmup = 5;

float Ms(float seconds) {
    return seconds * 1000.0f;
}

}  // namespace

// The arrays get their full size here, so Step writes by index and never grows them.
CrashProbe::CrashProbe() : _dt(Max), _alloc(Max), _err(Max) {
    _lines.reserve(MaxLines);
}

// The handlers capture this, so the probe must stay where it is while subscribed. The client is
// kept by pointer and must outlive the recording, since Step reads its error.
void CrashProbe::Init(GameClient& client) {
    _c = &client;
    _crashed = client.VehicleCrashed.Subscribe([this](const VehicleCrash& crash) {
        // Someone else's crash counts as nearby even when it was into a vehicle.
        Mark(crash.Mine && crash.IntoVehicle ? "my crash into a car" : crash.Mine ? "my crash" : "a crash nearby");
    });
    _knocked = client.KnockedDown.Subscribe([this](bool animal, int, float, float, float) {
        Mark(animal ? "animal knocked down" : "person knocked down");
    });
    _bodyHit = client.PredictedBodyHit.Subscribe(
        [this](bool animal) { Mark(animal ? "hit an animal (predicted)" : "hit a person (predicted)"); });
}

// The arrays keep their old contents, which no one reads because _n restarts at 0. The allocation
// counter is read last, so the first Step counts only bytes allocated after this point.
void CrashProbe::Begin() {
    _ev = 0;
    _n = 0;
    _lines.clear();
    _on = true;
    _last = MemoryStats::BytesAllocatedByThisThread();
}

// Lines beyond MaxLines are dropped, which keeps the list within the capacity reserved in the
// constructor.
void CrashProbe::Command(const std::string& line) {
    if (_on && static_cast<int>(_lines.size()) < MaxLines) _lines.push_back({_n, line});
}

// Only the pointer is stored, so the text must live until the report; the callers here pass
// literals. Impacts outside a run or past MaxImpacts are ignored.
void CrashProbe::Mark(const char* what) {
    if (_on && _ev < MaxImpacts) _events[static_cast<std::size_t>(_ev++)] = {_n, what};
}

// Once Max frames are stored, further ones are dropped and _n stays put, while the run remains on
// until Report.
void CrashProbe::Step(float unscaledDt) {
    if (!_on || _n >= Max) return;
    const auto at = static_cast<std::size_t>(_n);
    const std::int64_t allocated = MemoryStats::BytesAllocatedByThisThread();
    _dt[at] = unscaledDt;
    // The counter is cumulative, so a frame's bytes are the difference from the last reading, held
    // at 0 should it ever drop.
    _alloc[at] = std::max<std::int64_t>(0, allocated - _last);
    _err[at] = _c ? _c->LastVehicleError : 0.0f;
    _last = allocated;
    ++_n;
}

// Sorts a copy, so the frame order in the source is kept. The range is half open: sorted values 1,
// 2, 3, 4 give index 2, which is 3.
float CrashProbe::Median(std::span<const float> values, int from, int to) {
    if (to <= from) return 0.0f;
    std::vector<float> sorted(values.begin() + from, values.begin() + to);
    std::ranges::sort(sorted);
    return sorted[sorted.size() / 2];
}

std::string CrashProbe::During(int frame) const {
    const Line* running = nullptr;
    for (const Line& line : _lines) {
        // Lines are appended with a frame number that never falls during a run, so the search can
        // stop at the first later one. Of several lines on one frame the last wins. With lines at
        // 10 and 40, frame 45 reads as the second one +5.
        if (line.Frame > frame) break;
        running = &line;
    }
    return running ? fmt::format("\"{}\" +{}", running->Text, frame - running->Frame) : "before the script";
}

CrashProbe::Judged CrashProbe::Judge(int frame, int warmup, float median) const {
    // The impact's own frame is left out of its baseline. With a warm-up of 5, frame 100 uses
    // frames 40 to 99; an impact at frame 3 has no settled history and uses frame 5 alone.
    Judged judged{.Frame = frame, .Before = Median(_dt, std::max(frame - Before, warmup), std::max(frame, warmup + 1))};
    // A zero baseline would make Ratio divide by zero, so the whole run's median stands in.
    if (judged.Before <= 0.0f) judged.Before = median;
    // Cut short at the end of the run. An impact marked after the last recorded frame finds
    // nothing here, keeps Worst at 0 and so cannot fail.
    for (int f = frame; f < std::min(_n, frame + After); ++f) {
        if (_dt[static_cast<std::size_t>(f)] > judged.Worst) {
            judged.Worst = _dt[static_cast<std::size_t>(f)];
            judged.Frame = f;
        }
    }
    return judged;
}

std::string CrashProbe::Report(const std::string& name) {
    const int frames = _n;
    _on = false;
    if (frames < 10) return fmt::format("hitch {}: too few frames ({})", name, frames);

    // A tenth of the run, at most MaxWarmup: 30 frames skip 3, 50 or more skip 5.
    const int warmup = std::min(frames / 10, MaxWarmup);
    const std::span<const float> times(_dt.data() + warmup, static_cast<std::size_t>(frames - warmup));
    std::vector<float> sorted(times.begin(), times.end());
    std::ranges::sort(sorted);
    const float median = sorted[sorted.size() / 2];
    // The index is rounded down: 595 sorted times give 589.05, so entry 589.
    const float p99 = sorted[static_cast<std::size_t>(static_cast<double>(sorted.size()) * 0.99)];
    const std::int64_t allocated = std::accumulate(_alloc.begin() + warmup, _alloc.begin() + frames, std::int64_t{0});
    const auto longFrames = std::ranges::count_if(times, [median](float dt) { return dt > Limit * median; });

    std::string text = fmt::format("hitch {}: {} frames, median {:.2f} ms, p99 {:.2f} ms, worst {:.1f} ms, ", name,
                                   frames, Ms(median), Ms(p99), Ms(sorted.back()));
    // The collections of a managed heap have no counterpart here: the count stays 0.
    text += fmt::format("{} frames over {}x median, {:.0f} B/frame allocated ({}), {} GCs, {} impacts", longFrames,
                        Limit, static_cast<double>(allocated) / frames, AllocSource(), 0, _ev);
    float worstRatio = 0.0f;
    // ImpactLine raises worstRatio as it goes, so the summary line has to follow this loop.
    for (int i = 0; i < _ev; ++i) text += ImpactLine(i, warmup, median, worstRatio);
    text += fmt::format("\n  worst impact frame: {:.2f}x the median before it (limit {}x)", worstRatio, Limit);
    text += HitchRates(warmup + Before);
    text += SlowestFrames(warmup);
    return text;
}

std::string CrashProbe::ImpactLine(int index, int warmup, float median, float& worstRatio) const {
    const Impact& impact = _events[static_cast<std::size_t>(index)];
    const int frame = impact.Frame;
    const Judged judged = Judge(frame, warmup, median);
    std::int64_t allocated = 0;
    float error = 0.0f;
    for (int f = frame; f < std::min(_n, frame + After); ++f) {
        allocated += _alloc[static_cast<std::size_t>(f)];
        error = std::max(error, _err[static_cast<std::size_t>(f)]);
    }
    worstRatio = std::max(worstRatio, judged.Ratio());
    std::string line =
        fmt::format("\n  impact {} ({}) at frame {}: worst {:.2f} ms (+{}) = {:.2f}x the {:.2f} ms before, ", index + 1,
                    impact.Name, frame, Ms(judged.Worst), judged.Frame - frame, judged.Ratio(), Ms(judged.Before));
    line += fmt::format("{} B allocated over {} frames, {} GCs, prediction error up to {:.3f} m", allocated, After, 0,
                        error);
    // Strictly above the limit: 25 ms after a 16 ms median is 1.56x and fails, while 24 ms is
    // exactly 1.5x and passes.
    if (judged.Ratio() > Limit) line += "  FAIL hitch";
    return line;
}

// How often a hitch follows an impact within a few frames, beside how often one falls into any few frames.
std::string CrashProbe::HitchRates(int settled) const {
    // Tells whether any of the Window frames from start exceeds the limit over the median of the
    // Before frames ahead of it. The caller must keep start at least Before and start + Window
    // within the recorded frames.
    const auto hitches = [this](int start) {
        const float median = Median(_dt, start - Before, start);
        for (int f = start; f < start + Window; ++f) {
            if (_dt[static_cast<std::size_t>(f)] > Limit * median) return true;
        }
        return false;
    };
    int windows = 0, hitching = 0;
    for (int start = settled; start + Window < _n; start += WindowStride) {
        ++windows;
        hitching += hitches(start);
    }
    int afterImpact = 0;
    for (int i = 0; i < _ev; ++i) {
        const int frame = _events[static_cast<std::size_t>(i)].Frame;
        // Impacts too close to either end are not tested, since their baseline would reach into
        // the warm-up or their window past the last frame.
        if (frame >= settled && frame + Window < _n) afterImpact += hitches(frame);
    }
    return fmt::format(
        "\n  frames over {}x within {} frames: after an impact {}/{} ({:.0f}%), any {} frames {}/{} ({:.1f}%)", Limit,
        Window, afterImpact, _ev, 100.0 * afterImpact / std::max(_ev, 1), Window, hitching, windows,
        100.0 * hitching / std::max(windows, 1));
}

int CrashProbe::FramesFromImpact(int frame) const {
    int nearest = std::numeric_limits<int>::max();
    // Distance counts both ways, so a slow frame shortly before an impact is near it too. Without
    // impacts the result stays at the largest int, which is why SlowestFrames checks _ev first.
    for (int i = 0; i < _ev; ++i)
        nearest = std::min(nearest, std::abs(frame - _events[static_cast<std::size_t>(i)].Frame));
    return nearest;
}

std::string CrashProbe::SlowestFrames(int warmup) const {
    std::vector<int> order(static_cast<std::size_t>(_n - warmup));
    std::iota(order.begin(), order.end(), warmup);
    // Sorts frame numbers rather than times, so each entry can still look up its bytes and script
    // line. Equal times keep the earlier frame first.
    std::ranges::stable_sort(
        order, [this](int a, int b) { return _dt[static_cast<std::size_t>(a)] > _dt[static_cast<std::size_t>(b)]; });
    std::string text = "\n  slowest frames:";
    for (std::size_t i = 0; i < std::min<std::size_t>(Slowest, order.size()); ++i) {
        const int frame = order[i];
        const std::string impact =
            _ev == 0 ? "no impact" : fmt::format("{} frames from an impact", FramesFromImpact(frame));
        const auto at = static_cast<std::size_t>(frame);
        // No collections happen here, so a frame is never marked as one that held one.
        text += fmt::format(" {:.1f} ms (frame {}, {} B, {}, during {});", Ms(_dt[at]), frame, _alloc[at], impact,
                            During(frame));
    }
    return text;
}

}  // namespace OstrelKethra::Client
