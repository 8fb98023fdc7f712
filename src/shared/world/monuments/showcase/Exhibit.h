// One labelled specimen in the showcase.
#pragma once

#include <cstdint>
#include <string>

#include "base/EnumNames.h"

namespace OstrelKethra::Shared {

// What an exhibit's A and B hold depends on its type:
//   Node       NodeKind, model variant          Guard      nothing
//   Structure  StructureKind                    Character  index into CharacterNames, look
//   Building   BuildSample, BuildGrade          Item       ItemId
//   Vehicle    VehicleKind                      Foliage    FoliageExhibit, model variant
//   Animal     AnimalKind, 1 for a male         Wreck      WreckModel
OSTREL_ENUM(ExhibitType, uint8_t, Node, Structure, Building, Vehicle, Animal, Guard, Character, Item, Foliage, Wreck);

OSTREL_ENUM(BuildSample, uint8_t, Foundation, Wall, Doorway, Door, WindowWall, LowWall, Floor, Roof, Stairs, StairsU,
            StairsL, StairsShort);

enum class FoliageExhibit : uint8_t { Fern, Stump, Boulder, DeadTrunk, Sapling };

struct Exhibit {
    int Number = 0;  // From 1, in list order.
    std::string Name;
    std::string Desc;
    std::string Group;
    ExhibitType Type = ExhibitType::Node;
    int A = 0;
    int B = 0;
    bool Birch = false;
    float X = 0.0f;  // From the showcase's placement.
    float Z = 0.0f;
    float Yaw = 180.0f;
    float LabelY = 0.0f;  // Above the ground.
    bool Small = false;   // Lies on a table.
};

}  // namespace OstrelKethra::Shared
