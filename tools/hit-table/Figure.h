// A stick figure 1.78 m tall, and the capsules that flesh it out. The body frame is metres: +X to its right, +Y up from
// the ground, +Z where it faces.
#pragma once

#include <array>
#include <vector>

#include "shared/combat/hits/HitCapsule.h"
#include "shared/core/Quat.h"

namespace OstrelKethra::HitTable {

using Shared::HitCapsule;
using Shared::Quat;
using Shared::Vec3;

inline constexpr float FigureHeight = 1.78f;
inline constexpr float HipHeight = 0.95f;  // Standing.
inline constexpr float AnkleHeight = 0.07f;

// Pairs of limbs list the left one first.
template <typename T>
using Pair = std::array<T, 2>;

struct Joint {
    Vec3 At;
    Quat Turn;

    Vec3 ToBody(Vec3 local) const { return At + Turn.Rotate(local); }
};

// Angles are degrees; a positive pitch tips forwards.
struct Posture {
    Vec3 Hips{0.0f, HipHeight, 0.0f};  // Between the hip joints.
    float HipPitch = 0.0f;
    float ChestPitch = 0.0f;  // The spine bends evenly from the one to the other.
    float ChestYaw = 0.0f;
    float HeadPitch = 0.0f;
    Pair<Vec3> Wrists;  // From the point between the shoulders. A limb that cannot reach points at its target.
    Pair<Vec3> Ankles;
    Pair<float> FootPitch{};
    Vec3 KneesTowards = Vec3::Forward;
};

class Figure {
public:
    explicit Figure(const Posture& posture);

    Vec3 BetweenShoulders() const;
    // Torso slices from the waist up, four of the head, then five capsules for each arm.
    std::vector<HitCapsule> UpperBody(int torsoSlices) const;
    // Three slices of the hips, then six capsules for each leg.
    std::vector<HitCapsule> LowerBody() const;

private:
    // The point of the spine that is at `standingHeight` when the figure stands straight.
    Joint Spine(float standingHeight) const;
    void AddArm(int side, std::vector<HitCapsule>& capsules) const;
    void AddLeg(int side, std::vector<HitCapsule>& capsules) const;

    Posture _posture;
};

Quat Pitch(float degrees);

}  // namespace OstrelKethra::HitTable
