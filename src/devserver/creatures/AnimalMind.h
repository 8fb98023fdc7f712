// How a living animal behaves: it grazes and wanders, notices players by its senses, and flees or attacks.
#pragma once

#include "devserver/creatures/Animal.h"
#include "devserver/players/Vitals.h"

namespace OstrelKethra::DevServer {

class AnimalMind {
public:
    AnimalMind(Realm& realm, Vitals& vitals) : _realm(realm), _vitals(vitals) {}

    void Think(Animal& animal);
    // Reacts to being hurt by a player, or to hearing one shoot.
    void Provoke(Animal& animal, const Player& player, bool hurt);

private:
    bool Notices(const Animal& animal, const Player& player) const;
    void Watch(Animal& animal);
    void Pass(Animal& animal);
    void Decide(Animal& animal, const Player& player);
    void Flee(Animal& animal, const Player& player);
    void Chase(Animal& animal, const Player& player);
    void Attack(Animal& animal, const Player& player);
    void GoHome(Animal& animal);
    void Turn(Animal& animal, float yaw);
    void Move(Animal& animal, float yaw, float speed);
    float RunSpeed(const Animal& animal) const;

    Realm& _realm;
    Vitals& _vitals;
};

}  // namespace OstrelKethra::DevServer
