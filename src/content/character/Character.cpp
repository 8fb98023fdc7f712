/*
 * Makes the character library in two halves: MakeMakings builds meshes, skin pixels and the
 * animator controller on any thread, and GenerateLibrary turns them into a texture and entries.
 * The two meet in one static Ahead, through which a head start is handed over once. Without a head
 * start, the load makes everything itself.
 */
#include "content/character/Character.h"

#include <utility>

#include "base/Tasks.h"
#include "content/character/LookModel.h"
#include "content/character/body/SkinAtlas.h"
#include "content/character/dress/FaceMask.h"
#include "content/character/motion/Controller.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace OstrelKethra::Client {
namespace {

using namespace CharacterArt;

std::vector<LookMeshes> BuildAllMeshes() {
    const BodySurface surface = BuildBodySurface();
    const Sculptor sculptor(surface);
    std::vector<LookMeshes> meshes(Looks().size());
    // The surface and the sculptor are shared by all the looks. Each index writes only its own
    // element of the presized vector, so the loop needs no lock.
    ParallelFor(static_cast<int>(meshes.size()),
                [&](int look) { meshes[look] = BuildLookMeshes(Looks()[look], surface, sculptor); });
    return meshes;
}

// What the library is made of that any thread can build.
struct Makings {
    std::vector<Color32> Skin;
    AnimatorControllerPtr Controller;
    std::vector<LookMeshes> Meshes;
};

Makings MakeMakings() {
    // Both tasks run while this thread goes on to the meshes. Their results are asked for only
    // after that, so that the three overlap.
    const auto skin = RunTask(PaintSkinAtlas);
    const auto controller = RunTask(BuildController);
    std::vector<LookMeshes> meshes = BuildAllMeshes();
    return {std::move(skin.Get()), controller.Get(), std::move(meshes)};
}

// Main thread only, as loading is. Once the library is made, nothing is begun ahead of it any more.
struct Ahead {
    // Set by whichever comes first, the early start or the load.
    bool Begun = false;
    Task<Makings> Making;
};

Ahead& MakingsAhead() {
    static Ahead ahead;
    return ahead;
}

std::shared_ptr<CharacterLibrary> GenerateLibrary() {
    // Set before anything is made, so that a later StartCharacterMakings cannot begin work that no
    // load would collect.
    MakingsAhead().Begun = true;
    // Leaves an empty task behind, so the static does not hold on to the makings once the library
    // has them.
    const Task<Makings> ahead = std::exchange(MakingsAhead().Making, {});
    Makings makings = ahead ? std::move(ahead.Get()) : MakeMakings();
    std::vector<LookMeshes>& meshes = makings.Meshes;
    // Only ever drawn, so it keeps no copy beside the driver's, and in colour blocks it takes an eighth of the bytes.
    const std::vector<Color32>& skin = makings.Skin;
    const TexturePtr skinAtlas = Texture::CreateForDrawing({.Name = "Skin",
                                                            .Width = SkinAtlasSize,
                                                            .Height = SkinAtlasSize,
                                                            .Mips = true,
                                                            .Wrap = TextureWrap::Clamp,
                                                            .Filter = TextureFilter::Trilinear,
                                                            .Anisotropy = 4,
                                                            .Compression = Texture::ColourCompression(skin),
                                                            .SceneOnly = true},
                                                           skin);
    auto library = std::make_shared<CharacterLibrary>();
    // The meshes stand in the order of Looks(), so one index pairs a look with its own.
    for (std::size_t look = 0; look < meshes.size(); ++look)
        library->Characters.push_back(BuildEntry(Looks()[look], std::move(meshes[look]), skinAtlas));
    library->Controller = makings.Controller;
    return library;
}

}  // namespace

void StartCharacterMakings() {
    // The exchange returns the old flag: the first call reads false and starts the task, a second
    // reads true and does nothing.
    if (!std::exchange(MakingsAhead().Begun, true)) MakingsAhead().Making = RunTask(MakeMakings);
}

void RegisterCharacter() {
    Resources::Register<CharacterLibrary>(std::string(CharacterLibrary::ResourceName), GenerateLibrary);
    Resources::RegisterModel("FaceMask/face_mask", BuildFaceMaskModel);
    Resources::Register<Texture>("FaceMask/Tex/mask_albedo", PaintFaceMask);
}

}  // namespace OstrelKethra::Client
