// What a ray meets among the bodies and the solids, and the bullets and blasts that go by that.
#pragma once

#include <array>

#include "devserver/creatures/Garrison.h"
#include "devserver/creatures/Wildlife.h"
#include "devserver/players/Vitals.h"
#include "devserver/vehicles/Fleet.h"

namespace OstrelKethra::DevServer {

struct Impact {
    Vec3 Point;
    float Distance = 0.0f;
    Population* Bodies = nullptr;  // With `Body`, when a body was met...
    Victim Body;
    const Shared::Solid* Solid = nullptr;  // ...else this, or null for the terrain.
    bool Head() const { return Bodies && Body.Hit.Part == AnimalHitPart::Head; }
};

struct Volley {
    using DamageRule = std::function<float(float distance, bool head)>;

    int Source = 0;  // Of its effects.
    Vec3 Origin;
    float Yaw = 0.0f, Pitch = 0.0f, Spread = 0.0f;
    float Range = 0.0f;
    int Pellets = 1;
    Viewpoint View;
    DamageRule Damage;
    float StructureDamage = 0.0f;  // Per pellet.
    std::string Cause;
};

class Battlefield {
public:
    Battlefield(Realm& realm, Estate& estate, Fleet& fleet, Vitals& players, Wildlife& animals, Garrison& guards)
        : _realm(realm), _estate(estate), _fleet(fleet), _animals(animals), _populations{&players, &animals, &guards} {}

    static Volley::DamageRule DamageOf(ItemId gun);

    std::optional<Impact> Trace(HitRay ray, const Viewpoint& view) const;
    bool IsAnimal(const Impact& impact) const { return impact.Bodies == &_animals; }
    // Harms the structure or the vehicle that the solid belongs to. The solid may be gone afterwards.
    void DamageSolid(const Solid* solid, float toStructure, float toVehicle);

    void Fire(const Volley& volley);
    // `attached` is a structure that takes `direct` in place of its share of the splash.
    void Explode(FxKind kind, Vec3 centre, const WeaponStats& blast, int attacker, int attached = 0,
                 float direct = 0.0f);

private:
    void FireBullet(const Volley& volley);
    FxKind BulletFx(const Impact& impact) const;

    Realm& _realm;
    Estate& _estate;
    Fleet& _fleet;
    Wildlife& _animals;
    std::array<Population*, 3> _populations;
};

}  // namespace OstrelKethra::DevServer
