// The components of one kind that are enabled on active nodes, in the order they turned so: the cameras that draw,
// the lights that shine, the listeners that hear. Each adds itself as it is enabled and leaves as it is disabled.
#pragma once

#include <vector>

namespace OstrelKethra::Platform {

template <typename Kind>
std::vector<Kind*>& RunningOfKind() {
    // Never destroyed: the scene may be torn down after main has returned.
    static auto* running = new std::vector<Kind*>;
    return *running;
}

}  // namespace OstrelKethra::Platform
