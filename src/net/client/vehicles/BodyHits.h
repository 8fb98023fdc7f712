// The people and animals that the own car is predicted to run into, and the recoil that each gives it.
#pragma once

#include <map>
#include <vector>

#include "shared/vehicles/VehicleState.h"

namespace OstrelKethra::Shared {

struct RemoteAnimal;
struct RemotePlayer;
struct VehicleDef;

class BodyHits {
public:
    // The car after the step of command `Tick`.
    struct Car {
        const VehicleState& State;
        const VehicleDef& Def;
        std::uint32_t Tick = 0;
    };

    // True for a fresh hit, whose recoil is then logged.
    bool TryHit(const Car& car, const RemotePlayer& player);
    bool TryHit(const Car& car, const RemoteAnimal& animal);

    // A hit reaches the car in equal shares over the ticks after it, in prediction and in replay alike.
    void ApplyLoggedImpacts(VehicleState& state, std::uint32_t tick) const;

    // Forgets the hits that no replay from `ack` on can meet.
    void DropFed(std::uint32_t ack);
    void Clear();

private:
    struct LoggedImpact {
        std::uint32_t Seq = 0;
        Vec3 Dv;
    };

    bool LogHit(std::uint32_t& readyTick, std::uint32_t tick, Vec3 recoil);

    std::vector<LoggedImpact> _impactLog;
    std::map<int, std::uint32_t> _playerReady, _animalReady;  // The first tick at which each may be hit again.
};

}  // namespace OstrelKethra::Shared
