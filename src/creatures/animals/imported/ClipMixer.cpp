/*
 * Turns a choice of clip into weights, speeds and times on the player's states. Play, Restart and
 * PlayGaits only record the target clips, their blend and the fade, and set speeds or times; Mix
 * then moves the weights towards that target, so it has to run after them. Tracks are referred to
 * by pointers into `_tracks`, which therefore must not grow once the constructor is done.
 */
#include "creatures/animals/imported/ClipMixer.h"

#include <algorithm>

#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SlowestGait = 0.05f;
constexpr float SlowestPlayback = 0.5f;
constexpr float FastestPlayback = 1.7f;
constexpr float LimpSlowdown = 0.25f;
constexpr float FadeBetweenGaits = 0.3f;
constexpr float FadeIntoGait = 0.22f;
constexpr float SmallestShare = 0.002f;

// Exporters put the take's name and a bar before the clip's own.
void AddBareNames(ClipPlayer& player) {
    // The count is taken first, so that the clips added here are not visited themselves.
    for (std::size_t i = 0, count = player.States().size(); i < count; ++i) {
        const ClipState& state = player.States()[i];
        // "Take|walk" gives "walk". Without a bar, `rfind` returns npos, which wraps to 0 when 1
        // is added, and the whole name stays.
        const std::string bare = state.Name().substr(state.Name().rfind('|') + 1);
        // The first clip to claim a bare name keeps it.
        if (!player.Find(bare)) player.AddClip(state.Clip(), bare);
    }
}

}  // namespace

ClipMixer::ClipMixer(ClipPlayer* player, const RealAnimalModels::Model& model) {
    if (!player) return;
    AddBareNames(*player);
    player->CullByRenderers = true;
    player->StopAll();
    for (const RealAnimalModels::Clip& clip : model.Clips) {
        ClipState* state = player->Find(clip.Name);
        if (!state) continue;
        // Clips that do not loop hold their last frame, which keeps a dead animal lying.
        state->Wrap = clip.Loop ? ClipWrap::Loop : ClipWrap::ClampForever;
        _tracks.push_back({&clip, state, AnimalGaits::IsGait(clip.Name)});
    }
    CollectGaits();
}

void ClipMixer::CollectGaits() {
    for (Track& track : _tracks) {
        if (track.IsGait && track.Info->Speed > SlowestGait) _gaitTracks.push_back(&track);
    }
    // `_gaits` is filled from the sorted tracks, so one index fits both lists, as PlayGaits needs.
    std::ranges::sort(_gaitTracks, {}, [](const Track* track) { return track->Info->Speed; });
    for (const Track* track : _gaitTracks)
        _gaits.push_back({std::string(track->Info->Name), track->Info->Speed, track->Info->Length});
    _hasTrot = Find("trot") != nullptr;
}

ClipMixer::Track* ClipMixer::Find(std::string_view name) {
    const auto track = std::ranges::find(_tracks, name, [](const Track& each) { return each.Info->Name; });
    return track != _tracks.end() ? &*track : nullptr;
}

// Leaves the clip's time alone, so the same track can be asked for every frame without a jump.
void ClipMixer::Play(Track* track, float fade, float speed) {
    if (!track) return;
    _current = track;
    _second = nullptr;
    _blend = 0.0f;
    _fade = fade;
    track->State->Speed = speed;
}

void ClipMixer::Restart(Track* track, float fade, float speed) {
    Play(track, fade, speed);
    if (track) track->State->Time = speed < 0.0f ? track->State->Length() : 0.0f;
}

void ClipMixer::PlayGaits(float groundSpeed, float limp) {
    // Needs at least one gait, so callers check HasGaits first.
    const AnimalGaits::GaitMix mix = AnimalGaits::Pick(_gaits, _hasTrot, groundSpeed);
    const AnimalGaits::Gait& slower = _gaits[mix.A];
    const AnimalGaits::Gait& faster = _gaits[mix.B];
    // The limp is applied after the clamp, so the slowest playback is 0.5 * 0.75 = 0.375.
    const float playback = (1.0f - LimpSlowdown * limp) * Clamp(mix.Rate, SlowestPlayback, FastestPlayback);
    const float cycleRate = AnimalGaits::CycleRate(slower, faster, mix.Blend, playback);

    // Speed in proportion to length gives both gaits the same cycle time: at a cycle rate of 1.25,
    // lengths of 1.2 and 0.8 s play at 1.5 and 1.0, and both take 0.8 s.
    Play(_gaitTracks[mix.A], _current && _current->IsGait ? FadeBetweenGaits : FadeIntoGait, cycleRate * slower.Length);
    _gaitTracks[mix.B]->State->Speed = cycleRate * faster.Length;
    if (mix.Blend <= 0.001f) return;
    _second = _gaitTracks[mix.B];
    _blend = mix.Blend;
}

void ClipMixer::Mix(float dt) {
    float total = 0.0f;
    for (Track& track : _tracks) {
        const float wanted = (&track == _current ? 1.0f - _blend : 0.0f) + (&track == _second ? _blend : 0.0f);
        // A fade of 0.2 s with a `dt` of 0.02 moves a weight by 0.1 a frame, so it takes ten
        // frames.
        track.Weight = _fade > 0.001f ? MoveTowards(track.Weight, wanted, dt / _fade) : wanted;
        total += track.Weight;
    }
    for (const Track& track : _tracks) {
        // An interrupted fade need not sum to 1: weights of 0.5, 0.5 and 0 can become 0.4, 0.4 and
        // 0.1, which are divided by 0.9 here.
        const float share = total > 0.0001f ? track.Weight / total : 0.0f;
        track.State->Enabled = share > SmallestShare;
        track.State->Weight = track.State->Enabled ? share : 0.0f;
    }
    // Comes last because it reads the Enabled flags set just above.
    if (_second) KeepGaitsInStep();
}

// The gait with the larger share leads.
void ClipMixer::KeepGaitsInStep() const {
    const ClipState& leader = *(_blend < 0.5f ? _current : _second)->State;
    ClipState& follower = *(_blend < 0.5f ? _second : _current)->State;
    // Copies the phase and not the time, as the two clips may differ in length.
    if (leader.Enabled && follower.Enabled && leader.Length() > 0.0f)
        follower.SetNormalizedTime(Frac(leader.NormalizedTime()));
}

}  // namespace OstrelKethra::Client
