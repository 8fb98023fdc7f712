// Whether animating a model would be wasted.
#pragma once

namespace OstrelKethra::Platform {

class Node;

// The model has renderers, and no camera saw any of them in the last frame.
bool IsOutOfSight(const Node& model);

}  // namespace OstrelKethra::Platform
