/*
 * Reduces the shapes that weapons share to a few GunMesh calls: extrusions, boxes, tubes and a
 * sweep. Slot and tint stay in force until changed, so a caller picks them with Use before
 * drawing. The ammunition shapes set their own and do not restore the caller's. The outlines are
 * plain lists of points, made to be extruded.
 */
#include "weapons/WeaponMesh.h"

#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Client {

using namespace WeaponArt;

WeaponMesh& WeaponMesh::Use(int slot, Color32 tint) {
    Mat = slot;
    Tint = tint;
    return *this;
}

void WeaponMesh::Slab(const Outline& profile, float halfWidth, float bevel) {
    ExtrudeX(profile, -halfWidth, halfWidth, bevel);
}

// The mirror swaps the two bounds to keep the lower x first: 0.01 to 0.014 on the right becomes
// -0.014 to -0.01 on the left.
void WeaponMesh::SlabPair(const Outline& profile, float innerX, float outerX, float bevel) {
    ExtrudeX(profile, innerX, outerX, bevel).ExtrudeX(profile, -outerX, -innerX, bevel);
}

void WeaponMesh::BoxPair(Vector3 center, Vector3 size, float bevel) {
    Box(center, size, bevel).Box(center.WithX(-center.X), size, bevel);
}

void WeaponMesh::Strap(const Outline& line, float width, float thickness) {
    std::vector<Vector3> path;
    // A line point is (z, y), so its X becomes z here.
    for (const Vector2 point : line) path.emplace_back(0, point.Y, point.X);
    SweepYZ(path, width / 2, thickness / 2, thickness / 4);
}

void WeaponMesh::Wire(const std::vector<Vector3>& points, float radius, int sides) {
    // Written as i + 1 because size() - 1 would wrap around on an empty list. Fewer than two
    // points draw nothing. The overlap applies to the free ends too, which stick out by 0.3 of the
    // radius.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Each length runs a little past its ends, which closes the outside of a bend.
        const Vector3 overlap = (points[i + 1] - points[i]).Normalized() * (0.3f * radius);
        Tube(points[i] - overlap, points[i + 1] + overlap, radius, radius, sides);
    }
}

void WeaponMesh::Rod(float z0, float z1, float radius, int sides, Vector2 at) {
    Taper(z0, z1, radius, radius, sides, at);
}

void WeaponMesh::Taper(float z0, float z1, float radius0, float radius1, int sides, Vector2 at) {
    Tube({at, z0}, {at, z1}, radius0, radius1, sides);
}

void WeaponMesh::Pipe(float z0, float z1, float radius, float bore, int sides, Vector2 at) {
    Tube({at, z0}, {at, z1}, radius, radius, sides, true, true, bore, Bore);
}

void WeaponMesh::Ring(float z0, float z1, float radius, float opening, int sides, Vector2 at) {
    // Unlike Pipe, this names no slot for the inside.
    Tube({at, z0}, {at, z1}, radius, radius, sides, true, true, opening);
}

Vector3 WeaponMesh::Trigger(float z, float y, float length) {
    Slab({{z + 0.003f, y},
          {z + 0.006f, y - 0.45f * length},
          {z + 0.003f, y - length},
          {z - 0.003f, y - 1.02f * length},
          {z, y - 0.5f * length},
          {z - 0.003f, y}},
         0.003f, 0.0008f);
    // Halfway down the blade and 7 mm ahead of its foremost point, which is at z + 0.006.
    return {0, y - 0.5f * length, z + 0.013f};
}

// The base is 5 mm high, and the teeth reach from 4.8 to 7.6 mm, sunk slightly into it. Their top
// is RailHeight, which must change along with these numbers. A rail from 0 to 0.05 gets five
// teeth, 10 mm apart.
void WeaponMesh::Rail(float z0, float z1, float y, float halfWidth) {
    Box({0, y + 0.0025f, (z0 + z1) / 2}, {2 * halfWidth, 0.005f, z1 - z0}, 0.0008f);
    for (float z = z0 + 0.003f; z < z1 - 0.004f; z += 0.01f)
        Box({0, y + 0.0062f, z + 0.0025f}, {2.3f * halfWidth, 0.0028f, 0.0052f}, 0.0006f);
}

void WeaponMesh::Rivet(Vector3 at, float radius) {
    // A rivet at x = 0 points to +x, since a sign of zero would leave the tube without length.
    Tube(at, at + Vector3{0.0012f * SignOrOne(at.X), 0, 0}, radius, 0.8f * radius, 8);
}

void WeaponMesh::RivetPair(Vector3 at, float radius) {
    Rivet(at, radius);
    Rivet(at.WithX(-at.X), radius);
}

void WeaponMesh::RearNotch(const SightLine& line, float baseY, float width, float notch) {
    const float half = width / 2, gap = notch / 2, top = line.RearY, shoulder = 0.25f * (half - gap);
    // The notch is as deep as it is wide, unless the base is too close. With baseY 0.05, RearY
    // 0.053 and a notch of 0.004, the floor is 0.0505 instead of 0.049, which keeps both horns
    // joined.
    const float floor = Max(top - notch, baseY + 0.0005f);
    // Only x and z are shifted, so the outline's heights remain those of the weapon. Without the
    // matching Pop, later shapes would be shifted as well.
    Push({line.X, 0, line.RearZ}, {});
    ExtrudeZ({{-half, baseY},
              {half, baseY},
              {half, top - shoulder},
              {half - shoulder, top},
              {gap, top},
              {gap, floor},
              {-gap, floor},
              {-gap, top},
              {shoulder - half, top},
              {-half, top - shoulder}},
             -0.0015f, 0.0015f);
    Pop();
}

// The top is half as long as the base and set towards the rear. For a depth of 0.012 the base
// spans 0.006 either way, and the top runs from -0.004 to 0.002 about FrontZ.
void WeaponMesh::FrontPost(const SightLine& line, float baseY, float width, float depth) {
    const float z = line.FrontZ;
    ExtrudeX(
        {{z - depth / 2, baseY}, {z + depth / 2, baseY}, {z + depth / 6, line.FrontY}, {z - depth / 3, line.FrontY}},
        line.X - width / 2, line.X + width / 2);
}

// At a length of 0.05 the case takes 33 mm, the shoulder 4 and the bullet 13. Neighbouring pieces
// share a radius where they meet.
void WeaponMesh::Cartridge(Vector3 base, float length, float radius) {
    const auto along = [&](float share) { return base + Vector3::Forward * (share * length); };
    const float neck = 0.78f * radius;
    Use(Brass)
        .Tube(base, along(0.66f), radius, radius, 10)
        .Tube(along(0.66f), along(0.74f), radius, neck, 10, false, false);
    Use(Copper).Tube(along(0.74f), along(1), neck, 0.25f * radius, 10, false, true);
}

void WeaponMesh::HandmadeShell(float z0, float z1) {
    Use(Rusty, {150, 140, 130})
        .Tube({0, 0, z0 + 0.006f}, {0, 0, z1}, 0.0109f, 0.0109f, 10, false, true, 0.008502f, Bore);
    Taper(z0, z0 + 0.006f, 0.009374f, 0.0109f, 10);
    Use(Bright, {200, 196, 186}).Rod(z0 - 0.0015f, z0 + 0.001f, 0.0042f, 8);
    // For a shell from 0 to 0.06 the bands start at 0.021 and 0.0372. Their radius of 0.0117
    // stands 0.8 mm proud of the body.
    for (const float share : {0.35f, 0.62f}) {
        const float band = Lerp(z0, z1, share);
        Use(Bright, {170, 150, 120}).Rod(band, band + 0.003f, 0.0117f, 10);
    }
    // Starts slightly wider than the bore, so its inner end sits in the wall. Afterwards the tint
    // is white again, but the slot is still Ivory.
    Use(Ivory, {220, 196, 150}).Taper(z1 - 0.008f, z1 + 0.003f, 0.00872f, 0.006758f, 10);
    Tint = White;
}

namespace Outlines {

// Starts at (radiusX, 0) and does not repeat that point at the end.
GunMesh::Outline Ellipse(float radiusX, float radiusY, int points) {
    GunMesh::Outline outline;
    for (int i = 0; i < points; ++i)
        outline.emplace_back(radiusX * std::cos(TwoPi * i / points), radiusY * std::sin(TwoPi * i / points));
    return outline;
}

GunMesh::Outline Octa(float radiusX, float radiusY, float centerY) {
    GunMesh::Outline outline = Ellipse(radiusX, radiusY, 16);
    for (Vector2& point : outline) point.Y += centerY;
    return outline;
}

GunMesh::Outline HalfRound(float halfWidth, float height, int points) {
    GunMesh::Outline outline{{-halfWidth, 0}, {halfWidth, 0}};
    // Skips both ends of the arc, which are the two corners already in the list; 8 gives nine
    // points in all.
    for (int i = 1; i < points; ++i)
        outline.emplace_back(halfWidth * std::cos(Pi * i / points), height * std::sin(Pi * i / points));
    return outline;
}

// The sides are widest at the ends of the arc and draw in to 0.8 at the top. A height of 0.04 puts
// the top at 0.014 and the lowest point at -0.0226.
GunMesh::Outline UShape(float halfWidth, float height, int points) {
    const float top = 0.35f * height;
    GunMesh::Outline outline{{0.8f * halfWidth, top}, {-0.8f * halfWidth, top}};
    for (int i = 0; i <= points; ++i) {
        const float angle = Pi + Pi * i / points;
        outline.emplace_back(halfWidth * std::cos(angle), 0.15f * top + 0.95f * (height - top) * std::sin(angle));
    }
    return outline;
}

GunMesh::Outline PistolGrip(Vector3 center, Vector3 axis, GripSize size) {
    // The axis must point upwards: forward is up turned by a quarter, and atTop divides by up.Y.
    const Vector2 up = Vector2{axis.Z, axis.Y}.Normalized(), forward{up.Y, -up.X};
    const auto at = [&](float along, float ahead) {
        return Vector2{center.Z, center.Y} + up * along + forward * ahead;
    };
    // Slides along the axis until the height is TopY, so a raked grip still ends level. With up
    // (0.28, 0.96), the centre at 0, TopY 0.05 and 0.02 ahead, that is about 0.058 along.
    const auto atTop = [&](float ahead) { return at((size.TopY - at(0, ahead).Y) / up.Y, ahead); };
    // The heights between 0.027 and -0.01 do not scale with the size. HalfLength must exceed 0.02,
    // or butt + 0.012 would rise above the point at -0.008 and the outline would fold back.
    const float butt = -size.HalfLength, front = size.HalfDepth, back = -size.HalfDepth;
    // A swell between the fingers in front; behind, one for the palm and a hollow for the web of the thumb.
    return {atTop(front + 0.003f),
            at(0.026f, front - 0.001f),
            at(0.012f, front - 0.001f),
            at(0.002f, front + 0.0012f),
            at(-0.008f, front - 0.001f),
            at(butt + 0.012f, front - 0.001f),
            at(butt, front + 0.002f),
            at(butt - 0.006f, front - 0.003f),
            at(butt - 0.006f, back + 0.004f),
            at(butt + 0.001f, back - 0.001f),
            at(-0.01f, back - 0.0005f),
            at(0.014f, back + 0.002f),
            at(0.027f, back + 0.002f),
            atTop(back - 0.007f)};
}

}  // namespace Outlines
}  // namespace OstrelKethra::Client
