// Whether animating a model would be wasted.
#pragma once

#include "platform/scene/Handle.h"

namespace OstrelKethra::Platform {

class Node;
class Renderer;

// Asked of one model every frame. A model in sight is mostly seen through the same renderer from one frame to the
// next, so the one found last is asked first, and the model's tree is walked only when that one was not seen.
class SightCheck {
public:
    // The model has renderers, and no camera saw any of them in this frame or the one before.
    bool IsOutOfSight(const Node& model);

private:
    Handle<Renderer> _lastSeen;
};

}  // namespace OstrelKethra::Platform
