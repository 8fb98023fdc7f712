/*
 * Converts points between world, viewport and screen, and keeps the list of running cameras. The
 * conversions rest on HalfViewSize, which gives the extent of the view at a depth; the screen
 * versions go through the viewport ones and scale by the pixel size of the target or the screen.
 * Enabling a camera appends it to the list and disabling erases it, so the list is in order of
 * enabling, not of Depth.
 */
#include "platform/render/Camera.h"

#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Node.h"
#include "platform/scene/RunningOfKind.h"

namespace OstrelKethra::Platform {

const std::vector<Camera*>& Camera::Running() {
    return RunningOfKind<Camera>();
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Running()) {
        // Cameras with a target are passed over. On equal Depth the later one in the list wins,
        // hence >= rather than >.
        if (!camera->Target && (!main || camera->Depth >= main->Depth)) main = camera;
    }
    return main;
}

int Camera::PixelWidth() const {
    return Target ? Target->Width() : RenderPipeline::ScreenWidth();
}

int Camera::PixelHeight() const {
    return Target ? Target->Height() : RenderPipeline::ScreenHeight();
}

float Camera::Aspect() const {
    return FixedAspect.value_or(static_cast<float>(PixelWidth()) / PixelHeight());
}

Vector2 Camera::HalfViewSize(float distance) const {
    // A field of view of 60 degrees at distance 10 gives 10 × tan 30° ≈ 5.77; an orthographic view
    // ignores the distance.
    const float halfHeight = Orthographic ? OrthographicSize : distance * TanDeg(FieldOfView * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = GetNode()->WorldPose().InverseTransformPoint(world);
    const Vector2 half = HalfViewSize(local.Z);
    // A perspective view has no extent at distance 0, so a point level with the camera gives zero
    // instead of a division by zero.
    if (half.Y == 0.0f) return Vector3::Zero;
    return {0.5f + 0.5f * local.X / half.X, 0.5f + 0.5f * local.Y / half.Y, local.Z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.X * PixelWidth(), viewport.Y * PixelHeight(), viewport.Z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 across = Vector2::Scale(viewport.XY() * 2.0f - Vector2::One, HalfViewSize(viewport.Z));
    return GetNode()->WorldPose().TransformPoint({across, viewport.Z});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint({ScreenToViewport(screen.XY()), screen.Z});
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport, NearPlane});
    return {origin, ViewportToWorldPoint({viewport, FarPlane}) - origin};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return ViewportPointToRay(ScreenToViewport(screen));
}

Vector2 Camera::ScreenToViewport(Vector2 screen) const {
    return {screen.X / PixelWidth(), screen.Y / PixelHeight()};
}

void Camera::Render() {
    RenderPipeline::RenderNow(*this);
}

void Camera::OnEnable() {
    RunningOfKind<Camera>().push_back(this);
}

void Camera::OnDisable() {
    std::erase(RunningOfKind<Camera>(), this);
}

Component* Camera::CloneOnto(Node& node) const {
    return node.AddComponent<Camera>(*this);
}

}  // namespace OstrelKethra::Platform
