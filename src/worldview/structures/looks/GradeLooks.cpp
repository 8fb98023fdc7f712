#include "worldview/structures/looks/GradeLooks.h"

#include <utility>

#include "base/Log.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/skins/BuildingSkins.h"
#include "platform/render/Material.h"
#include "platform/scene/Time.h"
#include "settings/Settings.h"
#include "worldview/structures/looks/GradeTexels.h"
#include "worldview/structures/looks/Ornaments.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::size_t GradeCount = 4;
constexpr float CellCentre = 1.5f;  // A piece's coordinates start here; its texture starts at the corner.

struct Look {
    const char* Name;
    Texel (*TexelAt)(float u, float v);
    int Size;    // Halved on a phone.
    float Bump;  // At the full size.
    float Smoothness;
    float Metallic;
    float Repeat;  // Metres; 0 leaves the mesh's coordinates as they are.
    MaterialPtr ArtLibrary::*Photo;
};

using Ornaments::Tile;

// clang-format off
constexpr Look Plaster   {"Stone plaster",    GradeTexels::Plaster,     512, 1.5f, 0.6f, 0, GradeTexels::PlasterTile, nullptr};
constexpr Look Flagstones{"Stone flagstones", GradeTexels::Flagstones, 1024, 3,    0.7f, 0, Tile, nullptr};
constexpr Look Outer     {"Scrap outer",      GradeTexels::ScrapOuter, 1024, 6,    0.9f, 1, Tile, &ArtLibrary::BldScrapOut};
constexpr Look Inner     {"Scrap inner",      GradeTexels::ScrapInner, 1024, 5,    0.8f, 1, Tile, &ArtLibrary::BldScrapIn};
constexpr Look Floor     {"Scrap floor",      GradeTexels::ScrapFloor, 1024, 6,    0.9f, 1, Tile, &ArtLibrary::BldScrapFloor};
constexpr Look Door      {"Scrap door",       GradeTexels::ScrapDoor,   512, 5,    0.9f, 1, 0,    &ArtLibrary::BldScrapDoor};
// clang-format on

MaterialPtr Make(const Look& look, const MaterialPtr& source) {
    const int shrink = Settings::IsMobile() ? 2 : 1;
    const SurfaceMaps maps =
        BuildingSkins::Bake(look.Size / shrink, look.TexelAt, look.Bump / static_cast<float>(shrink));
    MaterialPtr material = BuildingSkins::Mat(source, look.Name, maps, Color::White, look.Smoothness, look.Metallic);
    if (look.Repeat > 0.0f) {
        material->SetTextureScale("_BaseMap", Vector2(1.0f, 1.0f) / look.Repeat);
        material->SetTextureOffset("_BaseMap", Vector2(CellCentre, CellCentre) / look.Repeat);
    }
    return material;
}

template <const Look& TheLook>
MaterialPtr PhotoOrBaked(const MaterialPtr& source) {
    if constexpr (TheLook.Photo != nullptr) {
        const ArtLibrary* art = ArtLibrary::Instance();
        if (art && art->*TheLook.Photo) return art->*TheLook.Photo;
    }
    static const MaterialPtr baked = Make(TheLook, source);
    return baked;
}

}  // namespace

MaterialPtr GradeLooks::StonePlaster(const MaterialPtr& source) {
    return PhotoOrBaked<Plaster>(source);
}
MaterialPtr GradeLooks::StoneFloor(const MaterialPtr& source) {
    return PhotoOrBaked<Flagstones>(source);
}
MaterialPtr GradeLooks::ScrapOuter(const MaterialPtr& source) {
    return PhotoOrBaked<Outer>(source);
}
MaterialPtr GradeLooks::ScrapInner(const MaterialPtr& source) {
    return PhotoOrBaked<Inner>(source);
}
MaterialPtr GradeLooks::ScrapFloor(const MaterialPtr& source) {
    return PhotoOrBaked<Floor>(source);
}
MaterialPtr GradeLooks::ScrapDoor(const MaterialPtr& source) {
    return PhotoOrBaked<Door>(source);
}

bool GradeLooks::HasGrades(const ArtLibrary* art) {
    return art && Min(art->GradeMain.size(), art->GradeTrim.size(), art->GradeRoof.size()) >= GradeCount;
}

void LooksPrewarm::Run(const ArtLibrary* art) {
    static bool done = false;
    if (!GradeLooks::HasGrades(art) || std::exchange(done, true)) return;

    const double start = Time::RealtimePrecise();
    const auto main = [art](BuildGrade grade) { return art->GradeMain[static_cast<int>(grade)]; };
    BuildingSkins::Get(BuildGrade::Straw, main(BuildGrade::Straw));
    BuildingSkins::Get(BuildGrade::Wood, main(BuildGrade::Wood));
    GradeLooks::StonePlaster(main(BuildGrade::Stone));
    GradeLooks::StoneFloor(main(BuildGrade::Stone));
    GradeLooks::ScrapOuter(main(BuildGrade::Metal));
    GradeLooks::ScrapInner(main(BuildGrade::Metal));
    GradeLooks::ScrapFloor(main(BuildGrade::Metal));
    GradeLooks::ScrapDoor(art->DoorMetal ? art->DoorMetal : art->Iron);
    Log::Info("LooksPrewarm: building surfaces ready in {} ms", ToInt((Time::RealtimePrecise() - start) * 1000.0));
}

}  // namespace OstrelKethra::Client
