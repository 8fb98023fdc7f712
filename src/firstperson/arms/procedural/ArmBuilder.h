// Builds the arm that is shown when there is no character model: a hand closed round a handle, a forearm and a sleeve.
//
// In hand space the handle is the y axis, with the index finger at +y. The back of the right hand faces +x, and +z
// runs from the wrist to the knuckles. A left arm is the right one mirrored in x.
#pragma once

#include "firstperson/arms/Frame.h"
#include "platform/render/MeshData.h"

namespace OstrelKethra::Client {

struct ArmSpec {
    float Grip = 0.0f;  // The handle's radius.
    Vector3 Forearm;    // From PlaceHand.
    bool Left = false;
    bool Fist = false;
    bool IndexOut = false;
};

namespace ArmBuilder {

inline constexpr float FistRadius = 0.0115f;

// The two bones that the mesh is skinned to. Both have the identity as their bind pose.
enum Bone : int { ForearmBone, HandBone };

struct HandPlacement {
    Frame Hand;
    Vector3 Forearm;  // The way it leaves the wrist, in the space of a right hand.
};

// Complete with bone weights, bind poses and tangents. A vertex's alpha is 255 on skin and 0 on cloth.
MeshData Build(const ArmSpec& spec);

// Turns a hand about the handle so that its forearm points at the elbow, as far as a wrist can bend.
HandPlacement PlaceHand(Vector3 grip, Vector3 axis, float radius, Vector3 elbow, bool left);

// Of a right hand.
constexpr Vector3 WristPoint(float gripRadius) {
    return {gripRadius + 0.021f, -0.001f, -0.094f};
}

}  // namespace ArmBuilder
}  // namespace OstrelKethra::Client
