#include "content/world/WorldContent.h"

#include "content/world/ArtSections.h"
#include "platform/resources/Resources.h"

namespace OstrelKethra::Client {
namespace {

using namespace WorldArt;

constexpr const char* SurfacesName = "WorldSurfaces";

ArtLibrary MakeArtLibrary(const Surfaces& surfaces) {
    ArtLibrary art;
    AddGeneralMaterials(art, surfaces);
    AddLandscape(art);
    AddSkies(art);
    AddPlants(art, surfaces);
    AddRocks(art, surfaces);
    AddDeadwood(art, surfaces);
    AddProps(art, surfaces);
    AddVehicles(art, surfaces);
    return art;
}

template <typename Art>
void RegisterArt(std::string name, Art (*make)(const Surfaces&)) {
    Resources::Register<Art>(std::move(name),
                             [make] { return std::make_shared<Art>(make(*Resources::Load<Surfaces>(SurfacesName))); });
}

}  // namespace

void RegisterWorldContent() {
    Resources::Register<Surfaces>(SurfacesName, [] { return std::make_shared<Surfaces>(Surfaces::BakeAll()); });
    RegisterArt("ArtLibrary", MakeArtLibrary);
    RegisterArt("MonumentArt", MakeMonumentArt);
}

}  // namespace OstrelKethra::Client
