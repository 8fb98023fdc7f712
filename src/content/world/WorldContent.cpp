#include "content/world/WorldContent.h"

#include <utility>

#include "base/Log.h"
#include "base/Math.h"
#include "content/world/ArtSections.h"
#include "platform/render/QualitySettings.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/system/Window.h"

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

// The largest levels left out of the surfaces, and of the landscape's pictures, that are being made or are worn.
struct LevelsSkipped {
    int Surfaces = 0;
    int Landscape = 0;
};

LevelsSkipped& Painted() {
    static LevelsSkipped painted;
    return painted;
}

// In a window, a tier that draws the pictures at their full side has them painted first as the low tier paints them,
// a level smaller where their grain allows: the art library waits for them, and the world's first frame, drawn at half
// the screen's side, mostly samples that level anyway. Once the world is shown they are painted again at the scene's
// side (SharpenWorldPictures).
int FirstLevelsSkipped(int levelsSkipped) {
    return Window::IsHeadless() ? levelsSkipped : Max(levelsSkipped, 1);
}

std::shared_ptr<Surfaces> BakeSurfaces() {
    Task<Surfaces> baking = std::exchange(SurfacesBaking(), {});
    if (baking) return std::make_shared<Surfaces>(std::move(baking.Get()));
    Painted().Surfaces = QualitySettings::Current().SceneMipsSkipped;
    return std::make_shared<Surfaces>(Surfaces::BakeAll(Painted().Surfaces));
}

Surfaces& LoadedSurfaces() {
    return *Resources::Load<Surfaces>(SurfacesName);
}

// The landscape's pictures, painted the same way ahead of the recipe.
Task<LandscapePictures>& LandscapePainting() {
    static Task<LandscapePictures> painting;
    return painting;
}

// Those that the library's landscape materials wear.
LandscapePictures& LandscapeWorn() {
    static LandscapePictures worn;
    return worn;
}

// What wears the pictures keeps its textures, which take the sharper pictures as they come: the surfaces first, then
// the landscape's, each set begun once the one before is worn and each picture packed before the next is painted, so
// that the pool holds the pixels of one picture at a time, not of all of them, in the seconds after the world's first
// frame, when the frames make their own room at the tier's samples and shadows.
Routine WearSharper(bool surfaces, int landscapePainted, int levelsSkipped, double begunAt) {
    if (surfaces) {
        const Task<Surfaces> baking = RunTask([levelsSkipped] { return Surfaces::BakeEach(levelsSkipped); });
        while (!baking.IsDone()) co_await NextFrame();
        LoadedSurfaces().TakePicturesOf(baking.Get());
    }
    if (landscapePainted > levelsSkipped) {
        const Task<LandscapePictures> painting = RepaintLandscape(landscapePainted, levelsSkipped);
        while (!painting.IsDone()) co_await NextFrame();
        for (std::size_t index = 0; index < painting.Get().size(); ++index) {
            if (painting.Get()[index]) LandscapeWorn()[index]->TakePictureOf(*painting.Get()[index]);
        }
    }
    Log::Info("WorldArt: pictures worn at their full side {} ms after they were begun",
              ToInt((Time::RealtimePrecise() - begunAt) * 1000.0));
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
            LandscapeWorn() = landscape->Get();
            AddSkies(art);
            return true;
        },
    }};
}

}  // namespace

void StartWorldPictures() {
    const int levelsSkipped = QualitySettings::Current().SceneMipsSkipped.Get();
    const int firstSkipped = FirstLevelsSkipped(levelsSkipped);
    if (!SurfacesBaking()) {
        Painted().Surfaces = firstSkipped;
        SurfacesBaking() = RunTask([firstSkipped] { return Surfaces::BakeAll(firstSkipped); });
    }
    if (!LandscapePainting()) {
        Painted().Landscape = firstSkipped;
        LandscapePainting() = PaintLandscape(firstSkipped);
    }
}

// Only what is worn already: pictures still being made for the library are left as they are begun.
void SharpenWorldPictures() {
    const int levelsSkipped = QualitySettings::Current().SceneMipsSkipped.Get();
    const bool surfaces = Painted().Surfaces > levelsSkipped && !SurfacesBaking();
    const bool landscape = Painted().Landscape > levelsSkipped && !LandscapePainting() && !LandscapeWorn().empty();
    if (!surfaces && !landscape) return;
    const int landscapePainted = landscape ? Painted().Landscape : levelsSkipped;
    if (surfaces) Painted().Surfaces = levelsSkipped;
    if (landscape) Painted().Landscape = levelsSkipped;
    Scene::StartRoutine(WearSharper(surfaces, landscapePainted, levelsSkipped, Time::RealtimePrecise()));
}

void RegisterWorldContent() {
    Resources::Register<Surfaces>(SurfacesName, BakeSurfaces);
    Resources::Register<ArtRecipe>("ArtLibrary", [] { return std::make_shared<ArtRecipe>(MakeArtRecipe()); });
    Resources::Register<MonumentArt>("MonumentArt",
                                     [] { return std::make_shared<MonumentArt>(MakeMonumentArt(LoadedSurfaces())); });
}

}  // namespace OstrelKethra::Client
