// Builds a vehicle from its style: a shell of panels drawn through its stations, and the fittings that all have.
#pragma once

#include <map>

#include "content/world/wrecks/BodyStyle.h"

namespace OstrelKethra::Client::WorldArt {

// Everything is in the vehicle's frame. The hinged parts are cut from the shell, so that they fit their openings.
struct Coachwork {
    Workshop Body;
    std::map<StructureKind, Workshop> Parts;
};

void AddShell(Coachwork& coachwork, const BodyStyle& style);
void AddFittings(Workshop& shop, const BodyStyle& style);

}  // namespace OstrelKethra::Client::WorldArt
