#include "worldview/structures/looks/GradeLooks.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/Tasks.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/skins/BuildingSkins.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Time.h"
#include "worldview/structures/looks/GradeTexels.h"
#include "worldview/structures/looks/LookWearers.h"
#include "worldview/structures/looks/Ornaments.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::size_t GradeCount = 4;
constexpr float CellCentre = 1.5f;  // A piece's coordinates start here; its texture starts at the corner.

struct Look {
    const char* Name;
    Texel (*TexelAt)(float u, float v);
    int Size;    // Baked at BuildingSkins::BakedSide of it.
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

SurfaceMaps BakeMaps(const Look& look, int size) {
    return BuildingSkins::Bake(size, look.TexelAt,
                               look.Bump * static_cast<float>(size) / static_cast<float>(look.Size));
}

// A look's material, made on its first request from maps that may have been baked ahead on the worker pool, and the
// maps of its scene's side where they were baked smaller first.
struct Baking {
    Task<SurfaceMaps> Ahead;
    int Side = 0;  // Of the maps baked ahead, then of those worn.
    MaterialPtr Made;
    Task<SurfaceMaps> Sharper;

    // Its maps are sent to the driver as it is made, which waits for any whose blocks are still being made.
    bool Waits() const { return !Made && Ahead && (!Ahead.IsDone() || Ahead.Get().Compressing()); }
};

template <const Look& TheLook>
Baking& BakingOf() {
    static Baking baking;
    return baking;
}

MaterialPtr Make(const Look& look, const MaterialPtr& source, Baking& baking) {
    if (!baking.Ahead) baking.Side = BuildingSkins::BakedSide(look.Size);
    const SurfaceMaps maps = baking.Ahead ? baking.Ahead.Get() : BakeMaps(look, baking.Side);
    baking.Ahead = {};
    MaterialPtr material = BuildingSkins::Mat(source, look.Name, maps, Color::White, look.Smoothness, look.Metallic);
    // A look is made long before most worlds draw it, and where the scene leaves out its pictures' largest level the
    // driver keeps a quarter of the blocks that would wait here until then.
    for (const TexturePtr& map : {maps.Albedo, maps.Normal, maps.Mask}) {
        if (map) map->SendToGpuForScene();
    }
    if (look.Repeat > 0.0f) {
        material->SetTextureScale("_BaseMap", Vector2(1.0f, 1.0f) / look.Repeat);
        material->SetTextureOffset("_BaseMap", Vector2(CellCentre, CellCentre) / look.Repeat);
    }
    return material;
}

template <const Look& TheLook>
bool HasPhoto() {
    if constexpr (TheLook.Photo != nullptr) {
        const ArtLibrary* art = ArtLibrary::Instance();
        return art && art->*TheLook.Photo;
    }
    return false;
}

template <const Look& TheLook>
MaterialPtr PhotoOrBaked(const MaterialPtr& source) {
    if (HasPhoto<TheLook>()) return ArtLibrary::Instance()->*TheLook.Photo;
    Baking& baking = BakingOf<TheLook>();
    if (!baking.Made) baking.Made = Make(TheLook, source, baking);
    return baking.Made;
}

// The side is read here, where the quality settings are written, rather than on a worker.
template <const Look& TheLook>
void BakeAhead() {
    Baking& baking = BakingOf<TheLook>();
    if (HasPhoto<TheLook>() || baking.Made || baking.Ahead) return;
    baking.Side = BuildingSkins::BakedSide(TheLook.Size);
    baking.Ahead = RunTask([size = baking.Side] { return BakeMaps(TheLook, size); });
}

// True once the look wears maps of the scene's side, or was never baked.
template <const Look& TheLook>
bool IsSharp() {
    const Baking& baking = BakingOf<TheLook>();
    if (!baking.Made) return !baking.Ahead;
    return baking.Side >= BuildingSkins::SharpSide(TheLook.Size);
}

// Bakes the look again at the scene's side; true once it wears those maps.
template <const Look& TheLook>
bool Sharpen() {
    Baking& baking = BakingOf<TheLook>();
    if (!baking.Made) return !baking.Ahead;
    if (IsSharp<TheLook>()) return true;
    const int sharpSide = BuildingSkins::SharpSide(TheLook.Size);
    if (!baking.Sharper) baking.Sharper = RunTask([sharpSide] { return BakeMaps(TheLook, sharpSide); });
    if (!baking.Sharper.IsDone() || baking.Sharper.Get().Compressing()) return false;
    BuildingSkins::Wear(*baking.Made, baking.Sharper.Get());
    baking.Sharper = {};
    baking.Side = sharpSide;
    return true;
}

template <const Look& TheLook>
bool Waits() {
    return BakingOf<TheLook>().Waits();
}

template <const Look& TheLook>
void Forget() {
    Baking& baking = BakingOf<TheLook>();
    for (const Task<SurfaceMaps>* bake : {&baking.Ahead, &baking.Sharper}) {
        if (*bake) bake->Get();
    }
    baking = {};
}

MaterialPtr Main(const ArtLibrary& art, BuildGrade grade) {
    return art.GradeMain[static_cast<int>(grade)];
}

// Every surface of the grades, in the order in which they are put in place, each with the source it copies.
struct Surface {
    bool (*Waits)();
    void (*Make)(const ArtLibrary& art);
    bool (*IsSharp)();
    bool (*Sharpen)();
    void (*Forget)();
};

constexpr Surface Surfaces[] = {
    {BuildingSkins::StillBaking,
     [](const ArtLibrary& art) {
         BuildingSkins::Get(BuildGrade::Straw, Main(art, BuildGrade::Straw));
         BuildingSkins::Get(BuildGrade::Wood, Main(art, BuildGrade::Wood));
     },
     BuildingSkins::IsSharp, BuildingSkins::Sharpened, BuildingSkins::Forget},
    {Waits<Plaster>, [](const ArtLibrary& art) { GradeLooks::StonePlaster(Main(art, BuildGrade::Stone)); },
     IsSharp<Plaster>, Sharpen<Plaster>, Forget<Plaster>},
    {Waits<Flagstones>, [](const ArtLibrary& art) { GradeLooks::StoneFloor(Main(art, BuildGrade::Stone)); },
     IsSharp<Flagstones>, Sharpen<Flagstones>, Forget<Flagstones>},
    {Waits<Outer>, [](const ArtLibrary& art) { GradeLooks::ScrapOuter(Main(art, BuildGrade::Metal)); }, IsSharp<Outer>,
     Sharpen<Outer>, Forget<Outer>},
    {Waits<Inner>, [](const ArtLibrary& art) { GradeLooks::ScrapInner(Main(art, BuildGrade::Metal)); }, IsSharp<Inner>,
     Sharpen<Inner>, Forget<Inner>},
    {Waits<Floor>, [](const ArtLibrary& art) { GradeLooks::ScrapFloor(Main(art, BuildGrade::Metal)); }, IsSharp<Floor>,
     Sharpen<Floor>, Forget<Floor>},
    {Waits<Door>, [](const ArtLibrary& art) { GradeLooks::ScrapDoor(art.DoorMetal ? art.DoorMetal : art.Iron); },
     IsSharp<Door>, Sharpen<Door>, Forget<Door>},
};

struct Prewarm {
    bool Started = false;
    bool Done = false;
    double StartedAt = 0.0;
    bool PieceCameNear = false;  // Once a building piece came within reach.
};

Prewarm prewarm;

void NoteDone() {
    if (std::exchange(prewarm.Done, true)) return;
    Log::Info("LooksPrewarm: building surfaces ready in {} ms",
              ToInt((Time::RealtimePrecise() - prewarm.StartedAt) * 1000.0));
}

// Any grade's pieces: a base near the camera may be upgraded to the next grade in front of it.
bool PieceNear(const StructureTable::Records& pieces, Vector3 eye, float reach) {
    if (prewarm.PieceCameNear) return true;
    const std::optional<float> nearest = LookWearers::NearestWithin(pieces, eye, reach);
    if (!nearest) return false;
    Log::Info("LooksPrewarm: building surfaces baked again at their full side for a piece {} m away", ToInt(*nearest));
    return prewarm.PieceCameNear = true;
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

void LooksPrewarm::Start(const ArtLibrary* art) {
    if (!GradeLooks::HasGrades(art) || std::exchange(prewarm.Started, true)) return;
    prewarm.StartedAt = Time::RealtimePrecise();
    BuildingSkins::BakeAhead();
    BakeAhead<Plaster>();
    BakeAhead<Flagstones>();
    BakeAhead<Outer>();
    BakeAhead<Inner>();
    BakeAhead<Floor>();
    BakeAhead<Door>();
}

bool LooksPrewarm::TakeBaked(const ArtLibrary* art) {
    Start(art);
    if (!GradeLooks::HasGrades(art)) return true;
    for (const Surface& surface : Surfaces) {
        if (surface.Waits()) return false;
        surface.Make(*art);
    }
    NoteDone();
    return true;
}

// One look at a time, in the order they are put in place, so that the pool bakes no more than one ahead of the frames.
bool LooksPrewarm::Sharpened(const ArtLibrary* art, const StructureTable::Records& pieces, Vector3 eye, float reach) {
    if (!TakeBaked(art)) return false;
    if (std::ranges::all_of(Surfaces, [](const Surface& surface) { return surface.IsSharp(); })) return true;
    if (!PieceNear(pieces, eye, reach)) return false;
    for (const Surface& surface : Surfaces) {
        if (!surface.Sharpen()) return false;
    }
    return true;
}

void LooksPrewarm::Forget() {
    for (const Surface& surface : Surfaces) surface.Forget();
    prewarm = {};
}

void LooksPrewarm::Run(const ArtLibrary* art) {
    Start(art);
    if (!GradeLooks::HasGrades(art)) return;
    for (const Surface& surface : Surfaces) surface.Make(*art);
    NoteDone();
}

}  // namespace OstrelKethra::Client
