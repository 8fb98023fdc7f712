/*
 * Compares the replicated animals with what was noted on earlier frames and plays a sound where
 * something has changed or a timer has run out. UpdateAnimals takes each visible animal through
 * its cries, calls and steps in turn; a dead one gets at most its death cry. Radio is called
 * separately for a guard and keeps a timer for each. The walking distance of animals is kept in
 * the walkers of Footsteps, and the rest in the maps here, by id.
 */
#include "audio/world/CreatureSounds.h"

#include <cmath>
#include <optional>

#include "audio/GameAudio.h"
#include "audio/world/EffectSounds.h"
#include "audio/world/Footsteps.h"
#include "net/client/GameClient.h"
#include "platform/math/Rand.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"
#include "shared/combat/animals/Animals.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HurtGap = 0.6f;               // Seconds between two hurt cries.
constexpr int CreaturesAhead = 64;            // Animals and guards whose entries are made room for before any comes.
constexpr float RadioHeardSquared = 2025.0f;  // 45 m.
constexpr std::string_view RadioStatic = "radio_static", RadioVoice = "radio";
constexpr float WolfDayCall = 0.25f;     // The chance that a wolf howls by day when its timer runs out.
constexpr float AnimalTeleport = 4.0f;   // Metres in one frame: not walked.
constexpr float AnimalStepSpeed = 1.2f;  // m/s.

// Each value is 0.8 times that of PitchOf, as 1.08 is for the deer's 1.35, so a change to one
// table calls for the same in the other.
float DeathPitch(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Boar: return 0.8f;
        case AnimalKind::Deer: return 1.08f;
        case AnimalKind::Wolf: return 0.88f;
        default: return 0.56f;
    }
}

}  // namespace

CreatureSounds::CreatureSounds(GameAudio& audio, Footsteps& steps) : _audio(audio), _steps(steps) {
    MakeRoomForEntries<ById<AnimalState>>(CreaturesAhead);
    // The three maps of times share their blocks.
    MakeRoomForEntries<ById<float>>(3 * CreaturesAhead);
}

float CreatureSounds::PitchOf(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Boar: return 1.0f;
        case AnimalKind::Deer: return 1.35f;
        case AnimalKind::Wolf: return 1.1f;
        default: return 0.7f;
    }
}

float CreatureSounds::HurtAt(int id) const {
    const auto entry = _hurtAnimal.find(id);
    return entry == _hurtAnimal.end() ? -10.0f : entry->second;
}

void CreatureSounds::UpdateAnimals(double now) {
    const float clock = static_cast<float>(now);
    for (const auto& [id, animal] : _audio.Client().Animals) {
        // The noted state of a hidden animal is left as it is, so one that dies unseen gives its
        // death cry when it is next visible.
        if (!animal->Visible) continue;
        const Vector3 p = ToVector3(animal->Position());
        const Vector3 up = p + Vector3(0.0f, 1.0f, 0.0f);
        const auto recorded = _animalState.find(id);
        // Copied, because the entry is overwritten just below. Empty for an animal seen for the
        // first time, which therefore gives no death cry or alarm call, even if it is already
        // dead.
        const std::optional<AnimalState> before =
            recorded == _animalState.end() ? std::nullopt : std::optional(recorded->second);
        _animalState[id] = animal->State;
        if (animal->Dead()) {
            if (before && *before != AnimalState::Dead) DeathCry(*animal, up);
            continue;
        }
        HurtCry(id, *animal, up, clock);
        if (before && *before != animal->State) AlarmCall(id, *animal, up);
        IdleCall(id, *animal, up, clock);
        AnimalSteps(id, animal->Kind, p, now);
    }
}

void CreatureSounds::DeathCry(const RemoteAnimal& animal, Vector3 at) {
    _audio.Play("animal_hurt",
                {.At = at, .Volume = 0.9f, .Range = 50.0f, .Pitch = DeathPitch(animal.Kind), .PitchJitter = 0.06f});
}

void CreatureSounds::HurtCry(int id, const RemoteAnimal& animal, Vector3 at, float clock) {
    // The flag can stay up for many frames, and the gap keeps it from starting a cry on each. The
    // -10 for an animal that never cried lets the first one through.
    if (!(animal.Flags & AnimalFlags::Hurt) || clock - HurtAt(id) <= HurtGap) return;
    _hurtAnimal[id] = clock;
    _audio.Play("animal_hurt",
                {.At = at, .Volume = 0.9f, .Range = 50.0f, .Pitch = PitchOf(animal.Kind), .PitchJitter = 0.06f});
}

// Called when the animal's state has changed: it cries out as it grows alert or gives chase, a deer also as it flees.
void CreatureSounds::AlarmCall(int id, const RemoteAnimal& animal, Vector3 at) {
    const AnimalState state = animal.State;
    const bool alarmed = state == AnimalState::Alert || state == AnimalState::Chase ||
                         (state == AnimalState::Flee && animal.Kind == AnimalKind::Deer);
    if (alarmed) _audio.Effects().AnimalVoice(id, at, state == AnimalState::Chase, false);
}

// Each animal calls on a timer of its own; wolves mostly keep quiet by day.
void CreatureSounds::IdleCall(int id, const RemoteAnimal& animal, Vector3 at, float clock) {
    const auto [call, first] = _nextCall.try_emplace(id, clock + Rand::Range(4.0f, 25.0f));
    if (first) _audio.Effects().PrepareAnimalVoice(animal.Kind);
    if (first || clock <= call->second) return;
    // Set before the wolf's chance is drawn: a wolf that keeps quiet waits out a whole new delay
    // instead of trying again on the next frame.
    call->second = clock + Rand::Range(12.0f, 40.0f);
    const bool quietWolf = animal.Kind == AnimalKind::Wolf && !Animals::IsNight(_audio.Client().DayTime);
    if (!quietWolf || Rand::Chance(WolfDayCall)) _audio.Effects().AnimalVoice(id, at, false, true);
}

void CreatureSounds::AnimalSteps(int id, AnimalKind kind, Vector3 p, double now) {
    bool created = false;
    // The complement keeps animal ids apart from ids of zero and up in the shared walkers: 0
    // becomes -1 and 5 becomes -6.
    Walker& w = _steps.WalkerOf(~id, now, created);
    if (created) {
        w.Last = p;
        w.Has = true;
        return;
    }
    const float moved = std::hypot(p.X - w.Last.X, p.Z - w.Last.Z);
    // Moved on even after a teleport, so that the next frame measures from the new place.
    w.Last = p;
    if (moved > AnimalTeleport) return;
    // The floor on the frame time avoids a division by zero.
    const float speed = moved / Max(Time::DeltaTime(), 0.0001f);
    w.Dist += moved;
    const bool bear = kind == AnimalKind::Bear;
    // The stride grows with speed: at 5 m/s it is 1.5 m, a little over three steps a second. A
    // bear's stride is fixed.
    const float stride = bear ? 1.4f : 1.1f + 0.08f * speed;
    // Distance walked too slowly for steps still adds up, so the first step can come as soon as
    // the animal speeds up.
    if (speed <= AnimalStepSpeed || w.Dist <= stride) return;
    w.Dist = 0.0f;
    const std::string group = "step_" + std::string(_steps.SurfaceAt(p));
    _audio.Play(group, {.At = p,
                        .Volume = bear ? 0.9f : 0.6f,
                        .Range = speed > 5.0f ? 32.0f : 16.0f,
                        .Pitch = bear ? 0.75f : 1.1f,
                        .PitchJitter = 0.1f});
}

void CreatureSounds::Radio(const RemoteGuard& guard, Vector3 at) {
    // Wider than the 30 m range of the sounds, so a guard walking up usually has his timer and
    // sounds ready before he can be heard.
    if ((at - _audio.Ear()).LengthSq() > RadioHeardSquared) return;
    const float now = Time::Now();
    const auto [next, first] = _nextRadio.try_emplace(guard.Id, now + Rand::Range(3.0f, 20.0f));
    if (first) {
        // Seconds before its first crackle: time enough to have both sounds made in the background.
        _audio.Prepare(RadioStatic);
        _audio.Prepare(RadioVoice);
    }
    // The timer also runs down while the guard is too far away, so one who comes back late can
    // crackle at once.
    if (first || now < next->second) return;
    const bool busy = guard.State == GuardState::Alert || guard.State == GuardState::Combat;
    next->second = now + (busy ? Rand::Range(5.0f, 10.0f) : Rand::Range(15.0f, 40.0f));
    _audio.Play(RadioStatic, {.At = at, .Volume = 0.35f, .Range = 30.0f, .PitchJitter = 0.05f});
    _audio.Play(RadioVoice, {.At = at, .Volume = 0.5f, .Range = 30.0f, .PitchJitter = 0.06f, .Delay = 0.25f});
}

}  // namespace OstrelKethra::Client
