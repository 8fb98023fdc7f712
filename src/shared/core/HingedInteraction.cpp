// Reaching for the things that swing: the doors of buildings, and the doors and lids of wrecks.
#include <cmath>

#include "shared/core/Interaction.h"
#include "shared/core/Items.h"
#include "shared/world/building/BuildGrid.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Shared::Interaction {
namespace {

constexpr float DoorSwingDegrees = 90.0f;
// From the hinge to the leaf's origin, in the leaf's own frame. DoorFrame swings the origin around
// the hinge with it.
constexpr PlanVec HingeToOrigin{0.64f, -0.06f};
constexpr float OpeningGlimpse = 0.3f;  // A moment into each swing, which shows where the handle is heading.
// Measured as openness, not as time: closing starts at 1, so 0.7 lies as far into that swing as
// 0.3 does into opening.
constexpr float ClosingGlimpse = 0.7f;

// A shove puts both hands flat on the leaf, inwards of the handle.
constexpr float ShoveInset = 0.25f;
constexpr float ShoveHeight = 1.25f;
constexpr float ShoveDepth = 0.12f;

constexpr float CarHandleInset = 0.13f;  // From a car door's free end.
constexpr float CarHandleProud = 0.015f;
constexpr float TallDoorHeight = 0.75f;  // A taller door includes its window, so the handle sits relatively lower.
constexpr float LidEdgeInset = 0.03f;
constexpr float LidEdgeDrop = 0.01f;
constexpr float EngineBayDepth = 0.15f;
constexpr float TrunkBoxReach = 0.05f;

// Smoothstep, which starts and ends the swing gently: 0.3 becomes 0.216 and 0.7 becomes 0.784. It
// does not clamp, so callers keep openness within 0 to 1.
float Eased(float openness) {
    return openness * openness * (3.0f - 2.0f * openness);
}

float OpennessOf(const Structure& structure) {
    return structure.Open ? 1.0f : 0.0f;
}

// Local points are given for the +z face; the sign from DoorFace mirrors them to the face the
// actor stands at. The current openness matters, since an open leaf's faces point elsewhere than a
// closed one's.
Vec3 OnActorSide(const Structure& door, const InteractActor& actor, Vec3 local) {
    return {local.X, local.Y, DoorFace(door, OpennessOf(door), actor.Position) * local.Z};
}

InteractInfo ReachOnDoor(const Structure& door, InteractMotion motion, const InteractActor& actor, Vec3 local) {
    return PickUpAt(motion, door.Id, actor, DoorPoint(door, OpennessOf(door), OnActorSide(door, actor, local)));
}

// Compares where the handle is with where it will be a moment into the swing. If that step leads
// towards the actor, the dot product is positive and the motion is a pull. A leaf that DoorFrame
// keeps still gives 0 and so counts as a push.
InteractMotion SwingMotion(const Structure& door, const InteractActor& actor) {
    const Vec3 handle = OnActorSide(door, actor, DoorHandleLocal(door.Kind));
    const Vec3 now = DoorPoint(door, OpennessOf(door), handle);
    const Vec3 soon = DoorPoint(door, door.Open ? ClosingGlimpse : OpeningGlimpse, handle);
    const bool pulls = PlanVec{soon.X - now.X, soon.Z - now.Z}.Dot(actor.Position - PlanVec{now.X, now.Z}) > 0.0f;
    if (door.Open) return pulls ? InteractMotion::DoorShutPull : InteractMotion::DoorShutPush;
    return pulls ? InteractMotion::DoorPull : InteractMotion::DoorPush;
}

// The sign gives the direction of the swing: left and right doors mirror each other, and the hood
// turns against the default lid. Real models take their angle from the wreck tables instead.
float SwingDegrees(const Structure& part) {
    if (Wrecks::IsRealModel(part.Variant))
        return Wrecks::OpenAngle(part.Kind, Wrecks::LeftSide(part.Variant, part.Kind));
    switch (part.Kind) {
        case StructureKind::WreckDoorL: return 62.0f;
        case StructureKind::WreckDoorR: return -62.0f;
        case StructureKind::WreckHood: return -58.0f;
        default: return 68.0f;
    }
}

// Doors turn about the vertical, lids about the axis across the car.
Vec3 Swung(const Structure& part, float degrees, Vec3 local) {
    if (Wrecks::IsDoor(part.Kind)) {
        const PlanVec turned = Rot(degrees, {local.X, local.Z});
        return {turned.X, local.Y, turned.Z};
    }
    // A turn about x. A hood edge at y 0, z 1 turned by -58 degrees lands at about y 0.85, z 0.53,
    // so a negative angle lifts an edge in front of the hinge and a positive one lifts an edge
    // behind it.
    const auto [sine, cosine] = Dir(degrees);
    return {local.X, cosine * local.Y - sine * local.Z, sine * local.Y + cosine * local.Z};
}

Vec3 CarDoorHandle(const WreckPartBox& part) {
    const Aabb& box = part.Box;
    const float height = box.Y1 - box.Y0;
    // The box is measured from the hinge, so the z end farther from 0 is the free end, where the
    // handle sits. In x the handle stands slightly proud of the outer face, which is X0 on a left
    // door and X1 on a right one.
    return {part.Left ? box.X0 - CarHandleProud : box.X1 + CarHandleProud,
            box.Y0 + height * (height > TallDoorHeight ? 0.62f : 0.72f),
            std::abs(box.Z0) > std::abs(box.Z1) ? box.Z0 + CarHandleInset : box.Z1 - CarHandleInset};
}

// The middle of the top edge at the free end, found as for the doors by taking the z end farther
// from the hinge.
Vec3 LidEdge(const Aabb& box) {
    return {(box.X0 + box.X1) * 0.5f, box.Y1 - LidEdgeDrop,
            std::abs(box.Z1) > std::abs(box.Z0) ? box.Z1 - LidEdgeInset : box.Z0 + LidEdgeInset};
}

InteractMotion PartMotion(const Structure& part) {
    if (Wrecks::IsDoor(part.Kind)) return part.Open ? InteractMotion::CarDoorShut : InteractMotion::CarDoor;
    // No shut variant is needed here, because ForPart deals with an open hood before it asks for a
    // motion.
    if (part.Kind == StructureKind::WreckHood) return InteractMotion::Hood;
    return part.Open ? InteractMotion::TrunkShut : InteractMotion::Trunk;
}

InteractInfo ForPart(const Structure& part, const InteractActor& actor, Vec3 handle) {
    // An open hood is searched, not shut. The point is worked out with openness 0, since the
    // engine bay stays put while the lid turns, and lies halfway back to the hinge and 0.15 m
    // below the closed edge.
    if (part.Kind == StructureKind::WreckHood && part.Open) {
        const Vec3 engineBay{handle.X, handle.Y - EngineBayDepth, handle.Z * 0.5f};
        return PickUpAt(InteractMotion::Rummage, part.Id, actor, PartPoint(part, 0.0f, engineBay));
    }
    return PickUpAt(PartMotion(part), part.Id, actor, PartPoint(part, OpennessOf(part), handle));
}

}  // namespace

Vec3 DoorHandleLocal(StructureKind kind) {
    switch (kind) {
        case StructureKind::MetalDoor: return {0.42f, 1.05f, 0.105000004f};
        case StructureKind::ArmoredDoor: return {0.44f, 1.0f, 0.125f};
        case StructureKind::GarageDoor: return {1.4f, 1.2f, 0.13f};
        case StructureKind::DoubleDoor:
        case StructureKind::DoubleMetalDoor: return {0.14f, 1.05f, 0.099999994f};
        case StructureKind::Shutters: return {0.1f, 1.5f, 0.055f};
        default: return {0.48f, 0.995f, 0.095f};
    }
}

Vec3 KeypadLocal(StructureKind kind) {
    if (kind == StructureKind::GarageDoor) return {1.4f, 1.45f, 0.13f};
    return {StructureDefs::IsDoubleDoor(kind) ? 0.3f : 0.48f, 1.42f, 0.089999996f};
}

LeafFrame DoorFrame(const Structure& door, float openness) {
    const float closedYaw = Build::EdgeYaw(door.Edge);
    if (!(openness > 0.0f && StructureDefs::IsSingleDoor(door.Kind))) return {door.Plan(), closedYaw};
    const float yaw = closedYaw - DoorSwingDegrees * Eased(openness);
    // Steps back from the closed origin to the hinge, then out again at the new yaw. For a door at
    // (0, 0) with closed yaw 0, the hinge is at (-0.64, 0.06), and fully open at yaw -90 the
    // origin comes to (-0.58, 0.70).
    return {door.Plan() - Rot(closedYaw, HingeToOrigin) + Rot(yaw, HingeToOrigin), yaw};
}

Vec3 DoorPoint(const Structure& door, float openness, Vec3 local) {
    const LeafFrame leaf = DoorFrame(door, openness);
    const PlanVec point = leaf.Origin + Rot(leaf.Yaw, {local.X, local.Z});
    return {point.X, door.Y + local.Y, point.Z};
}

float DoorFace(const Structure& door, float openness, PlanVec point) {
    const LeafFrame leaf = DoorFrame(door, openness);
    // Dir of the leaf's yaw is its local +z axis in the world, so the sign of the dot product
    // tells the side. A point exactly in the leaf's plane counts as +z.
    return (point - leaf.Origin).Dot(Dir(leaf.Yaw)) >= 0.0f ? 1.0f : -1.0f;
}

InteractInfo ForDoor(const Structure& door, const InteractActor& actor, bool mayPass) {
    const Vec3 handle = DoorHandleLocal(door.Kind);
    const InteractMotion motion = mayPass ? SwingMotion(door, actor) : InteractMotion::DoorLocked;
    // Only a closed armoured door that opens away from the actor is shoved, and only with nothing
    // valid in hand, because the shove needs both hands. The x then moves from 0.44 to 0.19.
    if (motion == InteractMotion::DoorPush && door.Kind == StructureKind::ArmoredDoor && !Items::IsValid(actor.Held)) {
        return ReachOnDoor(door, InteractMotion::DoorShove, actor, {handle.X - ShoveInset, ShoveHeight, ShoveDepth});
    }
    return ReachOnDoor(door, motion, actor, handle);
}

InteractInfo ForKeypad(const Structure& door, const InteractActor& actor) {
    return ReachOnDoor(door, InteractMotion::Keypad, actor, KeypadLocal(door.Kind));
}

std::optional<WreckPartBox> PartBox(const Structure& part) {
    const WreckPartShape* shape = Wrecks::TryPart(Wrecks::Shape(part.Variant), part.Kind);
    if (shape == nullptr) return std::nullopt;
    // Subtracting the pivot puts the hinge at the origin. Swung turns about that origin, and the
    // handle helpers find the free end by distance from it.
    const Aabb& box = shape->Box;
    return WreckPartBox{{box.X0 - shape->Px, box.X1 - shape->Px, box.Y0 - shape->Py, box.Y1 - shape->Py,
                         box.Z0 - shape->Pz, box.Z1 - shape->Pz},
                        shape->OnLeft()};
}

std::optional<Vec3> PartHandleLocal(const Structure& part) {
    const std::optional<WreckPartBox> box = PartBox(part);
    if (!box) return std::nullopt;
    return Wrecks::IsDoor(part.Kind) ? CarDoorHandle(*box) : LidEdge(box->Box);
}

Vec3 PartPoint(const Structure& part, float openness, Vec3 local) {
    // The swing must come before the turn by the car's facing, because the hinge axes belong to
    // the car's frame. Half open on a 62 degree door gives 31 degrees.
    if (const float swing = Eased(openness); swing > 0.0f) local = Swung(part, swing * SwingDegrees(part), local);
    const PlanVec point = part.Plan() + Rot(static_cast<float>(part.Facing()) * 90.0f, {local.X, local.Z});
    return {point.X, part.Y + local.Y, point.Z};
}

InteractInfo ForWreck(const Structure& wreck, const InteractActor& actor, Vec3 hit) {
    // A part whose model has no matching shape yields no handle, and goes on to the cases below,
    // which need no shape.
    if (const std::optional<Vec3> handle = PartHandleLocal(wreck); handle && Wrecks::IsPart(wreck.Kind))
        return ForPart(wreck, actor, *handle);
    if (wreck.Kind == StructureKind::WreckTrunkBox)
        return PickUpAt(InteractMotion::Rummage, wreck.Id, actor, {wreck.X, wreck.Y + TrunkBoxReach, wreck.Z});
    // Cabin finds and everything left over keep the point where the use ray hit, unlike the trunk
    // box, which is reached for just above its own position.
    const bool inCabin = wreck.Kind == StructureKind::WreckCabinBox || wreck.Kind == StructureKind::WreckStash;
    return PickUpAt(inCabin ? InteractMotion::CabinSearch : InteractMotion::Rummage, wreck.Id, actor, hit);
}

}  // namespace OstrelKethra::Shared::Interaction
