/*
 * Chooses one course a frame in strict order: a forced clip, death, being knocked over, getting
 * up, and then ordinary life. The choice only sets targets in the mixer, and Mix then applies them
 * in the same Step. Flags let the death and get-up clips start once instead of anew each frame;
 * Act rearms the first and FallOver the second.
 */
#include "creatures/animals/imported/ClipDirector.h"

#include <utility>

namespace OstrelKethra::Client {
namespace {

constexpr float JustBegun = 0.95f;  // A reaction above this was set off within the last frame or two.
constexpr float SlowestGaitPace = 0.22f;
constexpr float FastestWincingPace = 1.5f;
constexpr float QuickestGetUp = 0.3f;

}  // namespace

// The track pointers are looked up in `_mixer` as members are initialised, so it must stay
// declared before them.
ClipDirector::ClipDirector(ClipPlayer* player, const RealAnimalModels::Model& model, bool dead)
    : _mixer(player, model), _wasDead(dead) {}

void ClipDirector::Step(const AnimalFrame& frame, const AnimalReactions& reactions, float pace,
                        std::string_view forced) {
    // A forced name that the model lacks falls through to the normal choice.
    if (Track* track = forced.empty() ? nullptr : _mixer.Find(forced)) {
        Force(*track);
    } else if (frame.Animal.Dead()) {
        Die();
    } else if (frame.Knock.Knocked) {
        FallOver();
    } else if (frame.Knock.Rising) {
        GetUp(Max(frame.Knock.Record->Up, QuickestGetUp));
    } else {
        Act(frame, reactions, pace);
    }
    _mixer.Mix(frame.Dt);
}

std::optional<float> ClipDirector::CycleShare() const {
    if (!_mixer.Current()) return std::nullopt;
    return Frac(_mixer.Current()->State->NormalizedTime());
}

void ClipDirector::Force(Track& track) {
    _mixer.Play(&track, 0.2f);
    // A forced clip that does not loop starts over at its end, except death, which stays on its
    // last frame.
    if (!track.Info->Loop && &track != _death && track.State->Time >= track.State->Length()) track.State->Time = 0.0f;
}

void ClipDirector::Die() {
    if (!std::exchange(_deathPlayed, true) && _death) {
        _mixer.Restart(_death, _wasDead ? 0.0f : 0.15f);
        // `_wasDead` is still set at this point only for an animal created dead, so it skips the
        // fall.
        if (_wasDead) _death->State->Time = _death->State->Length();
    }
    _wasDead = true;
}

void ClipDirector::FallOver() {
    _getUpPlayed = false;
    // Death stays the current clip while the animal lies, so the fall is not restarted every
    // frame.
    if (_mixer.Current() != _death) _mixer.Restart(_death, 0.12f, 1.15f);
}

// Without a clip for it, by dying backwards.
void ClipDirector::GetUp(float seconds) {
    if (std::exchange(_getUpPlayed, true)) return;
    if (_getUp) {
        // Fits the clip into the time given: 1.5 s of clip in 0.6 s plays at speed 2.5.
        _mixer.Restart(_getUp, 0.45f, _getUp->State->Length() / seconds);
    } else if (_death) {
        _mixer.Restart(_death, 0.2f, -_death->State->Length() / seconds);
    }
}

void ClipDirector::Act(const AnimalFrame& frame, const AnimalReactions& reactions, float pace) {
    _wasDead = _deathPlayed = false;
    if (frame.Now >= _oneShotEnd) _oneShot = nullptr;

    if (reactions.Lunge > JustBegun && _attack) {
        // The pick changes about every 2.7 s and is offset by the id: id 7 at time 11 gives 7 + 4
        // = 11, odd, so the other attack.
        const bool vary = _otherAttack && WrapAdd(frame.Animal.Id, ToInt(frame.Now * 0.37f)) % 2 != 0;
        return PlayOnce(vary ? _otherAttack : _attack, 0.1f, 1.25f, 0.9f, frame.Now);
    }
    // Stands after the attack and before the wince, so a bite can cut a one-shot short but a wince
    // cannot.
    if (_oneShot) return;
    if (reactions.Flinch > JustBegun && pace < FastestWincingPace && _hit)
        return PlayOnce(_hit, 0.08f, 1.3f, 0.85f, frame.Now);
    Locomotion(frame, pace);
}

void ClipDirector::PlayOnce(Track* track, float fade, float speed, float share, float now) {
    _mixer.Restart(track, fade, speed);
    _oneShot = track;
    // A clip of 1 s at speed 1.25 with a share of 0.9 holds the gait off for 0.72 s.
    _oneShotEnd = now + track->State->Length() / speed * share;
}

void ClipDirector::Locomotion(const AnimalFrame& frame, float pace) {
    if (pace >= SlowestGaitPace && _mixer.HasGaits()) return _mixer.PlayGaits(pace, frame.Knock.Limp);
    _mixer.Play(frame.Animal.State == AnimalState::Graze && _eat ? _eat : _idle, 0.35f);
}

}  // namespace OstrelKethra::Client
