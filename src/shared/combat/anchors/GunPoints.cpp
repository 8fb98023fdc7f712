#include "shared/combat/anchors/AnchorSets.h"

namespace OstrelKethra::Shared::WeaponAnchors {
namespace {

// A stock's butt is where its model ends, and the shoulder's pocket takes it: from the grip to the butt is what the
// holding arm must fold into to aim along the look, 0.29-0.38 m on the stocked guns. Where a stock is shortened, it is
// by whole multiples of 3 cm, so that the hands' samplings of the gun, laid from its rearmost point in 3 mm and 5 mm
// steps, fall on the same places round the grips as before.
// clang-format off
Set Pistol() {
    constexpr Point Rake{0, 0.94354f, 0.33124f};
    return {.Grip = {0, -0.07f, -0.045f}, .GripAxis = Rake, .Support = {-0.012f, -0.08f, -0.035f}, .SupportAxis = Rake,
            .Muzzle = {0, 0, 0.12f}, .Trigger = {0, -0.0345f, 0.044f},
            .Eject = {0.013f, 0.01f, 0.012f}, .EjectDir = {1, 0.8f, 0.1f},
            .MagOut = {0, -Rake.Y, -Rake.Z}, .SlideTravel = {0, 0, -0.032f}, .LocksOpen = true};
}

Set HeavyPistol() {
    const Point rake = Unit(0, 0.96f, 0.27f);
    return {.Grip = {0, -0.08f, -0.04f}, .GripAxis = rake, .Support = {-0.013f, -0.09f, -0.03f}, .SupportAxis = rake,
            .Muzzle = {0, 0, 0.207f}, .Trigger = {0, -0.0405f, 0.047f}};
}

Set Smg() {
    return {.Grip = {0, -0.075f, -0.035f}, .GripAxis = Unit(0, 0.95f, 0.3f),
            .Support = {0, -0.012f, 0.215f}, .SupportAxis = Forwards,
            .Muzzle = {0, 0, 0.334f}, .Trigger = {0, -0.041f, 0.029f},
            .Eject = {0.022f, 0.01f, 0.03f}, .EjectDir = {1, 0.55f, 0.25f},
            .MagOut = Unit(0, -0.97f, 0.22f), .SlideTravel = {0, 0, -0.045f}, .StockButt = {0, -0.03f, -0.356f}};
}

// The submachine guns' second hand holds no further back than the magazine lets it, 0.2 m before the grip: with a
// 0.38 m stock the arm fell 5.8 cm short of it aimed down, and the reach turned the gun up to 7 degrees
// towards the second shoulder. The drum-fed gun's wider stock lay in the holding arm at a sprint looking down and
// aside, where the elbow crosses it, till it was 3 cm shorter again.
Set DrumSmg() {
    Set gun = Smg();
    gun.StockButt.Z = -0.326f;
    return gun;
}

Set AssaultRifle() {
    return {.Grip = {0, -0.09f, -0.075f}, .GripAxis = Unit(0, 0.91f, 0.41f),
            .Support = {0, -0.018f, 0.24f}, .SupportAxis = Forwards,
            .Muzzle = {0, 0, 0.478f}, .Trigger = {0, -0.045f, 0.013f},
            .Eject = {0.017f, 0.006f, -0.01f}, .EjectDir = {1, 0.6f, -0.1f},
            .MagOut = Unit(0, -0.94f, 0.34f), .SlideTravel = {0, 0, -0.1f}, .StockButt = {0, -0.06f, -0.398f}};
}

Set MachineGun() {
    return {.Grip = {0, -0.095f, -0.12f}, .GripAxis = Unit(0, 0.92f, 0.39f),
            .Support = {0, -0.12f, 0.1f}, .SupportAxis = Across,
            .Muzzle = {0, 0, 0.882f}, .Trigger = {0, -0.051f, -0.042f},
            .Eject = {-0.025f, -0.01f, 0.02f}, .EjectDir = {-1, 0.3f, 0.1f},
            .MagOut = Unit(0.3f, -0.95f, 0), .SlideTravel = {0, 0, -0.09f},
            .Hinge = {0, 0.032f, 0.11f}, .StockButt = {0, -0.045f, -0.437f}};
}

Set Rifle() {
    return {.Grip = {0, -0.065f, -0.1f}, .GripAxis = Unit(0, 0.85f, 0.52f),
            .Support = {0, -0.02f, 0.26f}, .SupportAxis = Forwards,
            .Muzzle = {0, 0.002f, 0.602f}, .Trigger = {0, -0.056f, -0.015f},
            .Eject = {0.016f, 0.014f, -0.005f}, .EjectDir = {1, 0.9f, -0.2f},
            .MagOut = Upwards, .SlideTravel = {0, 0, -0.07f}, .StockButt = {0, -0.075f, -0.414f}};
}

Set PipeGun() {
    return {.Grip = {0, -0.085f, -0.045f}, .GripAxis = Unit(0, 0.92f, 0.4f),
            .Support = {0, -0.028f, 0.2f}, .SupportAxis = Forwards,
            .Muzzle = {0, 0, 0.522f}, .Trigger = {0, -0.0437f, 0.0279f},
            .MagOut = Upwards, .SlideTravel = {0, 0, 0.08f}, .StockButt = {0, -0.06f, -0.42f}};
}

// The tube has no stock: it rests on the shoulder with its underside.
Set RocketLauncher() {
    return {.Grip = {0, -0.1f, 0.115f}, .GripAxis = Unit(0, 0.96f, 0.25f),
            .Support = {0, -0.09f, 0.3f}, .SupportAxis = Upwards,
            .Muzzle = {0, 0, 0.46f}, .Trigger = {0, -0.056f, 0.163f},
            .MagOut = Forwards, .StockButt = {0, -0.0345f, -0.16f}, .TwistAxis = Forwards};
}

Set Crossbow() {
    return {.Grip = {0, -0.072f, 0.016f}, .GripAxis = Unit(0, 0.98f, 0.18f),
            .Support = {0, -0.018f, 0.22f}, .SupportAxis = Forwards,
            .Muzzle = {0, 0.042f, 0.42f}, .Trigger = {0, -0.038f, 0.033f},
            .Eject = {0, 0.04f, 0.02f}, .MagOut = Upwards, .StockButt = {0, -0.057f, -0.319f}};
}
// clang-format on

}  // namespace

Set GunPoints(ItemId gun) {
    switch (gun) {
        case ItemId::Pistol: return Pistol();
        case ItemId::HeavyPistol:
        case ItemId::PipeShotgun: return HeavyPistol();
        case ItemId::Smg: return Smg();
        case ItemId::DrumSmg: return DrumSmg();
        case ItemId::AssaultRifle: return AssaultRifle();
        case ItemId::MachineGun: return MachineGun();
        case ItemId::Rifle: return Rifle();
        case ItemId::PipeGun: return PipeGun();
        case ItemId::RocketLauncher: return RocketLauncher();
        case ItemId::Crossbow: return Crossbow();
        default: return {};
    }
}

}  // namespace OstrelKethra::Shared::WeaponAnchors
