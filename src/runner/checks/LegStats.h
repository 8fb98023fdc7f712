// What the leg check gathers of one leg over a walk: where the bent knee points, how it wobbles, where the foot
// points against the body and the motion, how the foot is pitched, and whether it crossed the body's centre line.
#pragma once

#include <vector>

#include "base/Math.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct LegStats {
    std::vector<float> Knee;       // Degrees between the knee's direction and the lower body's forward.
    std::vector<float> Foot;       // Degrees between the foot's direction and the lower body's forward.
    std::vector<float> FootMove;   // Degrees between the foot's line and the line of motion, while moving.
    std::vector<float> PitchDown;  // The pitch of the foot on the ground, at least 0.
    float ToesUp = 0.0f;           // The largest pitch in the air.
    float Across = -1.0f;          // Metres the foot crossed the centre line by; above 0 it crossed.
    float KneeSigned = 0.0f, FootSigned = 0.0f;  // Positive: outward.
    float Delta = 0.0f;                          // Knee angle change per 1/60 s, summed.
    int DeltaN = 0;
    int Turns = 0;  // Reversals of the knee angle's direction.
    float Prev = NaN, PrevD = 0.0f, Ext = 0.0f;

    // One knee angle, signed, or NaN when the knee was not measured this frame.
    void AddKneeSwing(float signedAngle, float dt);

    // The q-quantile: 0 for none, the largest for q = 1.
    static float P(const std::vector<float>& values, float q);
};

}  // namespace OstrelKethra::Client
