#include "audio/world/VehicleSounds.h"

#include "audio/GameAudio.h"
#include "audio/mixer/KeyedLoops.h"
#include "net/client/GameClient.h"
#include "platform/math/Scalar.h"
#include "settings/Convert.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleFlags.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HeardSquared = 102400.0f;  // 320 m.
constexpr float EngineHeight = 0.6f;       // Metres above the state's position.
constexpr float RotorHeight = 1.0f;        // Metres above the engine.
constexpr float IdleRotor = 0.02f;
constexpr float RollingSpeed = 0.5f;  // m/s of a car without a driver that is still heard.
constexpr float TopSpeed = 20.0f;     // m/s at which the engine sings.

}  // namespace

void VehicleSounds::UpdateVehicles() {
    const GameClient& client = _audio.Client();
    const Vector3 ear = _audio.Ear();
    for (const auto& [id, vehicle] : client.Vehicles) {
        if (!vehicle->Visible) continue;
        const VehicleState& state = vehicle->State;
        const Vector3 pos = ToVector3(state.Pos) + Vector3(0.0f, EngineHeight, 0.0f);
        if ((pos - ear).LengthSq() > HeardSquared) continue;
        const bool car = VehicleDefs::IsCar(vehicle->Kind);
        const bool driven = (vehicle->Flags & VehicleFlags::Driven) != 0;
        if (driven != _driven.contains(id)) {
            if (driven)
                _driven.insert(id);
            else
                _driven.erase(id);
            if (car) {
                _audio.Play(driven ? "engine_start" : "engine_stop",
                            {.At = pos,
                             .Volume = 0.8f,
                             .Range = 60.0f,
                             .Pitch = vehicle->Kind == VehicleKind::Truck ? 0.85f : 1.0f,
                             .PitchJitter = 0.03f});
            }
            _audio.Play("car_door", {.At = pos,
                                     .Volume = 0.6f,
                                     .Range = 25.0f,
                                     .Pitch = vehicle->Kind == VehicleKind::Minicopter ? 1.15f : 1.0f,
                                     .PitchJitter = 0.06f});
        }
        const float rotor = Clamp01(state.Rotor);
        const float speed = state.Vel.Length();
        const bool mine = id == client.MyVehicleId;
        const float distance = Vector3::Distance(ear, pos);
        if (vehicle->Kind == VehicleKind::Minicopter) {
            if (rotor < IdleRotor) continue;
            _audio.Keep(id, "rotor_loop", pos + Vector3(0.0f, RotorHeight, 0.0f), 0.15f + 0.85f * rotor,
                        0.45f + 0.6f * rotor + 0.004f * speed, 300.0f);
            if (!mine) _audio.Mark(pos, SoundCat::Vehicle, distance, 300.0f, id);
            continue;
        }
        if (!car || (!driven && speed < RollingSpeed)) continue;
        const float share = speed / TopSpeed;
        float drive = 0.0f, driveVolume = 0.0f;
        if (driven) {
            drive = Clamp01(0.8f * share + 0.35f * rotor);
            const float idleVolume = 0.55f - 0.5f * Clamp01(2.2f * drive);
            driveVolume = (0.8f + 0.2f * rotor) * (0.3f + 0.6f * Clamp01(1.6f * drive));
            if (idleVolume > 0.01f) _audio.Keep(id, "engine_idle", pos, idleVolume, 0.9f + 0.6f * drive, 90.0f);
        } else {
            drive = 0.5f * Min(share, 1.0f);
            driveVolume = 0.2f * (0.8f + 0.2f * rotor);
        }
        _audio.Keep(id + LoopKeys::EngineDrive, "engine_drive", pos, driveVolume, 0.7f + 0.65f * drive, 140.0f);
        if (!mine) _audio.Mark(pos, SoundCat::Vehicle, distance, 140.0f, id);
    }
}

}  // namespace OstrelKethra::Client
