// Stand-ins for held items that have no weapon or tool model.
#include <fmt/format.h>

#include "meshes/Models.h"
#include "meshes/models/ModelCache.h"

namespace OstrelKethra::Client::Models {
namespace {

constexpr Color32 Linen{230, 226, 214};

struct HeldBox {
    Vector3 Center;
    Vector3 Size;
    Color32 Color;
};

// One or two boxes, enough for a handle with a head or a body with a detail.
struct BoxItem {
    ItemId Item;
    HeldBox Body;
    HeldBox Fitting{};  // Absent when its size is zero.
};

// Reaches from z -0.125 to 0.425, so the hand at the origin grips it near the rear end, and the
// heads in the table sit towards the front.
constexpr HeldBox StoneToolHandle{{0, 0, 0.15f}, {0.04f, 0.04f, 0.55f}, Plank};
constexpr HeldBox MetalToolHandle{{0, 0, 0.15f}, {0.04f, 0.04f, 0.6f}, PlankDark};
// The grip's top at 0 reaches 0.005 into the frames, whose underside is at -0.005, so that the two
// boxes join.
constexpr HeldBox FrameGrip{{0, -0.04f, 0}, {0.035f, 0.08f, 0.04f}, Iron};
constexpr HeldBox ShortFrame{{0, 0.02f, 0.08f}, {0.04f, 0.05f, 0.2f}, Iron};
constexpr HeldBox Fist{{0, -0.02f, 0}, {0.09f, 0.09f, 0.14f}, Skin};

// Holds the items that boxes can show. A row that leaves out its fitting, like the bandage, gets a
// zero size there and is drawn as a single box. If an item had two rows, the first would win.
constexpr BoxItem BoxItems[] = {
    {ItemId::Hatchet, StoneToolHandle, {{0, 0.07f, 0.38f}, {0.03f, 0.2f, 0.14f}, Steel}},
    {ItemId::Pickaxe, StoneToolHandle, {{0, 0, 0.42f}, {0.03f, 0.42f, 0.05f}, Steel}},
    {ItemId::MetalHatchet, MetalToolHandle, {{0, 0.08f, 0.4f}, {0.03f, 0.24f, 0.16f}, Steel}},
    {ItemId::MetalPickaxe, MetalToolHandle, {{0, 0, 0.45f}, {0.035f, 0.5f, 0.05f}, Steel}},
    {ItemId::Hammer, {{0, 0, 0.14f}, {0.035f, 0.035f, 0.42f}, Plank}, {{0, 0, 0.36f}, {0.06f, 0.16f, 0.06f}, Steel}},
    {ItemId::Spear, {{0, 0, 0.3f}, {0.035f, 0.035f, 1.1f}, Plank}, {{0, 0, 0.9f}, {0.05f, 0.05f, 0.18f}, Steel}},
    {ItemId::Machete, {{}, {0.035f, 0.035f, 0.14f}, PlankDark}, {{0, 0.02f, 0.3f}, {0.01f, 0.07f, 0.46f}, Steel}},
    {ItemId::Bow, {{0, 0, 0.2f}, {0.03f, 0.7f, 0.03f}, Plank}, {{0, 0, 0.16f}, {0.005f, 0.68f, 0.005f}, Linen}},
    {ItemId::Crossbow, {{0, 0, 0.15f}, {0.05f, 0.05f, 0.45f}, Plank}, {{0, 0, 0.36f}, {0.5f, 0.03f, 0.04f}, Steel}},
    {ItemId::Pistol,
     {{0, 0.03f, 0.12f}, {0.045f, 0.06f, 0.28f}, Iron},
     {{0, -0.07f, 0.02f}, {0.04f, 0.14f, 0.06f}, Plank}},
    {ItemId::Rifle, {{0, 0.02f, 0.3f}, {0.04f, 0.05f, 0.75f}, Iron}, {{0, -0.03f, 0.02f}, {0.05f, 0.1f, 0.28f}, Plank}},
    {ItemId::Bandage, {{}, {0.1f, 0.08f, 0.1f}, Linen}},
    {ItemId::MedKit, {{}, {0.16f, 0.1f, 0.12f}, Linen}, {{0, 0.051f, 0}, {0.1f, 0.01f, 0.03f}, {200, 40, 40}}},
    {ItemId::Satchel, {{}, {0.2f, 0.12f, 0.14f}, {120, 60, 40}}},
    {ItemId::BlastCharge, {{}, {0.22f, 0.14f, 0.16f}, Iron}, {{0, 0.08f, 0}, {0.06f, 0.04f, 0.06f}, Ember}},
    {ItemId::SheetMetal, {{}, {0.22f, 0.012f, 0.16f}, Iron}},
    {ItemId::Blade, {{0, 0, 0.12f}, {0.01f, 0.05f, 0.36f}, Steel}},
    {ItemId::PistolFrame, ShortFrame, FrameGrip},
    {ItemId::SmgFrame, ShortFrame, FrameGrip},
    {ItemId::RifleFrame, {{0, 0.02f, 0.08f}, {0.04f, 0.05f, 0.3f}, Iron}, FrameGrip},
    {ItemId::Electronics,
     {{}, {0.12f, 0.012f, 0.09f}, {40, 110, 60}},
     {{0.02f, 0.012f, 0}, {0.03f, 0.012f, 0.03f}, Iron}},
};

struct LumpItem {
    ItemId Item;
    Vector3 HalfSize;
    int Seed;
    Color32 Color;
};

// The two tubers share size and seed and differ only in colour, so that baking does not change the
// shape.
constexpr LumpItem LumpItems[] = {
    {ItemId::Berries, {0.07f, 0.07f, 0.07f}, 9, Berry},
    {ItemId::Rock, {0.11f, 0.11f, 0.11f}, 5, StoneGrey},
    {ItemId::Tuber, {0.08f, 0.06f, 0.1f}, 13, {150, 120, 80}},
    {ItemId::BakedTuber, {0.08f, 0.06f, 0.1f}, 13, {120, 70, 30}},
    {ItemId::Rope, {0.09f, 0.04f, 0.09f}, 21, {160, 132, 88}},
};

void AddBox(MeshBuilder& builder, const HeldBox& box) {
    // Only the width is tested, so a box that should appear needs an X above zero, however thin:
    // the bowstring has 0.005.
    if (box.Size.X > 0) builder.Box(box.Center, box.Size, box.Color);
}

void AddGear(MeshBuilder& builder) {
    constexpr int Teeth = 10;
    // The disc runs from -0.012 to 0.012, which matches the teeth: they are 0.024 high and centred
    // on height 0.
    builder.Cylinder({0, -0.012f, 0}, 0.06f, 0.06f, 0.024f, 12, Steel);
    for (int tooth = 0; tooth < Teeth; ++tooth)
        builder.Box(OnRing(tooth, Teeth, 0.07f, 0), {0.018f, 0.024f, 0.018f}, Steel);
}

void AddSpring(MeshBuilder& builder) {
    // Separate discs suggest the coils. They are 0.008 thick and start 0.022 apart, which leaves
    // gaps of 0.014. The last one ends at 0.058, so the stack is roughly centred on the origin.
    for (int coil = 0; coil < 6; ++coil)
        builder.Cylinder({0, -0.06f + 0.022f * coil, 0}, 0.03f, 0.03f, 0.008f, 10, Steel);
}

void AddWaterBottle(MeshBuilder& builder) {
    builder.Cylinder({0, -0.09f, 0}, 0.062f, 0.058f, 0.17f, 12, {78, 92, 64});
    // Its radius of 0.065 exceeds the bottle's widest 0.062; a smaller band would vanish inside
    // the body.
    builder.Cylinder({0, -0.03f, 0}, 0.065f, 0.065f, 0.025f, 12, {58, 70, 48});  // Band.
    builder.Cylinder({0, 0.08f, 0}, 0.024f, 0.022f, 0.04f, 8, Steel);            // Cap.
}

void AddCan(MeshBuilder& builder) {
    builder.Cylinder({0, -0.05f, 0}, 0.045f, 0.045f, 0.1f, 12, Steel);
    // Slightly wider than the can and 0.015 short of both its ends, so that a steel rim shows
    // above and below the label.
    builder.Cylinder({0, -0.035f, 0}, 0.0465f, 0.0465f, 0.07f, 12, {180, 60, 40});  // Label.
}

// Searches the boxes, then the lumps, and falls back to the fist. A match must return at once, or
// the fist would be added to the item as well.
void AddTabledItem(MeshBuilder& builder, ItemId item) {
    for (const BoxItem& row : BoxItems) {
        if (row.Item != item) continue;
        AddBox(builder, row.Body);
        return AddBox(builder, row.Fitting);
    }
    for (const LumpItem& row : LumpItems) {
        if (row.Item != item) continue;
        builder.Rock({}, row.HalfSize, row.Seed, row.Color);
        return;
    }
    AddBox(builder, Fist);
}

// Handles the items that need cylinders and leaves the others to the tables. A row in a table has
// no effect for an item with a case here.
void AddItem(MeshBuilder& builder, ItemId item) {
    switch (item) {
        case ItemId::Club: builder.Cylinder({0, 0, -0.1f}, 0.03f, 0.07f, 0.6f, 6, Plank); break;
        case ItemId::Pipe: builder.Cylinder({0, -0.15f, 0}, 0.025f, 0.025f, 0.32f, 8, Iron); break;
        case ItemId::Gear: AddGear(builder); break;
        case ItemId::Spring: AddSpring(builder); break;
        case ItemId::WaterBottle: AddWaterBottle(builder); break;
        case ItemId::CannedFood: AddCan(builder); break;
        default: AddTabledItem(builder, item); break;
    }
}

}  // namespace

// The name is part of the key, so items that look different must have different names. Items
// without a model get a fist under their own key, and the pistol and SMG frames likewise have two
// keys for one shape.
MeshPtr Held(ItemId item) {
    return Cached(
        fmt::format("held{}", NameOf(item)), [=](MeshBuilder& builder) { AddItem(builder, item); }, HeldSlot);
}

}  // namespace OstrelKethra::Client::Models
