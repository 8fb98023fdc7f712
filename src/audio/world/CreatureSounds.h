// The voices of the animals (hurt and death cries, alarm calls, calls on a random timer, their footsteps) and the
// radios of guards, all derived from replicated state.
#pragma once

#include <map>

#include "base/BlockPool.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/combat/animals/AnimalKind.h"

namespace OstrelKethra::Shared {
struct RemoteAnimal;
struct RemoteGuard;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class Footsteps;
class GameAudio;

class CreatureSounds {
public:
    CreatureSounds(GameAudio& audio, Footsteps& steps);

    static float PitchOf(AnimalKind kind);

    void UpdateAnimals(double now);
    // -10 when the animal never cried.
    float HurtAt(int id) const;
    void Radio(const RemoteGuard& guard, Vector3 at);

private:
    void DeathCry(const RemoteAnimal& animal, Vector3 at);
    void HurtCry(int id, const RemoteAnimal& animal, Vector3 at, float clock);
    void AlarmCall(int id, const RemoteAnimal& animal, Vector3 at);
    void IdleCall(int id, const RemoteAnimal& animal, Vector3 at, float clock);
    void AnimalSteps(int id, AnimalKind kind, Vector3 p, double now);

    // By animal or guard id: an entry is made as each first comes near, from blocks kept for them.
    template <typename Value>
    using ById = std::map<int, Value, std::less<int>, PoolAllocator<std::pair<const int, Value>>>;

    GameAudio& _audio;
    Footsteps& _steps;
    ById<AnimalState> _animalState;
    ById<float> _nextCall;
    ById<float> _hurtAnimal;
    ById<float> _nextRadio;
};

}  // namespace OstrelKethra::Client
