// The library's props: those for which the world has no mesh of its own, and the boxes, whose lids open.
#include "content/world/ArtSections.h"
#include "content/world/ModelKit.h"
#include "content/world/props/PropShapes.h"
#include "content/world/props/StuffMaterials.h"

namespace OstrelKethra::Client::WorldArt {

// Builds each prop's mesh, dresses it and stores it in its library entry. The materials that
// StuffMaterials takes from the library, such as Planks and Iron, must already be set there.
void AddProps(ArtLibrary& art, const Surfaces& surfaces) {
    constexpr Color Olive{0.46f, 0.54f, 0.42f};
    struct Row {
        ModelEntry& Entry;
        const char* Name;
        void (*Shape)(Workshop&);
        Color Paint = Color::White;
    };
    // The rows without a colour have shapes that never use Paint, so their white default does not
    // show. A box and its lid need the same colour, and the two fuel cans differ in nothing else.
    const Row rows[] = {
        {art.Barrel, "barrel", PropShapes::Barrel, {0.3f, 0.5f, 0.76f}},
        {art.Crate, "crate", PropShapes::Crate},
        {art.CrateLarge, "crate_large", PropShapes::LargeCrate},
        {art.Jerrycan, "jerrycan", PropShapes::FuelCan, {0.86f, 0.24f, 0.18f}},
        {art.BlueFuel, "blue_fuel", PropShapes::FuelCan, {0.2f, 0.46f, 0.95f}},
        {art.Strongbox, "strongbox", PropShapes::Strongbox, {0.34f, 0.38f, 0.42f}},
        {art.WoodBox, "wood_box", PropShapes::WoodBox},
        {art.WoodBoxLid, "wood_box_lid", PropShapes::WoodBoxLid},
        {art.SteelBox, "steel_box", PropShapes::SteelBox, Olive},
        {art.SteelBoxLid, "steel_box_lid", PropShapes::SteelBoxLid, Olive},
        {art.Smelter, "smelter", PropShapes::Smelter, {0.5f, 0.56f, 0.6f}},
    };
    const StuffMaterials stuffs(art, surfaces);
    for (const Row& row : rows) {
        // A new shop for each row, since a shop gathers geometry and would carry one prop into the
        // next.
        Workshop shop;
        row.Shape(shop);
        row.Entry = stuffs.Dress(row.Name, shop, stuffs.Painted(row.Name, row.Paint));
        KeepOnlyOnGpu(row.Entry);
    }
}

}  // namespace OstrelKethra::Client::WorldArt
