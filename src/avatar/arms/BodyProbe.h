// What the arm steps ask of a body's collision proxy: how deep a point or an arm lies in the body, and where a held
// model must go to leave it. Every answer is neutral without a proxy. Main thread only.
#pragma once

#include <span>

#include "avatar/body/HeldPoints.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Animator;
}

namespace OstrelKethra::Client {

class AvatarBody;
struct CharacterEntry;

namespace BodyProbe {

// Which upper arms a test leaves out: 0 none, 1 the left, 2 the right, 3 both.
enum Skip : int { SkipNone = 0, SkipLeftArm = 1, SkipRightArm = 2, SkipBothArms = 3 };

// One capsule of the body, in the world as of the last refresh.
struct Capsule {
    Vector3 A;
    Vector3 B;
    float Radius = 0.0f;
    int Part = 0;       // 0 the body, 1 the left upper arm, 2 the right.
    bool Head = false;  // Carried by the head or the neck.
    bool Leg = false;
};

void Refresh(AvatarBody* body);
void RefreshCapsules(AvatarBody* body);
int CapsuleCount(const AvatarBody* body);
Capsule CapsuleAt(const AvatarBody* body, int index);

// Metres inside the body, 0 outside, with the way out.
float Depth(const AvatarBody* body, Vector3 point, int skip, Vector3& normal);
// The deepest of the item's points, in its own space, as the item is placed now: where it is and its way out.
float DeepestOf(AvatarBody* body, const Node& item, const HeldPoints* points, int skip, Vector3& where,
                Vector3& normal);
// The model's origin moved until its points, in its own space, leave the body by the margin.
Vector3 PushOut(AvatarBody* body, Vector3 origin, Quaternion rot, const HeldPoints* points, int skip, float margin);
// The same, sliding along `way` while the contact faces it.
Vector3 PushAlong(AvatarBody* body, Vector3 origin, Quaternion rot, const HeldPoints* points, int skip, Vector3 way,
                  float margin);
// Of the arm's upper arm, forearm and hand, in metres; `scale` is the body's height / 1.8 m.
float ArmInTrunk(const AvatarBody* body, Vector3 shoulder, Vector3 elbow, Vector3 wrist, Vector3 knuckles, float scale,
                 float enough = MaxFloat);
// The point moved straight out of the trunk until it lies at least `clearance` metres off it; unmoved where it already
// does, or without a proxy.
Vector3 OffTrunk(const AvatarBody* body, Vector3 point, float clearance);
// The held model's sample points in its own space, cached under the key; null for a model without meshes.
SharedHeldPoints PointsOf(Node* holder, std::uint64_t key);

}  // namespace BodyProbe
}  // namespace OstrelKethra::Client
