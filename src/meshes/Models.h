// The library of code-built world meshes. Each mesh is built on its first request, named after its key and shared for
// the rest of the program. Main thread only.
#pragma once

#include "meshes/models/Palette.h"
#include "meshes/models/Slots.h"
#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"
#include "shared/world/building/BuildGrade.h"
#include "shared/world/building/StructureKind.h"
#include "shared/world/nodes/NodeSpawn.h"

namespace OstrelKethra::Shared {
struct FoundationLegs;
}

namespace OstrelKethra::Client::Models {

// Building pieces. The origin is the centre of the 3 m cell at floor level; a wall's inner side faces -z.

// Any building piece or deployable; a kind without a mesh of its own gets a small marker cube.
MeshPtr Structure(StructureKind kind, BuildGrade grade);
// True for the kinds from RoofPitch to Shutters.
bool IsPart(StructureKind kind);
// The mesh of a kind for which IsPart holds, with doors closed; null for any other.
MeshPtr PartMesh(StructureKind kind, BuildGrade grade);

// A foundation drawn down to the ground. `deckY` and the legs' heights are world heights.
MeshPtr Foundation(BuildGrade grade, const FoundationLegs& legs, float deckY);
MeshPtr TriFoundation(BuildGrade grade, const FoundationLegs& legs, float deckY);
// Snaps a height to the 5 cm grid, so that foundations on similar ground share a mesh.
float Q(float height);

// Bits of a roof's neighbour mask: that side touches another roof and has neither overhang nor fascia.
inline constexpr int RoofJoinPX = 1;
inline constexpr int RoofJoinNX = 2;
inline constexpr int RoofJoinPZ = 4;
inline constexpr int RoofJoinNZ = 8;

inline constexpr float RoofEave = 0.15f;  // Height of the covering over a free edge of the cell.
inline constexpr float RoofTop = 1.15f;
inline constexpr float RoofOverhang = 0.375f;
inline constexpr float RoofSheet = 0.07f;  // Thickness of the covering.

MeshPtr Roof(BuildGrade grade, int joinMask);
MeshPtr TriRoof(BuildGrade grade, int joinMask);
// Height of the square roof's covering over a local point.
float RoofHeight(int joinMask, float x, float z);

// Doors.

inline constexpr Vector3 DoorKeypad{0.48f, 1.42f, 0.0f};  // In a single door's frame.
inline constexpr Vector3 DoorLockLight{0.48f, 1.29f, 0.0f};

// True for doors whose moving parts are meshes of their own.
bool IsPartDoor(StructureKind kind);
// A leaf with its hinge at the origin (0 left, else right), or a garage curtain of `part` slats; null for the rest.
MeshPtr DoorPart(StructureKind kind, int part);
// The garage door's frame; null for every other kind.
MeshPtr DoorFixed(StructureKind kind);
// Local position of the lock light; for double doors in the frame of the right leaf.
Vector3 LockLightAt(StructureKind kind);

// Deployables and fire.

// The campfire for Campfire, the furnace for any other kind.
MeshPtr Oven(StructureKind kind, bool lit);
MeshPtr CampfireLogs();
MeshPtr Flame();
MeshPtr WorkbenchFittings();

// Resource nodes and debris. Variants repeat every three.

MeshPtr Node(NodeKind kind, int variant);
MeshPtr Berries(int variant);
MeshPtr Stump();
MeshPtr Rubble(bool stone);
MeshPtr Chip(NodeKind kind);
MeshPtr Blob();

// Stand-ins for things that usually have better art, and two plain shapes.

enum class BodyPart { Leg, Torso, Head, Arm };

// The origin is in the hand and long items point along +z.
MeshPtr Held(ItemId item);
// The origin is the part's joint; skin is submesh 1.
MeshPtr PlayerPart(BodyPart part);
MeshPtr PlayerBody();
MeshPtr Plate();
MeshPtr SeaQuad();

}  // namespace OstrelKethra::Client::Models
