/*
 * Works out how high a foundation's top may stand over uneven ground, and the block or posts that
 * carry it. The height checks take the lowest and highest ground under a piece, which `TriGround`
 * surveys for a triangle. `Legs` and `TriLegs` gather the ground and the places of the posts, and
 * both hand them to `LegsOn` to be turned into heights.
 */
#include "shared/world/building/FoundationLegs.h"

#include "base/Math.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared::Build {
namespace {

constexpr float MaxBlockGap = 1.1999999f;  // A slab higher than this above the ground stands on posts.
constexpr int TriSurveySteps = 6;          // Along each side.
constexpr float LowestOverSea = GameConfig::SeaLevel + FoundationFreeboard;  // No top stands lower, even on dry land.

FoundationLegs LegsOn(const HeightField& field, Vec3 top, const PerSide<PlanVec>& posts, float groundMin) {
    const auto foot = [&](int post) { return field.Sample(posts[post].X, posts[post].Z) - FoundationSink; };
    const float bottom = top.Y - FoundationSlab;
    // The gap is measured at the centre alone. Over ground at 2.0, a top at 3.5 has its underside
    // at 3.1 and gets a block; a top at 3.7 leaves a gap of 1.3 and gets posts.
    return {.Solid = bottom - field.Sample(top.X, top.Z) < MaxBlockGap,
            .Bottom = bottom,
            .GroundMin = groundMin,
            .Foot0 = foot(0),
            .Foot1 = foot(1),
            .Foot2 = foot(2),
            .Foot3 = foot(posts.Count - 1)};
}

}  // namespace

float LowestDeck(float groundMax) {
    return Max(groundMax + FoundationClearance, LowestOverSea);
}

bool FoundationFits(float top, HeightRange ground) {
    // With ground from 1.0 to 3.0 and the sea well below, tops from 3.15 to 5.0 pass. If the
    // ground varies by more than 3.85, no height does.
    return top - ground.Min <= MaxFoundationLegs && top >= LowestDeck(ground.Max);
}

bool FitsFlush(float top, HeightRange ground) {
    // The top may lie up to 0.1 below the highest ground (0.15 - 0.25), but the limit over the sea
    // is not relaxed.
    return top - ground.Min <= MaxFoundationLegs &&
           top >= Max(ground.Max + FoundationClearance - FlushSink, LowestOverSea);
}

bool CellOnLand(const HeightField& field, GridCell cell) {
    return field.Sample(cell.Centre().X, cell.Centre().Z) >= ShoreHeight;
}

HeightRange TriGround(const HeightField& field, PlanVec centre, int edge) {
    const PerSide<PlanVec> corners = DeckPoly(StructureKind::TriFoundation, centre, edge);
    HeightRange range{MaxFloat, -MaxFloat};
    for (int firstStep = 0; firstStep <= TriSurveySteps; ++firstStep) {
        // The third corner's weight is what the other two leave, so stopping at a sum of six keeps
        // the 28 points within the triangle, its corners and sides included.
        for (int secondStep = 0; firstStep + secondStep <= TriSurveySteps; ++secondStep) {
            const float first = static_cast<float>(firstStep) / TriSurveySteps;
            const float second = static_cast<float>(secondStep) / TriSurveySteps;
            const PlanVec point = corners[0] * first + corners[1] * second + corners[2] * (1.0f - first - second);
            const float ground = field.Sample(point.X, point.Z);
            range = {Min(range.Min, ground), Max(range.Max, ground)};
        }
    }
    return range;
}

float PostHalf(BuildGrade grade) {
    if (grade == BuildGrade::Stone) return 0.24f;
    return grade >= BuildGrade::Metal ? 0.14f : 0.15f;
}

PerSide<PlanVec> FoundationPosts(StructureKind kind, PlanVec centre, int edge) {
    if (StructureDefs::IsTri(kind)) {
        const auto post = [=](int corner) { return TriCorner(centre, edge, corner, TriPostR); };
        return {{post(0), post(1), post(2)}, 3};
    }
    // A square ignores `edge`. Its posts go row by row, not around the outline.
    const PlanRect rect = PlanRect::Around(centre.X, centre.Z, HalfCell - FoundationPostInset);
    return {{{{rect.X0, rect.Z0}, {rect.X1, rect.Z0}, {rect.X0, rect.Z1}, {rect.X1, rect.Z1}}}};
}

FoundationLegs Legs(Vec3 top, const HeightField& field) {
    const HeightRange ground = field.Range(top.X - HalfCell, top.Z - HalfCell, top.X + HalfCell, top.Z + HalfCell);
    return LegsOn(field, top, FoundationPosts(StructureKind::Foundation, {top.X, top.Z}, 0), ground.Min);
}

FoundationLegs TriLegs(Vec3 top, int edge, const HeightField& field) {
    const PlanVec centre{top.X, top.Z};
    return LegsOn(field, top, FoundationPosts(StructureKind::TriFoundation, centre, edge),
                  TriGround(field, centre, edge).Min);
}

}  // namespace OstrelKethra::Shared::Build
