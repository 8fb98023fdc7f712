/*
 * Stands rounded boxes and capsules in for the parts of a gun that the hands close on, sized by
 * item and placed by the rig. The rig also decides what the support hand gets: the firing shape
 * enlarged when the two hands are close together, a box along the barrel when the support axis
 * runs that way, and otherwise a capsule.
 */
#include "hands/hold/GripFit.h"

#include <cmath>

#include "weapons/ModelAlias.h"

namespace OstrelKethra::Client::GripFit {
namespace {

constexpr float HandgunSpanSq = 0.0036f;  // The two hands are within 6 cm.
constexpr float AlongBarrel = 0.8f;

// The support hand closes round the firing hand as well as the grip.
GripShape CupAround(GripShape grip) {
    // The centre moves in the gun's axes, while the half sizes change in the box's own. With the
    // growth below, the outer box gains 13 mm in x, 5 mm in y and 15 mm in z on each side.
    grip.Center += {-0.004f, 0.0f, 0.006f};
    grip.Half += {0.002f, -0.006f, 0.004f};
    return grip.Grown(0.011f);
}

GripShape ForeEnd(ItemId item, Vector3 center) {
    const float halfWidth = item == ItemId::MachineGun ? 0.024f : item == ItemId::PipeGun ? 0.017f : 0.019f;
    // The box's y axis is laid along the barrel, so 0.075 is half its length.
    return GripShape::Box(center, Vector3::Forward, Vector3::Down, {halfWidth, 0.075f, halfWidth}, 0.008f);
}

}  // namespace

bool IsHandgun(const WeaponRig& rig) {
    return Vector3::DistanceSq(rig.Support, rig.Grip) < HandgunSpanSq;
}

bool SupportsAlongBarrel(const WeaponRig& rig) {
    return std::abs(rig.SupportAxis.Normalized().Z) > AlongBarrel;
}

GripShape Firing(ItemId item, const WeaponRig& rig) {
    const auto box = [&](Vector3 center, Vector3 half, float round) {
        return GripShape::Box(center, rig.GripAxis, Vector3::Forward, half, round);
    };
    switch (item) {
        case ItemId::Pistol:
            if (RealWeapons::Has(item)) return box(rig.Grip, {0.0148f, 0.046f, 0.026f}, 0.007f);
            return box({0.0f, -0.07f, -0.04f}, {0.0146f, 0.046f, 0.0275f}, 0.006f);
        case ItemId::HeavyPistol:
        case ItemId::PipeShotgun: return box({0.0f, -0.08f, -0.038f}, {0.016f, 0.05f, 0.032f}, 0.007f);
        case ItemId::RocketLauncher: return box(rig.Grip, {0.016f, 0.045f, 0.02f}, 0.007f);
        case ItemId::FlareGun: return box(rig.Grip, {0.0146f, 0.047f, 0.029f}, 0.006f);
        default: return box(rig.Grip, {0.0148f, 0.045f, 0.019f}, 0.006f);
    }
}

GripShape Support(ItemId item, const WeaponRig& rig) {
    if (IsHandgun(rig)) return CupAround(Firing(item, rig));
    if (SupportsAlongBarrel(rig)) return ForeEnd(item, rig.Support);
    return GripShape::Capsule(rig.Support, rig.SupportAxis.Normalized(), 0.016f, 0.05f);
}

}  // namespace OstrelKethra::Client::GripFit
