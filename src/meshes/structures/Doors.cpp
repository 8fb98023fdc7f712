// Single doors and the fixed window inserts.
#include "meshes/structures/Doors.h"

#include "meshes/Models.h"

namespace OstrelKethra::Client::Models {
namespace {

// Half of the 2.25 leaf height on either side of this centre puts the leaf between -0.01 and 2.24,
// so its foot dips just below the floor line.
constexpr Vector3 LeafCenter{0, 1.115f, 0};

// Each box runs through the whole door, so one box shows on both faces. The strap is 0.14 deep
// against the leaf's 0.12, and the bolts at 0.16 stand out 0.01 beyond the strap on each side. The
// strap spans x from -0.64 to 0.2048, where its end piece is centred.
void AddStrapHinge(MeshBuilder& builder, float y) {
    builder.Box({-0.2176f, y, 0}, {0.8448f, 0.07f, 0.14f}, Iron);
    builder.Box({0.2048f, y, 0}, {0.06f, 0.1f, 0.14f}, Iron);  // Strap end.
    builder.Box({-0.62f, y, 0}, {0.06f, 0.16f, 0.17f}, Iron);  // Knuckle.
    for (const float x : {-0.5f, -0.244f, 0.012f}) builder.Box({x, y, 0}, {0.025f, 0.025f, 0.16f}, Keypad);  // Bolts.
}

void AddWoodenDoor(MeshBuilder& builder) {
    builder.FittedBox(LeafCenter, {1.28f, 2.25f, 0.12f}, PlankDark);
    for (const float y : {0.448f, 1.792f}) AddStrapHinge(builder, y);
    builder.Box({0.48f, 1.05f, 0}, {0.08f, 0.12f, 0.14f}, Iron);  // Handle plate.
    builder.Box({0.48f, 0.99f, 0}, {0.1f, 0.025f, 0.22f}, Iron);  // Handle.
}

void AddSheetMetalDoor(MeshBuilder& builder) {
    // Deeper than the 0.14 frame, so the heads stand out 0.01 on both faces.
    constexpr Vector3 Rivet{0.025f, 0.025f, 0.16f};
    builder.FittedBox(LeafCenter, {1.26f, 2.25f, 0.1f}, SheetMetal);
    for (const float y : {2.21f, 0.03f}) builder.Box({0, y, 0}, {1.28f, 0.06f, 0.14f}, Iron);  // Rails.
    builder.BoxPair({0.61f, 1.12f, 0}, {0.06f, 2.24f, 0.14f}, Iron);                           // Stiles.
    builder.Box({0, 1.12f, 0}, {1.28f, 0.05f, 0.14f}, Iron);                                   // Middle rail.
    // Nine mirrored pairs climb the stiles from 0.16 to 2.08.
    for (int i = 0; i < 9; ++i) builder.BoxPair({0.61f, 0.16f + 0.24f * i, 0}, Rivet, Iron);
    for (const float y : {0.03f, 1.12f, 2.21f})
        for (int i = 0; i < 6; ++i) builder.Box({-0.5f + 0.2f * i, y, 0}, Rivet, Iron);
    for (const float y : {0.3f, 1.12f, 1.94f}) builder.Box({-0.62f, y, 0}, {0.05f, 0.2f, 0.17f}, Iron);  // Hinges.
    builder.Box({0.48f, 1.05f, 0}, {0.05f, 0.05f, 0.26f}, Iron);                                         // Handle.
    builder.Box({0.4f, 1.05f, 0}, {0.16f, 0.035f, 0.26f}, Iron);
}

void AddArmoredDoor(MeshBuilder& builder) {
    constexpr Vector3 Rivet{0.05f, 0.05f, 0.2f};
    constexpr float RailHeights[] = {0.12f, 1.12f, 2.12f};
    builder.Box(LeafCenter, {1.28f, 2.25f, 0.12f}, HeavySteel);
    builder.BoxPair({0.55f, 1.12f, 0}, {0.16f, 2.24f, 0.17f}, Iron);  // Stiles.
    for (const float y : RailHeights) builder.Box({0, y, 0}, {1.28f, 0.16f, 0.17f}, Iron);
    for (const float y : {0.6048f, 1.68f}) builder.Box({0, y, 0}, {1.28f, 0.1f, 0.15f}, Iron);  // Middle rails.
    // Eleven pairs from 0.12 to 2.12. The first, sixth and last land exactly on RailHeights, so a
    // change to the step or the rails has to keep the two in line.
    for (int i = 0; i < 11; ++i) builder.BoxPair({0.55f, 0.12f + 0.2f * i, 0}, Rivet, Keypad);
    // Together with the stile rivets at 0.55 on either side, these make an even row of five along
    // each rail, 0.275 apart.
    for (const float y : RailHeights)
        for (const float x : {-0.275f, 0.0f, 0.275f}) builder.Box({x, y, 0}, Rivet, Keypad);
    for (const float y : {0.35f, 1.12f, 1.89f}) builder.Box({-0.61f, y, 0}, {0.08f, 0.26f, 0.21f}, Keypad);  // Hinges.
    builder.Box({0.44f, 0.98f, 0}, {0.05f, 0.34f, 0.32f}, Iron);                                             // Handle.
}

}  // namespace

// The switch draws just the leaf. The keypad and lock light follow at the same two points for
// every kind, so a new leaf design has to leave those spots uncovered.
void DoorModel(MeshBuilder& builder, StructureKind kind) {
    switch (kind) {
        case StructureKind::MetalDoor: AddSheetMetalDoor(builder); break;
        case StructureKind::ArmoredDoor: AddArmoredDoor(builder); break;
        default: AddWoodenDoor(builder); break;
    }
    builder.Box(DoorKeypad, {0.11f, 0.15f, 0.18f}, Keypad);
    builder.Box(DoorLockLight, {0.06f, 0.05f, 0.17f}, Keypad);
}

void WindowBars(MeshBuilder& builder) {
    for (const float y : {1.025f, 1.975f}) builder.Box({0, y, 0}, {1.1f, 0.05f, 0.06f}, Iron);
    builder.Box({0, 1.5f, 0}, {1.1f, 0.04f, 0.05f}, Iron);
    // Seven bars from -0.51 to 0.51. Each is 1 tall around 1.5, so it ends level with the outer
    // edges of the top and bottom rails at 1.0 and 2.0.
    for (int i = 0; i < 7; ++i) builder.Box({-0.51f + 0.17f * i, 1.5f, 0}, {0.028f, 1, 0.028f}, SheetMetal);
}

void EmbrasurePlate(MeshBuilder& builder) {
    for (const float y : {1.21f, 1.79f}) builder.Box({0, y, 0}, {1.1f, 0.42f, 0.06f}, HeavySteel);
    builder.BoxPair({0.455f, 1.5f, 0}, {0.19f, 0.16f, 0.06f}, HeavySteel);
    for (const float y : {1.4f, 1.6f}) builder.Box({0, y, 0}, {0.8f, 0.04f, 0.1f}, Iron);  // Lips of the slit.
    for (const float y : {1.06f, 1.94f})
        for (int i = 0; i < 5; ++i) builder.Box({-0.49f + 0.245f * i, y, 0}, {0.04f, 0.04f, 0.09f}, Keypad);  // Bolts.
}

}  // namespace OstrelKethra::Client::Models
