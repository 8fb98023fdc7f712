// A channel's gains on their glide across one block, from those it was last heard with to those of now, and the share
// of each side that is folded into the other. Frames go in pairs, as one register holds two stereo frames: the gains of
// a pair are those of the pair before plus a fixed step. Internal to the mixer.
#pragma once

#include <cstring>

#include "platform/audio/SampleLanes.h"

namespace OstrelKethra::Platform {

class GainRamp {
public:
    GainRamp(float leftFrom, float rightFrom, float leftTo, float rightTo, float crossFeed, std::size_t frames);

    // Adds two frames that start a pair, as the listener hears them: left, right, left, right.
    void AddPair(float* out, Lanes pair) {
        const Lanes otherSide{pair[1], pair[0], pair[3], pair[2]};
        AddHeard(out, pair + (otherSide - pair) * _crossFeed);
    }
    // The same for a mono sound, whose two sides are alike, so that folding changes nothing.
    void AddMonoPair(float* out, Lanes pair) { AddHeard(out, pair); }
    // One frame, wherever it falls in its pair.
    void AddFrame(float* out, float left, float right) {
        const std::size_t lane = _second ? 2 : 0;
        out[0] += (left + (right - left) * _crossFeed) * _gains[lane];
        out[1] += (right + (left - right) * _crossFeed) * _gains[lane + 1];
        Skip(1);
    }
    bool AtPairStart() const { return !_second; }
    void Skip(std::size_t frames) {
        for (std::size_t i = 0; i < frames; ++i) {
            if (_second) _gains += _step;
            _second = !_second;
        }
    }

private:
    void AddHeard(float* out, Lanes heard) {
        Lanes sum;
        std::memcpy(&sum, out, sizeof(sum));
        sum += heard * _gains;
        std::memcpy(out, &sum, sizeof(sum));
        _gains += _step;
    }

    Lanes _gains;  // Of the pair that comes next.
    Lanes _step;
    float _crossFeed;
    bool _second = false;  // The next frame is the second of its pair.
};

}  // namespace OstrelKethra::Platform
