// An axis-aligned rectangle. "Top" and "bottom" are meant as on screen, where y grows downwards.
#pragma once

#include "platform/math/Vector2.h"

namespace OstrelKethra::Platform {

// Sizes are stored as given and may be zero or negative; IsEmpty tells such rectangles apart.
struct Rect {
    // X and Y are the lower edges. The upper ones are derived from the size, so writing X or Y
    // moves the rectangle rather than resizing it.
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : X(x), Y(y), Width(width), Height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.X, position.Y, size.X, size.Y) {}
    // Swapped corners are not put in order: they give a negative size.
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }
    static constexpr Rect FromEdges(float xMin, float yMin, float xMax, float yMax) {
        return FromMinMax({xMin, yMin}, {xMax, yMax});
    }
    static constexpr Rect Centered(Vector2 center, float width, float height) {
        return {center.X - width * 0.5f, center.Y - height * 0.5f, width, height};
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float XMax() const { return X + Width; }
    constexpr float YMax() const { return Y + Height; }
    constexpr float CenterX() const { return X + Width * 0.5f; }
    constexpr float CenterY() const { return Y + Height * 0.5f; }
    constexpr Vector2 Position() const { return {X, Y}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Center() const { return {CenterX(), CenterY()}; }
    // (0, 0) is `Min` and (1, 1) is `Max`.
    constexpr Vector2 PointAt(float across, float down) const { return {X + Width * across, Y + Height * down}; }
    // Written as a negated test so that a NaN size counts as empty, as zero and negative sizes do.
    constexpr bool IsEmpty() const { return !(Width > 0.0f && Height > 0.0f); }

    // The lower edges are inside and the upper ones outside, so neighbours never both hold a point.
    constexpr bool Contains(Vector2 point) const {
        return point.X >= X && point.X < XMax() && point.Y >= Y && point.Y < YMax();
    }
    // Touching edges do not count: spans 0..10 and 10..20 do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > X && other.X < XMax() && other.YMax() > Y && other.Y < YMax();
    }
    // A point inside comes back unchanged. The result may lie on an upper edge, which Contains
    // treats as outside.
    constexpr Vector2 ClosestPoint(Vector2 point) const { return Vector2::Min(Vector2::Max(point, Min()), Max()); }

    constexpr Rect Moved(float dx, float dy) const { return {X + dx, Y + dy, Width, Height}; }
    constexpr Rect Moved(Vector2 offset) const { return Moved(offset.X, offset.Y); }
    // Each edge moved inwards.
    constexpr Rect Inset(float dx, float dy) const { return {X + dx, Y + dy, Width - 2.0f * dx, Height - 2.0f * dy}; }
    // The size shrinks by twice the margin, and not just to zero: a width of 10 inset by 6 becomes
    // -2, which IsEmpty reports.
    constexpr Rect Inset(float margin) const { return Inset(margin, margin); }
    // Each edge moved outwards.
    constexpr Rect Grown(float dx, float dy) const { return Inset(-dx, -dy); }
    constexpr Rect Grown(float margin) const { return Inset(-margin); }
    // A factor of 2 turns (0, 0, 10, 20) into (-5, -10, 20, 40), with the centre still at (5, 10).
    constexpr Rect ScaledAboutCenter(float factor) const { return Centered(Center(), Width * factor, Height * factor); }
    constexpr Rect WithX(float x) const { return {x, Y, Width, Height}; }
    constexpr Rect WithY(float y) const { return {X, y, Width, Height}; }
    // The left edge stays, so the right one moves.
    constexpr Rect WithWidth(float width) const { return {X, Y, width, Height}; }
    constexpr Rect WithHeight(float height) const { return {X, Y, Width, height}; }
    // The strip along the right or the bottom edge.
    constexpr Rect RightStrip(float width) const { return {XMax() - width, Y, width, Height}; }
    // The height is not limited: a strip taller than the rectangle starts above its top.
    constexpr Rect BottomStrip(float height) const { return {X, YMax() - height, Width, height}; }

    // Has no area when the two do not overlap.
    static constexpr Rect Intersection(const Rect& a, const Rect& b) {
        const Vector2 min = Vector2::Max(a.Min(), b.Min());
        // Raising the upper corner to at least `min` stops a gap from giving a negative size: for
        // 0..10 and 20..30, `min` is 20, the smaller maximum 10 is raised to 20, and the width is
        // 0.
        return FromMinMax(min, Vector2::Max(min, Vector2::Min(a.Max(), b.Max())));
    }
    // Covers any gap between the two as well. Empty rectangles are not skipped, so a default one
    // stretches the result to the origin.
    static constexpr Rect Union(const Rect& a, const Rect& b) {
        return FromMinMax(Vector2::Min(a.Min(), b.Min()), Vector2::Max(a.Max(), b.Max()));
    }
    static constexpr Rect Lerp(const Rect& from, const Rect& to, float t) {
        // Blending position and size moves all four edges linearly too. Vector2::Lerp clamps `t`,
        // so the result stays between the two.
        return {Vector2::Lerp(from.Position(), to.Position(), t), Vector2::Lerp(from.Size(), to.Size(), t)};
    }
};

}  // namespace OstrelKethra::Platform
