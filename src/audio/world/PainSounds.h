// The own player's cries: one at death, and one whenever health drops by more than a sliver at once, at most every
// half second.
#pragma once

#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class GameAudio;

class PainSounds {
public:
    explicit PainSounds(GameAudio& audio);

    // Once a frame, from the health and death the client last heard of.
    void Update();

private:
    GameAudio& _audio;
    bool _wasDead = false;
    float _lastHp = 0.0f;
    float _hurtAt = -10.0f;  // Game seconds of the last cry of hurt.
};

}  // namespace OstrelKethra::Client
