/*
 * Turns a motion, a target and the reaching player into one InteractInfo, and carries such records
 * over the wire. ForBox picks the point to suit the motion and passes it to PickUpAt, where
 * HandFor chooses the hand. Dir and Rot fix the yaw convention that the hand choice relies on.
 * Nothing is stored, so equal inputs give equal results.
 */
#include "shared/core/Interaction.h"

#include <cmath>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/Math.h"
#include "shared/core/Crafting.h"
#include "shared/core/Items.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/Structure.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Shared::Interaction {
namespace {

constexpr float RightHandBias = 0.04f;  // The right hand still takes a target this far to the left.
constexpr float LidGripShare = 0.3f;    // Of the half length of a lid's edge, from its middle.
constexpr float PanelFloorGap = 0.35f;
constexpr float PanelTopGap = 0.04f;

// Near the middle of the top edge that faces the player.
Vec3 LidGrip(const Solid& box, PlanVec player, Vec3 hit) {
    const PlanVec half{(box.X1 - box.X0) * 0.5f, (box.Z1 - box.Z0) * 0.5f};
    const PlanVec offset = player - PlanVec{box.CentreX(), box.CentreZ()};
    const auto nearMiddle = [](float value, float middle, float halfLength) {
        return Clamp(value, middle - LidGripShare * halfLength, middle + LidGripShare * halfLength);
    };
    // Weighs the player's offset against the box's proportions to find the side faced, multiplying
    // crosswise to avoid a division. With half sizes 1 and 0.5 and an offset of (1.2, 0.9), 0.6 is
    // less than 0.9, so the grip goes on a z side.
    if (std::abs(offset.X) * half.Z > half.X * std::abs(offset.Z))
        return {offset.X > 0.0f ? box.X1 : box.X0, box.Y1, nearMiddle(hit.Z, box.CentreZ(), half.Z)};
    return {nearMiddle(hit.X, box.CentreX(), half.X), box.Y1, offset.Z > 0.0f ? box.Z1 : box.Z0};
}

Vec3 BoxPoint(const Solid& box, InteractMotion motion, PlanVec player, Vec3 hit) {
    switch (motion) {
        case InteractMotion::PickUp:
        case InteractMotion::PickUpHeavy:
        case InteractMotion::Rummage: return {box.CentreX(), box.Y1, box.CentreZ()};
        case InteractMotion::LidOpen: return LidGrip(box, player, hit);
        case InteractMotion::Panel:
            // Keeps the hand on the panel's surface, off the floor and under the rim: on a box 1 m
            // high, between 0.35 and 0.96 m.
            return {Clamp(hit.X, box.X0, box.X1), Clamp(hit.Y, box.Y0 + PanelFloorGap, box.Y1 - PanelTopGap),
                    Clamp(hit.Z, box.Z0, box.Z1)};
        default: return hit;
    }
}

}  // namespace

void WriteTail(ByteWriter& writer, const InteractInfo& info) {
    writer.PutEnum(info.Motion);
    writer.PutEnum(info.Hand);
    writer.PutI32(info.Target);
}

InteractInfo ReadTail(ByteReader& reader, Vec3 point) {
    // Checked before any read, so a message without a tail gives the invalid record. The six bytes
    // are motion, hand and a four-byte target.
    if (reader.BytesLeft() < TailBytes) return {};
    const auto motion = static_cast<InteractMotion>(reader.GetU8());
    const auto hand = static_cast<InteractHand>(reader.GetU8());
    const InteractInfo info{motion, hand, reader.GetI32(), point.X, point.Y, point.Z};
    // The raw bytes were cast unchecked, so values that name no motion or hand are turned away
    // here, after the whole tail has been consumed.
    return info.Valid() && IsDefined(motion) && IsDefined(hand) ? info : InteractInfo{};
}

bool TwoHanded(InteractMotion motion) {
    using enum InteractMotion;
    return motion == PickUpHeavy || motion == DoorShove || motion == LidOpen || motion == Rummage || motion == Hood ||
           motion == CabinSearch || motion == TakeDown;
}

InteractHand HandFor(InteractMotion motion, const InteractActor& actor, PlanVec target) {
    // A held item leaves one hand free, so even two-handed motions are then done with that hand
    // alone. This test must therefore come before TwoHanded.
    if (Items::IsValid(actor.Held)) return HeldInLeft(actor.Held) ? InteractHand::Right : InteractHand::Left;
    if (TwoHanded(motion)) return InteractHand::Both;
    // Rot of (1, 0) is the player's right, so the result is the distance in metres to that side. A
    // target 0.03 m to the left still gets the right hand, one 0.05 m to the left gets the left.
    const float toTheRight = (target - actor.Position).Dot(Rot(actor.Yaw, {1.0f, 0.0f}));
    return toTheRight < -RightHandBias ? InteractHand::Left : InteractHand::Right;
}

InteractMotion MotionFor(StructureKind kind) {
    using enum StructureKind;
    if (kind == Box || kind == LargeBox || kind == Crate || kind == MilitaryCrate || kind == FoodCrate ||
        kind == SupplyCrate)
        return InteractMotion::LidOpen;
    if (kind == Cupboard || kind == Recycler || kind == Smelter || Crafting::IsOven(kind) ||
        Crafting::IsWorkbench(kind))
        return InteractMotion::Panel;
    return Loot::IsDropBag(kind) ? InteractMotion::Rummage : InteractMotion::None;
}

InteractInfo PickUpAt(InteractMotion motion, int target, const InteractActor& actor, Vec3 point) {
    return {motion, HandFor(motion, actor, {point.X, point.Z}), target, point.X, point.Y, point.Z};
}

InteractInfo ForBox(const Structure& box, InteractMotion motion, const InteractActor& actor, Vec3 hit) {
    return PickUpAt(motion, box.Id, actor,
                    box.Solid != nullptr ? BoxPoint(*box.Solid, motion, actor.Position, hit) : hit);
}

PlanVec Dir(float yaw) {
    const float radians = yaw * Pi / 180.0f;
    // Sine comes first because yaw 0 faces +z and 90 faces +x. Callers that unpack the pair as
    // sine and cosine depend on this order.
    return {std::sin(radians), std::cos(radians)};
}

PlanVec Rot(float yaw, PlanVec local) {
    const auto [sine, cosine] = Dir(yaw);
    return {cosine * local.X + sine * local.Z, cosine * local.Z - sine * local.X};
}

}  // namespace OstrelKethra::Shared::Interaction
