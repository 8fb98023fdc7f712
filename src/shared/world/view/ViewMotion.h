// Motion math for the camera and the held item. Every step decays in closed form, so none depends on the frame rate.
// Vectors have y up and z along the view; angles are degrees.
#pragma once

#include "shared/core/Quat.h"

namespace OstrelKethra::Shared {

struct SightLine;

namespace ViewMotion {

// Approaches the target exponentially.
float Damp(float current, float target, float rate, float dt);
// The share of the remaining way that Damp covers.
float DampWeight(float rate, float dt);
// The length of a stride at a speed, in metres.
float Stride(float speed);
// Nearly the value itself while it is small, and never beyond the limit.
float SoftClamp(float value, float limit);

// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(float x, float y, float z);
Quat Euler(Vec3 angles);
// Along the shorter arc.
Quat Slerp(Quat from, Quat to, float share);
float Angle(Quat a, Quat b);

// How far the worse of a posed gun's two sights lies off the view axis.
float SightError(const SightLine& sights, Vec3 origin, Quat rotation);
// How far a point must come back along z to be within reach of the shoulder.
float ReachPull(Vec3 fromShoulder, float reach);
// The gun's offset that puts its rear sight on the view axis, eyeRelief in front of the eye.
Vec3 AdsOrigin(const SightLine& sights, float eyeRelief);

}  // namespace ViewMotion
}  // namespace OstrelKethra::Shared
