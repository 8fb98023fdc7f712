// The solids of each family of structures, among which `MakeSolids` chooses.
#pragma once

#include "shared/world/building/StructureSolids.h"
#include "shared/world/building/solids/LocalBoxes.h"

namespace OstrelKethra::Shared::Build {

SolidList FoundationSolids(const Structure& foundation, const HeightField* field);
SolidList FloorSolids(const Structure& floor);
SolidList StairSolids(const Structure& stairs);
SolidList RoofSolids(const Structure& roof);
SolidList PitchSolids(const Structure& roof);
SolidList WallSolids(const Structure& wall);
SolidList OpeningSolids(const Structure& piece);
// Everything that is not part of a building.
SolidList ObjectSolids(const Structure& object);

}  // namespace OstrelKethra::Shared::Build
