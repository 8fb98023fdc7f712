// The strapped wooden crate that the buggy and the minicopter carry.

#include <fmt/format.h>

#include <map>

#include "settings/Convert.h"
#include "shared/vehicles/VehicleDef.h"
#include "vehicles/models/ScrapMesh.h"
#include "vehicles/models/VehicleMeshes.h"

namespace OstrelKethra::Client::VehicleModels {
namespace {

constexpr int SidePlanks = 3;

void AddWoodwork(ScrapMesh& mesh, Vector3 centre, Vector3 size) {
    const Vector3 half = size / 2;
    // The planks fill the side from 0.01 above the bottom to 0.02 below the top. A height of 0.45
    // gives a pitch of 0.14, of which 0.012 stays open as a gap.
    const float plankPitch = (size.Y - 0.03f) / SidePlanks;
    // The core is 0.01 smaller on each side, so it shows recessed between the planks.
    mesh.In(Beam).Slab(centre, size - Vector3::Uniform(0.02f));
    for (int plank = 0; plank < SidePlanks; ++plank) {
        mesh.In(Plank).Slab(centre + Vector3::Up * (0.01f - half.Y + plankPitch * (plank + 0.5f)),
                            {size.X + 0.004f, plankPitch - 0.012f, size.Z + 0.004f}, {0, 0, 0.8f * Jitter(40 + plank)});
    }
    for (const float side : BothSides) {
        // Two lid boards, each 0.48 of the width and centred on a quarter of it, leave a slit of
        // 0.02 of the width between them.
        mesh.In(Plank).Slab(centre + Vector3{side * size.X / 4, half.Y + 0.006f, 0},
                            {0.48f * size.X, 0.022f, size.Z + 0.02f});
        for (const float end : BothSides) {
            mesh.In(Beam).Slab(centre + Vector3{side * (half.X - 0.012f), 0, end * (half.Z - 0.012f)},
                               {0.034f, size.Y + 0.01f, 0.034f});
        }
    }
}

// Two straps across the longer side, and a hasp between them.
void AddIronwork(ScrapMesh& mesh, Vector3 centre, Vector3 size) {
    // Lets the ironwork be laid out once for either orientation: along follows the longer
    // horizontal side, and across the shorter. A square crate counts as long in x.
    const auto oriented = [&](float along, float up, float across) {
        return size.X < size.Z ? Vector3{across, up, along} : Vector3{along, up, across};
    };
    const float length = Max(size.X, size.Z), width = Min(size.X, size.Z);
    for (const float end : BothSides)
        mesh.In(Steel).Slab(centre + oriented(0.28f * length * end, 0, 0),
                            oriented(0.03f, size.Y + 0.03f, width + 0.03f));
    mesh.Slab(centre + oriented(0, 0.32f * size.Y, -width / 2 - 0.012f), oriented(0.05f, 0.07f, 0.014f));
}

}  // namespace

const MeshPtr& CrateMesh(const VehicleDef& def) {
    static std::map<VehicleKind, MeshPtr> crates;
    // Creates an empty entry at first, which the last line fills. Crates are kept by kind alone,
    // so a later def of the same kind gets the first one's mesh whatever its size. The returned
    // reference stays valid, because a map does not move its entries when it grows.
    MeshPtr& crate = crates[def.Kind];
    if (crate) return crate;
    ScrapMesh mesh;
    AddWoodwork(mesh, ToVector3(def.StorageLocal), ToVector3(def.StorageSize));
    AddIronwork(mesh, ToVector3(def.StorageLocal), ToVector3(def.StorageSize));
    return crate = mesh.ToMesh(fmt::format("storage-crate-{}", NameOf(def.Kind)));
}

}  // namespace OstrelKethra::Client::VehicleModels
