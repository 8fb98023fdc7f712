/*
 * Lists the anchor sets of the code-built weapons and tools, and builds the quiver's separately.
 * Guns start from `GunPoints` and most tools from `ToolPoints`; each is then adjusted, given its
 * parts and completed by `Model` through `Diy`. Points that parts are derived from are changed
 * before that call, and values that `Model` itself writes are changed after it.
 */
#include "shared/combat/anchors/AnchorSets.h"

namespace OstrelKethra::Shared::WeaponAnchors {
namespace {

constexpr Point LowerOnHandle{0, 0, -0.092f};

// Callers hand over a copy of their gun. Moving it in instead could empty it before the parts in
// the same call have read it, as the order of arguments is not fixed.
Set Diy(ItemId item, int tris, int trisLod1, Set points, const std::vector<Part>& parts = {}) {
    return Model(DiyFolder, item, tris, trisLod1, std::move(points), parts);
}

Set PipeGun() {
    const Set gun = GunPoints(ItemId::PipeGun);
    return Diy(ItemId::PipeGun, 3936, 1768, gun,
               {TriggerOf(gun), PartOf(Hammer, BodyRole, {0, 0, -0.09f}), PartOf(Barrel, SlideRole, {0, 0, -0.06f})});
}

Set Pistol() {
    // The trigger's pivot is written out, but equals what `TriggerOf` gives: {0, -0.0345 + 0.0105,
    // 0.044 - 0.013}.
    Set set = Diy(ItemId::Pistol, 2016, 903, GunPoints(ItemId::Pistol),
                  {PartOf(Trigger, BodyRole, {0, -0.024f, 0.031f}), PartOf(Hammer, BodyRole, {0, -0.006f, -0.076f}),
                   PartOf(Slide, SlideRole, {0, 0.005f, -0.072f}), MagazineOf(ItemId::Pistol)});
    // Has to follow `Diy`, since `Model` fills in the sights. Height and sideways place still come
    // from `GunSights`.
    set.SightFront.Z = 0.103f;
    return set;
}

// A revolver, whose cylinder swings out to the left.
Set HeavyPistol() {
    Set gun = GunPoints(ItemId::HeavyPistol);
    // `GunPoints` gives this gun no way out for a magazine. The direction is already of unit
    // length: 0.64 + 0.36 = 1.
    gun.MagOut = {-0.8f, -0.6f, 0};
    gun.TwistAxis = Forwards;
    return Diy(ItemId::HeavyPistol, 2992, 1344, gun,
               {TriggerOf(gun), PartOf(Hammer, BodyRole, {0, -0.006f, -0.078f}),
                PartOf(Cylinder, MagRole, {0, -0.011f, -0.0075f})});
}

// Fits only items that have a case in both `GunPoints` and `MagazineWell`.
Set MagazineFed(ItemId item, int tris, int trisLod1) {
    const Set gun = GunPoints(item);
    return Diy(item, tris, trisLod1, gun, {TriggerOf(gun), BoltOf(gun), MagazineOf(item)});
}

// The cover turns about the gun's own `Hinge`, so moving that point moves the part along with it.
Set MachineGun() {
    const Set gun = GunPoints(ItemId::MachineGun);
    return Diy(ItemId::MachineGun, 7132, 3206, gun,
               {TriggerOf(gun), PartOf(Cover, ExtraRole, gun.Hinge), BoltOf(gun), MagazineOf(ItemId::MachineGun)});
}

Set Rifle() {
    const Set gun = GunPoints(ItemId::Rifle);
    return Diy(ItemId::Rifle, 3212, 1444, gun, {TriggerOf(gun), BoltOf(gun)});
}

Set RocketLauncher() {
    Set gun = GunPoints(ItemId::RocketLauncher);
    // The axis of the twist comes with the gun's points. Here 2.5 turns over 5.5 cm make 2.2 cm a
    // turn.
    gun.TwistTurns = 2.5f;
    gun.ThreadLength = 0.055f;
    return Diy(ItemId::RocketLauncher, 6078, 2770, gun, {TriggerOf(gun), PartOf(Round, MagRole, {0, 0, 0.44f})});
}

// `Eject` doubles as the string's pivot, 27 cm behind that of `StringRest`.
Set Crossbow() {
    const Set gun = GunPoints(ItemId::Crossbow);
    return Diy(
        ItemId::Crossbow, 3186, 1433, gun,
        {TriggerOf(gun), PartOf(String, SlideRole, gun.Eject), PartOf(StringRest, ExtraRole, {0, 0.03f, 0.29f})});
}

// Written out in full, as `GunPoints` has no case for a bow and would return an empty set. The
// nock lies midway between the two tips and at the same depth, so the string is straight; the
// limbs mirror each other about the grip.
Set Bow() {
    const Set bow{.GripAxis = Upwards,
                  .SupportAxis = Upwards,
                  .Muzzle = {0, 0.075f, 0.3f},
                  .Strike = Forwards,
                  .StringTipUp = {0, 0.62f, -0.21f},
                  .StringTipDown = {0, -0.62f, -0.21f},
                  .StringNock = {0, 0, -0.21f},
                  .ArrowRest = {-0.012f, 0.075f, 0}};
    return Diy(ItemId::Bow, 2612, 1172, bow,
               {PartOf(LimbUp, BodyRole, {0, 0.1f, -0.00419f}), PartOf(LimbDown, BodyRole, {0, -0.1f, -0.00419f})});
}

// A spear has no muzzle, so that point holds its tip.
Set SpearPoints(float tipZ) {
    Set spear = ToolPoints(Forwards, {0, 0, 0.3f});
    spear.Muzzle = {0, 0, tipZ};
    return spear;
}

}  // namespace

std::vector<Set> DiySets() {
    return {
        PipeGun(),
        Pistol(),
        HeavyPistol(),
        MagazineFed(ItemId::Smg, 5640, 2534),
        MagazineFed(ItemId::AssaultRifle, 4520, 2031),
        MachineGun(),
        Rifle(),
        RocketLauncher(),
        Crossbow(),
        Bow(),
        Diy(ItemId::Spear, 3366, 1514, SpearPoints(1.2f)),
        Diy(ItemId::IronSpear, 1312, 590, SpearPoints(1.31f)),
        Diy(ItemId::Machete, 878, 394, ToolPoints(Downwards)),
        Diy(ItemId::Katana, 2536, 1140, ToolPoints(Downwards)),
        Diy(ItemId::Sword, 2000, 900, ToolPoints(Downwards)),
        Diy(ItemId::Club, 1396, 627, ToolPoints(Upwards)),
        Diy(ItemId::Hatchet, 1240, 557, ToolPoints(Upwards, LowerOnHandle)),
        Diy(ItemId::Pickaxe, 1068, 480, ToolPoints(Upwards, LowerOnHandle)),
    };
}

// The arrows stand about 72 degrees apart on a circle of 2 cm radius, all pivoting at the same
// height.
Set QuiverSet() {
    Set quiver = Diy(ItemId::None, 866, 0, {.GripAxis = Upwards, .ArrowDraw = {0, 0.32f, 0}},
                     {PartOf("Part_QuiverArrow_1", BodyRole, {0.02f, 0.2f, 0}),
                      PartOf("Part_QuiverArrow_2", BodyRole, {0.00612f, 0.2f, 0.01904f}),
                      PartOf("Part_QuiverArrow_3", BodyRole, {-0.01626f, 0.2f, 0.01165f}),
                      PartOf("Part_QuiverArrow_4", BodyRole, {-0.01606f, 0.2f, -0.01192f}),
                      PartOf("Part_QuiverArrow_5", BodyRole, {0.00644f, 0.2f, -0.01894f})});
    // Replaces the name that `Model` made from `ItemId::None`, so it has to come after `Diy`.
    quiver.Model = "diy_Quiver";
    return quiver;
}

}  // namespace OstrelKethra::Shared::WeaponAnchors
