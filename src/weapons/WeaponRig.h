// The named points, directions and numbers by which a weapon is held, aimed, fired, cycled and reloaded.
// Metres in the model's space: x to the weapon's right, y up, z along the bore.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

enum class ReloadStyle : int { Magazine, Belt, Breech, Tube, Rocket, Crossbow };

struct WeaponRig {
    Vector3 Grip;  // The firing hand.
    Vector3 GripAxis = Vector3::Up;
    Vector3 Support;  // The other hand.
    Vector3 SupportAxis = Vector3::Forward;
    Vector3 TriggerPoint;      // Where the finger rests; zero without a trigger.
    ItemId Id = ItemId::None;  // The item whose model this is.

    Vector3 SightRear;
    Vector3 SightFront;
    float EyeRelief = 0.4f;  // From the eye to the rear sight, when aiming.

    Vector3 Muzzle;
    Vector3 Eject;
    Vector3 EjectDir;  // Not normalised; zero when nothing is ejected.
    float CaseLength = 0.019f;
    float CaseRadius = 0.0048f;

    Vector3 Hip;  // In the first-person camera's space.
    Vector3 HipEuler;

    Vector3 MagOut = Vector3::Down;  // The way the Mag part leaves.
    Vector3 SlideTravel;             // The Slide part's offset at full travel.
    bool LocksOpen = false;          // The slide stays back on an empty magazine.
    ReloadStyle Style = ReloadStyle::Magazine;

    float Kick = 0.02f;   // Metres backwards, per shot.
    float Rise = 3.0f;    // Degrees upwards, per shot.
    float Flash = 0.12f;  // The muzzle flash's size; 0 for none.

    Vector3 Hinge;           // The pivot of the Extra part.
    float HingeOpen = 0.0f;  // Degrees about x, fully open.
    Vector3 StringTipL;      // Of a crossbow.
    Vector3 StringTipR;
    float TwistTurns = 2.5f;  // Turns that screw a rocket in; 0 pushes it in.
};

}  // namespace OstrelKethra::Client
