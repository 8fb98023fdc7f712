// The library's conifers, saplings, bushes and ferns.
#include <fmt/format.h>

#include "base/Tasks.h"
#include "content/world/ArtSections.h"
#include "content/world/ModelKit.h"
#include "content/world/nature/FoliagePictures.h"
#include "content/world/nature/PlantShapes.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

// Trees are as tall as the world shows them, and their trunks stay inside the sleeves that the tree kit adds.
constexpr ConiferShape Conifers[] = {
    // Height, trunk, crown base and radius, roundness, droop, boughs, tint.
    {9.6f, 0.17f, 2.9f, 2.45f, 0.0f, 20, 140, {0.85f, 0.95f, 0.9f}},
    {9.6f, 0.17f, 3.1f, 2.1f, 0.15f, 27, 135, {0.72f, 0.86f, 1.0f}},
    {9.6f, 0.17f, 4.8f, 2.3f, 0.85f, 4, 95, {1.0f, 1.0f, 0.85f}},
    {9.6f, 0.17f, 2.7f, 2.65f, 0.05f, 15, 145, {1.0f, 0.98f, 0.75f}},
    {9.6f, 0.17f, 3.8f, 2.3f, 0.45f, 14, 115, {0.9f, 0.92f, 0.8f}},
};
// Its crown starts so low that AddDeadTwigs, which begins at 1.9, adds nothing.
constexpr ConiferShape YoungConifer{1.3f, 0.016f, 0.22f, 0.55f, 0.0f, 6, 60, {1.0f, 1.0f, 0.85f}};

// A row's place is its seed and its number in the model's name, so a row put in the middle regrows
// and renames those after it. The same holds for the conifers.
constexpr ShrubShape Bushes[] = {
    // Radii, crown height, spray size, sprays, tint.
    {{0.72f, 0.58f, 0.7f}, 0.5f, 0.5f, 76, {0.9f, 1.0f, 0.8f}},
    {{0.68f, 0.62f, 0.66f}, 0.52f, 0.46f, 80, {0.78f, 0.92f, 0.85f}},
    {{0.76f, 0.54f, 0.74f}, 0.48f, 0.52f, 72, {0.95f, 0.95f, 0.7f}},
};
// With 24 sprays, the finest level gets four limbs, at sprays 0, 6, 12 and 18.
constexpr ShrubShape YoungBroadleaf{{0.48f, 0.5f, 0.48f}, 0.8f, 0.42f, 24, {1.0f, 1.0f, 0.8f}};

// One material for each of a plant's slots.
std::vector<MaterialPtr> PlantMaterials(const MaterialPtr& bark, std::string name, TexturePtr picture, float wind) {
    // Vertex colours must be on, because the cards carry their tint and inner shade there.
    const MaterialPtr foliage = CutOutMaterial(name, std::move(picture), {.Smoothness = 0.1f, .VertexColors = true});
    foliage->SetFloat("_Translucency", 0.55f);
    foliage->SetFloat("_WindStrength", wind);
    // Cloned after the numbers are set but before the wind keyword is enabled. Moved below that
    // line, the distant foliage would take on the keyword too.
    const MaterialPtr distant = foliage->Clone("far " + name);
    // A lower cutoff lets fainter edge pixels through, which fills out the coarsest level's few
    // cards.
    distant->SetFloat("_Cutoff", 0.25f);
    foliage->EnableKeyword("_WIND");
    // The order must match WoodSlot, FoliageSlot and FarFoliageSlot.
    return {bark, foliage, distant};
}

void AddConifers(ArtLibrary& art, const std::vector<MaterialPtr>& materials) {
    for (int seed = 0; const ConiferShape& shape : Conifers) {
        const Levels levels = EachLevel([&](int level) { return GrowConifer(shape, seed, level); });
        // The seed moves on only here, after all levels are grown from it, so the first row has
        // seed 0 and becomes conifer_0.
        ModelEntry tree = MakeModel(fmt::format("conifer_{}", seed++), levels, materials);
        tree.TrunkRadius = shape.TrunkRadius;
        art.Trees.push_back(std::move(tree));
    }
}

void AddSaplings(ArtLibrary& art, const std::vector<MaterialPtr>& leafy, const std::vector<MaterialPtr>& needled) {
    for (int seed = 0; const ModelBox& box : Scenery::Saplings) {
        // Kinds alternate: even seeds grow broadleaves and odd ones conifers. The same flag must
        // choose the materials below, since both kinds use the same slots and only the picture
        // tells them apart.
        const bool broadleaf = seed % 2 == 0;
        const Levels levels = EachLevel([&](int level) {
            return broadleaf ? GrowShrub(YoungBroadleaf, seed, level) : GrowConifer(YoungConifer, seed, level);
        });
        art.Saplings.push_back(
            MakeModel(fmt::format("sapling_{}", seed++), FittedTo(levels, box), broadleaf ? leafy : needled));
    }
}

void AddBushes(ArtLibrary& art, const std::vector<MaterialPtr>& materials) {
    for (int seed = 0; const ShrubShape& shape : Bushes) {
        const Levels levels = EachLevel([&](int level) { return GrowShrub(shape, seed, level); });
        art.Bushes.push_back(MakeModel(fmt::format("bush_{}", seed++), levels, materials));
    }
}

// Ferns have no table of shapes. Only the seed and the box they are fitted to set one apart from
// another.
void AddFerns(ArtLibrary& art, const std::vector<MaterialPtr>& materials) {
    for (int seed = 0; const ModelBox& box : Scenery::Ferns) {
        const Levels levels = EachLevel([&](int level) { return GrowFern(seed, level); });
        art.Ferns.push_back(MakeModel(fmt::format("fern_{}", seed++), FittedTo(levels, box), materials));
    }
}

}  // namespace

void AddPlants(ArtLibrary& art, const Surfaces& surfaces) {
    // The two pictures are painted as tasks while this thread makes the bark and paints the
    // conifer bough itself. Each Get collects its picture where it is first needed.
    const auto spray = RunTask(FoliagePictures::LeafSpray), frond = RunTask(FoliagePictures::FernFrond);
    // The tree kit finds its templates for birches among the saplings' materials, by the words "bark" and "canopy".
    const MaterialPtr bark = LitMaterial("bark", surfaces.Bark, {.Smoothness = 0.08f});
    const auto needled = PlantMaterials(bark, "needle canopy", FoliagePictures::ConiferBough(), 0.4f);
    const auto leafy = PlantMaterials(bark, "canopy", spray.Get(), 0.55f);

    AddConifers(art, needled);
    AddSaplings(art, leafy, needled);
    AddBushes(art, leafy);
    // Fronds get a far higher wind strength than the 0.4 of needles or the 0.55 of leaves.
    AddFerns(art, PlantMaterials(bark, "fronds", frond.Get(), 2.0f));
    // Has to follow the four calls above, as a model added later would be passed over.
    for (const ModelList* plants : {&art.Trees, &art.Saplings, &art.Bushes, &art.Ferns}) {
        for (const ModelEntry& plant : *plants) KeepOnlyOnGpu(plant);
    }
}

}  // namespace OstrelKethra::Client::WorldArt
