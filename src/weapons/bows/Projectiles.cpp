// Arrows, bolts and thrown things as they fly.

#include <map>

#include <fmt/format.h>

#include "settings/Convert.h"
#include "shared/combat/Ranged.h"
#include "weapons/WeaponBuilders.h"
#include "weapons/parts/DiyWeapons.h"

namespace OstrelKethra::Client {
namespace {

using namespace WeaponArt;

constexpr float SocketLength = 0.012f;
constexpr Color32 CockVane{184, 58, 42};
constexpr Color32 HenVane{232, 224, 208};

// Sizes of one projectile. VaneSetback counts forward from the tail, the vane heights from the
// shaft's axis.
struct ArrowShape {
    int HeadSlot;
    Color32 HeadTint;
    int HeadSides;
    float HeadLength, HeadRadius, SocketRadius;
    Color32 ShaftTint;
    float ShaftRadius;
    float VaneSetback, VaneRearHeight, VaneFrontHeight, VaneLength;
};

// The socket's radius is 1.25 times the shaft's here and in Bolt, so a thicker shaft needs both
// values changed.
constexpr ArrowShape Arrow{Rusty,           {150, 146, 138}, 4,      0.06f,   0.0105f, 0.005625f,
                           {204, 166, 116}, 0.0045f,         0.025f, 0.0175f, 0.0123f, 0.09f};
constexpr ArrowShape Bolt{Parkerized,     WeaponMesh::White, 8,     0.035f,  0.008f,  0.006875f,
                          {150, 112, 76}, 0.0055f,           0.02f, 0.0145f, 0.0109f, 0.06f};

void AddVanes(WeaponMesh& mesh, const ArrowShape& shape, float backZ) {
    const float z = backZ + shape.VaneSetback;
    for (int vane = 0; vane < 3; ++vane) {
        // Vanes stand 120 degrees apart around the shaft. The first points along +y and has its
        // own colour.
        mesh.Use(Ivory, vane == 0 ? CockVane : HenVane).Push({}, Quaternion::Euler(0, 0, 120.0f * vane));
        // A vane is a flat sheet, so it is drawn once facing each way to be seen from both sides.
        for (const Vector3 face : {Vector3::Right, Vector3::Left}) {
            mesh.Quad({0, shape.ShaftRadius, z}, {0, shape.VaneRearHeight, z + 0.012f},
                      {0, shape.VaneFrontHeight, z + shape.VaneLength},
                      {0, shape.ShaftRadius, z + shape.VaneLength + 0.008f}, face);
        }
        mesh.Pop();
    }
}

void AddThrownSpear(WeaponMesh& mesh, ItemId item) {
    using namespace WeaponBuilders;
    const bool iron = item == ItemId::IronSpear;
    // Spears are modelled with the tip ahead of the origin; the shift brings the tip to the
    // origin, where the other projectiles have theirs.
    mesh.Push({0, 0, iron ? -IronSpearTipZ : -WoodSpearTipZ}, {});
    (iron ? IronSpear : WoodSpear)(mesh);
    mesh.Pop();
}

// A thrown weapon is its own projectile, so an imported model is preferred for it. If there is
// none, or combining it yields an empty mesh, the code-built shape is used.
SlottedMesh MakeProjectile(ItemId launcher) {
    const std::string name = fmt::format("projectile {}", NameOf(launcher));
    const bool thrown = Ranged::Throwable(launcher);
    if (const DiyWeapons::Model* diy = thrown ? DiyWeapons::Get(launcher) : nullptr) {
        if (SlottedMesh combined = DiyWeapons::Combine(*diy, {}, ToVector3(diy->Anchors->Muzzle), name))
            return combined;
    }
    WeaponMesh mesh;
    if (thrown)
        AddThrownSpear(mesh, launcher);
    else
        WeaponBuilders::BuildProjectile(mesh, launcher, {});
    return SlottedMesh::From(mesh, name);
}

}  // namespace

void WeaponBuilders::BuildProjectile(WeaponMesh& mesh, ItemId launcher, Vector3 tip) {
    // Launchers other than the crossbow get the arrow's shape, though the length still depends on
    // the launcher.
    const ArrowShape& shape = launcher == ItemId::Crossbow ? Bolt : Arrow;
    // Everything is measured back from the tip at z = 0. For an arrow the head starts at -0.06 and
    // the socket at -0.072.
    const float back = -Ranged::Length(launcher), head = -shape.HeadLength, socket = head - SocketLength;
    mesh.Push(tip, {});
    mesh.Use(shape.HeadSlot, shape.HeadTint)
        .Tube({0, 0, head}, {}, shape.HeadRadius, 0.0006f, shape.HeadSides, true, false);
    mesh.Tube({0, 0, socket}, {0, 0, head}, shape.SocketRadius, shape.HeadRadius, shape.HeadSides, false, false);
    mesh.Use(WoodRaw, shape.ShaftTint).Rod(back + 0.01f, socket, shape.ShaftRadius, 7);
    // The nock piece overlaps the shaft by 0.002 and is a tenth thicker, which hides the seam.
    mesh.Use(Polymer, {90, 70, 55}).Rod(back, back + 0.012f, 1.1f * shape.ShaftRadius, 7);
    AddVanes(mesh, shape, back);
    // The caller may go on using this mesh, and its next part should not inherit the last vane's
    // colour.
    mesh.Tint = WeaponMesh::White;
    mesh.Pop();
}

const SlottedMesh& WeaponModels::Projectile(ItemId launcher) {
    static std::map<ItemId, SlottedMesh> cache;
    // References into a std::map survive later insertions, so a returned mesh stays valid as other
    // launchers are added. An entry that is still empty is built again on the next call.
    SlottedMesh& entry = cache[launcher];
    if (!entry) entry = MakeProjectile(launcher);
    return entry;
}

}  // namespace OstrelKethra::Client
