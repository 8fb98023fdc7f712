// Dresses deployables and loot containers with the art library's models.
#pragma once

#include "worldview/structures/StructVis.h"

namespace OstrelKethra::Client {

class ArtLibrary;

// False when the library has nothing for the kind; the piece then wears its code-built mesh.
bool BuildStructureModels(StructVis& vis, const ArtLibrary& art, const MaterialPtr& lit);

}  // namespace OstrelKethra::Client
