// Works out which motion, which hand and which point an avatar uses on a door, a wreck or a box. The acting client
// predicts with the same functions that the server announces with, so the two must agree.
#pragma once

#include <optional>

#include "shared/core/InteractInfo.h"
#include "shared/core/ItemId.h"
#include "shared/world/Plan.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra {
class ByteReader;
class ByteWriter;
}  // namespace OstrelKethra

namespace OstrelKethra::Shared {

struct Structure;

// The player who reaches.
struct InteractActor {
    PlanVec Position;
    float Yaw = 0.0f;
    ItemId Held = ItemId::None;
};

// A door's leaf: local x runs along it and local z across it.
struct LeafFrame {
    PlanVec Origin;
    float Yaw = 0.0f;
};

// A closed door, hood or lid of a wreck.
struct WreckPartBox {
    Aabb Box;  // From its hinge.
    bool Left = false;
};

namespace Interaction {

// An interaction travels as a tail on the effect message, whose position is its point.
inline constexpr std::size_t TailBytes = 6;
void WriteTail(ByteWriter& writer, const InteractInfo& info);
// The invalid record when the tail is missing or names no motion or hand.
InteractInfo ReadTail(ByteReader& reader, Vec3 point);

bool TwoHanded(InteractMotion motion);
constexpr bool IsDoorMotion(InteractMotion motion) {
    return motion >= InteractMotion::DoorPush && motion <= InteractMotion::DoorLocked;
}
// The target moves with the hand.
constexpr bool Swings(InteractMotion motion) {
    return (IsDoorMotion(motion) && motion != InteractMotion::DoorLocked) ||
           (motion >= InteractMotion::CarDoor && motion <= InteractMotion::TrunkShut);
}
constexpr bool HeldInLeft(ItemId held) {
    return held == ItemId::Bow;
}

// The free hand; with both free, the one on the target's side.
InteractHand HandFor(InteractMotion motion, const InteractActor& actor, PlanVec target);
// The usual motion of using a kind of structure.
InteractMotion MotionFor(StructureKind kind);

InteractInfo PickUpAt(InteractMotion motion, int target, const InteractActor& actor, Vec3 point);
// `hit` is where the player's use ray met the target.
InteractInfo ForBox(const Structure& box, InteractMotion motion, const InteractActor& actor, Vec3 hit);
InteractInfo ForWreck(const Structure& wreck, const InteractActor& actor, Vec3 hit);
InteractInfo ForDoor(const Structure& door, const InteractActor& actor, bool mayPass);
InteractInfo ForKeypad(const Structure& door, const InteractActor& actor);

// The direction of a yaw in degrees, and a local offset turned by it.
PlanVec Dir(float yaw);
PlanVec Rot(float yaw, PlanVec local);

// In the leaf's frame, on its +z face. Below, `openness` runs from 0 (closed) to 1.
Vec3 DoorHandleLocal(StructureKind kind);
Vec3 KeypadLocal(StructureKind kind = StructureKind::Door);
// Only single doors swing; the others keep their closed frame.
LeafFrame DoorFrame(const Structure& door, float openness);
Vec3 DoorPoint(const Structure& door, float openness, Vec3 local);
// +1 for a point on the leaf's +z side, otherwise -1.
float DoorFace(const Structure& door, float openness, PlanVec point);

// Nothing when the wreck's model has no such part. Local points are from the hinge, in the car's frame.
std::optional<WreckPartBox> PartBox(const Structure& part);
std::optional<Vec3> PartHandleLocal(const Structure& part);
Vec3 PartPoint(const Structure& part, float openness, Vec3 local);

}  // namespace Interaction
}  // namespace OstrelKethra::Shared
