// What a server sends about vehicles, their seats and what they run into.
#pragma once

#include "net/protocol/toclient/BodyMessages.h"
#include "shared/vehicles/VehicleKind.h"
#include "shared/vehicles/VehicleState.h"

namespace OstrelKethra::Shared::ToClient {

struct VehicleAdd {
    static constexpr S2C Type = S2C::VehicleAdd;
    int Id = 0;
    VehicleKind Kind = VehicleKind::Buggy;  // An unknown kind reads as a buggy.
    int Owner = 0;
    float Hp = 0.0f;
    VehicleState State{};

    void Transfer(Wire& wire);
};

using VehicleRemove = IdMessage<S2C::VehicleRemove>;

// A vehicle as others see it: everything but its position is rounded, and its shock does not travel.
struct VehicleEntry {
    int Id = 0;
    VehicleState State{};
    float Hp = 0.0f;
    std::uint8_t Flags = 0;    // VehicleFlags.
    std::vector<int> Seats{};  // A player id each, or 0.

    void Transfer(Wire& wire);
};

struct VehicleSnapshot {
    static constexpr S2C Type = S2C::VehicleSnapshot;
    std::uint32_t Ack = 0;
    int OwnId = 0;       // The vehicle that the receiver drives, or 0...
    VehicleState Own{};  // ...exactly as the acknowledged command left it.
    std::vector<VehicleEntry> Entries{};

    void Transfer(Wire& wire);
};

struct Seat {
    static constexpr S2C Type = S2C::Seat;
    int VehicleId = 0;  // 0 when the player stands up.
    int Index = -1;     // 0 drives.
    std::uint32_t Ack = 0;
    Vec3 Feet{};
    VehicleState State{};  // Only for the driver.

    void Transfer(Wire& wire);
};

struct VehicleStatus {
    static constexpr S2C Type = S2C::VehicleStatus;
    int Id = 0;
    std::uint8_t Status = 0;
    int FuelItems = 0;
    int Tank = 0;                // Percent left of the fuel item that is burning.
    std::vector<int> Brought{};  // Per line of the repair list.

    void Transfer(Wire& wire);
};

struct Crash {
    static constexpr S2C Type = S2C::Crash;
    int VehicleId = 0;
    Vec3 Point{};
    Vec3 Normal{};          // Horizontal.
    float Strength = 0.0f;  // m/s.
    bool IntoVehicle = false;

    void Transfer(Wire& wire);
};

// The receiver clamps the times and replaces what is missing.
struct Knockdown {
    static constexpr S2C Type = S2C::Knockdown;
    bool Animal = false;
    int Id = 0;
    float DirX = 0.0f, DirZ = 1.0f;
    float Seconds = 0.0f, GetUpSeconds = 0.0f, LimpSeconds = 0.0f;

    void Transfer(Wire& wire);
};

}  // namespace OstrelKethra::Shared::ToClient
