// Which way a surface faces where a thrown charge comes to rest on it.
#include <algorithm>
#include <cmath>

#include "shared/combat/Explosives.h"
#include "shared/world/collision/Solid.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared::Explosives {
namespace {

constexpr float OnFace = 0.04f;
constexpr float SlopeReach = 0.3f;
constexpr float EdgeNudge = 0.01f;  // Along the travel, so that the point is not exactly on the edge.
constexpr float NoLength = 1e-5f;
constexpr float FacingAway = 0.05f;

bool OnLevel(Vec3 point, float y) {
    return std::abs(point.Y - y) < OnFace;
}

Vec3 TerrainNormal(const HeightField& field, Vec3 point) {
    const float riseX = field.Sample(point.X + SlopeReach, point.Z) - field.Sample(point.X - SlopeReach, point.Z);
    const float riseZ = field.Sample(point.X, point.Z + SlopeReach) - field.Sample(point.X, point.Z - SlopeReach);
    return {riseX / (-2.0f * SlopeReach), 1.0f, riseZ / (-2.0f * SlopeReach)};
}

Vec3 HullNormal(const Solid& hull, Vec3 point, Vec3 travel) {
    const SurfacePoint top = hull.TopSurfaceAt(point.X, point.Z);
    // Top and bottom are tested before the sides, because the outline's distance knows nothing of
    // height.
    if (OnLevel(point, top.Height)) return {-top.Slope.X, 1.0f, -top.Slope.Z};
    if (OnLevel(point, hull.Y0)) return -Vec3::Up;
    const Vec3 nudged = point + travel * EdgeNudge;
    const PlanVec outward = Solid::PolyDistance(hull.Poly, nudged.X, nudged.Z).Normal;
    return {outward.X, 0.0f, outward.Z};
}

Vec3 RoundNormal(const Solid& solid, Vec3 point) {
    if (OnLevel(point, solid.Y1)) return Vec3::Up;
    // A round solid gives the nearest point of its axis, while one made of several circles is
    // treated as a single round shape about its centre.
    const PlanVec axis = solid.Round ? solid.Near(point.X, point.Z) : PlanVec{solid.CentreX(), solid.CentreZ()};
    return {point.X - axis.X, 0.0f, point.Z - axis.Z};
}

Vec3 BoxNormal(const Solid& box, Vec3 point) {
    struct Face {
        float Offset;
        Vec3 Normal;
    };
    const Face faces[]{{point.X - box.X0, -Vec3::Right},   {point.X - box.X1, Vec3::Right},
                       {point.Y - box.Y0, -Vec3::Up},      {point.Y - box.Y1, Vec3::Up},
                       {point.Z - box.Z0, -Vec3::Forward}, {point.Z - box.Z1, Vec3::Forward}};
    // The face whose plane is nearest wins, and on an edge the earlier one in the list. A point
    // 0.01 from the top and 0.2 from a side gets Up.
    return std::ranges::min(faces, {}, [](const Face& face) { return std::abs(face.Offset); }).Normal;
}

Vec3 Outward(const Solid* solid, const HeightField& field, Vec3 point, Vec3 travel) {
    if (!solid) return TerrainNormal(field, point);
    if (solid->IsHull()) return HullNormal(*solid, point, travel);
    return solid->Round || !solid->Circles.empty() ? RoundNormal(*solid, point) : BoxNormal(*solid, point);
}

}  // namespace

Vec3 SurfaceNormal(const Solid* solid, const HeightField& field, Vec3 point, Vec3 travel) {
    const Vec3 outward = Outward(solid, field, point, travel);
    // Happens when the point lies on the axis, for example, where no direction can be derived and
    // normalizing would divide by zero.
    if (outward.Length() < NoLength) return -travel;
    const Vec3 normal = outward.Normalized();
    // A normal pointing along the travel would mean the charge came from inside, so it is turned
    // back the way it came. `travel` should be a unit vector, as it is returned unscaled.
    return Vec3::Dot(normal, travel) > FacingAway ? -travel : normal;
}

}  // namespace OstrelKethra::Shared::Explosives
