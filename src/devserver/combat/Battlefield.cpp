/*
 * Works out what bullets and blasts meet and how much harm they do. Fire sends each pellet through
 * FireBullet, which scatters it, has Trace find the nearest hit, shows the effects and then harms
 * the body or solid that was met. Explode follows no ray: it goes over all populations, all
 * vehicles and the structures nearby, with damage that depends on distance. Damage to structures
 * goes through the estate and may remove them, so pointers to them must not be kept across it.
 */
#include "devserver/combat/Battlefield.h"

#include "shared/defenders/TurretRules.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float BulletShareOnVehicles = 0.3f, BlastShareOnVehicles = 4.0f;  // Of what a player would take.
constexpr float LargestPiece = 3.5f;  // From a structure's origin to its farthest corner.
// Six halvings narrow half a metre to 0.5 / 64, or about 0.008.
constexpr int TerrainRefinements = 6;

float DistanceTo(const Structure& structure, Vec3 point) {
    float nearest = Infinity;
    for (const SolidPtr& solid : structure.Solids) {
        // Clamping the point into the box gives the box's nearest point: with X from 0 to 3, a
        // point at 5 is clamped to 3 and lies 2 away. A point inside gives zero, and a structure
        // without solids stays infinitely far.
        const Vec3 closest(Clamp(point.X, solid->X0, solid->X1), Clamp(point.Y, solid->Y0, solid->Y1),
                           Clamp(point.Z, solid->Z0, solid->Z1));
        nearest = Min(nearest, (closest - point).Length());
    }
    return nearest;
}

// The collision world finds the terrain only to the next half metre, which would bury every impact.
float RefineOnTerrain(const HeightField& field, const HitRay& ray, float below) {
    float above = Max(0.0f, below - 0.5f);
    for (int i = 0; i < TerrainRefinements; ++i) {
        const float middle = (above + below) * 0.5f;
        const Vec3 point = ray.Origin + ray.Direction * middle;
        (point.Y > field.Sample(point.X, point.Z) ? above : below) = middle;
    }
    // The upper end of the bracket is returned, so that the impact lies just above the ground
    // instead of in it.
    return above;
}

}  // namespace

Volley::DamageRule Battlefield::DamageOf(ItemId gun) {
    // The rule keeps only the item id and looks up the stats at each hit. The item must have
    // weapon stats, since the result of Get is dereferenced.
    return [gun](float distance, bool head) {
        return Weapons::BulletDamage(Items::Get(gun), *Weapons::Get(gun), distance, head);
    };
}

std::optional<Impact> Battlefield::Trace(HitRay ray, const Viewpoint& view) const {
    std::optional<Impact> impact;
    if (const auto hit = _realm.Land.Collision.Raycast(ray.Origin, ray.Direction, ray.Max)) {
        // Each hit shortens the ray, so a later candidate must be nearer to count. After a wall at
        // 40 and an animal at 25, a guard at 30 is out of reach. This relies on the populations
        // respecting Max.
        ray.Max = hit->Solid ? hit->Distance : RefineOnTerrain(_realm.Land.Field, ray, hit->Distance);
        impact = {.Solid = hit->Solid};
    }
    for (Population* population : _populations) {
        const std::optional<Victim> victim = population->Raycast(ray, view);
        if (!victim) continue;
        ray.Max = victim->Hit.Distance;
        // Assigning a whole new impact also clears the solid found before, so a body and a solid
        // are never both set.
        impact = {.Bodies = population, .Body = *victim};
    }
    if (impact) {
        impact->Distance = ray.Max;
        impact->Point = ray.Origin + ray.Direction * ray.Max;
    }
    return impact;
}

void Battlefield::DamageSolid(const Solid* solid, float toStructure, float toVehicle) {
    if (Structure* structure = _estate.Of(solid)) {
        // Barrels take the larger figure, so a weapon that barely scratches buildings still breaks
        // them: with 2 for structures and 30 for vehicles, a barrel loses 30.
        const bool flimsy = Loot::IsBarrel(structure->Kind);
        _estate.Damage(*structure, flimsy ? Max(toStructure, toVehicle) : toStructure);
    } else if (solid && solid->Kind == SolidKind::Vehicle) {
        // Solids of vehicles carry the negated vehicle id. Of 30 points, a vehicle loses 9.
        _fleet.Find(-solid->EntityId)->Hp -= toVehicle * BulletShareOnVehicles;
    }
}

FxKind Battlefield::BulletFx(const Impact& impact) const {
    if (impact.Bodies) return impact.Head() ? FxKind::BulletHead : FxKind::BulletBody;
    if (!impact.Solid) return FxKind::BulletDirt;
    if (const Structure* piece = _estate.Of(impact.Solid)) {
        if (!StructureDefs::IsGraded(piece->Kind))
            return Loot::IsWorldLoot(piece->Kind) ? FxKind::BulletMetal : FxKind::BulletWood;
        return piece->Grade <= BuildGrade::Wood    ? FxKind::BulletWood
               : piece->Grade == BuildGrade::Stone ? FxKind::BulletStone
                                                   : FxKind::BulletMetal;
    }
    if (impact.Solid->Kind == SolidKind::Vehicle) return FxKind::BulletMetal;
    // Only nodes without a dome count as wood; domed nodes and the remaining kinds of solid give
    // the stone effect.
    return impact.Solid->Kind == SolidKind::Node && !impact.Solid->Dome ? FxKind::BulletWood : FxKind::BulletStone;
}

void Battlefield::Fire(const Volley& volley) {
    _realm.Out.Fx(FxKind::Shot, volley.Origin, volley.Source);
    for (int pellet = 0; pellet < volley.Pellets; ++pellet) FireBullet(volley);
}

void Battlefield::FireBullet(const Volley& volley) {
    // Both rolls are drawn in separate declarators because the order in which function arguments
    // are evaluated is not fixed, and swapped rolls would change the scatter for the same random
    // sequence.
    const double radiusRoll = _realm.Random.NextUnit(), angleRoll = _realm.Random.NextUnit();
    const HitRay ray{volley.Origin, Weapons::Scatter(volley.Yaw, volley.Pitch, volley.Spread, radiusRoll, angleRoll),
                     volley.Range};
    const std::optional<Impact> impact = Trace(ray, volley.View);
    const Vec3 end = impact ? impact->Point : ray.Origin + ray.Direction * ray.Max;
    _realm.Out.SendNear(volley.Origin, ToClient::Fx{.Kind = FxKind::Tracer, .Pos = end, .Source = volley.Source});
    if (!impact) return;

    _realm.Out.Fx(BulletFx(*impact), end, volley.Source);
    const float damage = volley.Damage(impact->Distance, impact->Head());
    if (impact->Bodies)
        return impact->Bodies->Hurt(impact->Body.Id,
                                    {damage, Harm::Bullet, impact->Body.Hit.Part, volley.View.Player, volley.Cause});
    // Looked up before the damage, which may destroy the solid. A turret takes a share of what a
    // body would, not the volley's structure damage.
    const Structure* piece = _estate.Of(impact->Solid);
    const bool turret = piece && piece->Kind == StructureKind::Turret;
    DamageSolid(impact->Solid, turret ? damage * TurretRules::BulletDamageShare : volley.StructureDamage, damage);
}

void Battlefield::Explode(FxKind kind, Vec3 centre, const WeaponStats& blast, int attacker, int attached,
                          float direct) {
    _realm.Out.Fx(kind, centre, attacker);
    const auto damageAt = [&](Vec3 point) {
        const float damage = Weapons::BlastPlayerDamage(blast, (point - centre).Length());
        // Cover counts for bodies only; vehicles and structures below take the blast without a
        // check for obstacles.
        return damage > 0.0f && !_realm.Land.Collision.SegmentBlocked(point, centre, 0.15f) ? damage : 0.0f;
    };
    for (Population* population : _populations)
        population->HurtAround(damageAt, {.Kind = Harm::Blast, .Attacker = attacker, .Cause = "Вы погибли от взрыва"});
    for (auto& [id, vehicle] : _fleet.All()) {
        vehicle.Hp -= BlastShareOnVehicles * Weapons::BlastPlayerDamage(blast, (vehicle.State.Pos - centre).Length());
    }
    // Around measures to a structure's origin, so the search is widened by the largest piece. With
    // a blast radius of 4 it reaches 7.5 and finds a wall whose origin is 6 away but whose corner
    // is only 3 away; DistanceTo then gives the true distance.
    for (const int id : _estate.Around(centre, Weapons::StructureRadius(blast) + LargestPiece)) {
        Structure* piece = _estate.Find(id);
        // Damage to an earlier piece may have brought this one down already.
        if (!piece) continue;
        _estate.Damage(*piece, id == attached ? direct
                                              : Weapons::BlastStructureDamage(blast, piece->Kind, piece->Grade,
                                                                              DistanceTo(*piece, centre)));
    }
}

}  // namespace OstrelKethra::DevServer
