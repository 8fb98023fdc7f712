// The steps that fill the two art resources. Models use the general materials, so those come first.
#pragma once

#include <vector>

#include "base/Tasks.h"
#include "content/world/surfaces/Surfaces.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/art/MonumentArt.h"

namespace OstrelKethra::Client::WorldArt {

void AddGeneralMaterials(ArtLibrary& art, const Surfaces& surfaces);
// The landscape's pictures are painted on the worker pool, and then handed to its materials. Where the scene leaves
// out its pictures' largest levels (`levelsSkipped`, read where the quality settings are written), those whose grain
// allows it are painted at the side that it draws them.
using LandscapePictures = std::vector<TexturePtr>;
Task<LandscapePictures> PaintLandscape(int levelsSkipped);
// Paints again with `levelsSkipped` those pictures that were painted at another side with `paintedSkipping`, one
// after another, each packed before the next is begun, for a world that is shown already; the others are left null.
Task<LandscapePictures> RepaintLandscape(int paintedSkipping, int levelsSkipped);
void AddLandscape(ArtLibrary& art, const LandscapePictures& painted);
void AddSkies(ArtLibrary& art);
void AddPlants(ArtLibrary& art, const Surfaces& surfaces);
void AddRocks(ArtLibrary& art, const Surfaces& surfaces);
void AddDeadwood(ArtLibrary& art, const Surfaces& surfaces);
void AddProps(ArtLibrary& art, const Surfaces& surfaces);
void AddVehicles(ArtLibrary& art, const Surfaces& surfaces);

MonumentArt MakeMonumentArt(const Surfaces& surfaces);

}  // namespace OstrelKethra::Client::WorldArt
