/*
 * Bakes the shared surfaces from one table that ties each recipe to the member that receives its
 * maps. BakeAll and BakeEach walk that table to fill a new set, and TakePicturesOf walks it to
 * pass pictures between two sets. A surface thus needs a member and a row, and without the row its
 * maps stay as they were default-made.
 */
#include "content/world/surfaces/Surfaces.h"

#include "base/Tasks.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

struct Row {
    // A pointer to a member, so that one row serves whichever Surfaces object it is applied to.
    SurfaceMaps Surfaces::*Maps;
    SurfaceRecipe Recipe;  // Name, size, metres, relief, texel.
};

const Row Rows[] = {
    {&Surfaces::Rock, {"Rock", 512, 2.2f, 0.09f, Texels::Rock}},
    {&Surfaces::Masonry, {"Masonry", 512, 3.0f, 0.035f, Texels::Masonry}},
    {&Surfaces::Planks, {"Planks", 512, 1.5f, 0.008f, Texels::Planks}},
    {&Surfaces::RustySheet, {"Rusty sheet", 512, 3.0f, 0.008f, Texels::RustySheet}},
    {&Surfaces::Concrete, {"Concrete", 512, 4.0f, 0.012f, Texels::Concrete}},
    {&Surfaces::Corrugated, {"Corrugated", 256, 2.4f, 0.025f, Texels::Corrugated}},
    {&Surfaces::Asphalt, {"Asphalt", 256, 4.0f, 0.012f, Texels::Asphalt}},
    {&Surfaces::Bark, {"Bark", 512, 1.0f, 0.016f, Texels::Bark}},
    {&Surfaces::Timber, {"Timber", 256, 1.0f, 0.005f, Texels::Timber}},
    {&Surfaces::Metal, {"Metal", 256, 1.2f, 0.002f, Texels::Metal}},
    {&Surfaces::Tread, {"Tread", 128, 0.5f, 0.004f, Texels::Tread}},
    {&Surfaces::Wicker, {"Wicker", 128, 0.25f, 0.006f, Texels::Wicker}},
    {&Surfaces::Cloth, {"Cloth", 128, 0.3f, 0.002f, Texels::Cloth}},
    {&Surfaces::Canvas, {"Canvas", 256, 0.8f, 0.004f, Texels::Canvas}},
};

}  // namespace

Surfaces Surfaces::BakeAll(int levelsSkipped) {
    Surfaces surfaces;
    // Each job writes only its own row's member, so the jobs need no lock. They hold `surfaces` by
    // reference and have to be done before it is returned.
    ParallelFor(std::size(Rows), [&](int row) { surfaces.*Rows[row].Maps = Bake(Rows[row].Recipe, levelsSkipped); });
    return surfaces;
}

Surfaces Surfaces::BakeEach(int levelsSkipped) {
    Surfaces surfaces;
    for (const Row& row : Rows) {
        SurfaceMaps& maps = surfaces.*row.Maps;
        maps = Bake(row.Recipe, levelsSkipped);
        maps.Albedo->FinishCompressing();
        maps.Normal->FinishCompressing();
    }
    return surfaces;
}

// Both sets must have been baked, for the textures on either side are dereferenced unchecked.
void Surfaces::TakePicturesOf(Surfaces& other) {
    for (const Row& row : Rows) {
        (this->*row.Maps).Albedo->TakePictureOf(*(other.*row.Maps).Albedo);
        (this->*row.Maps).Normal->TakePictureOf(*(other.*row.Maps).Normal);
    }
}

}  // namespace OstrelKethra::Client::WorldArt
