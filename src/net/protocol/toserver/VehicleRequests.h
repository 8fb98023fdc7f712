// What a client sends about vehicles, apart from the driving itself, which travels with its input.
#pragma once

#include "net/protocol/toserver/PlayRequests.h"
#include "shared/vehicles/VehicleKind.h"

namespace OstrelKethra::Shared::ToServer {

struct VehicleEnter {
    static constexpr C2S Type = C2S::VehicleEnter;
    int Id = 0;
    std::int8_t Seat = -1;  // -1 is any.

    void Transfer(Wire& wire) { wire(Id, Seat); }
};

struct VehicleSpawn {
    static constexpr C2S Type = C2S::VehicleSpawn;
    VehicleKind Kind = VehicleKind::Buggy;

    void Transfer(Wire& wire) { wire(Kind); }
};

using VehicleExit = BareRequest<C2S::VehicleExit>;
using PushVehicle = IdRequest<C2S::PushVehicle>;
using OpenVehicleStorage = IdRequest<C2S::OpenVehicleStorage>;
using VehicleRepair = IdRequest<C2S::VehicleRepair>;

}  // namespace OstrelKethra::Shared::ToServer
