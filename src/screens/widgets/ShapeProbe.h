// Signed distances, negative inside, from one point to simple shapes. Min joins shapes and Max intersects them.
// Angles are degrees, counter-clockwise from +x.
#pragma once

#include <initializer_list>

#include "platform/math/Vector2.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// The shape without the hole.
constexpr float CutOut(float shape, float hole) {
    return Max(shape, -hole);
}

struct ShapeProbe {
    static constexpr float StrokeWidth = 0.125f;

    enum class Turn { Clockwise, CounterClockwise };

    Vector2 Point;

    ShapeProbe Mirrored() const { return {{-Point.X, Point.Y}}; }

    // Filled shapes.
    float Box(Vector2 centre, float halfWidth, float halfHeight, float radius) const;
    float Circle(Vector2 centre, float radius) const;
    float Capsule(Vector2 from, Vector2 to, float radius) const;
    // A rounded triangle about the origin that points along a unit direction.
    float Triangle(Vector2 direction) const;

    // Strokes with round ends.
    static float Stroke(float distanceToCentreLine) { return std::abs(distanceToCentreLine) - StrokeWidth * 0.5f; }
    float Line(Vector2 from, Vector2 to) const;
    float Poly(std::initializer_list<Vector2> points) const;
    float Ring(Vector2 centre, float radius) const;
    float BoxOutline(Vector2 centre, float halfWidth, float halfHeight, float radius) const;
    // Equal angles give the whole ring.
    float Arc(Vector2 centre, float radius, float fromAngle, float toAngle) const;
    // Four lines out from the origin, a quarter turn apart.
    float Spokes(float firstAngle, float innerRadius, float outerRadius) const;
    float Arrow(Vector2 from, Vector2 to, float headSize) const;
    float ArcArrow(Vector2 centre, float radius, float fromAngle, float toAngle, Turn turn) const;

private:
    float Head(Vector2 tip, Vector2 direction, float size) const;
};

}  // namespace OstrelKethra::Client
