// The steps that fill the two art resources. Models use the general materials, so those come first.
#pragma once

#include "content/world/surfaces/Surfaces.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/art/MonumentArt.h"

namespace OstrelKethra::Client::WorldArt {

void AddGeneralMaterials(ArtLibrary& art, const Surfaces& surfaces);
void AddLandscape(ArtLibrary& art);
void AddSkies(ArtLibrary& art);
void AddPlants(ArtLibrary& art, const Surfaces& surfaces);
void AddRocks(ArtLibrary& art, const Surfaces& surfaces);
void AddDeadwood(ArtLibrary& art, const Surfaces& surfaces);
void AddProps(ArtLibrary& art, const Surfaces& surfaces);
void AddVehicles(ArtLibrary& art, const Surfaces& surfaces);

MonumentArt MakeMonumentArt(const Surfaces& surfaces);

}  // namespace OstrelKethra::Client::WorldArt
