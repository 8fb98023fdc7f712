/*
 * Keeps the records of how items are held and hands them out by item id. They sit in a single
 * table that is built the first time a pose is asked for and then lives to the end of the program,
 * so the references given out stay valid. Small builders fill in what similar records have in
 * common. Building the table also asks the weapon anchors for the chainsaw's front handle, once,
 * so anchors that change later do not reach the pose. The bow's record can be written to, and
 * later lookups see the change.
 */
#include "firstperson/arms/ViewPoses.h"

#include "settings/Convert.h"
#include "shared/combat/WeaponAnchors.h"

namespace OstrelKethra::Client::ViewPoses {
namespace {

// Elbow hints and pivots are in the camera's frame: x is positive on the right and negative on the
// left, and a y near -0.5 lies half a metre below the eye.
constexpr Vector3 ElbowR{0.24f, -0.5f, 0.08f};
constexpr Vector3 ElbowL{-0.21f, -0.5f, 0.1f};
constexpr Vector3 TriggerElbow{0.22f, -0.48f, 0.06f};
constexpr Vector3 ForeEndElbow{-0.19f, -0.48f, 0.15f};
constexpr Vector3 ToolPivot{0.3f, -0.5f, 0.12f};
constexpr Vector3 SmallThingPivot{0.28f, -0.48f, 0.08f};

// The axis is normalised here, so a caller may pass a rough direction such as {-0.3, 1, 0}, but
// not a zero one. Fist and IndexOut keep their default of false.
Grip HandOn(Vector3 point, Vector3 axis, float radius, Vector3 elbow) {
    return {point, axis.Normalized(), radius, elbow};
}

// The right hand, somewhere along a handle that runs the length of the item.
Grip OnHandle(float along, float radius) {
    return HandOn({0.0f, 0.0f, along}, Vector3::Forward, radius, ElbowR);
}

// The last two values are Fist and IndexOut, in the order in which Grip declares them, so
// reordering its fields would change their meaning here.
Grip OnTrigger(Vector3 point, Vector3 axis, float radius) {
    return {point, axis.Normalized(), radius, TriggerElbow, false, true};
}

// `side` is 1 for the right hand and -1 for the left.
Grip EmptyFist(Vector3 point, float side) {
    // Only the x parts are mirrored: side 1 puts the elbow at 0.3 with the axis leaning to -0.85,
    // side -1 at -0.3 with 0.85.
    return {point, Vector3(-0.85f * side, 0.45f, 0.25f).Normalized(), 0.012f, {0.3f * side, -0.5f, 0.05f}, true};
}

// Leaves Left empty, so these items are held in the right hand alone.
HoldPose Tool(Vector3 grip, Vector3 forward, Vector3 up, Grip hand, Act act, Vector3 pivot = ToolPivot) {
    return {.Grip = grip, .Fwd = forward, .Up = up, .Pivot = pivot, .Right = hand, .Act = act};
}

HoldPose InPalm(Vector3 grip, Vector3 forward, Grip hand, Act act, float scale) {
    return {.Grip = grip, .Fwd = forward, .Pivot = SmallThingPivot, .Right = hand, .Act = act, .Scale = scale};
}

// `foreEnd` is in the item's frame, like the point of `right`. The left hand takes over the right
// one's radius, so the rifle's fore-end is gripped at 0.024 too. AimFwd and AimUp keep their
// defaults, so an aimed weapon points straight ahead, while at rest it turns a little to the left.
HoldPose Shouldered(Vector3 aimGrip, Grip right, Vector3 foreEnd) {
    return {.Grip{0.17f, -0.19f, 0.36f},
            .Fwd{-0.06f, 0.03f, 1.0f},
            .CanAim = true,
            .AimGrip = aimGrip,
            .Pivot{0.2f, -0.45f, 0.0f},
            .Right = right,
            .Left = HandOn(foreEnd, Vector3::Forward, right.Radius, ForeEndElbow),
            .Act = Act::Shoot};
}

// Members are initialised in the order in which they are written, so a record that copies from
// another has to stand below it.
struct Table {
    // The fists are placed in different frames. The right one sits at the item's origin, and Grip
    // brings it to x 0.17; the left one is free, so its point carries the whole position, at x
    // -0.17 nearly the mirror image.
    HoldPose Bare{.Grip{0.17f, -0.125f, 0.4f},
                  .Fwd{-0.15f, 0.05f, 1.0f},
                  .Pivot{0.25f, -0.45f, 0.05f},
                  .Right = EmptyFist({}, 1.0f),
                  .Left = EmptyFist({-0.17f, -0.13f, 0.405f}, -1.0f),
                  .LeftFree = true,
                  .Act = Act::Punch};

    HoldPose Hatchet = Tool({0.21f, -0.215f, 0.42f}, {-0.42f, 0.82f, 0.4f}, {-0.22f, -0.42f, 0.88f},
                            OnHandle(0.0f, 0.014f), Act::Chop);
    HoldPose HammerPose =
        Tool({0.21f, -0.215f, 0.42f}, {-0.4f, 0.82f, 0.42f}, {-0.5f, -0.4f, 0.75f}, OnHandle(0.0f, 0.02f), Act::Tap);
    HoldPose Blade = Tool({0.21f, -0.21f, 0.42f}, {-0.4f, 0.78f, 0.48f}, {-0.5f, -0.4f, 0.75f},
                          OnHandle(-0.01f, 0.016f), Act::Slash);
    // The same hold as Blade with Up negated, which rolls the item half a turn about its length.
    // Retuning Blade retunes this one too.
    HoldPose BladeEdgeDown = Tool(Blade.Grip, Blade.Fwd, -Blade.Up, Blade.Right, Act::Slash);
    HoldPose ClubPose =
        Tool({0.21f, -0.22f, 0.42f}, {-0.4f, 0.82f, 0.42f}, {0.0f, 0.3f, 1.0f}, OnHandle(0.02f, 0.033f), Act::Chop);
    HoldPose Pick = Tool({0.21f, -0.215f, 0.44f}, {-0.45f, 0.8f, 0.4f}, {-0.3f, -0.5f, 0.8f}, OnHandle(0.02f, 0.0175f),
                         Act::Chop, {0.25f, -0.5f, 0.12f});
    HoldPose SpearPose = Tool({0.19f, -0.21f, 0.32f}, {-0.16f, 0.2f, 1.0f}, Vector3::Up, OnHandle(0.0f, 0.0175f),
                              Act::Stab, {0.2f, -0.45f, 0.0f});
    // The right hand's point is zero, so the rear handle is the origin here, and the front handle
    // has to be given relative to it.
    HoldPose ChainsawPose{.Grip{0.2f, -0.33f, 0.36f},
                          .Fwd{-0.3f, -0.08f, 1.0f},
                          .Up{0.0f, 1.0f, 0.08f},
                          .Pivot{0.25f, -0.5f, 0.1f},
                          .Right = OnHandle(0.0f, 0.016f),
                          .Left = HandOn(SawFront(), SawFrontAxis(), 0.014f, ElbowL)};

    // The hand closes round the rock as big as it is drawn at this scale: on a narrower grip the palm sank into it,
    // and the rock sat whole behind the back of the hand, the fingers pinching air in front of it. The hand takes it
    // from the right, the fingers over its top, so that the rock shows to the left of the fist.
    HoldPose RockPose = InPalm({0.17f, -0.15f, 0.38f}, {-0.3f, 0.3f, 1.0f},
                               HandOn({}, {0.0f, 0.6f, -0.8f}, 0.042f, ElbowR), Act::Chop, 0.4f);
    HoldPose SmallThing = InPalm({0.17f, -0.15f, 0.37f}, {-0.35f, 0.15f, 1.0f},
                                 HandOn({}, {-0.3f, 1.0f, 0.0f}, 0.029f, ElbowR), Act::Punch, 0.62f);
    // The satchel is held a centimetre below its middle.
    HoldPose Satchel = InPalm({0.17f, -0.15f, 0.39f}, {-0.35f, 0.15f, 1.0f},
                              HandOn({0.0f, -0.01f, 0.0f}, Vector3::Forward, 0.034f, ElbowR), Act::Throw, 0.6f);
    // The charge is held half a centimetre below its middle, so that the index's middle segment rests on the edge it
    // bends round while its tip lies on the face beyond.
    HoldPose Charge = InPalm({0.17f, -0.15f, 0.39f}, {-0.35f, 0.15f, 1.0f},
                             HandOn({0.001f, -0.005f, 0.0f}, Vector3::Forward, 0.034f, ElbowR), Act::Throw, 0.6f);

    // Both hands lie on the same slanted axis, the left 0.058 lower and with the wider radius.
    HoldPose PistolPose{.Grip{0.15f, -0.17f, 0.4f},
                        .Fwd{-0.07f, 0.03f, 1.0f},
                        .CanAim = true,
                        .AimGrip{0.0f, -0.128f, 0.36f},
                        .Pivot{0.2f, -0.45f, 0.06f},
                        .Right = OnTrigger({0.0f, -0.07f, 0.02f}, {0.0f, 1.0f, 0.22f}, 0.021f),
                        .Left = HandOn({0.0f, -0.128f, 0.03f}, {0.0f, 1.0f, 0.22f}, 0.026f, {-0.18f, -0.48f, 0.1f}),
                        .Act = Act::Shoot};
    // Aiming brings the grip from x 0.17 to the middle, and from 0.36 to 0.27 in front of the eye.
    HoldPose RiflePose = Shouldered(
        {0.0f, -0.098f, 0.27f}, OnTrigger({0.0f, -0.05f, -0.01f}, {0.0f, 1.0f, 0.35f}, 0.024f), {0.0f, 0.012f, 0.36f});
    HoldPose CrossbowPose = Shouldered(
        {0.0f, -0.118f, 0.3f}, OnTrigger({0.0f, -0.01f, 0.0f}, {0.0f, 1.0f, 0.35f}, 0.026f), {0.0f, 0.0f, 0.24f});
    // Here the left hand is the one at the item's origin, and the right is 0.21 behind it. The bow
    // is canted at rest and nearly upright when aimed, hence its own AimFwd and AimUp.
    HoldPose BowPose{.Grip{-0.07f, -0.25f, 0.43f},
                     .Fwd{-0.3f, 0.12f, 1.0f},
                     .Up{-0.6f, 1.0f, 0.0f},
                     .CanAim = true,
                     .AimGrip{0.02f, -0.11f, 0.36f},
                     .AimFwd{0.05f, 0.02f, 1.0f},
                     .AimUp{0.2f, 1.0f, 0.0f},
                     .Pivot{0.1f, -0.45f, 0.0f},
                     .Right = HandOn({0.0f, 0.0f, -0.21f}, Vector3::Up, 0.008f, {0.33f, -0.38f, 0.0f}),
                     .Left = HandOn({}, Vector3::Up, 0.021f, {-0.22f, -0.46f, 0.18f}),
                     .Act = Act::Shoot};
};

// Built on the first call, so it does not depend on the order in which globals are initialised.
// Nothing that runs while the table is being built may call this again: SawFront and SawFrontAxis
// do run then, and must keep to the anchors.
Table& Poses() {
    static Table table;
    return table;
}

}  // namespace

const HoldPose& For(ItemId item) {
    const Table& poses = Poses();
    switch (item) {
        case ItemId::None:
        case ItemId::Count: return poses.Bare;
        case ItemId::Rock: return poses.RockPose;
        case ItemId::Hatchet:
        case ItemId::MetalHatchet:
        case ItemId::StoneHatchet:
        case ItemId::HeavyAxe: return poses.Hatchet;
        case ItemId::Pickaxe:
        case ItemId::MetalPickaxe:
        case ItemId::StoneCrusher: return poses.Pick;
        case ItemId::Spear:
        case ItemId::IronSpear: return poses.SpearPose;
        case ItemId::Pistol: return poses.PistolPose;
        case ItemId::Satchel: return poses.Satchel;
        case ItemId::BlastCharge: return poses.Charge;
        case ItemId::Club:
        case ItemId::BoneClub: return poses.ClubPose;
        case ItemId::Machete:
        case ItemId::BoneKnife:
        case ItemId::Katana: return poses.BladeEdgeDown;
        case ItemId::Bow: return poses.BowPose;
        case ItemId::Crossbow: return poses.CrossbowPose;
        case ItemId::Rifle: return poses.RiflePose;
        case ItemId::Hammer: return poses.HammerPose;
        case ItemId::Sword: return poses.Blade;
        case ItemId::Chainsaw: return poses.ChainsawPose;
        // An item without a case of its own lands here, so a new long or two-handed one is held
        // like a small object until it is given a case.
        default: return poses.SmallThing;
    }
}

const HoldPose& Bare() {
    return Poses().Bare;
}

// This is the record that For returns for the bow, not a copy, so a change shows wherever that
// reference is held.
HoldPose& BowPose() {
    return Poses().BowPose;
}

Vector3 SawFront() {
    const WeaponAnchors::Set* saw = WeaponAnchors::Get(ItemId::Chainsaw);
    // A zero Support counts as not set, and is tested before Grip is subtracted, since the
    // difference would no longer show it. The fallback is already relative to the rear handle.
    return saw && !saw->Support.IsZero() ? ToVector3(saw->Support) - ToVector3(saw->Grip)
                                         : Vector3(0.0f, 0.14f, 0.125f);
}

Vector3 SawFrontAxis() {
    const WeaponAnchors::Set* saw = WeaponAnchors::Get(ItemId::Chainsaw);
    // The anchor's axis is returned at whatever length it has; HandOn makes it a unit vector for
    // the pose.
    return saw && !saw->SupportAxis.IsZero() ? ToVector3(saw->SupportAxis) : Vector3::Right;
}

}  // namespace OstrelKethra::Client::ViewPoses
