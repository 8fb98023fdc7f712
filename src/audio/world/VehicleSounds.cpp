/*
 * On each update, measures every visible vehicle within hearing into a Heard and hands it to the
 * rotor or the engine code, which keeps its loops going with values from the current state. The
 * set of driven ids lasts between updates; where it disagrees with a vehicle's flag, the one-shot
 * sounds of a driver coming or going play. Vehicles other than the player's own also put a mark on
 * the screen while they are heard.
 */
#include "audio/world/VehicleSounds.h"

#include "audio/GameAudio.h"
#include "audio/mixer/KeyedLoops.h"
#include "net/client/GameClient.h"
#include "net/client/vehicles/ClientVehicle.h"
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
        const Vector3 engine = ToVector3(state.Pos) + Vector3(0.0f, EngineHeight, 0.0f);
        // Compared squared, so that the root is taken only for vehicles that pass.
        if ((engine - ear).LengthSq() > HeardSquared) continue;
        const Heard heard{.Id = id,
                          .Engine = engine,
                          .Rotor = Clamp01(state.Rotor),
                          .Speed = state.Vel.Length(),
                          .Distance = Vector3::Distance(ear, engine),
                          .Driven = (vehicle->Flags & VehicleFlags::Driven) != 0,
                          .Mine = id == client.MyVehicleId};
        // Fires once per change, because DriverCameOrWent brings the set into line with the flag.
        if (heard.Driven != _driven.contains(id)) DriverCameOrWent(*vehicle, heard);
        if (vehicle->Kind == VehicleKind::Minicopter) {
            KeepRotor(heard);
        } else if (VehicleDefs::IsCar(vehicle->Kind)) {
            KeepEngine(heard);
        }
    }
}

void VehicleSounds::DriverCameOrWent(const ClientVehicle& vehicle, const Heard& heard) {
    if (heard.Driven)
        _driven.insert(heard.Id);
    else
        _driven.erase(heard.Id);
    // Only cars start or stop an engine here; the door below is heard for every kind.
    if (VehicleDefs::IsCar(vehicle.Kind)) {
        _audio.Play(heard.Driven ? "engine_start" : "engine_stop",
                    {.At = heard.Engine,
                     .Volume = 0.8f,
                     .Range = 60.0f,
                     .Pitch = vehicle.Kind == VehicleKind::Truck ? 0.85f : 1.0f,
                     .PitchJitter = 0.03f});
    }
    _audio.Play("car_door", {.At = heard.Engine,
                             .Volume = 0.6f,
                             .Range = 25.0f,
                             .Pitch = vehicle.Kind == VehicleKind::Minicopter ? 1.15f : 1.0f,
                             .PitchJitter = 0.06f});
}

void VehicleSounds::KeepRotor(const Heard& heard) {
    // A rotor that has all but stopped keeps no loop and leaves no mark.
    if (heard.Rotor < IdleRotor) return;
    _audio.Keep(heard.Id, "rotor_loop", heard.Engine + Vector3(0.0f, RotorHeight, 0.0f), 0.15f + 0.85f * heard.Rotor,
                0.45f + 0.6f * heard.Rotor + 0.004f * heard.Speed, 300.0f);
    if (!heard.Mine) _audio.Mark(heard.Engine, SoundCat::Vehicle, heard.Distance, 300.0f, heard.Id);
}

// A driven engine idles and revs with the throttle; a car without a driver only rolls, and is heard while it does.
void VehicleSounds::KeepEngine(const Heard& heard) {
    if (!heard.Driven && heard.Speed < RollingSpeed) return;
    const float share = heard.Speed / TopSpeed;
    float drive = 0.0f, driveVolume = 0.0f;
    if (heard.Driven) {
        // Speed and throttle both feed `drive`, and the idle fades as the drive loop swells.
        // Standing with no throttle, the idle has volume 0.55 and the drive loop 0.24; at 10 m/s
        // on full throttle `drive` is 0.75, and they have 0.05 and 0.9.
        drive = Clamp01(0.8f * share + 0.35f * heard.Rotor);
        const float idleVolume = 0.55f - 0.5f * Clamp01(2.2f * drive);
        driveVolume = (0.8f + 0.2f * heard.Rotor) * (0.3f + 0.6f * Clamp01(1.6f * drive));
        if (idleVolume > 0.01f) {
            _audio.Keep(heard.Id, "engine_idle", heard.Engine, idleVolume, 0.9f + 0.6f * drive, 90.0f);
        }
    } else {
        // Without a driver `drive` stops at 0.5 however fast the car rolls, and the volume stays
        // between 0.16 and 0.2.
        drive = 0.5f * Min(share, 1.0f);
        driveVolume = 0.2f * (0.8f + 0.2f * heard.Rotor);
    }
    // The idle loop already uses the plain id, so this one needs a key of its own to sound beside
    // it.
    _audio.Keep(heard.Id + LoopKeys::EngineDrive, "engine_drive", heard.Engine, driveVolume, 0.7f + 0.65f * drive,
                140.0f);
    if (!heard.Mine) _audio.Mark(heard.Engine, SoundCat::Vehicle, heard.Distance, 140.0f, heard.Id);
}

}  // namespace OstrelKethra::Client
