// Cross-fades the clips of an imported animal, and blends two gaits in step. It only sets the weights, speeds and
// times; the model's clip player does the rest.
#pragma once

#include <string_view>
#include <vector>

#include "creatures/animals/imported/RealAnimalModels.h"
#include "platform/anim/ClipPlayer.h"
#include "shared/combat/animals/AnimalGaits.h"

namespace OstrelKethra::Client {

class ClipMixer {
public:
    struct Track {
        const RealAnimalModels::Clip* Info = nullptr;
        ClipState* State = nullptr;
        bool IsGait = false;
        float Weight = 0.0f;  // Before they are made to sum to 1.
    };

    // Without a `player` there are no tracks, and nothing plays.
    ClipMixer(ClipPlayer* player, const RealAnimalModels::Model& model);
    ClipMixer(const ClipMixer&) = delete;

    // Null when the model lacks the clip. Playing null does nothing.
    Track* Find(std::string_view name);
    Track* Current() const { return _current; }
    bool HasGaits() const { return !_gaits.empty(); }

    // `fade` is in seconds; 0 cuts.
    void Play(Track* track, float fade, float speed = 1.0f);
    // The same from the clip's start, or backwards from its end.
    void Restart(Track* track, float fade, float speed = 1.0f);
    // The gaits that cover `groundSpeed`, slowed by a limp of 0..1.
    void PlayGaits(float groundSpeed, float limp);

    // Once a frame.
    void Mix(float dt);

private:
    void CollectGaits();
    void KeepGaitsInStep() const;

    std::vector<Track> _tracks;
    std::vector<AnimalGaits::Gait> _gaits;  // The slowest first...
    std::vector<Track*> _gaitTracks;        // ...and their tracks.
    bool _hasTrot = false;
    Track* _current = nullptr;
    Track* _second = nullptr;
    float _blend = 0.0f;  // The share of `_second`.
    float _fade = 0.25f;
};

}  // namespace OstrelKethra::Client
