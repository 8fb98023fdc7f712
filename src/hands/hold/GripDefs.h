// Hand-tuned corrections to how each item is held. Metres in the item's space, and degrees. Main thread only.
#pragma once

#include <map>

#include "weapons/WeaponRig.h"

namespace OstrelKethra::Client::GripDefs {

struct Def {
    Vector3 MainShift;  // Of the firing hand, from the rig's grip point.
    Vector3 MainAxis;   // Zero keeps the rig's.
    Vector3 Trigger;    // Zero keeps the rig's.
};

struct MainGrip {
    Vector3 Point;
    Vector3 Axis;
};

// How the support hand cups a handgun.
struct Cup {
    float Yaw = 0.0f;
    float Along = 0.0f;  // Palm lengths from the wrist to the grip.
    float Drop = 0.0f;
};

// On top of the rig's hip pose.
struct HipOffset {
    Vector3 Turn;  // Euler angles.
    Vector3 Shift;
};

// How a fist closes on a tool's handle.
struct FistHold {
    float Diagonal = 0.0f;
    float Along = 0.0f;
};

// For tuning: an entry here wins over the built-in tables.
inline std::map<ItemId, Def> Override;
inline std::map<ItemId, Vector3> HipTurnOverride;
inline std::map<ItemId, Vector3> HipShiftOverride;

inline constexpr Vector3 PistolSupport{0.0f, -0.046f, -0.02f};
inline constexpr Vector3 PistolSupportKnuckle{1.0f, 0.0f, 0.0f};
inline constexpr float PistolSupportCant = 6.0f;
inline constexpr float PistolCupYaw = -15.0f;
inline constexpr float PistolCupAlong = 0.78f;
inline constexpr float PistolCupDrop = -0.03f;
inline bool PistolCupForAll = false;  // For tuning: every handgun takes the three values above.

inline constexpr float FistAlong = 0.82f;
inline constexpr float FistDiagonal = 0.0f;
inline bool FistForAll = false;  // For tuning: every tool takes the two values above.

inline constexpr float ForeEndDiagonal = 65.0f;
inline constexpr float ForeEndPalmAngle = 215.0f;
inline constexpr float ForeEndAlong = 0.6f;
inline constexpr float ForeEndSearch = 0.0f;  // How far forward to look for a thinner part of the fore-end.
inline constexpr float LegacyForeEndDiagonal = -60.0f;
inline constexpr Vector3 ForeEndKnuckle{0.85f, -0.55f, 0.0f};

Def Of(ItemId item);
Vector3 MainShift(ItemId item);
Vector3 MainAxis(ItemId item, Vector3 rigAxis);
MainGrip Main(ItemId item, Vector3 rigGrip, Vector3 rigAxis);
Vector3 TriggerOf(ItemId item, const WeaponRig& rig);

// How far the support hand may slide back along the fore-end.
float SupportSlide(ItemId item);
Vector3 PistolSupportOf(ItemId item);
Cup PistolCup(ItemId item);

// How a body's hands sit on an item, the own avatar's and every other player's, on top of the hold that both views
// share: the body's hands are not the view's arms, and a firing hand, a cup, a hand on a fore-end or a fist round a
// haft that fits the one lies millimetres off the other.
struct BodyHand {
    Vector3 Shift;  // Metres in the item's space: where the hand's place moves to.
    Vector3 Turn;   // Euler angles in degrees: how the hand turns there.
};
BodyHand BodyMain(ItemId item);  // Of the hand that holds the item alone or first.
// On a handgun, on top of the cup's own measures.
BodyHand BodyCup(ItemId item);
// Where a body's second hand takes a long gun's fore-end, from the point that both views share.
Vector3 BodyForeEnd(ItemId item);

HipOffset Hip(ItemId item);
Vector3 HipTurn(ItemId item);
Vector3 HipShift(ItemId item);

FistHold Fist(ItemId item);

// Where a hand that holds an item alone takes it, from the item's middle or its handle's grip point.
Vector3 OneHandGrip(ItemId item);
// Metres a body's palm sinks into an item that fills its fist, where the item comes to rest against it.
float FistPress(ItemId item);

}  // namespace OstrelKethra::Client::GripDefs
