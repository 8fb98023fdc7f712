// The gear of each armour and clothing item: what it hides, which shell it switches on and which pieces it adds.
#include "avatar/gear/BodyRegion.h"
#include "avatar/gear/GearDef.h"

namespace OstrelKethra::Client::GearTable {
namespace {

using GearAnchor::Chest;
using GearAnchor::Head;
using GearAnchor::Hips;
using enum GearShape;
using GearSurface::Burlap;
using GearSurface::Cloth;
using GearSurface::Leather;
using GearSurface::Planks;
using GearSurface::Rust;
using GearSurface::Steel;
using Platform::HumanBone;

constexpr int HidesHair = RegionMask(BodyRegion::Hair);
// Bits 2 and 11, which make 2052. The arms are not in the mask, so chest items leave them visible.
constexpr int HidesTop = RegionMask(BodyRegion::Torso, BodyRegion::Tops);
// Bits 3, 7, 8 and 10: 8 + 128 + 256 + 1024 = 1416. Feet and shoes stay, as they belong to another
// slot.
constexpr int HidesLegs = RegionMask(BodyRegion::Hips, BodyRegion::UpperLeg, BodyRegion::LowerLeg, BodyRegion::Bottoms);
constexpr int HidesFeet = RegionMask(BodyRegion::Foot, BodyRegion::Shoes);
// The wraps are grown from the bare foot, which the model's own shoes stand well clear of: they would hide the wraps.
constexpr int HidesShoes = RegionMask(BodyRegion::Shoes);
constexpr int HidesHands = RegionMask(BodyRegion::Hand, BodyRegion::Gloves);
// The wraps lie on the skin as closely as the model's own gloves do, and leave the finger tips bare.
constexpr int HidesGloves = RegionMask(BodyRegion::Gloves);

// Tint stays white and no ready mesh is set. The Bone field keeps its default, which has meaning
// only for a Bone anchor.
GearPart Piece(GearAnchor anchor, GearShape shape, GearSurface surface, Vector3 offset, Vector3 size,
               Vector3 euler = {}) {
    GearPart part;
    part.Anchor = anchor;
    part.Shape = shape;
    part.Surface = surface;
    part.Offset = offset;
    part.Size = size;
    part.Euler = euler;
    return part;
}

// The offset and size count in head radii here, not in chest or hip half sizes, whichever bone is
// given.
GearPart OnBone(HumanBone bone, GearShape shape, GearSurface surface, Vector3 offset, Vector3 size) {
    GearPart part = Piece(GearAnchor::Bone, shape, surface, offset, size);
    part.Bone = bone;
    return part;
}

// The base of the other two builders. On its own it leaves the shell name empty and the wrap
// unset, so the item consists of its pieces alone.
GearDef Armour(ArmorSlot slot, int hide, std::vector<GearPart> parts) {
    GearDef def;
    def.Slot = slot;
    def.Hide = hide;
    def.Parts = std::move(parts);
    return def;
}

// Surface and tint apply to the modelled shell only; each piece brings its own surface.
GearDef Clothing(ArmorSlot slot, int hide, std::string shell, GearSurface surface, Color tint,
                 std::vector<GearPart> parts) {
    GearDef def = Armour(slot, hide, std::move(parts));
    def.Shell = std::move(shell);
    def.ShellSurface = surface;
    def.ShellTint = tint;
    return def;
}

// Adds no pieces. The grown shell takes its surface and tint from the same fields that a modelled
// shell uses.
GearDef Wrap(ArmorSlot slot, int hide, GearSurface surface, Color tint, WearShell wrap) {
    GearDef def = Armour(slot, hide, {});
    def.ShellSurface = surface;
    def.ShellTint = tint;
    def.Wrap = wrap;
    return def;
}

// Hands, thick, tip, cuff thickness, cuff, sole, open fingers, tile.
constexpr WearShell FootWrapShell{false, 0.005f, 0.005f, 0.007f, 0.07f, 0.004f, false, 0.12f};
// The values are positional, so their order must follow WearShell's fields. The two boots differ
// mainly in cuff and sole: 0.17 and 0.018 here against 0.2 and 0.025 for the military pair.
constexpr WearShell LeatherBootShell{false, 0.006f, 0.007f, 0.016f, 0.17f, 0.018f, false, 0.25f};
constexpr WearShell MilitaryBootShell{false, 0.007f, 0.009f, 0.017f, 0.2f, 0.025f, false, 0.15f};
// The only shell with open fingers, which is why hand wraps hide just the model's gloves and leave
// the hand itself drawn.
constexpr WearShell HandWrapShell{true, 0.0025f, 0.002f, 0.0045f, 0.06f, 0.0f, true, 0.08f};
constexpr WearShell LeatherGloveShell{true, 0.0022f, 0.0016f, 0.0045f, 0.035f, 0.0f, false, 0.15f};
constexpr WearShell TacticalGloveShell{true, 0.0028f, 0.0018f, 0.005f, 0.05f, 0.0f, false, 0.1f};

std::map<ItemId, GearDef> Build() {
    std::map<ItemId, GearDef> defs;
    // The band must clear the dome's flared rim. The dome reaches 1.18 * 1.02 = 1.204 sideways and
    // the band 1.21; in depth it is 1.244 against 1.25.
    defs[ItemId::WoodHelmet] = Armour(ArmorSlot::Head, HidesHair,
                                      {
                                          Piece(Head, Dome, Planks, {0, 0.34f, -0.05f}, {1.18f, 0.98f, 1.22f}),
                                          Piece(Head, Ring, Leather, {0, 0.36f, -0.05f}, {1.21f, 0.2f, 1.25f}),
                                      });
    // Layers grow outwards: the dome's rim at 1.193, the rust band at 1.2 and the studs at 1.23.
    // The box is the plate that AvatarEquipment::AddVisors swaps for the visor. It is recognised
    // by its Z offset, so at 1.0 or less it would stay in place beside the visor.
    defs[ItemId::MetalHelmet] =
        Armour(ArmorSlot::Head, HidesHair,
               {
                   Piece(Head, Dome, Steel, {0, 0.32f, -0.05f}, {1.17f, 1.05f, 1.21f}),
                   Piece(Head, Ring, Rust, {0, 0.33f, -0.05f}, {1.2f, 0.16f, 1.24f}),
                   Piece(Head, Rivets, Steel, {0, 0.36f, -0.05f}, {1.23f, 0.05f, 1.27f}),
                   Piece(Head, Box, Steel, {0, -0.12f, 1.2f}, {0.12f, 0.75f, 0.06f}, {-8, 0, 0}),
               });
    // Offsets count from the chest's centre in half sizes, so Z 1.08 lies just outside the front
    // and -1.08 just outside the back. Box sizes are full edges: a plank 1.05 high covers about
    // half the chest's height of 2. The last two straps are 2.25 deep and centred, so they reach
    // 1.125 both ways and join front to back.
    defs[ItemId::WoodChest] =
        Clothing(ArmorSlot::Body, HidesTop, "ShellTorso", Burlap, {1.35f, 1.2f, 0.95f, 1},
                 {
                     Piece(Chest, Box, Planks, {-0.42f, -0.15f, 1.08f}, {0.4f, 1.05f, 0.09f}, {-6, 0, 2}),
                     Piece(Chest, Box, Planks, {0, -0.12f, 1.12f}, {0.42f, 1.1f, 0.09f}, {-6, 0, 0}),
                     Piece(Chest, Box, Planks, {0.42f, -0.15f, 1.08f}, {0.4f, 1.05f, 0.09f}, {-6, 0, -2}),
                     Piece(Chest, Box, Planks, {-0.32f, -0.05f, -1.08f}, {0.55f, 1.1f, 0.09f}, {4, 0, 0}),
                     Piece(Chest, Box, Planks, {0.32f, -0.05f, -1.08f}, {0.55f, 1.1f, 0.09f}, {4, 0, 0}),
                     Piece(Chest, Box, Leather, {0, -0.55f, 1.15f}, {1.25f, 0.1f, 0.05f}),
                     Piece(Chest, Box, Leather, {0, 0.35f, 1.17f}, {1.2f, 0.1f, 0.05f}),
                     Piece(Chest, Box, Leather, {-0.55f, 0.95f, 0}, {0.14f, 0.06f, 2.25f}),
                     Piece(Chest, Box, Leather, {0.55f, 0.95f, 0}, {0.14f, 0.06f, 2.25f}),
                 });
    // The shoulder domes hang on the upper arm bones so that they follow the arms. Their 0.55 is
    // in head radii, while the pieces above them use chest half sizes.
    defs[ItemId::MetalChest] =
        Clothing(ArmorSlot::Body, HidesTop, "ShellTorso", Steel, {1.05f, 1.05f, 1.08f, 1},
                 {
                     Piece(Chest, Rivets, Steel, {0, 0.35f, 0}, {1.1f, 0.06f, 1.16f}),
                     Piece(Chest, Rivets, Steel, {0, -0.3f, 0}, {1.1f, 0.06f, 1.16f}),
                     Piece(Chest, Ring, Rust, {0, -0.8f, 0}, {1.08f, 0.16f, 1.14f}),
                     OnBone(HumanBone::LeftUpperArm, Dome, Steel, {0, 0.12f, 0}, {0.55f, 0.4f, 0.55f}),
                     OnBone(HumanBone::RightUpperArm, Dome, Steel, {0, 0.12f, 0}, {0.55f, 0.4f, 0.55f}),
                 });
    // The dome's rim spans 1.26 * 1.02 = 1.285 around -0.08, from -1.365 to 1.205 in depth. The
    // band spans 1.32 around -0.06, from -1.38 to 1.26, and so stays outside at both ends.
    defs[ItemId::BoneHelmet] =
        Armour(ArmorSlot::Head, HidesHair,
               {
                   Piece(Head, Dome, GearSurface::Bone, {0, 0.3f, -0.08f}, {1.16f, 1.1f, 1.26f}),
                   // Deep enough to clear the taller dome's flared rim front and back, else the band sinks into it.
                   Piece(Head, Ring, GearSurface::Hide, {0, 0.3f, -0.06f}, {1.19f, 0.22f, 1.32f}),
               });
    // The two upper plates mirror each other: the X offset and the Z tilt change sign together,
    // and a change to one needs the same change to the other.
    defs[ItemId::BoneChest] =
        Clothing(ArmorSlot::Body, HidesTop, "ShellTorso", GearSurface::Hide, {1.1f, 1.0f, 0.9f, 1},
                 {
                     Piece(Chest, Box, GearSurface::Bone, {-0.4f, 0.25f, 1.08f}, {0.6f, 0.38f, 0.08f}, {-8, 0, 4}),
                     Piece(Chest, Box, GearSurface::Bone, {0.4f, 0.25f, 1.08f}, {0.6f, 0.38f, 0.08f}, {-8, 0, -4}),
                     Piece(Chest, Box, GearSurface::Bone, {0, -0.25f, 1.1f}, {0.9f, 0.3f, 0.08f}),
                     Piece(Chest, Box, GearSurface::Bone, {0, -0.62f, 1.08f}, {0.8f, 0.26f, 0.08f}, {6, 0, 0}),
                     Piece(Chest, Box, GearSurface::Bone, {0, 0, -1.06f}, {1.1f, 0.9f, 0.08f}),
                 });
    defs[ItemId::HideVest] =
        Clothing(ArmorSlot::Body, HidesTop, "ShellTorso", GearSurface::Hide, {1.25f, 1.1f, 0.95f, 1},
                 {Piece(Chest, Ring, Leather, {0, -0.85f, 0}, {1.07f, 0.1f, 1.12f})});
    // Both trousers switch on the same shell and wear the same belt; only the surface and the tint
    // differ. The belt is measured in hips half sizes.
    defs[ItemId::HidePants] =
        Clothing(ArmorSlot::Legs, HidesLegs, "ShellLegs", GearSurface::Hide, {1.05f, 0.95f, 0.85f, 1},
                 {Piece(Hips, Ring, Leather, {0, 0.55f, 0}, {1.12f, 0.16f, 1.18f})});
    defs[ItemId::FiberPants] = Clothing(ArmorSlot::Legs, HidesLegs, "ShellLegs", Burlap, {1.45f, 1.3f, 1.02f, 1},
                                        {Piece(Hips, Ring, Leather, {0, 0.55f, 0}, {1.12f, 0.16f, 1.18f})});
    // Only the shoes are hidden, so the bare foot is still drawn under the wraps. The two boots
    // below hide the foot as well.
    defs[ItemId::FootWraps] = Wrap(ArmorSlot::Feet, HidesShoes, Burlap, {1.3f, 1.18f, 0.95f, 1}, FootWrapShell);
    defs[ItemId::LeatherBoots] = Wrap(ArmorSlot::Feet, HidesFeet, Leather, {1.25f, 1.1f, 1.0f, 1}, LeatherBootShell);
    // The low tint darkens the cloth material to about a quarter. Tints above 1, as on the leather
    // boots, brighten instead.
    defs[ItemId::MilitaryBoots] = Wrap(ArmorSlot::Feet, HidesFeet, Cloth, {0.24f, 0.23f, 0.21f, 1}, MilitaryBootShell);
    defs[ItemId::HandWraps] = Wrap(ArmorSlot::Hands, HidesGloves, Burlap, {1.4f, 1.3f, 1.08f, 1}, HandWrapShell);
    defs[ItemId::LeatherGloves] =
        Wrap(ArmorSlot::Hands, HidesHands, Leather, {1.1f, 0.95f, 0.85f, 1}, LeatherGloveShell);
    defs[ItemId::TacticalGloves] =
        Wrap(ArmorSlot::Hands, HidesHands, Cloth, {0.3f, 0.31f, 0.27f, 1}, TacticalGloveShell);
    return defs;
}

}  // namespace

// Built on the first call and handed out for writing. AvatarEquipment::AddVisors edits the metal
// helmet's parts in place, so a pointer or iterator into that list must not be kept across it.
std::map<ItemId, GearDef>& Defs() {
    static std::map<ItemId, GearDef> defs = Build();
    return defs;
}

}  // namespace OstrelKethra::Client::GearTable
