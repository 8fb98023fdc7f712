/*
 * Turns the exhibit list and one placement into world data, with positions given relative to the
 * placement. Build makes the tables and guard posts, while foliage comes separately because its
 * height depends on the ground in a CollisionWorld. FindSite chooses a placement beforehand by
 * offering a grid of candidates to a SiteSurvey.
 */
#include "shared/world/monuments/showcase/ShowcaseLayout.h"

#include <algorithm>
#include <optional>

#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/monuments/Monuments.h"
#include "shared/world/monuments/SiteSurvey.h"
#include "shared/world/scenery/Scenery.h"

namespace OstrelKethra::Shared::ShowcaseLayout {
namespace {

constexpr float EntranceInset = 2.0f;
constexpr PlanVec ItemTableHalf{20.7f, 0.45f};
// Half the distance between the first and last weapon plus a 1.2 overhang: 23 weapons give 22 *
// 0.5 * 1.95 + 1.2 = 22.65. It follows DiyRow by itself, whereas the 20.7 above is fixed and has
// to be kept in step with ItemsPerRow and ItemSpacing.
constexpr PlanVec WeaponTableHalf{static_cast<float>(DiyRow.size() - 1) * 0.5f * DiySpacing + 1.2f, 0.5f};
constexpr float GroundProbeLift = 1.5f;

constexpr float SearchReach = 240.0000153f;  // One step above 240, as the server has it.
constexpr float SearchStep = 10.0f;
constexpr float Separation = 30.0f;
constexpr SiteSurvey::Grid GalleryGrid{.First = {X0, Z0}, .Spacing = 10.0f, .Columns = 11, .Rows = 13};
constexpr float CostPerMetre = 0.03f;

MonBox Table(const MonumentPlacement& place, float z, PlanVec half) {
    MonBox table{
        {place.X - half.X, place.X + half.X, place.Y, place.Y + TableTop, place.Z + z - half.Z, place.Z + z + half.Z},
        MonMat::Wood};
    table.Platform = true;
    return table;
}

// Its position is relative to the ground under the exhibit.
std::optional<SceneryProp> SolidPropOf(const Exhibit& exhibit) {
    const auto prop = [&](SceneryKind kind, float scale, float sink) {
        // B picks the model and is capped at the kind's last one, so with three models a B of 7
        // gives model 2.
        const int lastModel = static_cast<int>(Scenery::ModelsOf(kind).size()) - 1;
        return SceneryProp{.Kind = kind,
                           .Model = static_cast<uint8_t>(std::min(exhibit.B, lastModel)),
                           .Y = -sink,
                           .Yaw = exhibit.Yaw,
                           .Scale = scale,
                           .Added = {}};
    };
    if (exhibit.Type != ExhibitType::Foliage) return std::nullopt;
    switch (static_cast<FoliageExhibit>(exhibit.A)) {
        case FoliageExhibit::Stump: return prop(SceneryKind::Stump, StumpScale, 0.0f);
        case FoliageExhibit::Boulder: return prop(SceneryKind::Boulder, BoulderScale, BoulderSink);
        case FoliageExhibit::DeadTrunk: return prop(SceneryKind::DeadTrunk, TrunkScale, TrunkSink);
        default: return std::nullopt;
    }
}

// True when the gallery centred on x, z would come closer than Separation on both axes. At x = 0
// the east side reaches 50 + 30 = 80, so a monument whose X0 is exactly 80 does not crowd it.
bool Crowds(const MonumentLayout& other, float x, float z) {
    return x + X1 + Separation > other.X0 && x + X0 - Separation < other.X1 && z + Z1 + Separation > other.Z0 &&
           z + Z0 - Separation < other.Z1;
}

}  // namespace

const Exhibit* ByNumber(int number) {
    const std::span<const Exhibit> exhibits = Exhibits();
    return number >= 1 && number <= std::ssize(exhibits) ? &exhibits[static_cast<size_t>(number - 1)] : nullptr;
}

// Comparing before subtracting keeps a very negative id from overflowing. 1900001 is exhibit 1,
// and a valid number still gives null if that exhibit is not a node.
const Exhibit* ByNodeId(int32_t nodeId) {
    const Exhibit* exhibit = nodeId > NodeIdBase ? ByNumber(nodeId - NodeIdBase) : nullptr;
    return exhibit && exhibit->Type == ExhibitType::Node ? exhibit : nullptr;
}

MonumentLayout Build(const MonumentPlacement& placement) {
    MonumentLayout layout;
    layout.Place = placement;
    layout.Name = "Музей";
    layout.X0 = placement.X + X0;
    layout.X1 = placement.X + X1;
    layout.Z0 = placement.Z + Z0;
    layout.Z1 = placement.Z + Z1;
    layout.ApproachX = placement.X;
    layout.ApproachZ = layout.Z0 + EntranceInset;

    for (const float z : TableZ) layout.Boxes.push_back(Table(placement, z, ItemTableHalf));
    layout.Boxes.push_back(Table(placement, DiyTableZ, WeaponTableHalf));
    for (const Exhibit& exhibit : Exhibits()) {
        if (exhibit.Type != ExhibitType::Guard) continue;
        // The post goes in before its node, so Nodes.size() is the index that node is about to
        // take. Swapping the two pushes would make each route point one past its own node.
        layout.Posts.push_back({.Route = {static_cast<int>(layout.Nodes.size())}, .Sentry = true});
        layout.Nodes.push_back({"display", placement.X + exhibit.X, placement.Y, placement.Z + exhibit.Z});
    }
    return layout;
}

std::vector<SceneryProp> SolidFoliage(const MonumentPlacement& placement, const CollisionWorld& world) {
    std::vector<SceneryProp> props;
    for (const Exhibit& exhibit : Exhibits()) {
        std::optional<SceneryProp> prop = SolidPropOf(exhibit);
        if (!prop) continue;
        prop->X = placement.X + exhibit.X;
        prop->Z = placement.Z + exhibit.Z;
        // Y holds minus the sink until now, so a boulder on ground at 12 ends up at 11.92.
        prop->Y += world.GroundHeight(prop->X, prop->Z, placement.Y - Monuments::GroundSink + GroundProbeLift);
        props.push_back(std::move(*prop));
    }
    return props;
}

void AddFoliageSolids(const MonumentPlacement& placement, CollisionWorld& world) {
    // The whole list is made before the first solid is added, so no exhibit's ground height is
    // measured on top of another exhibit.
    for (const SceneryProp& prop : SolidFoliage(placement, world)) {
        for (const SolidPtr& solid : Scenery::Solids(prop)) world.Add(solid);
    }
}

MonumentPlacement FindSite(const HeightField& field, std::span<const MonumentLayout> avoid) {
    SiteSurvey survey(field, MonumentKind::Showcase, GalleryGrid, CostPerMetre);
    for (float x = -SearchReach; x <= SearchReach; x += SearchStep) {
        for (float z = -SearchReach; z <= SearchReach; z += SearchStep) {
            // Crowded spots are dropped before the survey sees them, so Best chooses only among
            // sites that keep their distance. An empty avoid list lets all 49 by 49 candidates
            // through.
            if (std::ranges::none_of(avoid, [&](const MonumentLayout& other) { return Crowds(other, x, z); }))
                survey.Consider(x, z);
        }
    }
    return survey.Best();
}

}  // namespace OstrelKethra::Shared::ShowcaseLayout
