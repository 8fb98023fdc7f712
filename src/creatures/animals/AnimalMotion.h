// What either kind of body knows of how its animal moves: the speed and the turn read off the replicated positions, the
// room that it makes for vehicles, and its reactions to blows.
#pragma once

#include "creatures/animals/AnimalFrame.h"

namespace OstrelKethra::Client {

class AnimalMotion {
public:
    // Follows the animal through one step, and returns where its body is to stand.
    Vector3 Follow(const AnimalFrame& frame, float scale, bool lying);
    // After this, the jump to the next position is not taken for speed.
    void LoseTrack() { _hasPos = false; }

    bool HasPos() const { return _hasPos; }
    Vector3 LastPos() const { return _lastPos; }
    Vector3 PushOff() const { return _pushOff; }
    float Speed() const { return _speed; }  // Over the ground, smoothed.
    float Turn() const { return _turn; }    // Degrees a second, smoothed.

private:
    Vector3 OutOfVehicles(const AnimalFrame& frame, float scale, bool lying);
    void Measure(const AnimalFrame& frame, Vector3 position);

    bool _hasPos = false;
    Vector3 _lastPos;
    float _lastYaw = 0.0f;
    float _speed = 0.0f;
    float _turn = 0.0f;
    Vector3 _pushOff;  // Level, from the replicated position.
};

// Each is set to 1 when it happens, and runs down to 0.
struct AnimalReactions {
    float Flinch = 0.0f;
    float FlinchSide = 0.0f;  // ±1.
    float Twitch = 0.0f;
    float Lunge = 0.0f;

    void FadeBlows(float dt);
    void FadeLunge(float dt);

    // Shudders that ring out.
    float FlinchWave() const;
    float TwitchWave() const;
    // -0.25 drawn back, 1 at full stretch.
    float LungeReach() const;
};

// Over `progress` from 0 to 1: draws back, strikes, holds and returns.
float LungeCurve(float progress);

}  // namespace OstrelKethra::Client
