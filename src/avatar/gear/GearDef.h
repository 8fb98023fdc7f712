// What a worn item puts on a character: the body regions it hides, a modelled clothing shell of the character model to
// switch on, a glove, boot or wrap shell grown from the body, and procedural armour pieces hung on the skeleton.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "avatar/gear/WearShell.h"
#include "platform/anim/HumanBone.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemDef.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

// Where a piece hangs; the anchor decides the unit its offset and size are given in.
enum class GearAnchor : std::int32_t {
    Head,   // The head radius on all three axes.
    Chest,  // The character's chest half size.
    Hips,   // The character's hips half size.
    Bone,   // The head radius, on an anchor at the piece's own bone.
};

enum class GearShape : std::int32_t { Dome, Box, Ring, Rivets, Sphere, Cylinder };

// The last six dress the guards.
enum class GearSurface : std::int32_t {
    Planks,
    Bark,
    Rust,
    Steel,
    Leather,
    Burlap,
    Bone,
    Hide,
    Cloth,
    Suit,
    Carrier,
    HelmetShell,
    MaskRubber,
    Visor,
    Filter,
};

struct GearPart {
    GearAnchor Anchor = GearAnchor::Chest;
    Platform::HumanBone Bone = Platform::HumanBone::Chest;  // Of a `Bone` anchor.
    GearShape Shape = GearShape::Box;
    MeshPtr Mesh;  // A ready mesh used in place of the shape.
    GearSurface Surface = GearSurface::Planks;
    Color Tint{1, 1, 1, 1};
    Vector3 Offset;               // In anchor units.
    Vector3 Size = Vector3::One;  // In anchor units.
    Vector3 Euler;                // Degrees.
};

struct GearDef {
    ArmorSlot Slot = ArmorSlot::Head;
    int Hide = 0;       // Body regions, by bit.
    std::string Shell;  // A modelled shell renderer of the character, whose name begins with "Shell".
    GearSurface ShellSurface = GearSurface::Planks;
    Color ShellTint{1, 1, 1, 1};  // Of the modelled shell and of the wrap.
    float ShellTile = 1.0f;
    std::optional<WearShell> Wrap;
    std::vector<GearPart> Parts;
};

namespace GearTable {

// The gear of every armour and clothing item. The first-person arms read it too.
std::map<ItemId, GearDef>& Defs();

}  // namespace GearTable

}  // namespace OstrelKethra::Client
