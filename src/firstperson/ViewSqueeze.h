// How the view model's own, narrower field of view draws it: a point of the view model lands further from the middle
// of the screen than the camera alone would put it there.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Camera;
}

namespace OstrelKethra::Client::ViewSqueeze {

// The tangent of the camera's half field of view over the view model's; 1 before the view model has set it.
float Ratio();
// A viewport point of the camera's, moved about the middle of the viewport by `ratio`, its depth kept.
Vector3 Squeezed(Vector3 viewport, float ratio);
// Where a point of the view model is drawn in the camera's viewport, and its depth.
Vector3 ShownAt(const Camera& camera, Vector3 world);

}  // namespace OstrelKethra::Client::ViewSqueeze
