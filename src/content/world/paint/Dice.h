// Repeatable random choices for the generated art.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/world/SeededRandom.h"

namespace OstrelKethra::Client::WorldArt {

// Roll at most once in a function call's arguments or in one formula: compilers order those as they like.
class Dice {
public:
    explicit Dice(int seed) : _random(seed) {}

    float Unit() { return static_cast<float>(_random.NextUnit()); }
    float Between(float low, float high) { return LerpUnclamped(low, high, Unit()); }
    float Spread(float reach) { return Between(-reach, reach); }
    bool Chance(float share) { return Unit() < share; }
    Vector2 InSquare() { return {Unit(), Unit()}; }
    Vector2 Heading() { return Vector2::FromAngle(Between(0, 360)); }
    Vector3 InCube() { return {Spread(1), Spread(1), Spread(1)}; }
    Vector3 Direction() { return InCube().NormalizedOr(Vector3::Up); }

private:
    SeededRandom _random;
};

}  // namespace OstrelKethra::Client::WorldArt
