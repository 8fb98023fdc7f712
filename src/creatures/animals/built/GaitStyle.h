// How each species moves. Angles are degrees and lengths metres of the unscaled model.
#pragma once

#include <array>

#include "settings/Namespaces.h"
#include "shared/combat/animals/AnimalKind.h"

namespace OstrelKethra::Client {

// The legs are numbered left front, right front, left hind, right hind.
inline constexpr int AnimalLegCount = 4;

struct GaitStyle {
    // Where in the cycle each leg puts its foot down.
    using Footfalls = std::array<float, AnimalLegCount>;

    Footfalls Walk, Trot, Run;
    float DutyWalk, DutyTrot, DutyRun;  // The share of the cycle that a foot is on the ground.
    float Freq;                         // Factors on the step rate, the height of a step and the bob.
    float Lift;
    float Bob;
    float Flex;              // Of the back, at a run.
    float Roll = 0.0f;       // Of chest and haunch, from side to side.
    float Nod;               // At a walk.
    float HeadLevel = 0.0f;  // The share of the body's pitch that the neck takes out.
    float FetlockStand;
    float FetlockFrontSwing, FetlockHindSwing;
    float Crouch = 0.0f;  // At a run, in leg lengths.
    float Float = 0.0f;   // At a run, between strides.
    float FootClearance;  // From the end of the lowest segment to the sole.

    float RunNod = 8.0f;
    float RunNeckStretch = 8.0f;
    float HeadSway = 0.0f;

    float LungePitch = 0.0f;  // Upwards.
    float LungeReach = 0.2f;
    float LungeFootLift = 0.22f;
    float LungeNeckLift = 20.0f;
    float LungeNeckDip = 0.0f;  // Before the toss.
};

// An unknown kind moves like a boar.
const GaitStyle& StyleOf(AnimalKind kind);

}  // namespace OstrelKethra::Client
