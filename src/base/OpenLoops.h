// Help for the worker pool's parallel loops from a thread outside it.
#pragma once

#include <functional>

namespace OstrelKethra {

// Runs chunks of the parallel loops that are open on other threads, one at a time on the caller, the loop opened last
// first, while `roomLeft` says so and any is left to take: for a thread that would otherwise wait with nothing to do
// while the pool's workers each work through a loop of their own. True if it ran any.
bool HelpOpenLoops(const std::function<bool()>& roomLeft);

}  // namespace OstrelKethra
