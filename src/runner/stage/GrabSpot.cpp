/*
 * Turns a structure into a grab point, an outward direction and a sideways one, trying three ways
 * in order. A door takes its handle and leaf direction from Interaction; a wreck part that has a
 * handle takes it, with an outward side chosen by its kind; whatever is left uses its collision
 * box or, without one, its position. `side` matters only to doors and boxes, `actor` only to
 * boxes.
 */
#include "runner/stage/GrabSpot.h"

#include "base/Numbers.h"
#include "platform/math/Quaternion.h"
#include "settings/Convert.h"
#include "shared/core/Interaction.h"
#include "shared/world/building/Structure.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/collision/Solid.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Client {
namespace {

constexpr float NoSolidReach = 0.3f;  // Metres from the middle of something without a box.
constexpr float NoSolidLift = 0.5f;   // And its height over the structure's own.
constexpr float TinyLengthSq = 0.0001f;
constexpr float QuarterTurn = 90.0f;

float FacingYaw(const Structure& structure) {
    return static_cast<float>(structure.Facing()) * QuarterTurn;
}

// The outward side is along the leaf's z, on the face asked for.
GrabSpot DoorSpot(const Structure& door, std::string_view side) {
    const float face = side == "back" ? -1.0f : 1.0f;
    const float openness = door.Open ? 1.0f : 0.0f;
    Vec3 handle = Interaction::DoorHandleLocal(door.Kind);
    handle.Z *= face;
    const PlanVec along = Interaction::Dir(Interaction::DoorFrame(door, openness).Yaw);
    // Side is not multiplied by face, so both faces of a door share one Side while Out flips.
    return {ToVector3(Interaction::DoorPoint(door, openness, handle)), Vector3(along.X, 0.0f, along.Z) * face,
            Vector3(along.Z, 0.0f, -along.X)};
}

// A hood is taken where it lies closed, open or not.
GrabSpot WreckPartSpot(const Structure& part, Vec3 handle) {
    using enum StructureKind;
    const float openness = part.Open && part.Kind != WreckHood ? 1.0f : 0.0f;
    Vector3 local = part.Kind == WreckHood ? Vector3::Forward : Vector3::Back;
    // The outward side is picked in the part's own frame and turned by its facing afterwards; a
    // door without a box counts as a right one.
    if (Wrecks::IsDoor(part.Kind)) {
        const std::optional<WreckPartBox> box = Interaction::PartBox(part);
        local = box && box->Left ? Vector3::Left : Vector3::Right;
    }
    const Vector3 out = Quaternion::FromYaw(FacingYaw(part)) * local;
    return {ToVector3(Interaction::PartPoint(part, openness, handle)), out, Vector3::Cross(Vector3::Up, out)};
}

GrabSpot BoxSpot(const Structure& structure, std::string_view side, Vector3 actor) {
    const bool boxed = structure.Solid != nullptr;
    const Aabb box = boxed ? structure.Solid->Bounds() : Aabb{};
    const Vector3 centre = boxed ? Vector3((box.X0 + box.X1) / 2.0f, box.Y1, (box.Z0 + box.Z1) / 2.0f)
                                 : Vector3(structure.X, structure.Y + NoSolidLift, structure.Z);
    const std::optional<float> turn = ParseFloat(side);
    const Vector3 away =
        turn ? Quaternion::FromYaw(*turn + FacingYaw(structure)) * Vector3::Forward : (actor - centre).Flat();
    // An actor within 1 cm of the centre on the plan gives no usable direction, so forward stands
    // in.
    const Vector3 out = away.LengthSq() > TinyLengthSq ? away.Normalized() : Vector3::Forward;
    // Half the box's extent along Out: a box 2 m by 1 m in x and z gives 1 m along x, 0.5 m along
    // z and about 1.06 m at 45 degrees.
    const float reach =
        boxed ? std::abs(out.X) * (box.X1 - box.X0) / 2.0f + std::abs(out.Z) * (box.Z1 - box.Z0) / 2.0f : NoSolidReach;
    return {centre + out * reach, out, Vector3::Cross(Vector3::Up, out)};
}

}  // namespace

GrabSpot GrabSpotOf(const Structure& structure, std::string_view side, Vector3 actor) {
    if (StructureDefs::IsDoor(structure.Kind)) return DoorSpot(structure, side);
    if (Wrecks::IsPart(structure.Kind)) {
        if (const std::optional<Vec3> handle = Interaction::PartHandleLocal(structure))
            return WreckPartSpot(structure, *handle);
    }
    return BoxSpot(structure, side, actor);
}

}  // namespace OstrelKethra::Client
