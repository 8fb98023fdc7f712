// The parts of one code-built animal, and where they join. Model space is metres with y up and z towards the head, from
// the ground under the body; angles are degrees. In every mesh submesh 0 is fur, and 1 is horn, hoof and eye.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// Hangs down -y from its joint at the origin.
struct LegSegment {
    MeshPtr Mesh;
    float Length = 0.0f;
};

// Serves both sides of the body.
struct LegModel {
    Vector3 Hip;  // The right one.
    LegSegment Upper, Mid, Lower;

    float Length() const { return Upper.Length + Mid.Length + Lower.Length; }
};

struct AnimalModel {
    MeshPtr Torso;             // In model space.
    MeshPtr Neck, Head, Tail;  // Each about its pivot.
    LegModel Front, Hind;
    Vector3 NeckPivot;
    Vector3 HeadPivot;  // From the neck's.
    Vector3 TailPivot;
    float NeckPitch = 0.0f;  // At rest.
    float HeadPitch = 0.0f;
    float TailPitch = 0.0f;
    float GrazePitch = 0.0f;  // Added to the neck.
    float Lift = 0.0f;        // Of a foot in a step.
    float BodyLength = 0.0f;

    // Between the four hips.
    Vector3 Middle() const { return ((Front.Hip + Hind.Hip) * 0.5f).WithX(0.0f); }
    float HipSpan() const { return Front.Hip.Z - Hind.Hip.Z; }
};

}  // namespace OstrelKethra::Client
