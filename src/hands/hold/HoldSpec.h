// How an item is held, for the first-person arms and the third-person bodies alike. Metres in the item's space; a
// gun's points are relative to the grip point of its rig.
#pragma once

#include "base/EnumNames.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

OSTREL_ENUM(HoldClass, int, Unarmed, LongGun, Handgun, Bow, Spear, TwoHandTool, OneHand, Throwable, Item);

// A gun's and a bow's hands close on a shaped grip; every other class holds a handle or fills the fist with the item.
constexpr bool HeldByAGrip(HoldClass hold) {
    return hold == HoldClass::LongGun || hold == HoldClass::Handgun || hold == HoldClass::Bow;
}

constexpr bool IsGun(HoldClass hold) {
    return hold == HoldClass::LongGun || hold == HoldClass::Handgun;
}

struct HoldSpec {
    ItemId Item = ItemId::None;
    HoldClass Class = HoldClass::Unarmed;
    bool LeftMain = false;

    Vector3 Grip;  // The main hand's shift.
    Vector3 Axis = Vector3::Forward;
    Vector3 Knuckle = Vector3::Up;  // The way its knuckles face.

    bool Support = false;
    float SupportSlideMax = 10.0f;  // Along its axis.
    Vector3 SupportPoint;
    Vector3 SupportAxis;
    Vector3 SupportKnuckle;

    Vector3 Strike = Vector3::Up;  // The way the item strikes or points.
    Vector3 Butt;
    Vector3 Mag;
    float SupportSlide = -1.0f;  // The support hand's free way towards the magazine; negative when nothing limits it.

    bool TwoHanded() const { return Support; }

    // Main thread only: it reads the weapon's model.
    static HoldSpec For(ItemId item);
    // As the own body and the other bodies hold it, whose hands sit on a gun a little otherwise.
    static HoldSpec ForBody(ItemId item);
};

}  // namespace OstrelKethra::Client
