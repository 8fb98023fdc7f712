// Makes a server's connections as slow and lossy as a bad line, to try prediction against.
#pragma once

#include <functional>
#include <memory>

#include "net/transport/Transport.h"

namespace OstrelKethra::Shared {

struct LinkConditions {
    int LagMs = 0;             // Added to the round trip, half in each direction.
    float LossPercent = 0.0f;  // Of unreliable messages, in each direction.
};

// `clock` gives seconds. Held messages move on at the first poll or flush after their time, and the same ones are
// lost in every run. Perfect conditions give back `inner` itself.
std::unique_ptr<ServerTransport> WithBadLink(std::unique_ptr<ServerTransport> inner, LinkConditions conditions,
                                             std::function<double()> clock);

}  // namespace OstrelKethra::Shared
