// GunMesh with the shapes that weapons have in common. Profiles are (z, y), sections (x, y), boxes centre and size.
#pragma once

#include <vector>

#include "meshes/builders/GunMesh.h"
#include "shared/combat/GunSights.h"
#include "weapons/art/WeaponArt.h"

namespace OstrelKethra::Client {

class WeaponMesh : public GunMesh {
public:
    static constexpr Color32 White{255, 255, 255};
    static constexpr float RailHeight = 0.0076f;

    // The material slot and the tint of what follows.
    WeaponMesh& Use(int slot, Color32 tint = White);

    // A profile extruded evenly to both sides.
    void Slab(const Outline& profile, float halfWidth, float bevel = 0);
    // A plate on the right, and its mirror image.
    void SlabPair(const Outline& profile, float innerX, float outerX, float bevel = 0);
    void BoxPair(Vector3 center, Vector3 size, float bevel = 0);
    // A strip of sheet, bent along a line of (z, y) points.
    void Strap(const Outline& line, float width, float thickness);
    void Wire(const std::vector<Vector3>& points, float radius, int sides = 8);

    // Round things along z, whose axis passes through `at`.

    void Rod(float z0, float z1, float radius, int sides, Vector2 at = {});
    void Taper(float z0, float z1, float radius0, float radius1, int sides, Vector2 at = {});
    // Hollow, and dark inside.
    void Pipe(float z0, float z1, float radius, float bore, int sides, Vector2 at = {});
    // Hollow, and of one material all over.
    void Ring(float z0, float z1, float radius, float opening, int sides, Vector2 at = {});

    // Gun furniture.

    // Hangs from (z, y). Returns where the finger rests.
    Vector3 Trigger(float z, float y, float length);
    // Stands on `y`.
    void Rail(float z0, float z1, float y, float halfWidth);
    // Its head points away from the plane x = 0.
    void Rivet(Vector3 at, float radius);
    void RivetPair(Vector3 at, float radius);
    // Iron sights that rise from `baseY` exactly to the line.
    void RearNotch(const SightLine& line, float baseY, float width, float notch);
    void FrontPost(const SightLine& line, float baseY, float width, float depth);

    // Ammunition along +z, in its own materials.

    void Cartridge(Vector3 base, float length, float radius);
    void HandmadeShell(float z0, float z1);
};

namespace Outlines {

GunMesh::Outline Ellipse(float radiusX, float radiusY, int points);
// Sixteen points, about (0, centerY).
GunMesh::Outline Octa(float radiusX, float radiusY, float centerY);
// Flat underneath.
GunMesh::Outline HalfRound(float halfWidth, float height, int points);
// Flat on top: a fore-end.
GunMesh::Outline UShape(float halfWidth, float height, int points);

struct GripSize {
    float HalfLength;  // From its centre to its butt.
    float HalfDepth;   // Front to back.
    float TopY;        // Where it meets the frame.
};

// The profile of a pistol grip about a hand's place and axis.
GunMesh::Outline PistolGrip(Vector3 center, Vector3 axis, GripSize size);

}  // namespace Outlines
}  // namespace OstrelKethra::Client
