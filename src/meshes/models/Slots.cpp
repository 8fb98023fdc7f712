/*
 * Sorts triangles into submeshes by comparing their colour with palette entries, first match
 * first, with a fallback slot for the rest. The functions that return a rule capture their colours
 * by value, so the rule may outlive the arguments. MainTrimSlot is the common last step for
 * building pieces.
 */
#include "meshes/models/Slots.h"

namespace OstrelKethra::Client::Models {
namespace {

constexpr float InnerFacing = 0.5f;  // Cosine of the angle within which a face counts as looking inwards.

// Main is tested first and wins if both palette colours are the same.
int MainTrimSlot(Color32 color, GradePalette palette) {
    if (Same(color, palette.Main)) return SlotMain;
    return Same(color, palette.Trim) ? SlotTrim : SlotExtra;
}

MeshBuilder::FaceRule InnerFaceSlots(GradePalette palette, Vector3 inward) {
    return [=](Color32 color, Vector3 normal) {
        const int slot = MainTrimSlot(color, palette);
        // Only main-coloured faces within 60 degrees of `inward` move. For a wall, the normal (0,
        // 0, -1) gives 1 and SlotInner, while (1, 0, 0) gives 0 and stays in SlotMain.
        return slot == SlotMain && Vector3::Dot(normal, inward) > InnerFacing ? SlotInner : slot;
    };
}

}  // namespace

int DoorSlot(Color32 color) {
    if (Same(color, Iron)) return SlotTrim;
    return Same(color, Keypad) ? SlotExtra : SlotMain;
}

int BenchSlot(Color32 color) {
    if (Same(color, Iron)) return BenchIron;
    return Same(color, Steel) ? BenchSteel : BenchWood;
}

int HeldSlot(Color32 color) {
    if (Same(color, Plank) || Same(color, PlankDark) || Same(color, Bark)) return SlotWood;
    if (Same(color, Iron) || Same(color, Steel)) return SlotMetal;
    return Same(color, StoneGrey) ? SlotStone : SlotOther;
}

MeshBuilder::ColorRule MainTrimSlots(Color32 main, Color32 trim) {
    return [=](Color32 color) { return MainTrimSlot(color, {main, trim}); };
}

MeshBuilder::ColorRule OneColorSlots(Color32 color, int slot, int otherwise) {
    return [=](Color32 candidate) { return Same(candidate, color) ? slot : otherwise; };
}

MeshBuilder::ColorRule FoundationSlots(GradePalette palette) {
    return [=](Color32 color) {
        // The wet colours are tested before the palette, which would send them to SlotExtra.
        if (Same(color, WetMark)) return SlotWetTrim;
        return Same(color, WetMarkStone) ? SlotWetExtra : MainTrimSlot(color, palette);
    };
}

MeshBuilder::FaceRule WallFaceSlots(GradePalette palette) {
    return InnerFaceSlots(palette, {0, 0, -1});
}

MeshBuilder::FaceRule FloorFaceSlots(GradePalette palette) {
    return InnerFaceSlots(palette, {0, -1, 0});
}

}  // namespace OstrelKethra::Client::Models
