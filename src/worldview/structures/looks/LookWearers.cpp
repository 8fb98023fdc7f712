#include "worldview/structures/looks/LookWearers.h"

#include <cmath>

#include "meshes/skins/SurfaceBaker.h"
#include "platform/math/Scalar.h"
#include "shared/combat/Attachments.h"

namespace OstrelKethra::Client::LookWearers {
namespace {

constexpr int MostTexelsPerMetre = 512;  // Of any surface at its full side: a door's 512 texels across its metre.
constexpr float NarrowestFov = Attachments::ScopeFov;  // Vertical degrees: nothing a player looks through sees nearer.
// Ground that a buggy covers while the surfaces are baked again one after another, a few seconds on a software
// renderer.
constexpr float LeadMetres = 60.0f;

}  // namespace

bool WearsBakedSurface(const Structure& piece) {
    return StructureDefs::IsGraded(piece.Kind) || piece.Kind == StructureKind::MetalDoor ||
           piece.Kind == StructureKind::DoubleMetalDoor;
}

// Filtered between levels, the largest is drawn while a texel covers more than half a pixel: a surface facing the
// camera at d metres puts texels × 2 d tan(fov / 2) / rows texels in a pixel, under 2 while d < rows / (texels tan).
// A tier that leaves out the largest level draws fewer texels a metre, each of which covers more of a pixel.
float Reach(int pictureRows) {
    const auto texelsPerMetre = static_cast<float>(BuildingSkins::SharpSide(MostTexelsPerMetre));
    return static_cast<float>(pictureRows) / (texelsPerMetre * TanDeg(NarrowestFov * 0.5f)) + LeadMetres;
}

std::optional<float> NearestWithin(const StructureTable::Records& pieces, Vector3 eye, float reach) {
    float nearestSquared = reach * reach;
    bool found = false;
    for (const auto& [id, piece] : pieces) {
        const float dx = piece->X - eye.X, dy = piece->Y - eye.Y, dz = piece->Z - eye.Z;
        const float squared = dx * dx + dy * dy + dz * dz;
        if (squared > nearestSquared || !WearsBakedSurface(*piece)) continue;
        nearestSquared = squared;
        found = true;
    }
    if (!found) return std::nullopt;
    return std::sqrt(nearestSquared);
}

}  // namespace OstrelKethra::Client::LookWearers
