// The simple shapes that the two hands close on when they hold a gun, in the gun's space.
#pragma once

#include "hands/hold/GripShape.h"
#include "weapons/WeaponRig.h"

namespace OstrelKethra::Client::GripFit {

// The support hand cups the firing hand instead of holding a fore-end.
bool IsHandgun(const WeaponRig& rig);
// The support hand lies along a fore-end; otherwise it closes its fist round a handle, such as a bar across the gun.
bool SupportsAlongBarrel(const WeaponRig& rig);

GripShape Firing(ItemId item, const WeaponRig& rig);
GripShape Support(ItemId item, const WeaponRig& rig);

}  // namespace OstrelKethra::Client::GripFit
