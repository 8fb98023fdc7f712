#include "hands/hold/GripDefs.h"

#include "weapons/ModelAlias.h"

namespace OstrelKethra::Client::GripDefs {
namespace {

Def OfImportedModel(ItemId item) {
    switch (item) {
        case ItemId::Crossbow: return {.MainShift{0.0f, 0.03f, -0.02f}};
        case ItemId::Rifle: return {.MainShift{0.0f, -0.03f, 0.012f}, .MainAxis{0.0f, 0.42f, 0.91f}};
        case ItemId::Smg: return {.MainShift{0.0f, 0.01f, -0.02f}};
        case ItemId::AssaultRifle: return {.MainShift{0.0f, 0.01f, 0.015f}};
        case ItemId::MachineGun: return {.MainShift{0.0f, 0.01f, -0.01f}};
        case ItemId::PipeGun: return {.MainShift{0.0f, 0.0f, 0.01f}};
        case ItemId::RocketLauncher: return {.MainShift{0.0f, -0.01f, -0.01f}};
        // Our drum gun is built on the submachine gun's points, so its trigger is the rig's own.
        case ItemId::DrumSmg: return {.MainShift{0.0f, 0.02f, 0.0f}};
        case ItemId::PipeShotgun: return {.MainShift{0.0f, 0.01f, 0.02f}};
        default: return {};
    }
}

// Our own models of these guns take the firing hand a few millimetres off the rig's grip point: held there, the body's
// palm sank 3-4 mm into the back of the grip and the middle segments of the fingers round it hung 4-9 mm off its front.
// The rifle's and the pipe gun's grips also lean across the palm, or the ball of the thumb held the palm off them and
// the little finger's root lay 5-12 mm beside the grip.
Def OfCodeBuiltModel(ItemId item) {
    switch (item) {
        case ItemId::Smg: return {.MainShift{0.0f, -0.01f, 0.01f}};
        case ItemId::AssaultRifle: return {.MainShift{0.0f, 0.0f, 0.0125f}};
        case ItemId::MachineGun: return {.MainShift{0.0f, 0.0f, 0.01f}};
        case ItemId::Rifle: return {.MainShift{0.0f, -0.01f, 0.0f}, .MainAxis{0.177f, 0.899f, 0.401f}};
        case ItemId::PipeGun: return {.MainShift{0.0f, -0.02f, 0.005f}, .MainAxis{0.096f, 0.848f, 0.522f}};
        case ItemId::RocketLauncher: return {.MainShift{0.0f, 0.005f, 0.0125f}};
        default: return {};
    }
}

HipOffset BuiltInHip(ItemId item) {
    constexpr Vector3 InAndUp{-0.04f, 0.04f, 0.0f};
    switch (item) {
        case ItemId::Pistol:
        case ItemId::HeavyPistol: return {{7.5f, 12.0f, 12.0f}, InAndUp};
        case ItemId::Crossbow: return {{6.0f, 12.0f, 4.5f}, InAndUp};
        case ItemId::Rifle: return {{3.0f, 0.0f, -7.0f}, {}};
        case ItemId::Smg: return {{6.0f, 12.0f, 7.5f}, InAndUp};
        case ItemId::AssaultRifle: return {{4.0f, 5.0f, -2.0f}, {-0.01f, 0.01f, 0.0f}};
        case ItemId::MachineGun: return {{6.0f, 9.0f, 10.5f}, {0.04f, 0.04f, 0.0f}};
        case ItemId::PipeGun: return {{-9.0f, 0.0f, 12.0f}, {}};
        case ItemId::RocketLauncher: return {{9.0f, 6.0f, 3.0f}, InAndUp};
        case ItemId::DrumSmg: return {{6.0f, 3.0f, 6.0f}, {0.02f, 0.02f, 0.0f}};
        case ItemId::PipeShotgun: return {{6.0f, 12.0f, 3.0f}, {-0.025f, 0.0f, 0.0f}};
        case ItemId::FlareGun: return {{6.0f, 13.5f, 10.5f}, InAndUp};
        default: return {};
    }
}

template <typename Value>
Value Overridden(const std::map<ItemId, Value>& overrides, ItemId item, const Value& builtIn) {
    const auto found = overrides.find(item);
    return found != overrides.end() ? found->second : builtIn;
}

Def BuiltIn(ItemId item) {
    if (item == ItemId::HeavyPistol) return {.MainShift{0.0f, 0.0f, 0.02f}};
    if (RealWeapons::Has(item)) return OfImportedModel(item);
    return item == ItemId::Pistol ? Def{.MainShift{0.0f, 0.01f, 0.03f}} : OfCodeBuiltModel(item);
}

bool IsImportedPistol(ItemId item) {
    return item == ItemId::Pistol && RealWeapons::Has(item);
}

}  // namespace

Def Of(ItemId item) {
    return Overridden(Override, item, BuiltIn(item));
}

Vector3 MainShift(ItemId item) {
    return Of(item).MainShift;
}

Vector3 MainAxis(ItemId item, Vector3 rigAxis) {
    const Vector3 own = Of(item).MainAxis;
    return own.LengthSq() > 1e-6f ? own.Normalized() : rigAxis;
}

MainGrip Main(ItemId item, Vector3 rigGrip, Vector3 rigAxis) {
    return {rigGrip + MainShift(item), MainAxis(item, rigAxis)};
}

Vector3 TriggerOf(ItemId item, const WeaponRig& rig) {
    const Vector3 own = Of(item).Trigger;
    return Vector3::Approximately(own, Vector3::Zero) ? rig.TriggerPoint : own;
}

float SupportSlide(ItemId item) {
    switch (item) {
        case ItemId::Crossbow: return 0.1f;
        case ItemId::Rifle: return 0.14f;
        case ItemId::MachineGun: return 0.16f;
        default: return 0.11f;
    }
}

Vector3 PistolSupportOf(ItemId item) {
    return IsImportedPistol(item) ? PistolSupport + Vector3(0.0f, -0.008f, 0.0f) : PistolSupport;
}

Cup PistolCup(ItemId item) {
    if (!PistolCupForAll && IsImportedPistol(item)) return {.Yaw = 15.0f, .Along = 0.74f, .Drop = -0.04f};
    if (!PistolCupForAll && item == ItemId::HeavyPistol) return {.Along = 0.88f};
    return {PistolCupYaw, PistolCupAlong, PistolCupDrop};
}

// Measured on our own models: an imported pistol keeps the shared hold. Held where the view's arms hold them, the
// body's little finger root stood 4.7 mm off the imported drum gun's grip, 2 cm higher up it, and 6.9 mm off our
// crossbow's while the ball of the thumb sank 3 mm into its stock. Turned 12 degrees about our crossbow's grip, the
// body's hand settles seated on it: held square, the arm's search could leave the hand at either of two turns about
// the grip, by what it held before, and at one of them the palm lay 12.7 mm off and the thumb's tip 3.2 mm off. The
// pipe shotgun's grip is thicker than the heavy pistol's whose frame it shares: held square, the thumb's tip stood
// 4.6 mm off its side; turned for the thumb alone, the little finger's root 4 mm off its back, until the hand also
// rolls its little finger's edge onto the grip.
BodyHand BodyMain(ItemId item) {
    if (IsImportedPistol(item)) return {};
    const bool imported = RealWeapons::Has(item);
    switch (item) {
        case ItemId::Pistol: return {{0.003f, -0.003f, -0.002f}, {0.0f, -3.0f, 0.0f}};
        case ItemId::HeavyPistol: return {{0.0f, 0.005f, 0.0f}, {0.0f, -5.0f, 0.0f}};
        case ItemId::FlareGun: return {{}, {0.0f, 5.5f, 0.0f}};
        case ItemId::PipeShotgun: return {{}, {0.0f, -4.0f, -7.0f}};
        case ItemId::DrumSmg: return imported ? BodyHand{{0.0f, -0.02f, 0.01f}, {}} : BodyHand{};
        case ItemId::Crossbow: return imported ? BodyHand{} : BodyHand{{0.0f, -0.012f, -0.01f}, {0.0f, 12.0f, 0.0f}};
        // Held by the middle of its wrap, the thumb folded over the index stopped short of it, its tip 3.4 mm off;
        // with the wrap half a centimetre nearer the knuckles, it rests on the index.
        case ItemId::Spear: return {{0.0f, -0.005f, 0.0f}, {}};
        // Held upright, the row of knuckles ran straight across the bottle's round side, which falls away under the
        // fingers at either end of the row: the index's root stood 3.8 mm off it. Turned to lie along the fist, the
        // bottle has the knuckles along its length, and a little further round under the palm, the roots rest on it.
        case ItemId::WaterBottle: return {{0.0f, 0.0f, 0.012f}, {-90.0f, 0.0f, 0.0f}};
        // The charge's detonator stands on its putty beside where the hand took it. Its edge lay under the index alone,
        // whose middle segment bridged it 4.7 mm off while the other fingers bent round the putty's top. Taken 3.5 cm
        // further along and a centimetre nearer the knuckles, all four fingers bend round the detonator.
        case ItemId::BlastCharge: return {{0.0f, 0.012f, 0.035f}, {}};
        // The stone is a lump of twelve broad faces. As it comes, the row of knuckles lay across an edge, the ring
        // finger's root 7 mm off either face; turned this way, a face fills the hand under the finger roots and the
        // fingers bend round the edge beyond it.
        case ItemId::Rock: return {{}, {-135.0f, -6.0f, -84.0f}};
        default: return {};
    }
}

// Forward along the gun, under the first hand's fingers, and turned about the grip. The pipe shotgun's cup rises and
// turns with the shared cup in the view's arms; a body's cup sits on it as on the heavy pistol, back down the grip and
// turned back square, or its little finger closed on air 6.6 mm below the first hand. Held 2 cm forward and rolled
// 10 degrees, the pistol's cup lay with its palm on the first hand's little fingertip, its fingers nearly straight
// under the grip; a little nearer the grip's left side, turned and rolled further, its fingers curl up round the first
// hand, as the flare gun's do once turned 15 degrees further about the grip.
BodyHand BodyCup(ItemId item) {
    if (IsImportedPistol(item)) return {};
    switch (item) {
        case ItemId::Pistol: return {{-0.006f, 0.0f, 0.006f}, {0.5f, -10.5f, 15.0f}};
        case ItemId::HeavyPistol: return {{0.0f, -0.003f, 0.008f}, {5.0f, 3.0f, 0.0f}};
        case ItemId::PipeShotgun: return {{0.0f, -0.033f, 0.008f}, {5.0f, -12.0f, 0.0f}};
        case ItemId::FlareGun: return {{-0.003f, 0.0f, 0.015f}, {0.0f, -20.0f, -10.0f}};
        default: return {};
    }
}

// Held at the rig's point, the body's palm hung 11-14 mm below the crossbow's fore-end and the middle finger's root
// 4-5 mm off it.
Vector3 BodyForeEnd(ItemId item) {
    return item == ItemId::Crossbow ? Vector3{0.0f, 0.01f, 0.0f} : Vector3::Zero;
}

HipOffset Hip(ItemId item) {
    const HipOffset builtIn = BuiltInHip(item);
    return {Overridden(HipTurnOverride, item, builtIn.Turn), Overridden(HipShiftOverride, item, builtIn.Shift)};
}

Vector3 HipTurn(ItemId item) {
    return Hip(item).Turn;
}

Vector3 HipShift(ItemId item) {
    return Hip(item).Shift;
}

FistHold Fist(ItemId item) {
    if (FistForAll) return {FistDiagonal, FistAlong};
    switch (item) {
        // Our hatchet's handle is held square: turned on it, the fist hid the forearm behind it at rest.
        case ItemId::Hatchet:
        case ItemId::Machete:
        case ItemId::Hammer:
        case ItemId::StoneHatchet:
        case ItemId::HeavyAxe:
        case ItemId::StoneCrusher: return {.Along = 0.82f};
        default: return {.Along = 0.86f};
    }
}

// Taken by its middle, a box's or a bag's edge came to lie under the finger roots, which bridged it 6-21 mm off (a
// medkit's little finger root 9 mm); taken this far off its middle, the roots lie along its side and the fingers bend
// round the edge beyond them. The machete's
// handle is held nearer the blade, where the middle segments reach it rather than lying 4 mm off.
Vector3 OneHandGrip(ItemId item) {
    switch (item) {
        case ItemId::Bandage: return {0.0f, 0.0275f, 0.01f};
        case ItemId::Satchel: return {0.0f, 0.02f, 0.0f};
        case ItemId::WaterBottle: return {0.0f, 0.035f, 0.0f};
        case ItemId::BlastCharge: return {0.0f, -0.03f, 0.01f};
        case ItemId::MedKit: return {0.0f, 0.035f, 0.0f};
        case ItemId::Machete: return {0.0f, -0.005f, -0.01f};
        default: return {};
    }
}

// A box's side meets the palm flat and the little finger bends round the edge beyond it: with the palm a millimetre in,
// that finger bridged the edge nearly 3 mm off it where a body holds the box, and more than 3 mm with the hand a
// millimetre aside. Three millimetres in, it closes on the edge.
float FistPress(ItemId item) {
    switch (item) {
        case ItemId::Bandage:
        case ItemId::MedKit: return 0.003f;
        default: return 0.001f;
    }
}

}  // namespace OstrelKethra::Client::GripDefs
