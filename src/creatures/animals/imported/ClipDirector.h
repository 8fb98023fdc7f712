// Decides which clips an imported animal plays: dying, falling and getting up come first, then a bite or a wince, and
// otherwise its gait.
#pragma once

#include "creatures/animals/AnimalMotion.h"
#include "creatures/animals/imported/ClipMixer.h"

namespace OstrelKethra::Client {

class ClipDirector {
public:
    // An animal that is `dead` from the start shows only the last frame of its death.
    ClipDirector(ClipPlayer* player, const RealAnimalModels::Model& model, bool dead);

    // Once a frame. `pace` is in model metres a second; `forced` names a clip that overrides all this, if any.
    void Step(const AnimalFrame& frame, const AnimalReactions& reactions, float pace, std::string_view forced);

    // What the clips do not show, the body has to act out by other means.
    bool CanAttack() const { return _attack != nullptr; }
    bool CanEat() const { return _eat != nullptr; }
    bool Wincing() const { return _oneShot && _oneShot == _hit; }
    bool Jumping() const { return _jump && _mixer.Current() == _jump; }
    // 0..1 through the leading clip; nothing while none plays.
    std::optional<float> CycleShare() const;

private:
    using Track = ClipMixer::Track;

    void Force(Track& track);
    void Die();
    void FallOver();
    void GetUp(float seconds);
    void Act(const AnimalFrame& frame, const AnimalReactions& reactions, float pace);
    // Keeps the gait away for `share` of the clip.
    void PlayOnce(Track* track, float fade, float speed, float share, float now);
    void Locomotion(const AnimalFrame& frame, float pace);

    ClipMixer _mixer;
    Track* _idle = _mixer.Find("idle");
    Track* _eat = _mixer.Find("eat");
    Track* _attack = _mixer.Find("attack");
    Track* _otherAttack = _mixer.Find("attack2");
    Track* _hit = _mixer.Find("hit");
    Track* _death = _mixer.Find("death");
    Track* _getUp = _mixer.Find("getup");
    Track* _jump = _mixer.Find("jump");

    Track* _oneShot = nullptr;
    float _oneShotEnd = 0.0f;  // On the game clock.
    bool _wasDead;
    bool _deathPlayed = false;
    bool _getUpPlayed = false;
};

}  // namespace OstrelKethra::Client
