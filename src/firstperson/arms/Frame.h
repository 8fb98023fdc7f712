// An origin with three unit axes at right angles.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct Frame {
    Vector3 O;
    Vector3 X = Vector3::Right;
    Vector3 Y = Vector3::Up;
    Vector3 Z = Vector3::Forward;

    static Frame Look(Vector3 origin, Vector3 forward, Vector3 up) {
        const Vector3 z = forward.Normalized();
        // `up` need only point roughly the right way: the cross product drops its part along z,
        // and when the two are parallel any perpendicular stands in. Y needs no normalizing, being
        // the cross product of two perpendicular unit vectors.
        const Vector3 x = Vector3::Cross(up, z).NormalizedOr(z.AnyPerpendicular());
        return {origin, x, Vector3::Cross(z, x), z};
    }

    constexpr Vector3 Dir(Vector3 local) const { return X * local.X + Y * local.Y + Z * local.Z; }
    constexpr Vector3 Point(Vector3 local) const { return O + Dir(local); }
    // Dot products undo Dir only while the axes stay unit length and at right angles.
    constexpr Vector3 LocalDir(Vector3 direction) const {
        return {Vector3::Dot(direction, X), Vector3::Dot(direction, Y), Vector3::Dot(direction, Z)};
    }
    constexpr Vector3 LocalPoint(Vector3 point) const { return LocalDir(point - O); }
    constexpr Frame Child(const Frame& local) const {
        return {Point(local.O), Dir(local.X), Dir(local.Y), Dir(local.Z)};
    }
};

}  // namespace OstrelKethra::Client
