// Where the animals of a world live. The layout follows from the seed and the trees alone, draw for draw.
#pragma once

#include <span>
#include <vector>

#include "shared/combat/animals/AnimalKind.h"

namespace OstrelKethra::Shared {

class HeightField;
struct NodeSpawn;

struct AnimalZone {
    int Index = 0;  // In the list of all kinds' zones.
    AnimalKind Kind = AnimalKind::Boar;
    float X = 0.0f;
    float Z = 0.0f;
    float Radius = 0.0f;
    int Count = 0;  // Of animals.
    bool Forest = false;

    bool operator==(const AnimalZone&) const = default;
};

namespace Animals {

// A kind whose ground is scarce gets fewer zones than usual.
std::vector<AnimalZone> GenerateZones(const HeightField& field, std::span<const NodeSpawn> nodes);
// How many animals of a kind the zones hold.
int Cap(std::span<const AnimalZone> zones, AnimalKind kind);

}  // namespace Animals
}  // namespace OstrelKethra::Shared
