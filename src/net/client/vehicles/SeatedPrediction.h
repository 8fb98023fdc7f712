// The own player in a seat. A driver's vehicle is stepped at once and mended when the server answers; a passenger
// rides on the vehicle as it is shown.
#pragma once

#include "base/Event.h"
#include "net/client/vehicles/BodyHits.h"
#include "net/protocol/ToClientFwd.h"
#include "shared/vehicles/VehicleInput.h"

namespace OstrelKethra::Shared {

class ClientWorld;
class Prediction;
class RemoteAnimals;
class RemoteBodies;
class Session;
class VehicleTable;
struct ClientVehicle;

namespace VehicleSim {
struct Contact;
}

class SeatedPrediction {
public:
    static constexpr float VehicleSnapDistance = 4.0f;  // A larger error is not smoothed over.

    // Whether the own vehicle's effect on parked vehicles and on animals is predicted too.
    static inline bool PredictShoves = true;

    // The controls for the next steps; each axis is -1..1.
    void SetVehicleInput(float throttle, float steer, float roll, float lift, bool handbrake, bool flip, bool drift);

    const VehicleState& PredictedVehicle() const { return _predicted; }
    Vec3 SeatFeet() const;

    // Diagnostics, which anyone may reset.
    int VehicleCorrections = 0;
    float LastVehicleError = 0.0f;

    Event<bool> PredictedBodyHit;  // True for an animal.

protected:
    SeatedPrediction(const Session& session, const ClientWorld& world, Prediction& player, VehicleTable& vehicles,
                     const RemoteBodies& bodies, const RemoteAnimals& animals)
        : _session(session), _world(world), _player(player), _vehicles(vehicles), _bodies(bodies), _animals(animals) {}

    void ReadSeat(const ToClient::Seat& seat);

    // Takes the place of the step on foot, and fills in a driver's vehicle bytes.
    void PredictSeated(InputCmd& command);
    void ReconcileVehicle(const ToClient::VehicleSnapshot& snapshot);

    // `alpha` is the share of the next step that has elapsed.
    void ShowDrivenVehicle(float dt, float alpha);
    void PlaceSeatedPlayer();

private:
    void WriteControls(InputCmd& command, const ClientVehicle* vehicle) const;
    void Drive(ClientVehicle& vehicle, const InputCmd& command);
    void AdoptReplay(const VehicleState& replayed);
    void OnPredictedCrash(const ClientVehicle& vehicle, const VehicleSim::Contact& contact);
    void PredictShove(const ClientVehicle& vehicle, const VehicleSim::Contact& contact);
    void PredictPersonHits(const ClientVehicle& vehicle, std::uint32_t tick);
    bool IsSeated(int player) const;

    const Session& _session;
    const ClientWorld& _world;
    Prediction& _player;
    VehicleTable& _vehicles;
    const RemoteBodies& _bodies;
    const RemoteAnimals& _animals;

    VehicleInput _controls;
    VehicleState _predicted, _previous;  // After and before the last step.
    Vec3 _errorOffset;                   // What is still being hidden of past corrections.
    Quat _errorRotation;
    std::uint32_t _vehicleAck = 0;
    BodyHits _bodyHits;
    double _lastCrashTime = -1.0;
};

}  // namespace OstrelKethra::Shared
