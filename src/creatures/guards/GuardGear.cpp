/*
 * Describes a guard's head, body and leg gear as lists of simple shapes hung on parts of the body.
 * Small helpers fill in a piece's anchor, bone and tint, and three functions use them to assemble
 * one gear definition each, with its slot and the body regions it hides. The shade colours the
 * suit: on the head through two tinted pieces, on body and legs through a shell. Positions are
 * relative to the anchor, so layers that touch have to be moved together.
 */
#include "creatures/guards/GuardGear.h"

#include "avatar/gear/AvatarEquipment.h"

namespace OstrelKethra::Client::GuardGear {
namespace {

using enum GearShape;
using enum GearSurface;
using Platform::HumanBone;

// The header writes these masks as plain numbers, which spares its users the AvatarEquipment
// include. The checks stop the build if a region's bit changes and a number no longer matches.
static_assert(HeadHide == (AvatarEquipment::RHead | AvatarEquipment::RHair));
static_assert(BodyHide == (AvatarEquipment::RTorso | AvatarEquipment::RTops));
static_assert(LegsHide == (AvatarEquipment::RHips | AvatarEquipment::RUpperLeg | AvatarEquipment::RLowerLeg |
                           AvatarEquipment::RBottoms));

// Offsets and sizes are in units of the anchor's half size; the angles are degrees.
GearPart P(GearAnchor anchor, GearShape shape, GearSurface surface, Vector3 offset, Vector3 size, Vector3 euler = {},
           HumanBone bone = HumanBone::Chest) {
    // The bone matters for pieces anchored to a bone; the others just carry the Chest default. An
    // offset of 1 lies on the anchor's surface, so a piece at Z 1.06 sits on the front of the body
    // whatever the body's size.
    return {.Anchor = anchor,
            .Bone = bone,
            .Shape = shape,
            .Surface = surface,
            .Offset = offset,
            .Size = size,
            .Euler = euler};
}

// Puts the bone first and makes it required, so that a piece anchored to a bone cannot fall back
// on Chest by oversight.
GearPart B(HumanBone bone, GearShape shape, GearSurface surface, Vector3 offset, Vector3 size, Vector3 euler = {}) {
    return P(GearAnchor::Bone, shape, surface, offset, size, euler, bone);
}

GearPart Tinted(GearPart part, Color tint) {
    // Works on its own copy of the part, so a piece can be built and tinted within one expression.
    part.Tint = tint;
    return part;
}

GearPart OnHead(GearShape shape, GearSurface surface, Vector3 offset, Vector3 size, Vector3 euler = {}) {
    return P(GearAnchor::Head, shape, surface, offset, size, euler);
}

GearPart OnChest(GearShape shape, GearSurface surface, Vector3 offset, Vector3 size, Vector3 euler = {}) {
    return P(GearAnchor::Chest, shape, surface, offset, size, euler);
}

// The hood under the helmet, the helmet, and the gas mask with its visor, hose and two filters.
GearDef Head(Color shade) {
    // No shell is set here, so the suit's colour comes from the two tinted pieces, the hood and
    // its neck. The layers nest by width: hood 1.12, helmet 1.24, rim 1.27. Drawing them closer
    // would let one poke through the next. The side filters and their rings are mirrored pairs, in
    // which both the X offset and the last angle change sign.
    GearDef def{.Slot = ArmorSlot::Head, .Hide = HeadHide};
    def.Parts = {
        Tinted(OnHead(Sphere, Suit, {0, .02f, -.06f}, {1.12f, 1.22f, 1.16f}), shade),
        Tinted(OnHead(Cylinder, Suit, {0, -1.05f, -.12f}, {.86f, .75f, .9f}), shade),
        OnHead(Dome, HelmetShell, {0, .34f, -.08f}, {1.24f, 1.06f, 1.32f}),
        OnHead(Ring, MaskRubber, {0, .31f, -.08f}, {1.27f, .1f, 1.35f}),
        OnHead(Box, Filter, {0, .62f, 1.12f}, {.3f, .18f, .12f}, {-30, 0, 0}),
        OnHead(Sphere, MaskRubber, {0, -.2f, .48f}, {.9f, .95f, .64f}),
        OnHead(Box, MaskRubber, {0, .08f, .94f}, {1.3f, .56f, .18f}, {-10, 0, 0}),
        OnHead(Box, Visor, {0, .08f, 1.02f}, {1.14f, .42f, .06f}, {-10, 0, 0}),
        OnHead(Cylinder, Filter, {0, -.6f, 1.02f}, {.28f, .3f, .28f}, {70, 0, 0}),
        OnHead(Cylinder, MaskRubber, {0, -.62f, 1.08f}, {.18f, .32f, .18f}, {70, 0, 0}),
        OnHead(Cylinder, Filter, {-.56f, -.66f, .84f}, {.36f, .44f, .36f}, {65, 0, 30}),
        OnHead(Cylinder, Filter, {.56f, -.66f, .84f}, {.36f, .44f, .36f}, {65, 0, -30}),
        OnHead(Ring, MaskRubber, {-.53f, -.62f, .76f}, {.38f, .1f, .38f}, {65, 0, 30}),
        OnHead(Ring, MaskRubber, {.53f, -.62f, .76f}, {.38f, .1f, .38f}, {65, 0, -30}),
    };
    return def;
}

// The carrier's plates, straps and pouches, the radio, and the air tank on the back with its hose.
GearDef Body(Color shade) {
    // GuardLooks recognises shells by a node name that begins with Shell, and the leg shell by
    // Legs within it, so the two shell names must keep that pattern.
    GearDef def{
        .Slot = ArmorSlot::Body, .Hide = BodyHide, .Shell = "ShellTorso", .ShellSurface = Suit, .ShellTint = shade};
    // Depths are stacked outwards from the chest. Reading a box's size as its full depth, the
    // front plate at 1.06 with 0.22 ends at 1.17, and the strap at 1.19 with 0.05 starts at 1.165,
    // so it touches the plate and stands out from it. The pouches end at 1.42 and their flaps at
    // 1.435. A thicker plate means pushing out what lies on it.
    def.Parts = {
        OnChest(Box, MaskRubber, {.12f, -.35f, 1.1f}, {.09f, 2, .06f}),
        OnChest(Ring, MaskRubber, {0, -1, 0}, {1.13f, .12f, 1.2f}),
        OnChest(Box, Carrier, {0, -.2f, 1.06f}, {1.5f, 1.5f, .22f}, {-5, 0, 0}),
        OnChest(Box, Carrier, {0, -.15f, -1.08f}, {1.5f, 1.55f, .24f}, {4, 0, 0}),
        OnChest(Ring, Carrier, {0, -.72f, 0}, {1.08f, .5f, 1.14f}),
        OnChest(Box, Carrier, {-.42f, .92f, 0}, {.34f, .14f, 2.2f}),
        OnChest(Box, Carrier, {.42f, .92f, 0}, {.34f, .14f, 2.2f}),
        OnChest(Box, MaskRubber, {0, .12f, 1.19f}, {1.4f, .07f, .05f}, {-5, 0, 0}),
        OnChest(Box, MaskRubber, {0, -.12f, 1.2f}, {1.4f, .07f, .05f}, {-5, 0, 0}),
        OnChest(Box, MaskRubber, {0, .12f, -1.22f}, {1.4f, .07f, .05f}),
        OnChest(Box, Carrier, {-.46f, -.66f, 1.28f}, {.4f, .6f, .28f}),
        OnChest(Box, Carrier, {0, -.66f, 1.28f}, {.4f, .6f, .28f}),
        OnChest(Box, Carrier, {.46f, -.66f, 1.28f}, {.4f, .6f, .28f}),
        OnChest(Box, MaskRubber, {-.46f, -.37f, 1.4f}, {.36f, .1f, .07f}),
        OnChest(Box, MaskRubber, {0, -.37f, 1.4f}, {.36f, .1f, .07f}),
        OnChest(Box, MaskRubber, {.46f, -.37f, 1.4f}, {.36f, .1f, .07f}),
        OnChest(Box, Filter, {.5f, .25f, 1.22f}, {.26f, .36f, .2f}),
        OnChest(Cylinder, Filter, {0, -.3f, -1.75f}, {.42f, 2, .6f}),
        OnChest(Cylinder, MaskRubber, {0, .78f, -1.75f}, {.16f, .3f, .22f}),
        OnChest(Cylinder, MaskRubber, {-.62f, .9f, -.6f}, {.1f, 1.4f, .14f}, {55, 0, 0}),
    };
    return def;
}

// The belt with a holster and a pouch, and shin guards with their straps.
GearDef Legs(Color shade) {
    GearDef def{
        .Slot = ArmorSlot::Legs, .Hide = LegsHide, .Shell = "ShellLegs", .ShellSurface = Suit, .ShellTint = shade};
    // The hip pieces differ from side to side, while the shin pieces come in equal pairs: their X
    // offset is 0 in the bone's own space, so nothing needs mirroring. Each strap ends at 0.77,
    // past the guard's front at 0.71, which keeps it visible.
    def.Parts = {
        P(GearAnchor::Hips, Ring, Carrier, {0, .5f, 0}, {1.16f, .24f, 1.23f}),
        P(GearAnchor::Hips, Box, Carrier, {1.05f, .1f, .3f}, {.32f, .7f, .72f}),
        P(GearAnchor::Hips, Box, MaskRubber, {-1.02f, .15f, -.2f}, {.3f, .55f, .6f}),
        B(HumanBone::LeftLowerLeg, Box, Carrier, {0, -.15f, .56f}, {.78f, .95f, .3f}),
        B(HumanBone::RightLowerLeg, Box, Carrier, {0, -.15f, .56f}, {.78f, .95f, .3f}),
        B(HumanBone::LeftLowerLeg, Box, MaskRubber, {0, -.15f, .72f}, {.6f, .66f, .1f}),
        B(HumanBone::RightLowerLeg, Box, MaskRubber, {0, -.15f, .72f}, {.6f, .66f, .1f}),
    };
    return def;
}

}  // namespace

Outfit Build(Color shade) {
    // The order is that of Outfit: head, body, legs. Code that picks a piece by index depends on
    // it.
    return {Head(shade), Body(shade), Legs(shade)};
}

}  // namespace OstrelKethra::Client::GuardGear
