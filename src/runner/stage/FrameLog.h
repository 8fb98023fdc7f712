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

    // Frame times, percentiles and where the time went.
    std::string Timings();
    // What was drawn and allocated, per frame.
    std::string Counters() const;

private:
    double Mean(double sum) const;

    std::vector<float> _frameTimes;
    float _seconds = 0.0f;
    double _work = 0.0, _driver = 0.0, _render = 0.0, _processor = 0.0;
    double _setPasses = 0.0, _draws = 0.0, _batches = 0.0, _triangles = 0.0, _casters = 0.0, _allocated = 0.0;
};

}  // namespace OstrelKethra::Client
