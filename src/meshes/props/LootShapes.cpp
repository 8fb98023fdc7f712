// The code-built geometry of the world's loot containers and decor, each sized by its kind.
#include <fmt/format.h>

#include "meshes/builders/MeshBuilder.h"
#include "meshes/models/Palette.h"
#include "meshes/props/LootModels.h"
#include "shared/loot/Loot.h"

namespace OstrelKethra::Client::LootModels {
namespace {

// These colours also choose the submesh, through SlotOf, so a new or changed colour may need an
// entry there.
constexpr Color32 Olive{84, 96, 58};
constexpr Color32 OliveDark{60, 70, 42};
constexpr Color32 Stencil{214, 206, 170};
constexpr Color32 Black{28, 28, 26};
constexpr Color32 DrumRed{150, 42, 30};
constexpr Color32 DrumDark{90, 30, 24};
constexpr Color32 Hazard{222, 170, 40};
constexpr Color32 Cross{200, 40, 36};
constexpr Color32 White{230, 228, 220};
constexpr Color32 MachineGreen{70, 92, 78};
constexpr Color32 MachineDark{46, 56, 50};
constexpr Color32 Iron{80, 80, 82};
constexpr Color32 FoodLump{120, 104, 78};
constexpr Color32 TireHole{16, 16, 16};

constexpr int DrumSides = 18;
constexpr float DrumRadiusOfWidth = 0.47f;

void AddMilitaryCrate(MeshBuilder& builder, LootSize size) {
    const auto [width, depth, height] = size;
    // The body takes the lower four fifths of the height and the lid the rest, overhanging by 0.01
    // on each side.
    builder.Box({0, 0.4f * height, 0}, {width, 0.8f * height, depth}, Olive);
    builder.Box({0, 0.9f * height, 0}, {width + 0.02f, 0.2f * height, depth + 0.02f}, OliveDark);

    const float front = 0.5f * depth;
    // The plates are 0.01 thick and centred 0.004 out, so they show 0.009 in front of the body
    // with their backs sunk into it.
    builder.Box({-0.28f * width, 0.45f * height, front + 0.004f}, {0.22f * width, 0.18f * height, 0.01f}, Stencil);
    builder.Box({0.12f * width, 0.45f * height, front + 0.004f}, {0.35f * width, 0.06f * height, 0.01f}, Stencil);
    builder.Box({0.12f * width, 0.33f * height, front + 0.004f}, {0.25f * width, 0.05f * height, 0.01f}, Stencil);

    for (const float side : BothSides)  // Corner posts.
        builder.BoxPair({0.5f * width - 0.03f, 0.5f * height, side * (front - 0.03f)}, {0.07f, height + 0.01f, 0.07f},
                        Iron);
    builder.BoxPair({0.5f * width + 0.015f, 0.55f * height, 0}, {0.03f, 0.04f, 0.35f * depth}, Iron);  // Handles.
    builder.BoxPair({0.25f * width, 0.82f * height, front + 0.015f}, {0.08f, 0.1f, 0.025f}, Iron);     // Latches.
}

void AddRecycler(MeshBuilder& builder, LootSize size) {
    const float width = size.Width, depth = size.Depth;
    builder.Box({0, 0.1f, 0}, {width, 0.2f, depth}, MachineDark);
    builder.Box({0, 0.75f, 0}, {0.94f * width, 1.1f, 0.9f * depth}, MachineGreen);
    // A step is twice a stripe's width, so the green body shows between them. At width 1 the
    // middles run from -0.44 to 0.126 * 7 - 0.44 = 0.442.
    for (int stripe = 0; stripe < 8; ++stripe)
        builder.Box({width * (0.126f * stripe - 0.44f), 1.33f, 0.455f * depth}, {0.063f * width, 0.06f, 0.012f},
                    stripe % 2 == 0 ? Hazard : Black);
    // Four sides and a wider top, radius 0.22 growing to 0.42, make a square funnel that stands on
    // the body's top at 1.3.
    builder.Cylinder({-0.18f * width, 1.3f, -0.05f}, 0.22f, 0.42f, 0.42f, 4, MachineDark);       // Hopper.
    builder.Box({0.22f * width, 0.5f, 0.5f * depth + 0.08f}, {0.5f, 0.06f, 0.2f}, MachineDark);  // Output tray.
    builder.Box({0.22f * width, 0.62f, 0.5f * depth + 0.02f}, {0.5f, 0.3f, 0.04f}, Black);       // Output opening.
    builder.Cylinder({0.3f * width, 1.3f, -0.15f}, 0.17f, 0.17f, 0.3f, 12, Iron);                // Drum.
    builder.Box({-0.49f * width, 1, 0.2f * depth}, {0.04f, 0.4f, 0.04f}, Iron);                  // Lever.
    builder.Box({-0.49f * width, 1.22f, 0.2f * depth}, {0.08f, 0.08f, 0.08f}, Iron);
    for (const float side : BothSides)
        builder.BoxPair({0.45f * width, 0.25f, side * 0.43f * depth}, {0.08f, 0.1f, 0.08f}, Iron);  // Feet.
}

void AddDisc(MeshBuilder& builder, Vector3 start, float radius, float height, int sides, Color32 color) {
    builder.Cylinder(start, radius, radius, height, sides, color);
}

// `upperHoopDrop` lowers the third hoop to make room for what a caller paints around the drum. At
// height 0.9 and a drop of 0.07 the hoops start at 0.02, 0.297, 0.524 and 0.86.
void AddDrum(MeshBuilder& builder, float radius, float height, float upperHoopDrop) {
    AddDisc(builder, {0, 0.02f, 0}, radius, height - 0.04f, DrumSides, DrumRed);
    for (const float y : {0.02f, 0.33f * height, 0.66f * height - upperHoopDrop, height - 0.04f})
        AddDisc(builder, {0, y, 0}, radius + 0.012f, 0.025f, DrumSides, DrumDark);
}

void AddFuelBarrel(MeshBuilder& builder, LootSize size) {
    const float radius = DrumRadiusOfWidth * size.Width;
    AddDrum(builder, radius, size.Height, 0.07f);
    // On a drum 0.9 high the band covers 0.558 to 0.648. The upper hoop would start at 0.594 and
    // cut through it, but the drop of 0.07 puts it at 0.524 to 0.549, just below.
    AddDisc(builder, {0, 0.62f * size.Height, 0}, radius + 0.004f, 0.09f, DrumSides, Hazard);
    // The drum's body ends at 0.02 + height - 0.04, so the bungs start exactly on its top.
    AddDisc(builder, {0.45f * radius, size.Height - 0.02f, 0.05f}, 0.04f, 0.025f, 8, Iron);  // Bungs.
    AddDisc(builder, {-0.5f * radius, size.Height - 0.02f, -0.1f}, 0.025f, 0.02f, 8, Iron);
}

void AddScrapDrum(MeshBuilder& builder, LootSize size) {
    const float radius = DrumRadiusOfWidth * size.Width;
    AddDrum(builder, radius, size.Height, 0.03f);
    AddDisc(builder, {-0.4f * radius, size.Height - 0.02f, 0.08f}, 0.035f, 0.025f, 8, Iron);  // Bung.
}

// Only what lies on the lid: the crate itself comes from the art library.
void AddFoodMarks(MeshBuilder& builder, LootSize size) {
    builder.Box({0, size.Height + 0.004f, 0}, {0.24f, 0.008f, 0.24f}, White);
    // The cross reaches 0.012 above the lid and the white patch 0.008, so the cross stays visible,
    // with its underside sunk into the patch.
    builder.Box({0, size.Height + 0.009f, 0}, {0.18f, 0.006f, 0.05f}, Cross);
    builder.Box({0, size.Height + 0.009f, 0}, {0.05f, 0.006f, 0.18f}, Cross);
    builder.Rock({0.28f * size.Width, size.Height + 0.1f, -0.15f * size.Depth}, {0.16f, 0.1f, 0.13f}, 5, FoodLump);
}

void AddPallet(MeshBuilder& builder, LootSize size) {
    for (const float stringer : {-1.0f, 0.0f, 1.0f})
        builder.Box({stringer * (0.5f * size.Width - 0.05f), 0.049f, 0}, {0.09f, 0.098f, size.Depth}, Olive);
    // Seven boards spread evenly from end to end. With a depth of 1.2 their middles run from
    // -0.545 to 0.545, which leaves 0.005 free at both ends.
    for (int board = 0; board < 7; ++board)
        builder.Box({0, 0.128f, -0.5f * size.Depth + 0.055f + (size.Depth - 0.11f) * board / 6},
                    {size.Width, 0.024f, 0.1f}, Olive);
}

void AddTireStack(MeshBuilder& builder, LootSize size) {
    constexpr float TireHeight = 0.15f;
    for (int tire = 0; tire < 3; ++tire) {
        // Tires are 0.15 high but 0.16 apart, which leaves room for the thin hole disc on top of
        // each. The small shifts in x and z keep the stack from looking machined.
        const Vector3 start{0.02f * (tire - 1), 0.16f * tire, tire == 1 ? 0.03f : 0};
        AddDisc(builder, start, 0.5f * size.Width, TireHeight, 16, Black);
        AddDisc(builder, start + Vector3::Up * TireHeight, 0.275f * size.Width, 0.004f, 12, TireHole);
    }
}

void AddScrapSheets(MeshBuilder& builder, LootSize size) {
    // Going up, the sheets get narrower but deeper, so edges of the lower ones stay in sight. For
    // a size of 2 x 1 they measure 2 x 0.84, 1.88 x 0.92 and 1.76 x 1.
    for (int sheet = 0; sheet < 3; ++sheet)
        builder.Box({0.06f * (sheet - 1), 0.03f * sheet + 0.015f, 0.05f * (sheet - 1)},
                    {size.Width - 0.12f * sheet, 0.02f, size.Depth - 0.08f * (2 - sheet)}, DrumRed);
    // The bar's underside is at 0.08 and the top sheet ends at 0.085, so it rests slightly sunk
    // into the pile.
    builder.Box({0.3f * size.Width, 0.1f, -0.2f * size.Depth}, {0.5f, 0.04f, 0.04f}, Iron);
}

}  // namespace

// Sorts a shape into a submesh by its colour. Painted colours take the tint of the kind, metal
// ones the library's iron, and a colour in neither list, such as Stencil or Hazard, goes to
// PlainSlot, which AddCodeBuilt fills with the untinted `lit`.
int SlotOf(Color32 color) {
    for (const Color32 painted : {Olive, DrumRed, MachineGreen})
        if (Models::Same(color, painted)) return PaintSlot;
    for (const Color32 metal : {Iron, OliveDark, DrumDark, MachineDark})
        if (Models::Same(color, metal)) return MetalSlot;
    return PlainSlot;
}

MeshPtr Make(StructureKind kind) {
    const LootSize size = Loot::Size(kind);
    MeshBuilder builder;
    // The shapes below never set a slot themselves, so the builder needs this before the first one
    // is added.
    builder.SlotOf = SlotOf;
    switch (kind) {
        case StructureKind::MilitaryCrate: AddMilitaryCrate(builder, size); break;
        case StructureKind::Recycler: AddRecycler(builder, size); break;
        case StructureKind::FuelBarrel: AddFuelBarrel(builder, size); break;
        case StructureKind::ScrapDrum: AddScrapDrum(builder, size); break;
        case StructureKind::FoodCrate: AddFoodMarks(builder, size); break;
        case StructureKind::Pallet: AddPallet(builder, size); break;
        case StructureKind::TireStack: AddTireStack(builder, size); break;
        case StructureKind::ScrapSheets: AddScrapSheets(builder, size); break;
        // A kind without a shape of its own becomes an olive box of its full size, standing on the
        // origin.
        default: builder.Box({0, size.Height / 2, 0}, {size.Width, size.Height, size.Depth}, Olive); break;
    }
    return builder.ToMesh(fmt::format("loot {}", NameOf(kind)));
}

}  // namespace OstrelKethra::Client::LootModels
