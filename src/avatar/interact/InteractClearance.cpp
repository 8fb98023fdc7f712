// How close the head and the torso come to the surroundings during an interaction, for the scenario checks.
#include "avatar/driver/PlayerAvatar.h"
#include "avatar/interact/InteractFeet.h"
#include "avatar/interact/InteractPlan.h"
#include "shared/core/Interaction.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {
namespace {

constexpr float AboveHead = 0.08f;  // Metres over the head bone, for a 1.8 m body.
constexpr float QueryReach = 0.6f;  // Metres round the point in which solids are looked at.

// A door leaf in its own frame, metres.
constexpr Aabb DoorLeaf{-0.64f, 0.64f, 0.0f, 2.24f, -0.06f, 0.06f};

float DistanceTo(const Aabb& box, Vector3 point) {
    const float dx = Max(box.X0 - point.X, 0.0f, point.X - box.X1);
    const float dy = Max(box.Y0 - point.Y, 0.0f, point.Y - box.Y1);
    const float dz = Max(box.Z0 - point.Z, 0.0f, point.Z - box.Z1);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool AtDoor(const InteractPlan& plan) {
    const InteractMotion motion = plan.Motion();
    return (plan.Space && Interaction::IsDoorMotion(motion)) || motion == InteractMotion::Keypad ||
           motion == InteractMotion::TakeDown;
}

}  // namespace

void InteractFeet::StartPlan() {
    _clearN = 0;
    _clearHead = _clearTorso = NothingNear;
}

void InteractFeet::MeasureClearance(const InteractPlan& plan) {
    const AvatarRig& rig = _avatar.Rig();
    if (!_avatar.Near() || !rig.Head || !rig.Chest) return;
    _clearHead = Min(_clearHead, Clearance(plan, rig.Head->Position() + Vector3::Up * (AboveHead * _avatar.Scale())));
    _clearTorso = Min(_clearTorso, Clearance(plan, rig.Chest->Position()));
    if (rig.UpperChest) _clearTorso = Min(_clearTorso, Clearance(plan, rig.UpperChest->Position()));
    ++_clearN;
}

float InteractFeet::Clearance(const InteractPlan& plan, Vector3 point) const {
    // One reference for the filter to hold, so that handing it over allocates nothing.
    struct Query {
        const InteractPlan& Plan;
        Vector3 Point;
        bool Door;
        float Best;
    } query{plan, point, AtDoor(plan), NothingNear};
    if (const Node* leaf = plan.Space.Get(); query.Door && leaf)
        query.Best = DistanceTo(DoorLeaf, leaf->InverseTransformPoint(point));
    const CollisionWorld* world = _avatar.World();
    if (!world) return query.Best;
    _probe.X0 = point.X - QueryReach;
    _probe.X1 = point.X + QueryReach;
    _probe.Y0 = point.Y - QueryReach;
    _probe.Y1 = point.Y + QueryReach;
    _probe.Z0 = point.Z - QueryReach;
    _probe.Z1 = point.Z + QueryReach;
    world->AnyOverlap(_probe, [&query](const Solid& solid) {
        const bool ownDoor =
            query.Door && solid.Kind == SolidKind::Structure && solid.EntityId == query.Plan.Info.Target;
        if (solid.Enabled && !ownDoor) query.Best = Min(query.Best, DistanceTo(solid.Bounds(), query.Point));
        return false;  // Never accepting, the query hands over every solid near the point.
    });
    return query.Best;
}

}  // namespace OstrelKethra::Client
