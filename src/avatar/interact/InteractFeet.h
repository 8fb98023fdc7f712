// Keeping a body believable while an interaction shifts, crouches and turns its hips: the shift stays out of walls,
// the feet stay planted and step when the body has moved too far from them, a sack is nudged with a foot, and the
// head's and torso's nearest distance to the surroundings is measured for the scenario checks. Index 0 is the left
// foot, 1 the right.
#pragma once

#include <array>

#include "avatar/arms/BodyFrame.h"
#include "platform/math/Quaternion.h"
#include "settings/Namespaces.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Client {

class PlayerAvatar;
class InteractPlan;

class InteractFeet {
public:
    static constexpr float NothingNear = 9.0f;  // Metres: the clearance when nothing is close.

    explicit InteractFeet(PlayerAvatar& avatar) : _avatar(avatar) {}

    // The feet as the animation put them this frame, before the hips moved.
    struct Feet {
        std::array<Vector3, 2> Position{};
        std::array<Quaternion, 2> Rotation{};
    };

    // The horizontal part of `move` that keeps the body out of blocking solids.
    Vector3 KeepClear(const BodyFrame& body, Vector3 move) const;
    // `twist` in degrees turns the feet and knees with the hips; `offset` is the hips' horizontal shift.
    void PlantFeet(const BodyFrame& body, float dt, float weight, float twist, Vector3 offset, const Feet& feet);
    void NudgeFoot(const BodyFrame& body, const InteractPlan& plan);

    // Clearances restart with each plan.
    void StartPlan();
    void MeasureClearance(const InteractPlan& plan);
    float Clearance(const InteractPlan& plan, Vector3 point) const;

    bool LegsOwned() const { return _legsOwned; }
    float LegWeight() const { return _legW; }
    float HeadClearance() const { return _clearHead; }
    float TorsoClearance() const { return _clearTorso; }
    int ClearanceSamples() const { return _clearN; }

private:
    bool HaveLegs() const;
    void Take(const Feet& feet);
    void StepFeet(const std::array<Vector3, 2>& goal, const std::array<Quaternion, 2>& goalRot, float reach, float dt);
    void PoseLeg(int foot, const BodyFrame& body, Quaternion twist, Vector3 goal, Quaternion goalRot);

    PlayerAvatar& _avatar;
    std::array<Vector3, 2> _plant{};
    std::array<Quaternion, 2> _plantRot{};
    std::array<float, 2> _stepT{-1.0f, -1.0f};
    std::array<Vector3, 2> _stepFrom{};
    bool _legsOwned = false;
    int _plantFrame = -100;
    float _legW = 0.0f;
    float _clearHead = NothingNear;
    float _clearTorso = NothingNear;
    int _clearN = 0;
    mutable Solid _probe;  // The clearance query's box, kept so that the pass allocates nothing.
};

}  // namespace OstrelKethra::Client
