// All the animals: their births, wounds and corpses, and what clients see of them.
#pragma once

#include <map>

#include "devserver/creatures/AnimalMind.h"

namespace OstrelKethra::DevServer {

class Wildlife final : public Population {
public:
    Wildlife(Realm& realm, Vitals& vitals, Drops& drops);

    // The draft names the kind, the home and the habits. Null when the ids have run out.
    Animal* Spawn(Animal draft);
    const std::map<int, Animal>& All() const { return _animals; }
    void Kill(int id);
    // Every animal that does not come back after its death: those that an admin called up.
    void RemoveCalledUp();
    void KnockDown(int id, Vec3 direction, float closingSpeed);
    void Harvest(Player& player, int id);

    // Corpses are met too, so that they can be harvested.
    std::optional<Victim> Raycast(HitRay ray, const Viewpoint& view) const override;
    void HurtAround(const std::function<float(Vec3)>& damageAt, Blow blow) override;
    void Hurt(int id, const Blow& blow) override;

    void Tick();

private:
    void Bear(Animal& animal);
    void PlaceSolids(Animal& animal);
    void Decompose(Animal& animal);
    bool NearAnyPlayer(Vec3 point, float distance) const;
    ToClient::AnimalEntry EntryOf(const Animal& animal, const Player& viewer) const;
    void Send();

    Realm& _realm;
    Drops& _drops;
    AnimalMind _mind;
    std::map<int, Animal> _animals;
    int _nextId = 1;
    Subscription _onGunshot;
};

}  // namespace OstrelKethra::DevServer
