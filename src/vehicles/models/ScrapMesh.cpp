/*
 * Builds the planks, lashings and engine cylinders that home-made vehicles share out of simpler
 * solids. Each part picks its own material slot and leaves it set for whatever is drawn next,
 * while Drum draws in the current slot. From afar the small fittings are skipped, and then the
 * slot they would have set is not set either.
 */
#include "vehicles/models/ScrapMesh.h"

#include <cstdint>

namespace OstrelKethra::Client::VehicleModels {
namespace {

constexpr int CoolingFins = 7;
constexpr float RopePitch = 0.03f;

}  // namespace

// Hashes the index with unsigned arithmetic, where overflow wraps by definition. The remainder, 0
// to 9999, maps to -1 up to 0.9998.
float Jitter(int index) {
    std::uint32_t bits = static_cast<std::uint32_t>(index) * 747796405u - 1403630843u;
    bits = (bits ^ (bits >> ((bits >> 28) + 4))) * 277803737u;
    return static_cast<float>((bits ^ (bits >> 22)) % 10000) / 5000 - 1;
}

void ScrapMesh::Drum(Vector3 centre, Vector3 axis, float halfLength, float radius, int sides, float innerRadius) {
    Lathe(centre, axis,
          {{-halfLength, innerRadius}, {-halfLength, radius}, {halfLength, radius}, {halfLength, innerRadius}}, sides);
}

void ScrapMesh::Board(Vector3 centre, Vector3 size, Vector3 rotation, Bolts bolts) {
    const Quaternion turn = Quaternion::Euler(rotation);
    In(Plank).Box(centre, size, turn);
    if (bolts == Bolts::Without || Far()) return;

    // Bolts sit on the top face 0.05 from the ends of the longer side: 0.45 either way from the
    // middle of a 1 m board.
    const Vector3 toEnd = (size.X >= size.Z ? turn.Right() : turn.Forward()) * (Max(size.X, size.Z) / 2 - 0.05f);
    const Vector3 top = centre + turn.Up() * (size.Y / 2 + 0.004f);
    for (const float end : BothSides)
        In(Steel).Lathe(top + toEnd * end, turn.Up(), {{0, 0.016f}, {0.008f, 0.012f}, {0.01f, 0}}, ThinSides);
}

void ScrapMesh::Lashing(Vector3 centre, Vector3 axis, float barRadius, int turns) {
    if (Far()) return;
    axis = axis.Normalized();
    for (int turn = 0; turn < turns; ++turn) {
        // Turns are centred on the given point: three lie at -0.03, 0 and 0.03 along the axis.
        In(Rope).Lathe(centre + axis * ((turn - (turns - 1) / 2.0f) * RopePitch), axis,
                       {{-0.012f, barRadius}, {0, barRadius + 0.014f}, {0.012f, barRadius}}, 10);
    }
}

void ScrapMesh::Cylinder(Vector3 base, Vector3 axis, float length) {
    axis = axis.Normalized();
    In(Engine).Rod(base, base + axis * length, 0.075f, 12);
    for (int fin = 0; fin < CoolingFins && !Far(); ++fin) {
        // The fins spread from 0.15 to 0.95 of the barrel's length.
        Drum(base + axis * length * (0.15f + 0.8f * fin / (CoolingFins - 1)), axis, 0.006f, 0.115f, 14, 0.07f);
    }
    Box(base + axis * (length + 0.04f), {0.2f, 0.08f, 0.2f}, Quaternion::FromTo(Vector3::Up, axis));
}

}  // namespace OstrelKethra::Client::VehicleModels
