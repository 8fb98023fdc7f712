// The two ovens and the loose pieces of a fire.
#include <fmt/format.h>

#include <cmath>

#include "base/Math.h"
#include "base/Numbers.h"
#include "meshes/Models.h"
#include "meshes/models/ModelCache.h"
#include "platform/math/Quaternion.h"

namespace OstrelKethra::Client::Models {
namespace {

constexpr int RingStones = 6;
constexpr int TentLogs = 3;
constexpr int LogFacets = 6;
constexpr float LogRadius = 0.05f;
constexpr float LogTaper = 0.8f;

// `lit` changes the geometry as well as the colour: a cone of embers from 0.1 up to 0.65, or a
// flat patch of soot. The two states therefore need separate cache keys.
void Campfire(MeshBuilder& builder, bool lit) {
    for (int stone = 0; stone < RingStones; ++stone)
        builder.Rock(OnRing(stone, RingStones, 0.45f, 0.08f), {0.13f, 0.13f, 0.13f}, 111 + stone, StoneGrey);
    builder.Box({0, 0.1f, 0}, {0.7f, 0.08f, 0.1f}, Bark);
    builder.Box({0, 0.1f, 0}, {0.1f, 0.08f, 0.7f}, Bark);
    if (lit)
        builder.Cylinder({0, 0.1f, 0}, 0.22f, 0, 0.55f, 5, Ember);
    else
        builder.Box({0, 0.05f, 0}, {0.3f, 0.04f, 0.3f}, Soot);
}

void Furnace(MeshBuilder& builder, bool lit) {
    builder.Cylinder({}, 0.5f, 0.38f, 1.1f, 7, StoneGrey);
    // Starts at 1.1, where the body ends, and brings the furnace to a height of 1.4.
    builder.Cylinder({0, 1.1f, 0}, 0.2f, 0.16f, 0.3f, 6, Iron);                 // Chimney.
    builder.Box({0, 0.32f, 0.42f}, {0.36f, 0.28f, 0.12f}, lit ? Ember : Soot);  // Fire door.
}

// Spans a tapered tube between two points. `side` and `up` are both square to the axis and one log
// radius long, so cosine and sine of an angle blend them into a point on the rim. The log must not
// stand upright: the cross product with the vertical would then be zero and leave no direction for
// `side`.
void AddLeaningLog(MeshBuilder& builder, Vector3 base, Vector3 top) {
    const Vector3 axis = (top - base).Normalized();
    const Vector3 side = Vector3::Cross(axis, {0, 1, 0}).Normalized() * LogRadius;
    const Vector3 up = Vector3::Cross(side, axis).Normalized() * LogRadius;
    const auto radial = [&](int facet) {
        const float angle = facet * 2 * Pi / LogFacets;
        return side * std::cos(angle) + up * std::sin(angle);
    };
    for (int facet = 0; facet < LogFacets; ++facet) {
        // Facets are 60 degrees wide, and the last one ends at 360, back where the first began.
        // The rim shrinks from 0.05 at the base to 0.04 at the top.
        const Vector3 from = radial(facet), to = radial(facet + 1);
        builder.Quad(base + from, top + from * LogTaper, top + to * LogTaper, base + to, Bark);
    }
}

void AddFlameCard(MeshBuilder& builder, Quaternion turn) {
    const Vector3 left = turn * Vector3{-0.2f, 0, 0}, right = turn * Vector3{0.2f, 0, 0};
    const Vector3 midLeft = turn * Vector3{-0.12f, 0.25f, 0.02f}, midRight = turn * Vector3{0.1f, 0.28f, -0.02f};
    const Vector3 tip = turn * Vector3{0.02f, 0.62f, 0};
    builder.Quad(left, midLeft, midRight, right, Ember);
    // Repeats the quad above with its corners in reverse, so that the card shows from behind too
    // where back faces are culled. The two triangles do the same for the tip.
    builder.Quad(right, midRight, midLeft, left, Ember);
    builder.Tri(midLeft, tip, midRight, Ember);
    builder.Tri(midRight, tip, midLeft, Ember);
}

}  // namespace

MeshPtr Oven(StructureKind kind, bool lit) {
    // Any kind other than the campfire gets the furnace.
    if (kind == StructureKind::Campfire)
        return Cached(
            fmt::format("campfire{}", FormatBool(lit)), [=](MeshBuilder& builder) { Campfire(builder, lit); },
            MainTrimSlots(StoneGrey, Bark));
    return Cached(
        fmt::format("furnace{}", FormatBool(lit)), [=](MeshBuilder& builder) { Furnace(builder, lit); },
        MainTrimSlots(StoneGrey, Iron));
}

MeshPtr CampfireLogs() {
    return Cached("campfire-logs", [](MeshBuilder& builder) {
        // The logs start 0.32 away from the axis and meet on it, so none is upright, as
        // AddLeaningLog requires.
        for (int log = 0; log < TentLogs; ++log)
            AddLeaningLog(builder, OnRing(log, TentLogs, 0.32f, 0.05f), {0, 0.32f, 0});
    });
}

MeshPtr Flame() {
    return Cached("flame", [](MeshBuilder& builder) {
        // Cards show from both sides, so turns of 0, 60 and 120 degrees spread them evenly round
        // the circle. A turn of 180 would nearly repeat the first.
        for (const float yaw : {0.0f, 60.0f, 120.0f}) AddFlameCard(builder, Quaternion::FromYaw(yaw));
    });
}

}  // namespace OstrelKethra::Client::Models
