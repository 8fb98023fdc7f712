#include "avatar/views/ThirdPersonView.h"

#include <cmath>

#include "base/Math.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ZoomFactor = 1.18f;  // Per wheel notch or panel step.
constexpr float SidePresetPitch = 14.0f;
constexpr float FrontPresetPitch = 6.0f;  // Low enough to see the face.
constexpr float MinPitch = -35.0f;
constexpr float MaxPitch = 75.0f;

constexpr float ShoulderOffset = 0.45f;    // Metres to the right, while the camera is roughly behind.
constexpr float BehindCosine = 0.7f;       // Of the orbit yaw: within about 45 degrees of behind.
constexpr float WallMargin = 0.3f;         // Kept between the camera and a wall, and the least distance.
constexpr float TerrainClearance = 0.25f;  // Of the camera above the ground under it.

bool AltHeld() {
    return Input::Held(KeyCode::LeftAlt) || Input::Held(KeyBinds::Twin(KeyCode::LeftAlt));
}

// The metres that `direction` leaves clear of blocking solids from `from`, short of the margin, up to `most`; never
// less than `least`.
float ClearAlong(Vector3 from, Vector3 direction, float most, float least, const CollisionWorld& world) {
    const std::optional<RayHit> hit =
        world.Raycast(ToVec3(from), ToVec3(direction), most + WallMargin, RayFilter::BlockersOnly);
    return hit && hit->Solid ? Clamp(hit->Distance - WallMargin, least, most) : most;
}

// A wall beside the player takes the shoulder offset in: an orbit about a point in the wall, or beyond it, left the
// camera at its least distance inside the player's shoulder, or on the far side of the wall.
float ShoulderRoom(Vector3 pivot, Vector3 right, const CollisionWorld* world) {
    return world ? ClearAlong(pivot, right, ShoulderOffset, 0.0f, *world) : ShoulderOffset;
}

float OrbitDistance(Vector3 origin, Vector3 back, const CollisionWorld* world) {
    return world ? ClearAlong(origin, back, ThirdPersonView::Distance, WallMargin, *world) : ThirdPersonView::Distance;
}

}  // namespace

void ThirdPersonView::Toggle() {
    On = !On;
    Orbiting = false;
}

void ThirdPersonView::Preset(int k) {
    OrbitYaw = 90.0f * static_cast<float>(k);
    OrbitPitch = k == 2 ? FrontPresetPitch : SidePresetPitch;
}

void ThirdPersonView::Zoom(float steps) {
    Distance = Clamp(Distance * std::pow(ZoomFactor, steps), MinDistance, MaxDistance);
}

void ThirdPersonView::UpdateInput(bool active) {
    Orbiting = active && !Settings::TouchMode() && Input::CursorLocked() && AltHeld();
    if (!Orbiting) return;
    const Vector2 mouse = Input::MouseAxes();
    const float sensitivity = Settings::MouseSensitivity;
    OrbitYaw = Repeat(OrbitYaw + sensitivity * mouse.X, 360.0f);
    OrbitPitch = Clamp(OrbitPitch - sensitivity * mouse.Y, MinPitch, MaxPitch);
    if (const float wheel = Input::Wheel(); wheel != 0.0f) Zoom(-wheel);
}

void ThirdPersonView::Place(Node& cam, Vector3 pivot, float lookYaw, const CollisionWorld* world,
                            const HeightField* field) {
    const Quaternion orbit = Quaternion::Euler(OrbitPitch, OrbitYaw + lookYaw, 0.0f);
    const Vector3 back = orbit * Vector3::Back;
    const Vector3 right = orbit * Vector3::Right;
    const bool behind = CosDeg(OrbitYaw) > BehindCosine;
    const Vector3 origin = pivot + right * (behind ? ShoulderRoom(pivot, right, world) : 0.0f);

    Vector3 camera = origin + back * OrbitDistance(origin, back, world);
    if (field) camera.Y = Max(camera.Y, field->Sample(camera.X, camera.Z) + TerrainClearance);
    cam.SetPose(camera, Quaternion::LookRotation(origin - camera, Vector3::Up));
}

}  // namespace OstrelKethra::Client
