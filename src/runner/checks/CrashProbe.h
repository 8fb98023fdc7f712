// Whether crashes and knock-downs make frames hitch. While a run is on it keeps, for every frame, the unscaled frame
// time, the bytes allocated and the vehicle prediction error, and it notes when impacts happen and when each script
// line starts; its report sets the frames after each impact beside the frames before it. Everything is allocated up
// front, so that recording allocates nothing in the frames it measures. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/Event.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class CrashProbe {
public:
    static constexpr int Max = 36000;  // Frames: ten minutes at 60 a second.
    static constexpr int MaxImpacts = 256;
    static constexpr int MaxLines = 512;
    static constexpr float Limit = 1.5f;  // Times the median before: a longer frame hitches.

    CrashProbe();
    CrashProbe(const CrashProbe&) = delete;

    // Watches the client's crashes, knock-downs and predicted body hits for the rest of the probe's life.
    void Init(GameClient& client);
    void Begin();
    void Command(const std::string& line);
    void Mark(const char* what);
    // Once a frame, with the last frame's length in seconds.
    void Step(float unscaledDt);
    // Ends the run.
    std::string Report(const std::string& name);

    std::string_view AllocSource() const { return "allocated in frame"; }
    // The script line running at that frame.
    std::string During(int frame) const;
    // The upper middle of an even count; 0 for an empty range.
    static float Median(std::span<const float> values, int from, int to);

    bool Recording() const { return _on; }
    int Frames() const { return _n; }

private:
    struct Impact {
        int Frame = 0;
        const char* Name = "";
    };
    struct Line {
        int Frame = 0;
        std::string Text;
    };

    // The longest of an impact's frames, set beside the median of the frames before it.
    struct Judged {
        float Worst = 0.0f;
        int Frame = 0;
        float Before = 0.0f;
        float Ratio() const { return Worst / Before; }
    };

    Judged Judge(int frame, int warmup, float median) const;
    std::string ImpactLine(int index, int warmup, float median, float& worstRatio) const;
    std::string HitchRates(int settled) const;
    std::string SlowestFrames(int warmup) const;
    int FramesFromImpact(int frame) const;

    std::vector<float> _dt;
    std::vector<std::int64_t> _alloc;
    std::vector<float> _err;
    std::array<Impact, MaxImpacts> _events{};
    std::vector<Line> _lines;
    int _n = 0;
    int _ev = 0;
    std::int64_t _last = 0;  // Bytes allocated by the main thread, as of the previous frame.
    bool _on = false;
    const GameClient* _c = nullptr;
    Subscription _crashed, _knocked, _bodyHit;
};

}  // namespace OstrelKethra::Client
