// The three kinds of ruin, piece by piece. Coordinates are the ruin's own: x across, z along, y up from the pad.
// Odd-looking numbers such as 2.0800002 are what the server has, and must stay.
#include <cmath>

#include "base/Math.h"
#include "shared/core/Vec3.h"
#include "shared/world/ruins/Ruins.h"

namespace OstrelKethra::Shared::Ruins {
namespace {

using enum PropMat;

// How far the pad reaches below the lowest ground, so that its underside stays buried on a slope.
constexpr float PadFooting = 0.4f;
constexpr float ContainerHeight = 2.6f;
constexpr float RibSpacing = 0.32f;

// Degrees.
struct Tilt {
    float Yaw = 0.0f;
    float Pitch = 0.0f;
    float Roll = 0.0f;
};

// Appends to one ruin, turning its own coordinates into the world's.
class Kit {
public:
    // Keeps a reference, so the ruin must outlive the kit. Its Rot must be set by now, as the sine
    // and cosine are taken once.
    explicit Kit(Ruin& ruin) : _ruin(ruin) {
        const float angle = (static_cast<float>(ruin.Rot) * Pi) * 0.5f;
        _cos = std::cos(angle);
        _sin = std::sin(angle);
    }

    // Drawn only.
    PropPiece& Loose(Vec3 centre, Vec3 size, PropMat mat, Tilt tilt = {}) {
        // The offset is turned here but the size is not: it stays along the piece's own axes, and
        // the yaw below carries the same quarter turns.
        const PlanVec at = ToWorld(centre.X, centre.Z);
        const float yaw = static_cast<float>(_ruin.Rot) * 90.0f + tilt.Yaw;
        // The reference lasts until the next append, which may move the vector's storage. Set
        // flags on it at once, as Box does.
        return _ruin.Pieces.emplace_back(
            PropPiece{at.X, _ruin.Y + centre.Y, at.Z, size.X, size.Y, size.Z, yaw, tilt.Pitch, tilt.Roll, mat});
    }

    // Takes the low and high corners where Loose takes centre and size. It has no tilt, because
    // the collision box made from the piece can only be turned by quarters.
    PropPiece& Box(const Aabb& box, PropMat mat) {
        const Vec3 low{box.X0, box.Y0, box.Z0};
        const Vec3 high{box.X1, box.Y1, box.Z1};
        PropPiece& piece = Loose((low + high) * 0.5f, high - low, mat);
        piece.Solid = true;
        return piece;
    }

    void Deck(const Aabb& box, PropMat mat) { Box(box, mat).Platform = true; }

    // Both facings count quarter turns, so they add up and wrap at four: facing 3 in a ruin with
    // Rot 2 gives 5 & 3 = 1.
    void Loot(StructureKind kind, float x, float z, int facing) {
        const PlanVec at = ToWorld(x, z);
        _ruin.Loot.push_back({kind, at.X, _ruin.Y, at.Z, static_cast<uint8_t>((facing + _ruin.Rot) & 3)});
    }

private:
    // With Rot 1 the cosine is about 0 and the sine 1, so (x, z) lands at (X + z, Z - x). The yaw
    // in Loose must turn the same way, or pieces would stand in place but face wrongly.
    PlanVec ToWorld(float x, float z) const {
        return {(_ruin.X + _cos * x) + _sin * z, (_ruin.Z - _sin * x) + _cos * z};
    }

    Ruin& _ruin;
    float _cos;
    float _sin;
};

// Draws the ribs, corner posts and rails. All of it is loose, so the collision stays that of the
// plain boxes from Container.
void ContainerTrim(Kit& kit, const Aabb& shell, PropMat mat) {
    // Bound by position: reordering Aabb's members would swap these without an error.
    const auto [x0, x1, y0, y1, z0, z1] = shell;
    const bool alongZ = z1 - z0 > x1 - x0;
    const float length = alongZ ? z1 - z0 : x1 - x0;
    const float middleY = ContainerHeight * 0.5f + y0;

    // A length of 6.1 gives 6.1 / 0.32 = 19 panels, so 18 ribs a side, about 0.321 apart.
    const int panels = ToInt(length / RibSpacing);
    const float ribHeight = ContainerHeight - 0.3f;
    // Ribs stand between panels, not at the ends, where the posts are. Below two panels the loop
    // does nothing, so a zero count is never divided by.
    for (int rib = 1; rib < panels; ++rib) {
        const float along = (length * static_cast<float>(rib)) / static_cast<float>(panels);
        if (alongZ) {
            for (const float x : {x0 - 0.015f, x1 + 0.015f})
                kit.Loose({x, middleY, z0 + along}, {0.04f, ribHeight, 0.11f}, mat);
        } else {
            for (const float z : {z0 - 0.015f, z1 + 0.015f})
                kit.Loose({x0 + along, middleY, z}, {0.11f, ribHeight, 0.04f}, mat);
        }
    }

    for (const float x : {(x0 + 0.08f) - 0.03f, (x1 - 0.08f) + 0.03f}) {
        for (const float z : {(z0 + 0.08f) - 0.03f, (z1 - 0.08f) + 0.03f})
            kit.Loose({x, middleY, z}, {0.16f, ContainerHeight + 0.02f, 0.16f}, RustSheet);
    }

    for (const float y : {y0 + 0.08f, y1 - 0.06f}) {
        if (alongZ) {
            for (const float x : {x0 - 0.01f, x1 + 0.01f})
                kit.Loose({x, y, (z0 + z1) * 0.5f}, {0.1f, 0.14f, length}, RustSheet);
        } else {
            for (const float z : {z0 - 0.01f, z1 + 0.01f})
                kit.Loose({(x0 + x1) * 0.5f, y, z}, {length, 0.14f, 0.1f}, RustSheet);
        }
    }
}

enum class Front { Closed, Open };

// Closed is one solid block. Open is three walls, a roof and a floor, with the low z end left out;
// its footprint needs its long side along z, or the ribs would run across the opening.
void Container(Kit& kit, const PlanRect& footprint, float y0, PropMat mat, Front front) {
    const auto [x0, x1, z0, z1] = footprint;
    const float y1 = y0 + ContainerHeight;
    const Aabb shell{x0, x1, y0, y1, z0, z1};
    ContainerTrim(kit, shell, mat);
    if (front == Front::Closed) {
        kit.Box(shell, mat);
        return;
    }
    kit.Box({x0, x0 + 0.1f, y0, y1, z0, z1}, mat);
    kit.Box({x1 - 0.1f, x1, y0, y1, z0, z1}, mat);
    kit.Box({x0, x1, y0, y1, z1 - 0.1f, z1}, mat);
    kit.Box({x0, x1, y1 - 0.1f, y1, z0, z1}, mat);
    kit.Deck({x0 + 0.1f, x1 - 0.1f, y0, y0 + 0.12f, z0, z1 - 0.1f}, DarkPlanks);
    // One door hangs open; the other has come off.
    kit.Loose({x0 - 0.55f, y0 + 1.3f, z0 - 0.5f}, {0.06f, 2.5f, 1.15f}, mat, {.Yaw = 50});
    kit.Loose({x1 + 0.45f, y0 + 0.05f, z0 - 1.0f}, {1.15f, 0.06f, 2.5f}, mat, {.Yaw = 20, .Roll = 2});
}

void Shack(Kit& kit) {
    // The walls, with a doorway to the south, and what is left of the roof.
    kit.Box({-2.2f, 2.2f, 0, 2.4f, 2.18f, 2.3f}, Corrugated);
    kit.Box({-2.2f, -2.0800002f, 0, 2.4f, -1.3f, 2.18f}, Corrugated);
    kit.Box({2.0800002f, 2.2f, 0, 1.15f, -1.3f, 2.18f}, Corrugated);
    kit.Box({-2.0800002f, -0.55f, 0, 2.4f, -1.3f, -1.18f}, Corrugated);
    kit.Box({0.55f, 2.0800002f, 0, 2.4f, -1.3f, -1.18f}, Corrugated);
    kit.Box({-0.55f, 0.55f, 2.05f, 2.4f, -1.3f, -1.18f}, Corrugated);
    kit.Box({-2.35f, 2.35f, 2.4f, 2.48f, 0.5f, 2.45f}, RustSheet);
    kit.Box({-2.3f, -2.1f, 0, 2.45f, 2.2f, 2.4f}, DarkPlanks);
    kit.Box({-2.3f, -2.1f, 0, 2.45f, -1.4f, -1.2f}, DarkPlanks);
    kit.Loose({2.75f, 0.12f, 0.6f}, {0.08f, 1.25f, 3.3f}, Corrugated, {.Roll = 78});
    kit.Loose({-0.2f, 1.55f, -0.35f}, {4.2f, 0.07f, 1.9f}, RustSheet, {.Pitch = 32, .Roll = 4});

    // A broken fence and a heap of boards.
    for (const float post : {0.0f, 1.0f, 2.0f, 3.0f})
        kit.Box({-4.05f, -3.9f, 0, 1.1f, post * 1.45f - 3.4f, post * 1.45f - 3.25f}, DarkPlanks);
    kit.Box({-4, -3.95f, 0.35f, 0.5f, -3.4f, 1}, Planks);
    // The upper rail ends at -0.5, where the third post begins (2 * 1.45 - 3.4), so the last post
    // holds only the lower rail.
    kit.Box({-4, -3.95f, 0.8f, 0.95f, -3.4f, -0.5f}, Planks);
    kit.Loose({-3.6f, 0.15f, 1.6f}, {0.12f, 0.12f, 1.6f}, Planks, {.Yaw = 25, .Roll = 8});
    for (const float board : {0.0f, 1.0f, 2.0f, 3.0f})
        kit.Loose({board * 0.05f + 2.9f, board * 0.09f + 0.06f, -3}, {2.2f, 0.06f, 0.22f}, Planks,
                  {.Yaw = board * 9 + 12, .Roll = board * 2});

    kit.Loot(StructureKind::Crate, -1.2f, 1.75f, 2);
    kit.Loot(StructureKind::Barrel, 1.45f, 1.7f, 0);
    kit.Loot(StructureKind::FoodCrate, -1.45f, -0.4f, 1);
    kit.Loot(StructureKind::Barrel, 3.3f, -2.6f, 0);
    kit.Loot(StructureKind::Barrel, -3.1f, 3.4f, 0);
}

void Yard(Kit& kit) {
    Container(kit, {-5.6f, -3.1f, -2.6f, 3.5f}, 0, ContainerRed, Front::Open);
    Container(kit, {0.4f, 6.5f, 2.9f, 5.4f}, 0, ContainerBlue, Front::Closed);
    Container(kit, {0.2f, 6.3f, 2.95f, 5.45f}, ContainerHeight, ContainerGreen, Front::Closed);

    // Pallets and road blocks.
    kit.Deck({-1.7f, -0.5f, 0, 0.15f, -4.7f, -3.7f}, Planks);
    kit.Deck({-1.65f, -0.55f, 0.15f, 0.3f, -4.65f, -3.75f}, Planks);
    kit.Box({4.9f, 6.6f, 0, 0.85f, -5.3f, -4.7f}, Concrete);
    kit.Box({-6.5f, -4.8f, 0, 0.85f, -5.3f, -4.7f}, Concrete);
    kit.Loose({-0.3f, 0.07f, 0.4f}, {1.2f, 0.14f, 1}, Planks, {.Yaw = 33, .Roll = 6});

    kit.Loot(StructureKind::Recycler, 2.9f, -1.1f, 2);
    kit.Loot(StructureKind::Crate, -4.35f, 2.6f, 0);
    kit.Loot(StructureKind::Crate, -1.1f, -4.2f, 0);
    kit.Loot(StructureKind::Barrel, -2.4f, -4.4f, 0);
    kit.Loot(StructureKind::Barrel, -0.6f, 2, 0);
    kit.Loot(StructureKind::FuelBarrel, 5.6f, -3.3f, 0);
    kit.Loot(StructureKind::FuelBarrel, 6.1f, -2.5f, 0);
}

void Checkpoint(Kit& kit) {
    // The guard's booth.
    kit.Box({2.5f, 5, 0, 2.3f, 3.4f, 3.5f}, Planks);
    kit.Box({2.5f, 2.6f, 0, 2.3f, 1, 3.4f}, Planks);
    kit.Box({4.9f, 5, 0, 2.3f, 1, 3.4f}, Planks);
    kit.Box({2.6f, 3.2f, 0, 2.3f, 1, 1.1f}, Planks);
    kit.Box({4.3f, 4.9f, 0, 2.3f, 1, 1.1f}, Planks);
    kit.Box({3.2f, 4.3f, 2, 2.3f, 1, 1.1f}, Planks);
    kit.Box({2.35f, 5.15f, 2.3f, 2.3799999f, 0.85f, 3.65f}, RustSheet);

    // Road blocks, a sandbag nest and the fallen boom.
    kit.Box({-5.6f, -3.6f, 0, 0.85f, -0.3f, 0.3f}, Concrete);
    kit.Box({-2.6f, -0.6f, 0, 0.85f, -0.3f, 0.3f}, Concrete);
    kit.Box({-6, -5.4f, 0, 0.85f, 1.5f, 3.5f}, Concrete);
    kit.Box({-4.7f, -1.4f, 0, 0.8f, -4.7f, -4.1f}, Sandbag);
    kit.Box({-4.7f, -4.1f, 0, 0.8f, -4.1f, -1.9f}, Sandbag);
    kit.Box({-2, -1.4f, 0, 0.8f, -4.1f, -2.7f}, Sandbag);
    kit.Box({0.4f, 0.7f, 0, 1.1f, -0.15f, 0.15f}, Concrete);
    // Being 3.2 long and rolled by 18 degrees, the boom spans heights from about 0.1 to 1.1: one
    // end near the pad, the other level with the top of the post.
    kit.Loose({1.9f, 0.6f, -0.9f}, {3.2f, 0.12f, 0.12f}, Stripes, {.Yaw = -20, .Roll = 18});

    kit.Loot(StructureKind::MilitaryCrate, 3.75f, 2.95f, 2);
    kit.Loot(StructureKind::Crate, -3, -3.2f, 0);
    kit.Loot(StructureKind::FoodCrate, 1.5f, 3.2f, 3);
    kit.Loot(StructureKind::Barrel, 0.6f, -3.6f, 0);
    kit.Loot(StructureKind::Barrel, -4.5f, 2.6f, 0);
}

struct LayoutDef {
    std::string_view Name;
    PlanVec HalfPad;
    void (*Furnish)(Kit&);
};

// The index is Ruin::Layout, so the order must stay. Raise LayoutCount together with a new row: a
// missing row would be filled in empty, with a null Furnish.
constexpr LayoutDef Layouts[LayoutCount] = {
    {"Брошенная хижина", {4.6f, 4.6f}, Shack},
    {"Контейнерный двор", {6.8f, 5.8f}, Yard},
    {"Старый блокпост", {6.2f, 5.2f}, Checkpoint},
};

// A number out of range, such as -1 or 7, gives the last layout instead of reading past the table.
const LayoutDef& DefOf(int layout) {
    return Layouts[layout >= 0 && layout < LayoutCount ? layout : LayoutCount - 1];
}

}  // namespace

// Appends without clearing, so call it once per ruin, with position, Rot and Layout already set.
void Build(Ruin& ruin, float lowest) {
    const LayoutDef& def = DefOf(ruin.Layout);
    Kit kit(ruin);
    // With ground from 10.0 to 10.6, TryPlace sets Y to 10.68. The pad's bottom is then (10.0 -
    // 10.68) - 0.4 = -1.08, which is 9.6 in the world.
    kit.Deck({-def.HalfPad.X, def.HalfPad.X, (lowest - ruin.Y) - PadFooting, 0, -def.HalfPad.Z, def.HalfPad.Z},
             Concrete);
    def.Furnish(kit);
}

std::string_view LayoutName(uint8_t layout) {
    return DefOf(layout).Name;
}

PlanVec PadOf(int layout) {
    return DefOf(layout).HalfPad;
}

}  // namespace OstrelKethra::Shared::Ruins
