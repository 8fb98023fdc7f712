// What sets some vehicles apart beyond the shape of their shell.
#pragma once

#include "content/world/props/Workshop.h"

namespace OstrelKethra::Client::WorldArt::VehicleExtras {

void JeepTub(Workshop& shop);
void Turret(Workshop& shop);
void AmbulanceMarks(Workshop& shop);
void CabinFittings(Workshop& shop);
void LorryBed(Workshop& shop);
void BusTrim(Workshop& shop);
void PoliceMarks(Workshop& shop);
void PickupBed(Workshop& shop);

}  // namespace OstrelKethra::Client::WorldArt::VehicleExtras
