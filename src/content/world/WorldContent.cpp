#include "content/world/WorldContent.h"

#include <utility>

#include "content/world/ArtSections.h"
#include "platform/render/QualitySettings.h"
#include "platform/resources/Resources.h"

namespace OstrelKethra::Client {
namespace {

using namespace WorldArt;

constexpr const char* SurfacesName = "WorldSurfaces";

// The surfaces may be baking on the worker pool already, started ahead of the library or by its recipe; loading them
// takes that bake.
Task<Surfaces>& SurfacesBaking() {
    static Task<Surfaces> baking;
    return baking;
}

std::shared_ptr<Surfaces> BakeSurfaces() {
    Task<Surfaces> baking = std::exchange(SurfacesBaking(), {});
    return std::make_shared<Surfaces>(baking ? std::move(baking.Get())
                                             : Surfaces::BakeAll(QualitySettings::Current().SceneMipsSkipped));
}

const Surfaces& LoadedSurfaces() {
    return *Resources::Load<Surfaces>(SurfacesName);
}

// The landscape's pictures, painted the same way ahead of the recipe.
Task<LandscapePictures>& LandscapePainting() {
    static Task<LandscapePictures> painting;
    return painting;
}

using ArtPart = std::function<bool(ArtLibrary& art, bool wait)>;

ArtPart WithSurfaces(void (*add)(ArtLibrary&, const Surfaces&)) {
    return [add](ArtLibrary& art, bool) {
        add(art, LoadedSurfaces());
        return true;
    };
}

// The pictures are painted on the worker pool while the frames go on, and taken in once they are done. The models use
// the general materials, so those come before them. The landscape's pictures take the pool longest, and nothing else
// in the library needs them, so the models are made on this thread while they are painted.
ArtRecipe MakeArtRecipe() {
    const auto landscape = std::make_shared<Task<LandscapePictures>>();
    return {{
        [landscape](ArtLibrary&, bool) {
            StartWorldPictures();
            *landscape = std::exchange(LandscapePainting(), {});
            return true;
        },
        [](ArtLibrary& art, bool wait) {
            if (!wait && SurfacesBaking() && !SurfacesBaking().IsDone()) return false;
            AddGeneralMaterials(art, LoadedSurfaces());
            return true;
        },
        WithSurfaces(AddPlants),
        WithSurfaces(AddRocks),
        [](ArtLibrary& art, bool) {
            AddDeadwood(art, LoadedSurfaces());
            AddProps(art, LoadedSurfaces());
            return true;
        },
        WithSurfaces(AddVehicles),
        [landscape](ArtLibrary& art, bool wait) {
            if (!wait && !landscape->IsDone()) return false;
            AddLandscape(art, landscape->Get());
            AddSkies(art);
            return true;
        },
    }};
}

}  // namespace

void StartWorldPictures() {
    const int levelsSkipped = QualitySettings::Current().SceneMipsSkipped.Get();
    if (!SurfacesBaking()) SurfacesBaking() = RunTask([levelsSkipped] { return Surfaces::BakeAll(levelsSkipped); });
    if (!LandscapePainting()) LandscapePainting() = PaintLandscape(levelsSkipped);
}

void RegisterWorldContent() {
    Resources::Register<Surfaces>(SurfacesName, BakeSurfaces);
    Resources::Register<ArtRecipe>("ArtLibrary", [] { return std::make_shared<ArtRecipe>(MakeArtRecipe()); });
    Resources::Register<MonumentArt>("MonumentArt",
                                     [] { return std::make_shared<MonumentArt>(MakeMonumentArt(LoadedSurfaces())); });
}

}  // namespace OstrelKethra::Client
