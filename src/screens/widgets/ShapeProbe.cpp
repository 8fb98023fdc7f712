/*
 * Gives the signed distance from Point to a shape, keeping nothing between calls. Box, Circle,
 * Capsule and Triangle measure solid shapes; Ring, BoxOutline and Arc pass a distance through
 * Stroke to get a band of StrokeWidth, and Line is a thin Capsule. Poly, Spokes and the arrows
 * join such lines with Min, and both arrows take their barbs from Head.
 */
#include "screens/widgets/ShapeProbe.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Diagonal = 0.7071f;
constexpr float ArcHeadSize = 0.3f;
constexpr float ArcHeadOvershoot = 0.04f;

}  // namespace

float ShapeProbe::Box(Vector2 centre, float halfWidth, float halfHeight, float radius) const {
    const Vector2 pastCorner{std::abs(Point.X - centre.X) - halfWidth + radius,
                             std::abs(Point.Y - centre.Y) - halfHeight + radius};
    // The first term counts only inside, the second only outside. At the centre of a box with half
    // sides 1 and 0.5 and radius 0.2, pastCorner is (-0.8, -0.3), so the result is -0.3 + 0 - 0.2
    // = -0.5, the way to the nearest side.
    return Min(Max(pastCorner.X, pastCorner.Y), 0.0f) + Vector2::Max(pastCorner, Vector2::Zero).Length() - radius;
}

float ShapeProbe::Circle(Vector2 centre, float radius) const {
    return Vector2::Distance(Point, centre) - radius;
}

float ShapeProbe::Capsule(Vector2 from, Vector2 to, float radius) const {
    const Vector2 span = to - from;
    // The tiny addend keeps equal ends from dividing zero by zero: `along` is then 0 and the
    // capsule is a circle.
    const float along = Clamp01(Vector2::Dot(Point - from, span) / (span.LengthSq() + 1e-9f));
    return (Point - from - span * along).Length() - radius;
}

float ShapeProbe::Triangle(Vector2 direction) const {
    const float along = Vector2::Dot(Point, direction);
    // The absolute cross product folds both flanks into one. The divisor is the length of (0.82,
    // 0.62), which makes this a true distance.
    const float flank = (std::abs(Vector2::Cross(Point, direction)) * 0.82f + (along - 0.5f) * 0.62f) / 1.0280077f;
    return Max(flank, -0.32f - along) - 0.06f;
}

float ShapeProbe::Line(Vector2 from, Vector2 to) const {
    return Capsule(from, to, StrokeWidth * 0.5f);
}

float ShapeProbe::Poly(std::initializer_list<Vector2> points) const {
    float nearest = MaxFloat;
    // A single point makes no segment and leaves MaxFloat, which adds nothing to a Min.
    for (const Vector2* point = points.begin(); point + 1 < points.end(); ++point)
        nearest = Min(nearest, Line(point[0], point[1]));
    return nearest;
}

float ShapeProbe::Ring(Vector2 centre, float radius) const {
    return Stroke(Circle(centre, radius));
}

float ShapeProbe::BoxOutline(Vector2 centre, float halfWidth, float halfHeight, float radius) const {
    return Stroke(Box(centre, halfWidth, halfHeight, radius));
}

float ShapeProbe::Arc(Vector2 centre, float radius, float fromAngle, float toAngle) const {
    // Both angles are counted from `fromAngle`, so an arc may pass through zero: from 300 to 60
    // the span is 120, and a point at 0 degrees has angle 60 and lies on it.
    const float angle = Repeat(Atan2Deg(Point.Y - centre.Y, Point.X - centre.X) - fromAngle, 360.0f);
    const float span = Repeat(toAngle - fromAngle, 360.0f);
    if (span == 0.0f || angle <= span) return Ring(centre, radius);
    const auto toEnd = [&](float endAngle) {
        return Vector2::Distance(Point, centre + Vector2::FromAngle(endAngle) * radius);
    };
    return Stroke(Min(toEnd(fromAngle), toEnd(toAngle)));
}

float ShapeProbe::Spokes(float firstAngle, float innerRadius, float outerRadius) const {
    float nearest = MaxFloat;
    Vector2 outwards = Vector2::FromAngle(firstAngle);
    for (int spoke = 0; spoke < 4; ++spoke, outwards = outwards.Perpendicular()) {
        nearest = Min(nearest, Line(outwards * innerRadius, outwards * outerRadius));
    }
    return nearest;
}

float ShapeProbe::Arrow(Vector2 from, Vector2 to, float headSize) const {
    return Min(Line(from, to), Head(to, to - from, headSize));
}

float ShapeProbe::ArcArrow(Vector2 centre, float radius, float fromAngle, float toAngle, Turn turn) const {
    const bool clockwise = turn == Turn::Clockwise;
    const Vector2 outwards = Vector2::FromAngle(toAngle);
    const Vector2 onwards = clockwise ? -outwards.Perpendicular() : outwards.Perpendicular();
    // Arc runs counter-clockwise, so a clockwise sweep swaps its ends; the head still sits at
    // `toAngle`.
    const float shaft = clockwise ? Arc(centre, radius, toAngle, fromAngle) : Arc(centre, radius, fromAngle, toAngle);
    return Min(shaft, Head(centre + outwards * radius + onwards * ArcHeadOvershoot, onwards, ArcHeadSize));
}

float ShapeProbe::Head(Vector2 tip, Vector2 direction, float size) const {
    // Equal steps back and aside put each barb at 45 degrees and make it `size` long.
    const Vector2 back = direction.Normalized() * (-Diagonal * size);
    return Poly({tip + back - back.Perpendicular(), tip, tip + back + back.Perpendicular()});
}

}  // namespace OstrelKethra::Client
