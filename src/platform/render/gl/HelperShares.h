// Which of a loading's draws each of the driver's helpers makes, and in what order: read alike by the helper, which
// makes them, and by the client, which takes as made those that a helper told it of.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/gl/DrawRecipe.h"

namespace OstrelKethra::Platform::DriverHelpers {

// The indices of the share's recipes in rounds, each round to be made in a context of its own that makes at most one
// draw of each program: the first draw of every program, then the second, and so on.
std::vector<std::vector<std::size_t>> ShareRounds(const std::vector<DrawRecipe>& recipes, std::size_t share,
                                                  std::size_t shares);

// The same, in the order they are made.
std::vector<std::size_t> ShareInOrder(const std::vector<DrawRecipe>& recipes, std::size_t share, std::size_t shares);

}  // namespace OstrelKethra::Platform::DriverHelpers
