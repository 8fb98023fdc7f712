// Turns an animal's speed into a gait, from walk through trot to run, and a place in that gait's cycle.
#pragma once

#include "creatures/animals/built/GaitStyle.h"
#include "shared/combat/animals/AnimalDef.h"

namespace OstrelKethra::Client {

// The cycle at one moment.
struct GaitBeat {
    float Pace = 0.0f;    // Model metres a second.
    float Gait = 0.0f;    // 0 a walk, 1 a trot, 2 a run.
    float Phase = 0.0f;   // Cycles.
    float Stride = 0.0f;  // Model metres covered in one.
    float Duty = 0.0f;    // The share of it that a foot is on the ground.

    // Weights of 0..1.
    float Moving() const;
    float Walking() const;
    float Running() const;

    float Angle() const;  // The phase in radians.
    // 0..1 from the moment that this foot is put down.
    float LegPhase(const GaitStyle& style, int leg) const;
};

class GaitCycle {
public:
    GaitCycle(const AnimalDef& animal, const GaitStyle& style, float legLength)
        : _animal(animal), _style(style), _legLength(legLength) {}

    GaitBeat Advance(float pace, float dt);
    // Back to standing, as a new cycle starts.
    void Restart() {
        _gait = 0.0f;
        _phase = 0.0f;
    }

private:
    float GaitFor(float pace) const;

    const AnimalDef& _animal;
    const GaitStyle& _style;
    float _legLength;
    float _gait = 0.0f;
    float _phase = 0.0f;
};

}  // namespace OstrelKethra::Client
