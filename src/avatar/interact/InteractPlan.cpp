// Making a plan: its contact points, normal and contact shape for each kind of target, and its timeline.
#include "avatar/interact/InteractPlan.h"

#include <algorithm>

#include "settings/Convert.h"
#include "shared/core/Interaction.h"
#include "shared/world/building/Structure.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/collision/Solid.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Client {
namespace {

// Turns one interaction into contact points, a normal, a sideways axis, a hand shape and a
// timeline. Create tries a door, then a wreck part, then the general world contact, and the first
// that fits fills the shared contact fields. The timeline is set last, because it depends on how
// far the finished contact lies from the body. With Space set, the contact fields are local to the
// target's node, and the world getters transform them afresh at each call, so the contact follows
// a moving target. Press can later extend the timeline.
constexpr float ShortestFlatSq = 1e-4f;
constexpr float PressHold = 0.55f;   // Seconds a pressed key keeps the finger on the keypad.
constexpr float PressAfter = 0.42f;  // Seconds from then to the plan's end.

bool IsDoorTarget(InteractMotion motion) {
    return Interaction::IsDoorMotion(motion) || motion == InteractMotion::Keypad || motion == InteractMotion::TakeDown;
}

// The door's side is judged as it stands before the motion: shut motions start from an open leaf.
float DoorStateFor(InteractMotion motion, const Structure& door) {
    using enum InteractMotion;
    if (motion == DoorShutPush || motion == DoorShutPull) return 1.0f;
    // These motions happen at an open or a shut door alike, so the door's own flag decides; the
    // remaining ones are judged from a shut leaf.
    if (motion == DoorLocked || motion == Keypad || motion == TakeDown) return door.Open ? 1.0f : 0.0f;
    return 0.0f;
}

InteractPlan::Contact DoorShape(InteractMotion motion, StructureKind kind) {
    using enum InteractPlan::Contact;
    // The motion outranks the door's kind: shoving an armored door gives Palm, not Bar.
    if (motion == InteractMotion::Keypad) return Point;
    if (motion == InteractMotion::DoorShove || motion == InteractMotion::TakeDown) return Palm;
    if (kind == StructureKind::ArmoredDoor) return Bar;
    if (kind == StructureKind::MetalDoor) return Lever;
    return Hook;
}

// Half the distance between the two hands of a two-handed grip on the ground or a box.
float HalfSpread(const InteractInfo& info, const Structure* structure, Vector3 bodyRight) {
    switch (info.Motion) {
        case InteractMotion::PickUpHeavy: {
            if (!structure || !structure->Solid) return 0.17f;
            const Aabb box = structure->Solid->Bounds();
            // The bounds are axis-aligned, so each half extent counts by how much the body's right
            // runs along it. A box 0.6 by 0.4 seen squarely along its 0.4 side gives 0.3; at 45
            // degrees it gives about 0.35.
            const float across =
                std::abs(bodyRight.X) * (box.X1 - box.X0) / 2 + std::abs(bodyRight.Z) * (box.Z1 - box.Z0) / 2;
            // Each hand sits 1.8 cm inside the edge, and a narrow box still keeps the hands 16 cm
            // apart.
            return Max(across - 0.018f, 0.08f);
        }
        case InteractMotion::LidOpen: return 0.21f;
        case InteractMotion::Rummage:
        case InteractMotion::CabinSearch: return 0.13f;
        default: return 0.0f;
    }
}

InteractPlan::Contact WorldShape(InteractMotion motion) {
    using enum InteractPlan::Contact;
    switch (motion) {
        case InteractMotion::PickUp: return Pinch;
        case InteractMotion::PickUpHeavy: return Heavy;
        case InteractMotion::LidOpen: return PalmUp;
        case InteractMotion::Panel: return Palm;
        default: return Open;
    }
}

}  // namespace

InteractPlan InteractPlan::Create(const InteractInfo& info, const Structure* structure, Node* frame,
                                  Vector3 bodyPosition, float bodyYaw, int seed) {
    InteractPlan plan;
    plan.Info = info;
    plan._seed = seed;
    plan.UseRight = info.Hand != InteractHand::Left;
    plan.UseLeft = info.Hand != InteractHand::Right;

    const Vector3 point{info.X, info.Y, info.Z};
    const Vector3 bodyRight{CosDeg(bodyYaw), 0.0f, -SinDeg(bodyYaw)};
    const Vector3 toBody = (bodyPosition - point).Flat();
    // Within 1 cm of the point in plan, the direction to the body means nothing, so the normal
    // falls back to the reverse of the body's facing.
    plan._n = toBody.LengthSq() > ShortestFlatSq ? toBody.Normalized() : -Vector3::FromYaw(bodyYaw);
    plan._axis = bodyRight;

    // Both attempts return false before writing any field, so the world contact still finds the
    // normal and axis set above.
    if (!plan.DoorContact(structure, frame, bodyRight, bodyPosition) && !plan.WreckContact(structure, frame, bodyRight))
        plan.WorldContact(structure, frame, bodyRight);
    // With both hands in use, the right one is measured.
    plan.Times((plan.PointW(plan.UseRight) - bodyPosition).Flat().Length());
    return plan;
}

bool InteractPlan::DoorContact(const Structure* structure, Node* frame, Vector3 bodyRight, Vector3 bodyPosition) {
    if (!structure || !frame || !StructureDefs::IsDoor(structure->Kind) || !IsDoorTarget(Info.Motion)) return false;
    using enum InteractMotion;
    const InteractMotion motion = Info.Motion;
    Space = Handle<Node>(frame);
    const float face =
        Interaction::DoorFace(*structure, DoorStateFor(motion, *structure), PlanVec{bodyPosition.X, bodyPosition.Z});
    const Vector3 local = ToVector3(motion == Keypad ? Interaction::KeypadLocal(structure->Kind)
                                                     : Interaction::DoorHandleLocal(structure->Kind));
    _n = {0.0f, 0.0f, face};
    _axis = Vector3::Right;
    if (motion == DoorShove || motion == TakeDown) {
        const bool shove = motion == DoorShove;
        // A shove is centred 27 cm to the low-x side of the handle, a take-down on the leaf's own
        // x origin. With a hand side of +1, the shoving hands land at 0.07 and 0.47 below the
        // handle's x.
        const float x0 = shove ? local.X - 0.27f : 0.0f;
        const float y = shove ? 1.25f : 1.1f;
        const float z = face * PalmDepth;
        _pR = {x0 + 0.2f * HandSide(*frame, bodyRight, true), y, z};
        _pL = {x0 + 0.2f * HandSide(*frame, bodyRight, false), shove ? y - 0.06f : y, z};
    } else {
        _pR = _pL = {local.X, local.Y, face * local.Z};
    }
    Shape = DoorShape(motion, structure->Kind);
    // Must follow the general choice of point and shape, since it replaces both: the palm pushes
    // beside and above the handle. An armored door keeps its Bar grip.
    if (motion == DoorShutPush && structure->Kind != StructureKind::ArmoredDoor) {
        Shape = Contact::Palm;
        _pR = _pL = {local.X - 0.05f, local.Y + 0.08f, face * PalmDepth};
    }
    return true;
}

bool InteractPlan::WreckContact(const Structure* structure, Node* frame, Vector3 bodyRight) {
    // Rummaging in a wreck part is left to the world contact.
    if (!structure || !frame || !Wrecks::IsPart(structure->Kind) || Info.Motion == InteractMotion::Rummage)
        return false;
    const std::optional<Vec3> handle = Interaction::PartHandleLocal(*structure);
    if (!handle) return false;
    const Vector3 h = ToVector3(*handle);
    Space = Handle<Node>(frame);
    const std::optional<WreckPartBox> extent = Interaction::PartBox(*structure);
    if (Wrecks::IsDoor(structure->Kind)) {
        const bool left = extent && extent->Left;
        _n = {left ? -1.0f : 1.0f, 0.0f, 0.0f};
        _axis = Vector3::Forward;
        _pR = _pL = h;
        Shape = Contact::PalmUp;
        if (Info.Motion == InteractMotion::CarDoorShut) {
            Shape = Contact::Palm;
            _pR = _pL = {h.X - 0.03f * _n.X, h.Y + 0.06f, h.Z};
        }
        return true;
    }
    _n = Vector3::Up;
    _axis = Vector3::Right;
    const float width = extent ? extent->Box.X1 - extent->Box.X0 : 0.0f;
    // A part 0.8 m wide puts each hand 0.256 m from the handle; from 1 m on the spread stays at
    // 0.32. Without a box it is 0, and both hands meet at the handle.
    const float spread = Min(0.32f * width, 0.32f);
    _pR = _pL = h;
    if (UseRight && UseLeft) {
        _pR = h + Vector3::Right * (spread * HandSide(*frame, bodyRight, true));
        _pL = h + Vector3::Right * (spread * HandSide(*frame, bodyRight, false));
    }
    const bool trunkShut = Info.Motion == InteractMotion::TrunkShut;
    // Lifting hands go slightly under the handle and further from the part's origin along z;
    // shutting hands only go down.
    const Vector3 settle =
        trunkShut ? Vector3{0.0f, -0.03f, 0.0f} : Vector3{0.0f, -0.035f, h.Z >= 0 ? 0.035f : -0.035f};
    _pR += settle;
    _pL += settle;
    Shape = trunkShut ? Contact::Palm : Contact::PalmUp;
    return true;
}

void InteractPlan::WorldContact(const Structure* structure, Node* frame, Vector3 bodyRight) {
    using enum InteractMotion;
    const InteractMotion motion = Info.Motion;
    const Vector3 point = ToVector3(Info.Point());
    const Solid* solid = structure ? structure->Solid.get() : nullptr;
    const float spread = UseRight && UseLeft ? HalfSpread(Info, structure, bodyRight) : 0.0f;
    _pR = point + bodyRight * spread;
    _pL = point - bodyRight * spread;
    if (motion == LidOpen && solid) {
        const Aabb box = solid->Bounds();
        const Vector3 outward = (point - Vector3{(box.X0 + box.X1) / 2, point.Y, (box.Z0 + box.Z1) / 2}).Flat();
        // A point right over the box's centre has no outward side, so the normal toward the body
        // stays.
        if (outward.LengthSq() > ShortestFlatSq) _n = outward.Normalized();
        _axis = Vector3::Cross(Vector3::Up, _n);
        // The cross product may point to the body's left; flipped, it keeps the right hand on the
        // right and the arms uncrossed.
        if (Vector3::Dot(_axis, bodyRight) < 0) _axis = -_axis;
        const Vector3 lip = _n * 0.015f - Vector3::Up * 0.025f;
        _pR = point + _axis * spread + lip;
        _pL = point - _axis * spread + lip;
    }
    // A panel point near or above the solid's top counts as lying on it. This has to be settled
    // before the palm shift, which runs along the normal.
    if (motion == Panel && solid && point.Y >= solid->Bounds().Y1 - 0.08f) _n = Vector3::Up;
    if (motion == Panel) {
        _pR -= _n * PalmDepth;
        _pL -= _n * PalmDepth;
    }
    if (motion == PickUp || motion == PickUpHeavy || motion == Rummage) _n = Vector3::Up;
    Shape = WorldShape(motion);
    if (motion == PickUpHeavy) {
        _pR.Y -= 0.05f;
        _pL.Y -= 0.05f;
    }
    // These motions leave Space unset, so their contacts stay put in the world even if the
    // target's node moves.
    if (motion == PickUp || motion == PickUpHeavy || motion == SackNudge || !frame) return;
    Space = Handle<Node>(frame);
    // Converted last, because all the offsets above are in world axes.
    _pR = frame->InverseTransformPoint(_pR);
    _pL = frame->InverseTransformPoint(_pL);
    _n = frame->InverseTransformDirection(_n);
    _axis = frame->InverseTransformDirection(_axis);
}

void InteractPlan::Times(float reach) {
    using enum InteractMotion;
    // No delay up to 0.7 m, the full 0.18 s from 1.9 m. At 1.3 m it is 0.09 s, so a PickUp grabs
    // at 0.64 s.
    const float delay = Clamp01((reach - 0.7f) / 1.2f) * 0.18f;
    const auto set = [this](float grab, float release, float end) {
        Grab = grab;
        Release = release;
        End = end;
    };
    switch (Info.Motion) {
        case PickUp: set(0.55f + delay, 1.05f + delay, 1.45f + delay); return;
        case PickUpHeavy: set(0.72f + delay, 1.77f + delay, 2.22f + delay); return;
        case SackNudge: set(0.22f + delay, 0.32f + delay, 0.57f + delay); return;
        case Keypad: set(0.25f, 1.25f, 1.5f); return;
        default: set(0.2f, 0.26f, 0.45f);
    }
    // Reached only with the default timing; the other motions return earlier and keep the negative
    // SwingStart that means no swing. The swing runs to 0.5 s, past End but within the settling
    // time.
    if (Interaction::Swings(Info.Motion)) {
        SwingStart = 0.2f;
        SwingLen = 0.3f;
    }
}

void InteractPlan::Press(int digit) {
    // Read before the live digit is overwritten; -1 marks the first press.
    _prevDigit = _live ? _liveDigit : -1;
    _pressAt = T;
    _live = true;
    _liveDigit = std::clamp(digit, 0, 9);
    // A press before the grab counts from the grab. The plan is only ever lengthened: pressed at
    // 1.0 s, Release moves from 1.25 to 1.55 and End to 1.97, while a press at 0.1 s changes
    // neither.
    const float held = Max(T, Grab) + PressHold;
    if (Release < held) {
        Release = held;
        End = held + PressAfter;
    }
}

bool InteractPlan::Simple() const {
    using enum InteractMotion;
    const InteractMotion motion = Info.Motion;
    return motion != PickUp && motion != PickUpHeavy && motion != SackNudge;
}

Vector3 InteractPlan::PointW(bool right) const {
    const Vector3 local = right ? _pR : _pL;
    const Node* space = Space.Get();
    // Without a node the stored point is already in world space.
    return space ? space->TransformPoint(local) : local;
}

Vector3 InteractPlan::NormalW() const {
    const Node* space = Space.Get();
    return (space ? space->TransformDirection(_n) : _n).Normalized();
}

Vector3 InteractPlan::AxisW() const {
    const Node* space = Space.Get();
    return (space ? space->TransformDirection(_axis) : _axis).Normalized();
}

Vector3 InteractPlan::Target() const {
    if (UseRight && UseLeft) return (PointW(true) + PointW(false)) * 0.5f;
    return PointW(UseRight);
}

Vector3 InteractPlan::LookPoint() const {
    return Target();
}

float InteractPlan::LookWeight() const {
    const float fadeIn = Clamp01(4.0f * T);
    // The gaze fades in over the first quarter second and out over 0.4 s after the release, so 0.1
    // s after it the weight is 0.75.
    const float fadeOut = T < Release ? 1.0f : 1.0f - Clamp01((T - Release) / 0.4f);
    return fadeIn * fadeOut;
}

float InteractPlan::HandSide(const Node& frame, Vector3 bodyRight, bool rightHand) {
    // Compares the body's right with the frame's, so a body facing the target from its other side
    // gets the signs swapped and its hands don't cross. Square to each other counts as +1.
    const float side = Vector3::Dot(bodyRight, frame.Right()) >= 0.0f ? 1.0f : -1.0f;
    return rightHand ? side : -side;
}

}  // namespace OstrelKethra::Client
