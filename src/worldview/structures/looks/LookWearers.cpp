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

// A surface facing the camera at d metres puts t × 2 d tan(fov / 2) / rows texels of a side of t texels a metre in a
// pixel. Filtered between levels, the sharp side's levels finer than the first bake's side are drawn while a pixel
// holds less than one texel of that side: while d < rows / (2 firstTexels tan). Beyond, both show the same levels.
float Reach(int pictureRows) {
    const auto firstTexelsPerMetre = static_cast<float>(BuildingSkins::FirstSide(MostTexelsPerMetre));
    return static_cast<float>(pictureRows) / (2.0f * firstTexelsPerMetre * TanDeg(NarrowestFov * 0.5f)) + LeadMetres;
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
