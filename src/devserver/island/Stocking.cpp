/*
 * Run walks the island once and hands each find to the system that keeps it: WorldLoot for loot
 * and wrecks, Estate for plain structures, Fleet for vehicles and Wildlife for animals. The
 * scattering steps leave monuments out, and the warehouse and the showcase are then filled from
 * their own layouts. Wreck models and the animals' sex and bearing are drawn from the realm's
 * shared random stream, so changing the order of the steps changes which draws each one gets.
 */
#include "devserver/island/Stocking.h"

#include "devserver/island/ShowcaseSamples.h"

#include "shared/combat/animals/AnimalZones.h"
#include "shared/loot/LootDecor.h"
#include "shared/loot/LootSpots.h"
#include "shared/world/building/Build.h"
#include "shared/world/monuments/showcase/ShowcaseLayout.h"
#include "shared/world/wrecks/WreckSets.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float MonumentClearance = 4.0f;
constexpr float QuietRadius = 90.0f;  // Around the spawn, where nothing dangerous lives.
// Lowest terrain height at which a roadside spot is still used.
constexpr float DryGround = 0.5f;

// What stands at the roadside beside the ruins, in turn. The others get a wreck.
constexpr VehicleKind RoadsideVehicles[] = {VehicleKind::Truck, VehicleKind::None, VehicleKind::Buggy,
                                            VehicleKind::None, VehicleKind::None};

}  // namespace

void Stocking::Run() {
    ScatterLoot();
    ScatterWrecks();
    ScatterAnimals();
    StockWarehouse();
    StockShowcase();
}

void Stocking::ScatterLoot() {
    for (const LootPoint& point : LootSpots::Generate(_land.Field)) {
        if (_land.InMonument(point.X, point.Z, MonumentClearance)) continue;
        const Vec3 ground(point.X, point.Y, point.Z);
        // The decor is worked out from the point and the world seed, so it takes nothing from the
        // realm's random stream.
        for (const LootDecor::Piece& piece : LootDecor::Around(point, _realm.Options.Seed)) {
            const Vec3 place =
                piece.Kind == StructureKind::Pallet ? ground : _land.Below({piece.X, point.Y - 0.4f, piece.Z});
            // A pallet goes exactly on the loot point and skips the room check, since the crate
            // above counts on it being there. Other pieces are first settled with Below and left
            // out where a player would not fit.
            if (piece.Kind == StructureKind::Pallet || _land.Collision.FitsPlayer(place.X, place.Y, place.Z))
                _estate.Place(piece.Kind, place, piece.Facing);
        }
        // Loot that comes on a pallet is raised by the pallet's height, so that it rests on top
        // instead of inside it.
        _loot.AddSpot(point.Kind,
                      ground + Vec3::Up * (LootDecor::OnPallet(point.Kind) ? LootDecor::PalletHeight : 0.0f),
                      point.Facing);
    }
}

void Stocking::ScatterWrecks() {
    std::size_t turn = 0;
    for (const RoadsideSpot& spot : Wrecks::RoadsideSpots(_land.Field)) {
        const Vec3 ground = _land.OnTerrain(spot.X, spot.Z);
        if (ground.Y < DryGround || _land.InMonument(spot.X, spot.Z, MonumentClearance)) continue;
        // The turn advances only for spots that passed the checks above, so skipped ones leave no
        // gap in the pattern. Of every five used spots, the first gets a truck, the third a buggy
        // and the rest wrecks.
        const VehicleKind vehicle = RoadsideVehicles[turn++ % std::size(RoadsideVehicles)];
        if (vehicle != VehicleKind::None) {
            _fleet.Spawn(vehicle, ground, static_cast<float>(spot.Facing) * 90.0f);
        } else {
            // The turn has already moved on here. The second used spot reads entry 1 and sees turn
            // 2, which picks the "roadside" set; the fifth reads entry 4 and sees turn 5, which
            // picks "roadside-city".
            _loot.AddWreck(WreckSets::Pick(WreckSets::For(turn % 2 == 0 ? "roadside" : "roadside-city"), WreckSize::Car,
                                           _realm.Random.Next()),
                           ground, spot.Facing);
        }
    }
}

void Stocking::ScatterAnimals() {
    for (const AnimalZone& zone : Animals::GenerateZones(_land.Field, _land.Nodes)) {
        const Vec3 centre = _land.OnTerrain(zone.X, zone.Z);
        const bool dangerous = Animals::Get(zone.Kind).Temper == Temper::Predator;
        // The zone's own radius is the margin, so that its edge stays clear and not just its
        // centre. A predator zone of radius 40 must have its centre more than 130 from the spawn.
        if (_land.InMonument(zone.X, zone.Z, zone.Radius) ||
            (dangerous && Within(centre, _land.Spawn, QuietRadius + zone.Radius)))
            continue;
        for (int index = 0; index < zone.Count; ++index) {
            const float bearing = _realm.Between(0.0f, 360.0f);
            // The home's offset and the roaming range add up to the zone's radius: at radius 50 an
            // animal lives 15 from the centre and ranges 35 around that. FreeSpotNear may still
            // shift the home a little.
            const Vec3 home = _land.FreeSpotNear(centre + Aim::Direction(bearing, 0.0f) * (zone.Radius * 0.3f));
            _wildlife.Spawn({.Kind = zone.Kind,
                             .Male = _realm.Chance(0.5f),
                             .Home = home,
                             .Range = zone.Radius * 0.7f,
                             .Yaw = bearing});
        }
    }
}

// Positions come from the layout with their heights and are not dropped to the terrain. Crates and
// pick-ups become loot spots and so return once taken, while smelters go straight to the estate
// and have no spot to bring them back.
void Stocking::StockWarehouse() {
    const MonumentLayout& site = _land.Warehouse();
    for (const MonumentCrate& crate : site.Loot)
        _loot.AddSpot(crate.Military ? StructureKind::MilitaryCrate : StructureKind::Crate, {crate.X, crate.Y, crate.Z},
                      crate.Facing);
    for (const MonumentPickup& pickup : site.Pickups)
        _loot.AddSpot(pickup.Kind, {pickup.X, pickup.Y, pickup.Z}, pickup.Facing);
    for (const MonumentSmelter& smelter : site.Smelters)
        _estate.Place(StructureKind::Smelter, {smelter.X, smelter.Y, smelter.Z}, smelter.Facing);
}

void Stocking::StockShowcase() {
    const MonumentPlacement& site = _land.Showcase().Place;
    ShowcaseSamples samples(_land, _estate);
    for (const Exhibit& exhibit : ShowcaseLayout::Exhibits()) {
        const Vec3 ground = _land.OnTerrain(site.X + exhibit.X, site.Z + exhibit.Z);
        const int facing = Build::FacingOf(exhibit.Yaw);
        // The type decides how A and B are read: A is cast to a structure, wreck, vehicle, animal
        // or sample, and B is the sex of an animal or the grade of a building.
        switch (exhibit.Type) {
            // As a loot spot, the exhibit comes back after a visitor takes or breaks it.
            case ExhibitType::Structure: _loot.AddSpot(static_cast<StructureKind>(exhibit.A), ground, facing); break;
            case ExhibitType::Wreck: _loot.AddWreck(static_cast<WreckModel>(exhibit.A), ground, facing); break;
            case ExhibitType::Vehicle: _fleet.Spawn(static_cast<VehicleKind>(exhibit.A), ground, exhibit.Yaw); break;
            case ExhibitType::Animal:
                _wildlife.Spawn({.Kind = static_cast<AnimalKind>(exhibit.A),
                                 .Male = exhibit.B != 0,
                                 .Display = true,
                                 .Home = ground,
                                 .Yaw = exhibit.Yaw});
                break;
            case ExhibitType::Building: samples.PutUp(exhibit, ground); break;
            default: break;  // The rest is the client's to draw.
        }
    }
}

}  // namespace OstrelKethra::DevServer
