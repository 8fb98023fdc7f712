/*
 * Shapes a tied sack by stacking rings of points along a profile and joining neighbours with
 * triangles. Add computes all the rings first, since each band of cloth needs the one below and
 * the one above, and then ties a rope round the neck ring. The rings share one number of points,
 * and point 0 faces +z in all of them, which lets the bands join index by index. The seed shifts
 * only the lumps of the body.
 */
#include "meshes/objects/SackModel.h"

#include <array>
#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Client::SackModel {
namespace {

// In fractions of the belly and of the height.
struct ProfilePoint {
    float Radius;
    float Height;
};

// Radius 0 at both ends closes the bottom and the mouth. The last point lies at 0.98, below the
// rim at 1, so the mouth sinks inwards.
constexpr std::array<ProfilePoint, 12> Profile{{{0, 0},
                                                {0.7f, 0.01f},
                                                {0.95f, 0.1f},
                                                {1, 0.26f},
                                                {0.94f, 0.44f},
                                                {0.76f, 0.6f},
                                                {0.48f, 0.74f},
                                                {0.24f, 0.83f},
                                                {0.17f, 0.87f},
                                                {0.26f, 0.95f},
                                                {0.3f, 1},
                                                {0, 0.98f}}};
constexpr int FirstLeaningRing = 5;
constexpr int NeckRing = 8;  // The rings below it are the lumpy body.
constexpr int RingPoints = 14;
constexpr float RopeThickness = 0.022f;

using Ring = std::array<Vector3, RingPoints>;

Ring MakeRing(int index, float belly, float height, float seed) {
    const bool isBody = index < NeckRing;
    const Vector2 squash = isBody ? Vector2{1.08f, 0.94f} : Vector2{1, 1};
    // Bends the upper part towards +x, more with height. Ring 5 at 0.6 barely moves, while the rim
    // shifts by 0.18 * 0.45 = 0.081 of the height, about 0.04 on a sack 0.5 tall.
    const float lean = index >= FirstLeaningRing ? 0.18f * height * (Profile[index].Height - 0.55f) : 0;
    Ring ring;
    for (int point = 0; point < RingPoints; ++point) {
        const float angle = point * 2 * Pi / RingPoints;
        // The angle is multiplied by whole numbers, so the waves meet again after a full turn
        // without a seam. They keep the radius between 0.88 and 1.12 of the profile, and `index`
        // shifts the lumps from ring to ring.
        const float wobble =
            isBody ? 1 + 0.07f * std::sin(seed + 2 * angle) + 0.05f * std::sin(1.7f * seed + 3 * angle + index) : 1;
        const float radius = Profile[index].Radius * belly * wobble;
        ring[point] = {squash.X * radius * std::sin(angle) + lean, height * Profile[index].Height,
                       squash.Y * radius * std::cos(angle)};
    }
    return ring;
}

void AddCloth(MeshBuilder& builder, const Ring& below, const Ring& above, Color32 cloth) {
    for (int point = 0; point < RingPoints; ++point) {
        // Wraps from point 13 to point 0 to close the band.
        const int next = (point + 1) % RingPoints;
        builder.Tri(below[point], above[next], above[point], cloth);
        builder.Tri(below[point], below[next], above[next], cloth);
    }
}

void AddTie(MeshBuilder& builder, const Ring& neck, float neckRadius, Color32 rope) {
    // The mean of the ring's points follows the lean, so the rope sits round the neck and not
    // round the sack's axis.
    Vector3 center{};
    for (const Vector3 point : neck) center += point;
    center = center / RingPoints;
    const float bandRadius = neckRadius + 0.018f;
    builder.Cylinder(center - Vector3{0, 0.022f, 0}, bandRadius, bandRadius, 0.04f, 10, rope);

    // Lies 0.018 inside the band's surface, so that both loose ends seem to come out from under
    // the rope. Their lengths are fixed and do not grow with the sack.
    const Vector3 knot = center + Vector3{neckRadius, 0, 0};
    builder.Beam(knot + Vector3{0, 0, 0.01f}, knot + Vector3{0.05f, -0.09f, 0.04f}, RopeThickness, RopeThickness, rope);
    builder.Beam(knot + Vector3{0, 0, -0.01f}, knot + Vector3{0.02f, -0.1f, -0.05f}, RopeThickness, RopeThickness,
                 rope);
}

}  // namespace

void Add(MeshBuilder& builder, float belly, float height, Color32 cloth, Color32 rope, int seed) {
    std::array<Ring, Profile.size()> rings;
    for (size_t i = 0; i < rings.size(); ++i)
        rings[i] = MakeRing(static_cast<int>(i), belly, height, static_cast<float>(seed));
    for (size_t i = 1; i < rings.size(); ++i) AddCloth(builder, rings[i - 1], rings[i], cloth);
    // The neck ring has no wobble, so its radius is exactly the profile's: 0.17 * 0.3 = 0.051 for
    // a belly of 0.3.
    AddTie(builder, rings[NeckRing], Profile[NeckRing].Radius * belly, rope);
}

}  // namespace OstrelKethra::Client::SackModel
