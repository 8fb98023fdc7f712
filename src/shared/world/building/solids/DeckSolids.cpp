// The solids of foundations, floors and stairs.
#include "base/Math.h"
#include "shared/world/building/FoundationLegs.h"
#include "shared/world/building/StairShape.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/solids/SolidFamilies.h"

namespace OstrelKethra::Shared::Build {
namespace {

// Keeps a post's height above zero where the ground reaches the underside of the slab.
constexpr float ShortestPost = 0.01f;

// The top is `deck.Y` for any deck, and the caller picks only the bottom. A triangle needs a hull,
// while a square fits an upright box.
SolidPtr Slab(const Structure& deck, float bottom) {
    const Interval height{bottom, deck.Y};
    return Platform(StructureDefs::IsTri(deck.Kind) ? Prism(deck, DeckPoly(deck), height)
                                                    : SquareColumn(deck, deck.Plan(), HalfCell, height));
}

}  // namespace

SolidList FoundationSolids(const Structure& foundation, const HeightField* field) {
    // Without a height field the ground is unknown, so the slab simply reaches one wall height
    // down.
    if (field == nullptr) return {Slab(foundation, foundation.Y - WallHeight)};
    const FoundationLegs legs = StructureDefs::IsTri(foundation.Kind)
                                    ? TriLegs(foundation.Position(), foundation.Edge, *field)
                                    : Legs(foundation.Position(), *field);
    if (legs.Solid) return {Slab(foundation, legs.GroundMin - FoundationSink)};

    SolidList solids = {Slab(foundation, legs.Bottom)};
    const PerSide<PlanVec> posts = FoundationPosts(foundation.Kind, foundation.Plan(), foundation.Edge);
    for (int post = 0; post < posts.Count; ++post) {
        // With a bottom of 2.0 and ground at 2.3, the foot becomes 1.99, so the column never turns
        // upside down.
        const float foot = Min(legs.Foot(post), legs.Bottom - ShortestPost);
        solids.push_back(SquareColumn(foundation, posts[post], PostHalf(foundation.Grade), {foot, legs.Bottom}));
    }
    return solids;
}

SolidList FloorSolids(const Structure& floor) {
    return {Slab(floor, floor.Y - FloorThickness)};
}

SolidList StairSolids(const Structure& stairs) {
    SolidList solids;
    // Each box starts at the structure's base, not at the step below, so there is no gap under a
    // step.
    for (const StairBox& step : StairShape(stairs.Kind)) {
        solids.push_back(Platform(FacingBox(stairs, {step.R0, step.R1, step.F0, step.F1}, {0.0f, step.Top})));
    }
    return solids;
}

}  // namespace OstrelKethra::Shared::Build
