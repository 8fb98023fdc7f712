/*
 * Chooses where the warehouse goes and sets built monuments into a world. FindWarehouseSite
 * filters a lattice of points with a few height samples and leaves the costly comparison to a
 * SiteSurvey. Install builds a layout, then levels the ground, clears ruins and scenery and adds
 * the solids, changing both the height field and the collision world.
 */
#include "shared/world/monuments/Monuments.h"

#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/monuments/SiteSurvey.h"
#include "shared/world/monuments/showcase/ShowcaseLayout.h"
#include "shared/world/monuments/warehouse/WarehouseLayout.h"
#include "shared/world/ruins/Ruins.h"
#include "shared/world/scenery/Scenery.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared::Monuments {
namespace {

constexpr float FlatMargin = 3.0f;

constexpr float SearchReach = 300.0f;
constexpr float SearchStep = 8.0f;
constexpr float LowestCentre = 3.0f;
constexpr float HighestCentre = 30.0f;
// Covers x from -52 to 56 and z from -44 to 40 around the centre, 285 samples for a candidate that
// is dry throughout.
constexpr SiteSurvey::Grid WarehouseGrid{.First = {-52.0f, -44.0f}, .Spacing = 6.0f, .Columns = 19, .Rows = 15};
// A site 250 m further from the middle must be 1 m flatter to cost the same.
constexpr float CostPerMetre = 0.004f;

constexpr float ApproachStart = 44.0f;
constexpr float ApproachEnd = 114.0f;
constexpr float ApproachStep = 10.0f;
constexpr float LowestApproach = 1.5f;

bool HasDryApproach(const HeightField& field, float x, float z) {
    // Eight samples, from 44 to 114 m south of the centre; south is towards -z. The first lies on
    // the southern edge of WarehouseGrid.
    for (float south = ApproachStart; south <= ApproachEnd; south += ApproachStep) {
        if (field.Sample(x, z - south) < LowestApproach) return false;
    }
    return true;
}

}  // namespace

MonumentLayout Build(const MonumentPlacement& placement) {
    return placement.Kind == MonumentKind::Showcase ? ShowcaseLayout::Build(placement)
                                                    : WarehouseLayout::Build(placement);
}

void Flatten(HeightField& field, const MonumentLayout& layout) {
    field.Flatten(layout.X0 - FlatMargin, layout.Z0 - FlatMargin, layout.X1 + FlatMargin, layout.Z1 + FlatMargin,
                  layout.Place.Y - GroundSink, Blend);
}

MonumentLayout Install(const MonumentPlacement& placement, int index, HeightField& field, CollisionWorld& world) {
    MonumentLayout layout = Build(placement);
    Flatten(field, layout);
    Ruins::RemoveUnder(field, &world, layout);
    Scenery::RemoveUnder(field, &world, layout);
    // EntityIdOf inverts the bits, so monument 0 gets -1 and monument 1 gets -2; the ids never
    // meet those counted up from 0.
    for (const SolidPtr& solid : layout.MakeSolids(EntityIdOf(index))) world.Add(solid);
    if (placement.Kind == MonumentKind::Showcase) ShowcaseLayout::AddFoliageSolids(placement, world);
    return layout;
}

MonumentPlacement FindWarehouseSite(const HeightField& field) {
    SiteSurvey survey(field, MonumentKind::Warehouse, WarehouseGrid, CostPerMetre);
    for (float x = -SearchReach; x <= SearchReach; x += SearchStep) {
        for (float z = -SearchReach; z <= SearchReach; z += SearchStep) {
            const float height = field.Sample(x, z);
            // The cheap tests come first, as there are 76 by 76 candidates and Consider may sample
            // the whole grid for each.
            if (height >= LowestCentre && height <= HighestCentre && HasDryApproach(field, x, z)) survey.Consider(x, z);
        }
    }
    return survey.Best();
}

}  // namespace OstrelKethra::Shared::Monuments
