// Steps the vehicles, a driven one once per command of its driver, and settles what they run into.
#pragma once

#include <map>

#include "devserver/combat/Battlefield.h"
#include "shared/vehicles/VehicleInput.h"
#include "shared/vehicles/VehicleSim.h"

namespace OstrelKethra::DevServer {

class Driving {
public:
    Driving(Realm& realm, Fleet& fleet, Vitals& vitals, Wildlife& wildlife)
        : _realm(realm), _fleet(fleet), _vitals(vitals), _wildlife(wildlife) {}

    void Drive(const Player& driver, const InputCmd& command);
    void Tick();

private:
    void Step(Vehicle& vehicle, const VehicleInput& input, bool driven);
    void BurnFuel(Vehicle& truck, float throttle);
    void Collide(const Vehicle& vehicle, const VehicleSim::Contact& contact);
    void RunDownPlayers(Vehicle& vehicle);
    void RunDownAnimals(Vehicle& vehicle);
    void Wreck(int id);

    Realm& _realm;
    Fleet& _fleet;
    Vitals& _vitals;
    Wildlife& _wildlife;
    std::map<int, double> _playerSafeUntil, _animalSafeUntil;  // After being hit, by id.
};

}  // namespace OstrelKethra::DevServer
