// A token bucket: a new one allows a burst of actions at once, and from then on a steady rate.
#pragma once

#include "base/Math.h"

namespace OstrelKethra::Shared {

class RateLimiter {
public:
    bool Take(double now, float burst, float perSecond) {
        _tokens = _started ? Min(burst, _tokens + static_cast<float>(now - _lastCall) * perSecond) : burst;
        _lastCall = now;
        _started = true;
        if (!(_tokens >= 1.0f)) return false;
        _tokens -= 1.0f;
        return true;
    }

private:
    float _tokens = 0.0f;
    double _lastCall = 0.0;
    bool _started = false;
};

}  // namespace OstrelKethra::Shared
