// Fills a new island with its loot, wrecks, vehicles and animals, and the showcase with its live exhibits and its
// building samples.
#pragma once

#include "devserver/creatures/Wildlife.h"
#include "devserver/island/WorldLoot.h"
#include "devserver/vehicles/Fleet.h"

namespace OstrelKethra::DevServer {

class Stocking {
public:
    Stocking(Realm& realm, Estate& estate, WorldLoot& loot, Fleet& fleet, Wildlife& wildlife)
        : _realm(realm), _land(realm.Land), _estate(estate), _loot(loot), _fleet(fleet), _wildlife(wildlife) {}

    void Run();

private:
    void ScatterLoot();
    void ScatterWrecks();
    void ScatterAnimals();
    void StockWarehouse();
    void StockShowcase();

    Realm& _realm;
    const Island& _land;
    Estate& _estate;
    WorldLoot& _loot;
    Fleet& _fleet;
    Wildlife& _wildlife;
};

}  // namespace OstrelKethra::DevServer
