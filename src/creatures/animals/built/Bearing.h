// Everything that the trunk, the legs, the head and the tail of a code-built body are posed from in one step.
#pragma once

#include "creatures/animals/AnimalMotion.h"
#include "creatures/animals/built/GaitCycle.h"

namespace OstrelKethra::Client {

// How far the body is down. All zero while it stands.
struct Collapse {
    float Fall = 0.0f;      // Rolled onto its flank, 0..1.
    float Buckle = 0.0f;    // The front legs give way, 0..1.
    float Slack = 0.0f;     // Gone limp on the ground, 0..1.
    float Bounce = 0.0f;    // Metres off the ground after hitting it.
    float FrontLow = 0.0f;  // These three as in RisePose.
    float HindLow = 0.0f;
    float Wobble = 0.0f;

    float Upright() const { return 1.0f - Fall; }
};

struct Bearing {
    const AnimalFrame& Frame;
    const AnimalDef& Def;
    const GaitStyle& Style;
    const AnimalReactions& Reactions;
    GaitBeat Beat;
    Collapse Down;
    float Scale = 1.0f;
    float Seed = 0.0f;
    float Clock = 0.0f;      // The animal's own.
    float DeathSide = 1.0f;  // +1 lies right side up, and limps on the right hind leg.
    float Fight = 0.0f;      // How far it is crouched to attack, 0..1.
    float Turn = 0.0f;       // Degrees a second.
    bool Feeding = false;

    int LameLeg() const { return DeathSide > 0.0f ? 3 : 2; }
};

}  // namespace OstrelKethra::Client
