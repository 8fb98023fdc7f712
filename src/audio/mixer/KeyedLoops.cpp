/*
 * Runs looping sources that live only while their owners ask for them. Keep creates or refreshes a
 * loop and marks it as seen; Update then fades every loop toward its wanted level, removes the
 * finished ones and clears the marks. Each frame's Keep calls therefore have to come between two
 * updates.
 */
#include "audio/mixer/KeyedLoops.h"

#include <string>

#include "audio/mixer/ClipLibrary.h"
#include "audio/mixer/DistanceCurves.h"
#include "audio/mixer/LoopSource.h"
#include "audio/mixer/SoundLog.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

constexpr float FadeRate = 2.5f;    // Volume per second.
constexpr float PitchGlide = 6.0f;  // Share per second.
constexpr float Gone = 0.001f;      // A loop this quiet and unkept is removed.

}  // namespace

void KeyedLoops::Keep(std::int64_t key, std::string_view group, Vector3 at, float volume, float pitch, float range) {
    auto entry = _loops.find(key);
    if (entry == _loops.end()) {
        const AudioClipPtr clip = _clips.Pick(group);
        // No entry is stored without a clip, so the next Keep tries again.
        if (!clip) return;
        AudioSource* source = MakeLoopSource(_parent, "Loop " + std::string(group), clip, 1.0f);
        source->Rolloff = DistanceCurves::Near();
        entry = _loops.emplace(key, Loop{.Src = source, .Pitch = pitch}).first;
        _log.Count("loop:" + std::string(group));
        source->GetNode()->SetPosition(at);
        source->Play();
    }
    // The group matters only when the loop is created; another group under a living key changes
    // nothing.
    Loop& loop = entry->second;
    loop.Seen = true;
    loop.Vol = volume;
    loop.Pitch = pitch;
    // The source can vanish with its node. The entry then waits for Update to drop it, and a later
    // Keep starts a new one.
    if (!loop.Src) return;
    loop.Src->GetNode()->SetPosition(at);
    loop.Src->MaxDistance = range;
}

void KeyedLoops::Update(float dt, float level) {
    // The clamp stops a frame longer than a sixth of a second from overshooting the pitch.
    const float glide = Clamp01(PitchGlide * dt);
    for (auto& [key, loop] : _loops) {
        AudioSource* source = loop.Src.Get();
        if (!source) {
            _loopGone.push_back(key);
            continue;
        }
        const float target = loop.Seen ? loop.Vol * level : 0.0f;
        source->Volume = MoveTowards(source->Volume, target, FadeRate * dt);
        source->Pitch += glide * (loop.Pitch - source->Pitch);
        // A kept loop stays even at volume 0. Keys are collected first because erasing inside the
        // loop would invalidate its iterator.
        if (!loop.Seen && source->Volume <= Gone) _loopGone.push_back(key);
        loop.Seen = false;
    }
    for (const std::int64_t key : _loopGone) {
        const auto entry = _loops.find(key);
        if (entry->second.Src) entry->second.Src->GetNode()->Destroy();
        _loops.erase(entry);
    }
    _loopGone.clear();
}

}  // namespace OstrelKethra::Client
