/*
 * The outer wood material alone decides; a missing library counts as no.
 */
#include "meshes/art/BuildSkin.h"

#include "meshes/art/ArtLibrary.h"

namespace OstrelKethra::Client {

bool BuildingSkins::Photo() {
    const ArtLibrary* art = ArtLibrary::Instance();
    return art && art->BldWoodOut;
}

}  // namespace OstrelKethra::Client
