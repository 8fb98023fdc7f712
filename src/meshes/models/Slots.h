// What each submesh of a world mesh stands for, and the rules that sort triangles into submeshes by their colour.
#pragma once

#include "meshes/builders/MeshBuilder.h"
#include "meshes/models/Palette.h"

namespace OstrelKethra::Client::Models {

// Building pieces.
inline constexpr int SlotMain = 0;
inline constexpr int SlotTrim = 1;
inline constexpr int SlotExtra = 2;     // Roof covering, keypads, a stone foundation's body.
inline constexpr int SlotInner = 3;     // A wall's inner face or a floor's underside.
inline constexpr int SlotWetTrim = 3;   // Foundations only: below the sea line.
inline constexpr int SlotWetExtra = 4;  // Foundations only: stone below the sea line.

// Held items.
inline constexpr int SlotWood = 0;
inline constexpr int SlotMetal = 1;
inline constexpr int SlotOther = 2;
inline constexpr int SlotStone = 3;

// The workbench.
inline constexpr int BenchWood = 0;
inline constexpr int BenchIron = 1;
inline constexpr int BenchSteel = 2;

int DoorSlot(Color32 color);
int BenchSlot(Color32 color);
int HeldSlot(Color32 color);

// `main` goes to SlotMain, `trim` to SlotTrim and every other colour to SlotExtra.
MeshBuilder::ColorRule MainTrimSlots(Color32 main, Color32 trim);
// `color` goes to `slot` and every other colour to `otherwise`.
MeshBuilder::ColorRule OneColorSlots(Color32 color, int slot, int otherwise);
MeshBuilder::ColorRule FoundationSlots(GradePalette palette);
MeshBuilder::FaceRule WallFaceSlots(GradePalette palette);
MeshBuilder::FaceRule FloorFaceSlots(GradePalette palette);

}  // namespace OstrelKethra::Client::Models
