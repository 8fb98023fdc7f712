// Persons and animals against a vehicle's footprint.
#include <cmath>

#include "shared/combat/Degrees.h"
#include "shared/combat/animals/Animals.h"
#include "shared/vehicles/SimMath.h"
#include "shared/vehicles/VehicleImpacts.h"

namespace OstrelKethra::Shared::VehicleImpacts {
namespace {

using VehicleSim::Horizontal;

constexpr float TouchMargin = 0.3f;
constexpr float BandMargin = 0.2f;
constexpr float AnimalBandMargin = 0.15f;
constexpr float NoOffset = 0.01f;
constexpr float Negligible = 0.0001f;

// The mix of directions in which a body is thrown.
constexpr float ThrowAway = 0.2f;
constexpr float ThrowAhead = 0.55f;
constexpr float ThrowAside = 0.45f;

constexpr float AnimalReachShare = 0.6f;  // Of the offset of its cylinders.
constexpr float LyingRadius = 0.4f;       // Of its height.
constexpr int PushPasses = 3;
constexpr float ToleratedDepth = 0.005f;
constexpr float PushClearance = 0.02f;

Penetration InsideBox(const VehicleSim::BodyBox& box, Vec3 centre, float radius) {
    const float side = Vec3::Dot(centre - box.Centre(), box.Right());
    const float ahead = Vec3::Dot(centre - box.Centre(), box.Forward());
    const float pastSide = side - VehicleSim::Limit(side, box.HalfWidth);
    const float pastEnd = ahead - VehicleSim::Limit(ahead, box.HalfLength);
    if (const float gap = std::sqrt(Square(pastSide) + Square(pastEnd)); gap > Negligible) {
        return {radius - gap, box.Forward() * (pastEnd / gap) + box.Right() * (pastSide / gap)};
    }

    const float toSide = box.HalfWidth - std::abs(side);
    const float toEnd = box.HalfLength - std::abs(ahead);
    if (toSide < toEnd) return {toSide + radius, side < 0.0f ? -box.Right() : box.Right()};
    return {toEnd + radius, ahead < 0.0f ? -box.Forward() : box.Forward()};
}

Vec3 NearestOnAxis(const VehicleState& state, const CircleShape& shape, Vec3 point) {
    const Vec3 start = Horizontal(state.ToWorld(shape.Start()));
    const Vec3 axis = Horizontal(state.ToWorld(shape.End())) - start;
    return axis.LengthSq() < Negligible ? start
                                        : start + axis * Clamp01(Vec3::Dot(point - start, axis) / axis.LengthSq());
}

Penetration InsideShape(const VehicleState& state, const VehicleDef& def, Vec3 centre, float radius) {
    Penetration deepest{-MaxFloat, Vec3::Forward};
    for (const CircleShape& shape : def.SolidShape()) {
        const Vec3 fromAxis = centre - NearestOnAxis(state, shape, centre);
        const float depth = shape.R + radius - fromAxis.Length();
        if (!(depth > deepest.Depth)) continue;
        deepest.Depth = depth;
        const Vec3 out = fromAxis.Length() > Negligible ? fromAxis : centre - Horizontal(state.Pos);
        if (out.Length() > Negligible) deepest.Out = out.Normalized();
    }
    return deepest;
}

}  // namespace

float EdgeDistance(const VehicleState& state, const VehicleDef& def, float x, float z) {
    float nearest = MaxFloat;
    for (const CircleShape& circle : def.Circles) {
        nearest = Min(nearest, Horizontal(Vec3(x, 0.0f, z) - state.ToWorld(circle.Start())).Length() - circle.R);
    }
    return nearest;
}

std::optional<BodyContact> PersonContact(const VehicleState& state, const VehicleDef& def, const Bystander& body,
                                         float minClosing) {
    const bool below = body.Feet.Y + body.Height < state.Pos.Y + def.BandBottom - BandMargin;
    const bool above = state.Pos.Y + def.BandTop + BandMargin < body.Feet.Y;
    if (below || above || EdgeDistance(state, def, body.Feet.X, body.Feet.Z) > body.Radius + TouchMargin)
        return std::nullopt;

    const Vec3 offset = Horizontal(body.Feet - state.Pos);
    const Vec3 normal = offset.Length() < NoOffset ? Vec3::Forward : offset.Normalized();
    const float closing = Vec3::Dot(normal, Horizontal(state.Vel - body.Velocity));
    if (closing < minClosing) return std::nullopt;
    return BodyContact{Deflect(state, normal), normal, closing};
}

Vec3 Deflect(const VehicleState& state, Vec3 outward) {
    const float speed = state.HorizontalSpeed();
    if (speed < NoOffset) return outward;
    const Vec3 ahead = Horizontal(state.Vel) / speed;
    const Vec3 left(-ahead.Z, 0.0f, ahead.X);
    const Vec3 aside = Vec3::Dot(left, outward) > -Negligible ? left : -left;
    return (outward * ThrowAway + ahead * ThrowAhead + aside * ThrowAside).Normalized();
}

float AnimalReach(const AnimalDef& animal) {
    return Animals::SolidRadius(animal) + Animals::SolidOffset(animal) * AnimalReachShare;
}

bool AnimalLevel(const VehicleState& state, const VehicleDef& def, float y, float height) {
    return y + height > state.Pos.Y + def.BandBottom - AnimalBandMargin && y < state.Pos.Y + def.BandTop;
}

Penetration Inside(const VehicleState& state, const VehicleDef& def, float x, float z, float radius) {
    const Vec3 centre(x, 0.0f, z);
    return def.HasBox() ? InsideBox(VehicleSim::BoxOf(state, def), centre, radius)
                        : InsideShape(state, def, centre, radius);
}

float PushAnimalOut(const VehicleState& state, const VehicleDef& def, const AnimalDef& animal, float yawDeg, bool lying,
                    Vec3& position, Vec3& velocity) {
    float radius = Animals::SolidRadius(animal);
    float offset = Animals::SolidOffset(animal);
    if (lying) {
        radius = Max(radius, animal.Height * LyingRadius);
        offset = Max(offset, animal.Length * 0.5f - radius);
    }
    const Vec3 ahead = Degrees::Facing(yawDeg) * offset;

    float moved = 0.0f;
    for (int pass = 0; pass < PushPasses; ++pass) {
        Penetration deepest;
        for (const Vec3 centre : {position, position + ahead, position - ahead}) {
            if (const Penetration circle = Inside(state, def, centre.X, centre.Z, radius); circle.Depth > deepest.Depth)
                deepest = circle;
        }
        if (deepest.Depth <= ToleratedDepth) break;
        const float distance = deepest.Depth + PushClearance;
        position += deepest.Out * distance;
        velocity -= deepest.Out * Min(0.0f, Vec3::Dot(velocity, deepest.Out));
        moved += distance;
    }
    return moved;
}

}  // namespace OstrelKethra::Shared::VehicleImpacts
