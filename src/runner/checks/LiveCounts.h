// What the process holds at one moment: scene objects, render resources, subscribed callbacks and memory. Two
// counts taken at the same point of two visits to a world should agree; a figure that grows from one to the next is a
// leak.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct LiveFigure {
    std::string_view Name;
    std::int64_t Value = 0;
    bool Bytes = false;
    // Resident memory is shown but not compared: the allocator and the software driver keep freed pages for reuse,
    // and that share rises and falls by a tenth from one visit to the next while the heap in use stays put.
    bool Compared = true;
};

class LiveCounts {
public:
    static LiveCounts Now();

    // "nodes 812, components 1930, …, resident 402 MB".
    std::string Text() const;
    // Every compared figure that differs from the same figure of `earlier` by more than `share` of it, with both
    // values.
    std::vector<std::string> Departures(const LiveCounts& earlier, double share) const;

private:
    std::vector<LiveFigure> _counts;
};

}  // namespace OstrelKethra::Client
