// The simplest shapes, shared by all who ask.
#pragma once

#include "platform/render/Fwd.h"

namespace OstrelKethra::Platform {

namespace Primitives {

const MeshPtr& Cube();    // 1 m along each edge, about the origin.
const MeshPtr& Plane();   // 10 m square, facing up.
const MeshPtr& Quad();    // 1 m square, facing -z.
const MeshPtr& Sphere();  // 1 m across.

}  // namespace Primitives

}  // namespace OstrelKethra::Platform
