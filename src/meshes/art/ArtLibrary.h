// The world's models and materials, loaded as the resource "ArtLibrary". The library and each of its fields may be
// missing; users then fall back to what they can build in code. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "meshes/art/ModelEntry.h"
#include "platform/math/Color.h"
#include "platform/render/Fwd.h"

namespace OstrelKethra::Client {

class ArtLibrary;

// How the content makes the library over several frames, registered as a resource of this type under the library's
// own name. Each part is called until it returns true, at most once a frame, and the next may follow in the same frame:
// one that takes in work of the worker pool returns false while that is not done, unless told to wait for it.
struct ArtRecipe {
    std::vector<std::function<bool(ArtLibrary& art, bool wait)>> Parts;
};

// The sky at one time of day.
struct SkyEntry {
    TexturePtr Cube;
    float SunYaw = 0;  // Where the sun stands in the picture, in radians.
    Color Horizon;
    Color Zenith;
    float Brightness = 1;
};

class ArtLibrary {
public:
    // Loaded on the first call and never tried again; null when there is none. Makes what MakeSome has left at once.
    static const ArtLibrary* Instance();
    // Makes the next Instance load again, for tests.
    static void ForgetInstance();
    // Steps of making the library from its recipe, so that frames can be drawn between them: the next is taken while
    // `more` says so and the one before was done, not waiting for the pool. True once it is made or known to be
    // missing. Without a recipe, the whole library is loaded in the first step.
    static bool MakeSome(const std::function<bool()>& more);

    // The entry that a seed chooses; null when the list is empty or that entry has no template.
    static const ModelEntry* Pick(const ModelList& list, int seed);
    // The entries of one of this library's lists that can stand free: no open-backed "rock_face" cliff pieces.
    const ModelList& Closed(const ModelList& list) const;
    // The veined partner of a rock material; the material itself when it has none.
    MaterialPtr OreVariant(const MaterialPtr& rock, bool sulfur) const;

    // Scenery and resource nodes.
    ModelList Trees, Saplings, Rocks, MetalRocks, SulfurRocks, Boulders, Bushes, Ferns, DeadTrunks;
    ModelEntry Stump;

    // Wrecks and the truck, found by the names of their templates.
    ModelList Vehicles;

    // Props. A box and its lid are modelled in one frame.
    ModelEntry Crate, CrateLarge, FirePit, Workbench, WorkbenchSmall, Barrel, Jerrycan, Axe, Hammer, Recycler, Tire;
    ModelEntry Cupboard, Furnace, SleepingBag, Sack, Smelter, Strongbox, BlueFuel;
    ModelEntry WoodBox, WoodBoxLid, SteelBox, SteelBoxLid;

    // The landscape.
    MaterialPtr Terrain, Water, Grass, Sky;
    SkyEntry Day, Dusk, Night;

    // General surfaces.
    MaterialPtr Ghost, VertexLit, Cloth, Skin, Bark, Planks, Stone, Iron, Steel, Leaf, Berry, Fire, Ember, Canvas, Soot,
        PineBark;

    // Building pieces. The three lists go by grade.
    std::vector<MaterialPtr> GradeMain, GradeTrim, GradeRoof;
    MaterialPtr FoundationBase, DoorWood, DoorMetal, Wicker;
    // Photographed surfaces, which replace the baked ones where they are set.
    MaterialPtr BldWoodOut, BldStrawOut, BldWoodIn, BldStrawIn, BldBeam, BldStrawBeam;
    MaterialPtr BldScrapOut, BldScrapIn, BldScrapFloor, BldScrapDoor;

    // Rock materials and their veined partners, paired by index.
    std::vector<MaterialPtr> VeinBase, VeinMetal, VeinSulfur;

    // A template for the world camera.
    Handle<Node> CameraRig;

private:
    mutable std::map<const ModelList*, ModelList> _closed;
};

}  // namespace OstrelKethra::Client
