/*
 * Lists the anchor sets of the weapons and tools that have a resource model. Most guns take the
 * points of the code-built gun and override those that differ on the resource model, while tools
 * start from `ToolPoints`. `Real` then has `Model` add the name, sights and body. Overrides come
 * before the parts wherever a pivot is read from the changed point.
 */
#include <array>

#include <fmt/format.h>

#include "shared/combat/anchors/AnchorSets.h"

namespace OstrelKethra::Shared::WeaponAnchors {
namespace {

// The belt's cartridges climb out of the box on the left and curve into the feed.
// clang-format off
constexpr std::array<Point, 12> BeltPivots{{
    {-0.0374f, -0.08096f, 0.02425f}, {-0.0438f, -0.0726f, 0.0243f},  {-0.049f, -0.0633f, 0.0243f},
    {-0.0527f, -0.0532f, 0.0243f},   {-0.0545f, -0.0425f, 0.0243f},  {-0.0536f, -0.03156f, 0.02427f},
    {-0.0481f, -0.023f, 0.0243f},    {-0.0397f, -0.0176f, 0.0243f},  {-0.03f, -0.0148f, 0.0243f},
    {-0.02f, -0.0136f, 0.0243f},     {-0.0099f, -0.0132f, 0.0243f},  {0.0003f, -0.01316f, 0.02428f},
}};
// clang-format on

Set Real(ItemId item, int tris, int trisLod1, Set points, const std::vector<Part>& parts = {}) {
    return Model(RealFolder, item, tris, trisLod1, std::move(points), parts);
}

// In one piece: it ejects its shell instead of sliding open.
Set PipeGun() {
    Set gun = GunPoints(ItemId::PipeGun);
    // Undoes the 8 cm of forward travel in the shared points, which in turn have no ejection port
    // for this gun.
    gun.SlideTravel = {};
    gun.Eject = {0.0195f, 0.005f, -0.025f};
    gun.EjectDir = Unit(1, 0.8f, 0.1f);
    return Real(ItemId::PipeGun, 6000, 2700, gun);
}

Set PipeShotgun() {
    Set gun = GunPoints(ItemId::PipeShotgun);
    // The points are borrowed from the heavy pistol, which leaves this direction empty.
    gun.MagOut = Upwards;
    return Real(ItemId::PipeShotgun, 1284, 0, gun);
}

// Unlike the code-built guns' helper of this name, it adds no trigger part, so the trigger stays
// with the body.
Set MagazineFed(ItemId item, int tris, int trisLod1) {
    const Set gun = GunPoints(item);
    return Real(item, tris, trisLod1, gun, {MagazineOf(item), BoltOf(gun)});
}

Set Smg() {
    Set set = MagazineFed(ItemId::Smg, 5497, 2473);
    // Drops the butt that the shared points put 35.6 cm behind the origin. The drum-fed gun goes
    // through `MagazineFed` directly and keeps its own.
    set.StockButt = {};
    return set;
}

Set Rifle() {
    Set gun = GunPoints(ItemId::Rifle);
    // `BoltOf` takes its pivot from `Eject`, so a bolt part added here would land at the origin.
    gun.Eject = {};
    gun.EjectDir = {};
    return Real(ItemId::Rifle, 6000, 2700, gun);
}

// The string runs sideways here, so `StringTipUp` is its left end and `StringTipDown` its right
// one. String and magazine share the pivot in `Eject`, which is why it is replaced before the
// parts are made.
Set Crossbow() {
    Set gun = GunPoints(ItemId::Crossbow);
    gun.Eject = {0, 0.01194f, -0.08794f};
    gun.MagOut = {0, 0.9999f, -0.01404f};
    gun.StringTipUp = {-0.2743f, 0.01627f, 0.25603f};
    gun.StringTipDown = {0.2743f, 0.01627f, 0.25603f};
    return Real(ItemId::Crossbow, 4823, 2168, gun,
                {PartOf(String, SlideRole, gun.Eject), PartOf(Mag, MagRole, gun.Eject)});
}

Set StoneHatchet() {
    Set tool = ToolPoints(Upwards, {0, -0.004f, -0.08f});
    // The handle rises about 4.9 degrees from +Z, since the sine is 0.08503, and both hands follow
    // it. `ToolPoints` had set both axes straight forwards.
    tool.GripAxis = tool.SupportAxis = {0, 0.08503f, 0.99638f};
    return Real(ItemId::StoneHatchet, 1358, 611, tool);
}

Set Chainsaw() {
    Set saw = ToolPoints(Downwards, {0, 0.14f, 0.125f});
    // The second hand holds a bar that runs sideways, 14 cm above the origin, instead of the
    // forward axis that `ToolPoints` assumes.
    saw.SupportAxis = Across;
    saw.Muzzle = {0, -0.02f, 0.79f};
    return Real(ItemId::Chainsaw, 1916, 0, saw, {PartOf("Part_Chain", BodyRole, {0, -0.02f, 0.52f})});
}

Set RocketLauncher() {
    Set gun = GunPoints(ItemId::RocketLauncher);
    // The tube's mouth is 5.85 cm left of the origin on this model. The round pivots there too, so
    // this comes before the parts.
    gun.Muzzle = {-0.0585f, -0.0065f, 0.363f};
    return Real(ItemId::RocketLauncher, 7861, 3534, gun, {PartOf(Round, MagRole, gun.Muzzle), TriggerOf(gun)});
}

Set MachineGun() {
    Set gun = GunPoints(ItemId::MachineGun);
    // The cover below pivots at this point and has to see the new value.
    gun.Hinge = {0, 0.01512f, 0.06719f};
    // The belt comes in from the left, so the cases leave to the right.
    gun.Eject.X = -gun.Eject.X;
    gun.EjectDir = Unit(1, 0.3f, 0.1f);
    // The magazine has a pivot of its own here instead of the one from `MagazineWell`. The
    // mirrored port does not shift the bolt, as `BoltOf` ignores the sideways offset.
    std::vector parts{PartOf(Mag, MagRole, {0, -0.04f, 0.03f}), PartOf(Cover, ExtraRole, gun.Hinge), BoltOf(gun),
                      TriggerOf(gun)};
    // Names run from `Part_Belt_00` in the box to `Part_Belt_11` at the feed, so the order of
    // `BeltPivots` decides which cartridge gets which pivot.
    for (std::size_t index = 0; index < BeltPivots.size(); ++index) {
        parts.push_back(PartOf(fmt::format("Part_Belt_{:02}", index), MagRole, BeltPivots[index]));
    }
    return Real(ItemId::MachineGun, 7751, 3483, gun, parts);
}

Set Pistol() {
    const Set gun = GunPoints(ItemId::Pistol);
    // Slide and hammer repeat the pivots written in the code-built pistol's set, so a change to
    // one does not reach the other.
    return Real(ItemId::Pistol, 3914, 1759, gun,
                {PartOf(Slide, SlideRole, {0, 0.005f, -0.072f}), MagazineOf(ItemId::Pistol),
                 PartOf(Hammer, BodyRole, {0, -0.006f, -0.076f}), TriggerOf(gun)});
}

// `GunPoints` has no case for this gun, so its points are all given here. The barrel is the
// sliding part and travels 5 cm forwards.
Set FlareGun() {
    constexpr Point Rake{0, 0.9653f, 0.2612f};
    const Set gun{.Grip = {0, -0.0819f, -0.0632f},
                  .GripAxis = Rake,
                  .Support = {-0.012f, -0.0939f, -0.0592f},
                  .SupportAxis = Rake,
                  .Muzzle = {0, 0, 0.1156f},
                  .Trigger = {0, -0.0215f, -0.0174f},
                  .MagOut = Upwards,
                  .SlideTravel = {0, 0, 0.05f}};
    return Real(ItemId::FlareGun, 4917, 2212, gun,
                {PartOf(Barrel, SlideRole, {0, 0.0006f, 0.044f}), PartOf(Round, MagRole, {0, 0, 0.029f})});
}

}  // namespace

// Tools without an override are built right in the list. The machete passes no support and so
// stays one-handed, while the axes and the crusher place the second hand 8 to 9.5 cm behind the
// origin.
std::vector<Set> RealSets() {
    return {
        PipeGun(),
        PipeShotgun(),
        Smg(),
        MagazineFed(ItemId::AssaultRifle, 5999, 2697),
        Rifle(),
        Crossbow(),
        Real(ItemId::Hatchet, 3000, 1350, ToolPoints(Upwards, {0, -0.005f, -0.085f})),
        StoneHatchet(),
        Real(ItemId::Machete, 2500, 1125, ToolPoints(Downwards)),
        Real(ItemId::HeavyAxe, 624, 0, ToolPoints(Upwards, {0, -0.005f, -0.095f})),
        MagazineFed(ItemId::DrumSmg, 4048, 0),
        Real(ItemId::StoneCrusher, 540, 0, ToolPoints(Upwards, {0, 0, -0.09f})),
        Chainsaw(),
        RocketLauncher(),
        MachineGun(),
        Pistol(),
        FlareGun(),
    };
}

}  // namespace OstrelKethra::Shared::WeaponAnchors
