#include "firstperson/ViewSqueeze.h"

#include "firstperson/ViewModel.h"
#include "platform/render/Camera.h"
#include "platform/render/PropertyBlock.h"

namespace OstrelKethra::Client::ViewSqueeze {
namespace {

constexpr float Unset = 0.01f;  // A smaller ratio is the global's default: no view model has set it.

}  // namespace

float Ratio() {
    const float ratio = ShaderGlobals::GetFloat(ViewModel::FovId);
    return ratio < Unset ? 1.0f : ratio;
}

Vector3 Squeezed(Vector3 viewport, float ratio) {
    return {ratio * (viewport.X - 0.5f) + 0.5f, ratio * (viewport.Y - 0.5f) + 0.5f, viewport.Z};
}

Vector3 ShownAt(const Camera& camera, Vector3 world) {
    return Squeezed(camera.WorldToViewportPoint(world), Ratio());
}

}  // namespace OstrelKethra::Client::ViewSqueeze
