// The frames of one measured run: their times and the renderer's counters, summed for the report.
#pragma once

#include <string>
#include <vector>

#include "platform/render/RenderStats.h"
#include "platform/system/Application.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class FrameLog {
public:
    // Recording allocates nothing for the first minute or so.
    FrameLog();

    void Record(float frameSeconds, const RenderStats& stats, const FrameTiming& timing);
    // The frame that has just ended.
    void RecordLastFrame();

    float Seconds() const { return _seconds; }
    int Frames() const { return static_cast<int>(_frameTimes.size()); }
    // Without a frame, every figure is 0.
    float Fps() const;
    double MeanMs() const { return Mean(_seconds) * 1000.0; }
    // The frame time below which that share of the frames lies.
    float PercentileMs(float share);
    int Hitches() const;
    // Of the frame with the longest wall time: the wall time of its own work, without the wait for its turn (a pacer
    // that wakes late makes a long frame of little work), and the main thread's processor time in it. On a busy
    // machine the work also waits for a core, which its wall time counts and its processor time does not.
    double WorkOfLongestMs() const { return _workOfLongest * 1000.0; }
    double ProcessorOfLongestMs() const { return _processorOfLongest * 1000.0; }
    // The most processor time that the main thread took in any one frame.
    double MostProcessorMs() const { return _mostProcessor * 1000.0; }

    // Frame times, percentiles and where the time went.
    std::string Timings();
    // "the worst frame's own work W ms and its main thread's processor P ms; the most processor in a frame M ms".
    std::string Longest() const;
    // What was drawn and allocated, per frame.
    std::string Counters() const;

private:
    double Mean(double sum) const;

    std::vector<float> _frameTimes;
    float _seconds = 0.0f;
    float _longest = 0.0f;
    double _workOfLongest = 0.0, _processorOfLongest = 0.0, _mostProcessor = 0.0;
    double _work = 0.0, _driver = 0.0, _render = 0.0, _processor = 0.0;
    double _setPasses = 0.0, _draws = 0.0, _batches = 0.0, _triangles = 0.0, _casters = 0.0, _allocated = 0.0;
};

}  // namespace OstrelKethra::Client
