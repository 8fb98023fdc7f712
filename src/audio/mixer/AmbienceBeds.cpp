/*
 * Turns the listener's surroundings into four loop volumes. Update refreshes the share of sea at
 * intervals, has Targets compute the wanted levels from it and the inputs, and lets Fade move each
 * source a step toward its level. Targets and ShoreAround keep no state, so the same inputs give
 * the same result; what lasts between frames is the last shore share, the time of the next probe
 * and the volumes in the sources themselves.
 */
#include "audio/mixer/AmbienceBeds.h"

#include <cmath>
#include <numbers>
#include <string>

#include "audio/mixer/ClipLibrary.h"
#include "audio/mixer/LoopSource.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Node.h"
#include "shared/combat/animals/Animals.h"
#include "shared/core/GameConfig.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

constexpr int Probes = 12;
constexpr float NearProbe = 22.0f, FarProbe = 45.0f;     // Metres, alternating around the circle.
constexpr float SeaBelow = GameConfig::SeaLevel - 0.3f;  // Lower terrain is sea.
constexpr float ProbeEvery = 0.5f;                       // Seconds.
constexpr float LowEar = 8.0f, EarSpan = 40.0f;          // Metres over which the ear counts as rising.
constexpr float QuickRate = 3.0f, DriftRate = 0.4f;      // Volume per second, under a duck and otherwise.
constexpr float DuckedBelow = 0.95f;

// A missing group gives an empty handle, which Fade skips, so the other beds still play.
Handle<AudioSource> MakeBed(Node& parent, ClipLibrary& clips, std::string_view group) {
    const AudioClipPtr clip = clips.Pick(group);
    if (!clip) return {};
    AudioSource* source = MakeLoopSource(parent, "Amb " + std::string(group), clip, 0.0f);
    source->Play();
    return source;
}

}  // namespace

AmbienceBeds::AmbienceBeds(Node& parent, ClipLibrary& clips)
    : _wind(MakeBed(parent, clips, Groups[0])),
      _birds(MakeBed(parent, clips, Groups[1])),
      _crickets(MakeBed(parent, clips, Groups[2])),
      _surf(MakeBed(parent, clips, Groups[3])) {}

// The probes stand 30 degrees apart, even ones at 22 m and odd ones at 45 m. Three of the twelve
// over sea give 0.25.
float AmbienceBeds::ShoreAround(const HeightField& field, Vector3 ear) {
    int sea = 0;
    for (int i = 0; i < Probes; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / Probes;
        const float radius = i % 2 == 0 ? NearProbe : FarProbe;
        if (field.Sample(ear.X + radius * std::cos(angle), ear.Z + radius * std::sin(angle)) < SeaBelow) ++sea;
    }
    return static_cast<float>(sea) / Probes;
}

AmbienceLevels AmbienceBeds::Targets(const AmbienceInputs& in, float shore) {
    const bool night = Animals::IsNight(in.DayFraction);
    const float dry = in.Underwater ? 0.0f : 1.0f;
    // 0 up to a height of 8 m, 0.5 at 28 m and 1 from 48 m on.
    const float height = Clamp01((in.Ear.Y - LowEar) / EarSpan);
    AmbienceLevels levels;
    levels.Wind = dry * (0.22f + 0.45f * height + 0.15f * shore);
    if (!night) {
        // 1 at midday (0.5), falling evenly to 0 at 0.22 and 0.78; a day fraction of 0.36 gives
        // 0.5.
        const float noon = Clamp01(1.0f - std::abs(in.DayFraction - 0.5f) / 0.28f);
        levels.Birds = dry * (1.0f - 0.6f * height) * 0.32f * noon * (1.0f - 0.8f * shore);
    } else {
        levels.Crickets = dry * 0.3f * (1.0f - 0.7f * shore);
    }
    // Surf reaches its full share before the sea surrounds the ear: five probes of twelve give
    // 0.92, six already hit the clamp.
    levels.Surf = dry * (1.0f - height) * 0.55f * Clamp01(2.2f * shore);
    return levels;
}

void AmbienceBeds::Update(float dt, float now, const AmbienceInputs& in, const HeightField* field, float fx,
                          float duck) {
    // Without a field the last share stays in use.
    if (field && now > _shoreAt) {
        _shoreAt = now + ProbeEvery;
        _shore = ShoreAround(*field, in.Ear);
    }
    const AmbienceLevels levels = Targets(in, _shore);
    Fade(_wind, levels.Wind, dt, fx, duck);
    Fade(_birds, levels.Birds, dt, fx, duck);
    Fade(_crickets, levels.Crickets, dt, fx, duck);
    Fade(_surf, levels.Surf, dt, fx, duck);
}

// Ducking is part of the goal, so the faster rate is what lets a bed follow a short duck; at the
// drift rate a change of 0.2 takes half a second.
void AmbienceBeds::Fade(AudioSource* source, float target, float dt, float fx, float duck) {
    if (!source) return;
    const float goal = fx * target * duck;
    const float rate = duck < DuckedBelow ? QuickRate : DriftRate;
    source->Volume = MoveTowards(source->Volume, goal, rate * dt);
}

}  // namespace OstrelKethra::Client
