// The client's records of a vehicle and of its crashes.
#pragma once

#include <memory>
#include <vector>

#include "shared/vehicles/VehicleKind.h"
#include "shared/vehicles/VehicleState.h"

namespace OstrelKethra::Shared {

struct Solid;
struct VehicleDef;

struct ClientVehicle {
    struct Sample {
        double Time = 0.0;
        VehicleState S;
        std::uint8_t Flags = 0;
    };

    int Id = 0;
    VehicleKind Kind = VehicleKind::Buggy;
    int Owner = 0;  // 0 for nobody.
    float Hp = 0.0f;
    std::vector<int> Seats{};  // A player id each, or 0; the driver's first.
    std::vector<Sample> Samples{};

    // As shown this frame.
    VehicleState State{};
    std::uint8_t Flags = 0;  // VehicleFlags.
    bool Visible = false;
    double LastSeen = 0.0;
    std::shared_ptr<Shared::Solid> Solid{};

    // A truck's service state.
    std::uint8_t Status = 0;
    int FuelItems = 0;
    int Tank = 0;                // Percent left of the fuel item that is burning.
    std::vector<int> Brought{};  // Per line of the repair list; empty until the server says.

    const VehicleDef& Def() const;
    bool Broken() const;

    // -1 when the player is not aboard.
    int SeatOf(int player) const;
};

using ClientVehiclePtr = std::shared_ptr<ClientVehicle>;

struct VehicleCrash {
    int VehicleId = 0;
    Vec3 Point;
    Vec3 Normal;            // Horizontal.
    float Strength = 0.0f;  // m/s.
    bool IntoVehicle = false;
    bool Mine = false;  // Predicted here, not reported by the server.
};

}  // namespace OstrelKethra::Shared
