// Small geometric questions about a body's own torso and head, on top of its collision proxy: the chest's axes, how
// deep a point or an arm lies in the torso, a point pushed out of the head, and a smooth path through four points.
// They read bones and capsules and change nothing.
#pragma once

#include "avatar/arms/BodyProbe.h"
#include "avatar/arms/HoldBones.h"

namespace OstrelKethra::Client {

class HandFrame;

struct TorsoAxesResult {
    Vector3 Forward;
    Vector3 Up;
    Vector3 Right;
};

struct ArmDepthResult {
    float Depth = 0.0f;   // Metres; 0 when clear.
    Vector3 Way;          // The push out of the torso at the deepest point.
    float Where = -1.0f;  // 0 at the shoulder to 1 at the grip frame; -1 when clear.
};

class TorsoProbes {
public:
    TorsoProbes(const HoldBones& bones, AvatarBody* const& body) : _bones(bones), _body(body) {}

    TorsoAxesResult TorsoAxes(Quaternion facing) const;
    // Metres inside the torso's capsules grown by the margin, the legs' among them.
    float TorsoDepth(Vector3 point, float margin, Vector3& normal) const { return Depth(point, margin, normal, true); }
    // The same above the legs.
    float TrunkDepth(Vector3 point, float margin, Vector3& normal) const { return Depth(point, margin, normal, false); }
    // The point moved out of the head's capsules, never along `keep`.
    Vector3 OutOfHead(Vector3 point, Vector3 keep, float margin) const;
    // Of the arm in the torso above the legs: a crouching body's arms lie along its thighs, and pushed off them they
    // would swing from one side of a thigh to the other.
    ArmDepthResult ArmDepth(const HandFrame* arm) const;

    static bool IsHeadCap(const BodyProbe::Capsule& capsule) { return capsule.Head; }
    // A uniform Catmull-Rom curve through the four points: a at 0, b at 1/3, c at 2/3, e at 1.
    static Vector3 Path(Vector3 a, Vector3 b, Vector3 c, Vector3 e, float u);
    static Vector3 Closest(Vector3 a, Vector3 b, Vector3 point);

private:
    float Depth(Vector3 point, float margin, Vector3& normal, bool legs) const;

    const HoldBones& _bones;
    AvatarBody* const& _body;
};

}  // namespace OstrelKethra::Client
