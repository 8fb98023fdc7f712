// Lays out one page of the tech tree: the root in the middle, half of its branches growing to the left and half to the
// right, a column for each step of depth and a row for each leaf.
#pragma once

#include <span>

#include "shared/core/TechNode.h"

namespace OstrelKethra::Shared::TechLayout {

struct PageSize {
    float Width = 0.0f;
    float Height = 0.0f;
};

// Sets `X` and `Y` of the root and of everything below it, so that the leftmost column and the top row are 0.
PageSize Layout(TechNode& root, std::span<TechNode* const> byId);

}  // namespace OstrelKethra::Shared::TechLayout
