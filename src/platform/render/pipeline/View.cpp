/*
 * Turns a camera's pose and lens into inward-facing world planes, layer limits and, for a camera
 * with ground, the bearings it covers. The constructor works in a fixed order: the matrix gives
 * the planes, and the planes tell the reach whether the view takes in the vertical. The tests then
 * read these results, so the pose stays as it was at construction.
 */
#include "platform/render/pipeline/View.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/pipeline/GroundOcclusion.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
namespace {

// First-person geometry is drawn with a field of view of its own, which may be wider than the camera's; so the sides of
// the view stand this many metres further out.
constexpr float SideSlack = 0.5f;
constexpr float BearingSlack = 0.05f;  // Radians either side of the view's corners, for what the sides' slack adds.

int viewsMade = 0;

Matrix4 ProjectionOf(const Camera& camera) {
    if (!camera.Orthographic) {
        return Matrix4::Perspective(camera.FieldOfView, camera.Aspect(), camera.NearPlane, camera.FarPlane);
    }
    const Vector2 half = camera.HalfViewSize(1.0f);
    return Matrix4::Ortho(-half.X, half.X, -half.Y, half.Y, camera.NearPlane, camera.FarPlane);
}

}  // namespace

// Members are initialised in the order the struct declares them, so Eye must stay declared ahead
// of Forward and ViewProjection, which read it.
View::View(const Camera& camera)
    : Source(camera),
      Number(viewsMade++),
      ToScreen(!camera.Target),
      Eye(camera.GetNode()->WorldPose()),
      Forward(Eye.Rotation.Forward()),
      HalfSize(camera.HalfViewSize(1.0f)),
      ViewProjection(ProjectionOf(camera) * Matrix4::Scale({1.0f, 1.0f, -1.0f}) *
                     Matrix4::Rotate(Eye.Rotation.Inverse())),
      _ground(camera.Orthographic ? nullptr : camera.Ground),
      _layerMask(camera.CullingMask),
      _lodBias(QualitySettings::Current().LodBias) {
    for (std::size_t layer = 0; layer < camera.LayerCullDistances.size(); ++layer) {
        if (camera.LayerCullDistances[layer] > 0.0f) _limitedLayers |= 1u << layer;
    }
    FindPlanes();
    if (_ground) FindReach();
}

void View::FindPlanes() {
    for (int index = 0; index < std::ssize(_planes); ++index) {
        // Rows 0, 1 and 2 give two planes each, w + row then w - row, so the first four are the
        // sides and the last two bound the depth.
        const Vector4 equation = ViewProjection.Row(3) + ViewProjection.Row(index / 2) * (index % 2 ? -1.0f : 1.0f);
        const Vector4 unit = equation / equation.XYZ().Length();
        const bool isSide = index < 4;
        const float slack = isSide && !Source.Orthographic ? SideSlack : 0.0f;
        // The matrix works relative to the eye; subtracting this dot product moves the plane into
        // world space.
        _planes[index] = {unit.XYZ(), unit.W + slack - Vector3::Dot(unit.XYZ(), Eye.Position)};
    }
}

// The bearings between the view's four corners, or all of them when it takes in the vertical, for then its corners
// stand all round the eye.
void View::FindReach() {
    const float corner = Vector3(HalfSize.X, HalfSize.Y, 1.0f).Length();
    _reach.Farthest = Source.FarPlane * corner;
    _reach.Nearest = Source.NearPlane * corner;
    const Vector2 ahead(Forward.X, Forward.Z);
    if (TakesInVertical(1.0f) || TakesInVertical(-1.0f) || ahead.Length() < 1.0e-3f) return;
    const float middle = std::atan2(ahead.Y, ahead.X);
    float from = 0.0f, to = 0.0f;
    for (const float across : {-HalfSize.X, HalfSize.X}) {
        for (const float up : {-HalfSize.Y, HalfSize.Y}) {
            const Vector3 ray = Forward + Eye.Rotation.Right() * across + Eye.Rotation.Up() * up;
            // The remainder keeps a view across the seam at Pi in one range: a middle of 3.0 with
            // turns of -0.5 and 0.5 gives 2.5 to 3.5 before the slack, so To may exceed Pi.
            const float turn = std::remainder(std::atan2(ray.Z, ray.X) - middle, 2.0f * Pi);
            from = Min(from, turn);
            to = Max(to, turn);
        }
    }
    _reach.From = middle + from - BearingSlack;
    _reach.To = middle + to + BearingSlack;
}

// The side normals point inwards, so when none leans against the direction, a ray from the eye
// that way crosses no side.
bool View::TakesInVertical(float upOrDown) const {
    for (int side = 0; side < 4; ++side) {
        if (_planes[side].Normal.Y * upOrDown < 0.0f) return false;
    }
    return true;
}

bool View::IsNearEnough(const CullVolume& volume) const {
    const float reach = Source.LayerCullDistances[volume.Layer] + volume.Radius;
    return Vector3::DistanceSq(volume.Box.Center, Eye.Position) <= reach * reach;
}

bool View::SeesBox(const Bounds& box) const {
    for (const Plane& plane : _planes) {
        // The dot product is how far the box reaches towards the plane from its centre.
        if (plane.SignedDistance(box.Center) < -Vector3::Dot(plane.Normal.Abs(), box.Extents)) return false;
    }
    return true;
}

bool View::GroundHides(const Bounds& box) const {
    return _ground && _ground->Hides(Eye.Position, box, _reach);
}

float View::BiasedScreenHeight(Vector3 center, float size) const {
    const float distance = Source.Orthographic ? 1.0f : Vector3::Distance(center, Eye.Position);
    // With a bias of 1 and HalfSize.Y of 0.5, a size of 2 at distance 10 gives 0.2.
    return _lodBias * size / (2.0f * HalfSize.Y * distance);
}

}  // namespace OstrelKethra::Platform
