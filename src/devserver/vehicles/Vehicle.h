// One vehicle: its simulation state, riders, cargo and, for the truck, its repair and its fuel.
#pragma once

#include <optional>
#include <vector>

#include "devserver/realm/Realm.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleImpacts.h"

namespace OstrelKethra::DevServer {

inline constexpr int TicksUntilSleep = 40;  // At rest for so long, a vehicle is no longer simulated.

struct Vehicle {
    int Id = 0;
    VehicleKind Kind = VehicleKind::Buggy;
    int Owner = 0;
    float Hp = 0.0f;
    VehicleState State;
    std::uint8_t Flags = 0;
    SolidPtr Body;
    std::vector<int> Seats;  // A player's id each, or 0.
    Inventory Storage;
    VehicleImpacts::Feed Shove;
    int TicksAtRest = 0;
    std::optional<VehicleState> Parked;  // Where one of the island's own first fell asleep.

    std::vector<int> Brought;  // Per line of the truck's repair list.
    float FuelSeconds = 0.0f;  // Left of the fuel item that is burning.

    const VehicleDef& Def() const { return VehicleDefs::Get(Kind); }
    int Driver() const { return Seats.front(); }
    Vec3 SeatFeet(int seat) const {
        return VehicleDefs::SeatPos(State, Kind, seat) - Vec3::Up * VehicleDefs::SeatedHipHeight;
    }
    bool InReachOf(const Player& player) const {
        return Within(State.Pos, player.Chest(), VehicleDefs::Reach(Def()) + GameConfig::ContainerRange);
    }
    void Push(Vec3 velocityChange, Vec3 spinChange = {}) {
        Shove.Add(velocityChange, spinChange);
        TicksAtRest = 0;
    }
};

}  // namespace OstrelKethra::DevServer
