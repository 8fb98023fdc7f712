// The worst frames of a place seen from every side: the most draws, the most allocated and the longest main thread,
// each with where the camera stood and looked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct ViewSpot {
    std::string_view View;  // "inside", "north" and so on: a literal, which outlives the record.
    int Yaw = 0;
    int X = 0, Y = 0, Z = 0;  // Where the camera stood, to the metre.
};

class WorstView {
public:
    static constexpr int MaxDraws = 900;
    static constexpr std::int64_t MaxAllocatedBytes = 1024;

    void Record(ViewSpot spot, int draws, std::int64_t allocatedBytes, double mainThreadSeconds);
    void Include(const WorstView& other);

    bool Met() const { return _draws.Value <= MaxDraws && _allocated.Value <= MaxAllocatedBytes; }
    int Frames() const { return _frames; }
    // "worst draws D (VIEW YAW° from X,Y,Z), allocated B B (...), main thread M ms (...), F frames".
    std::string Describe() const;

private:
    struct Peak {
        double Value = 0.0;
        ViewSpot At;
        bool Seen = false;

        void Offer(double value, ViewSpot at);
        void Offer(const Peak& other) {
            if (other.Seen) Offer(other.Value, other.At);
        }
    };

    int _frames = 0;
    Peak _draws, _allocated, _mainThread;
};

}  // namespace OstrelKethra::Client
