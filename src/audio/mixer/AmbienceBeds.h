// Wind, birds, crickets and surf: four beds without a position that play all the time and drift toward levels set by
// the listener's height, the time of day and how much sea is around.
#pragma once

#include <array>
#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class HeightField;
}

namespace OstrelKethra::Client {

class ClipLibrary;

struct AmbienceInputs {
    Vector3 Ear;
    float DayFraction = 0.5f;
    bool Underwater = false;
};

struct AmbienceLevels {
    float Wind = 0.0f, Birds = 0.0f, Crickets = 0.0f, Surf = 0.0f;
};

class AmbienceBeds {
public:
    // Wind, birds, crickets and surf: a world plays them from its first frame.
    static constexpr std::array<std::string_view, 4> Groups{"amb_wind", "amb_birds", "amb_crickets", "amb_surf"};

    AmbienceBeds(Node& parent, ClipLibrary& clips);

    // `shore` is the share of sea around the ear, 0..1.
    static AmbienceLevels Targets(const AmbienceInputs& in, float shore);
    // The share of probes around the ear that fall on the sea.
    static float ShoreAround(const HeightField& field, Vector3 ear);

    // `fx` is the effects volume and `duck` the ducking factor.
    void Update(float dt, float now, const AmbienceInputs& in, const HeightField* field, float fx, float duck);
    float Shore() const { return _shore; }

private:
    static void Fade(AudioSource* source, float target, float dt, float fx, float duck);

    Handle<AudioSource> _wind, _birds, _crickets, _surf;
    float _shore = 0.0f;
    float _shoreAt = 0.0f;  // Game-clock seconds of the next probe.
};

}  // namespace OstrelKethra::Client
