// Engines and rotors as keyed loops that follow the throttle, with start, stop and door sounds as drivers come and go.
#pragma once

#include <set>

namespace OstrelKethra::Client {

class GameAudio;

class VehicleSounds {
public:
    explicit VehicleSounds(GameAudio& audio) : _audio(audio) {}

    void UpdateVehicles();

private:
    GameAudio& _audio;
    std::set<int> _driven;  // Vehicles that had a driver at the last frame.
};

}  // namespace OstrelKethra::Client
