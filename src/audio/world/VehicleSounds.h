// Engines and rotors as keyed loops that follow the throttle, with start, stop and door sounds as drivers come and go.
#pragma once

#include <set>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
struct ClientVehicle;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class GameAudio;

class VehicleSounds {
public:
    explicit VehicleSounds(GameAudio& audio) : _audio(audio) {}

    void UpdateVehicles();

private:
    // One vehicle within hearing, this frame.
    struct Heard {
        int Id = 0;
        Vector3 Engine;         // World position of the engine.
        float Rotor = 0.0f;     // 0..1.
        float Speed = 0.0f;     // m/s.
        float Distance = 0.0f;  // Metres from the ear.
        bool Driven = false;
        bool Mine = false;
    };

    void DriverCameOrWent(const ClientVehicle& vehicle, const Heard& heard);
    void KeepRotor(const Heard& heard);
    void KeepEngine(const Heard& heard);

    GameAudio& _audio;
    std::set<int> _driven;  // Vehicles that had a driver at the last frame.
};

}  // namespace OstrelKethra::Client
