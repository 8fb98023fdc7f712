// The props, at the size at which the world shows them. Each stands on the origin and faces +z.
#pragma once

#include "content/world/props/Workshop.h"

namespace OstrelKethra::Client::WorldArt::PropShapes {

void Barrel(Workshop& shop);
void Crate(Workshop& shop);
void LargeCrate(Workshop& shop);
void FuelCan(Workshop& shop);
void Strongbox(Workshop& shop);
void WoodBox(Workshop& shop);
void WoodBoxLid(Workshop& shop);
void SteelBox(Workshop& shop);
void SteelBoxLid(Workshop& shop);

void Smelter(Workshop& shop);

}  // namespace OstrelKethra::Client::WorldArt::PropShapes
