// Lowers the ordinary sounds for a moment after a loud one: part of the drop at once, the rest quickly, and a slow
// recovery once the hold is over. A deeper or longer duck always wins.
#pragma once

namespace OstrelKethra::Client {

class Ducking {
public:
    void Duck(float level, float hold, float now);
    void UpdateDuck(float dt, float now);
    float Factor() const { return _duck; }
    float Target() const { return _duckTarget; }

private:
    float _duck = 1.0f;
    float _duckTarget = 1.0f;
    float _duckUntil = 0.0f;  // Game-clock seconds.
};

}  // namespace OstrelKethra::Client
