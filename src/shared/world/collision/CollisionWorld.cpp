/*
 * Answers movement, support and overlap questions in two stages: the grid hands over the solids
 * listed near a plan rectangle, then exact tests decide on each of them. The movement queries
 * change x and z as they go, so a solid is tested against the position that the solids before it
 * left behind, and the order of visits affects the result. The support queries start from a
 * fallback height and let a platform or rock replace it only when that is higher. Nearly all band
 * tests go through ReachesBand, which keeps pushing and standing in agreement on what is low
 * enough to pass over.
 */
#include "shared/world/collision/CollisionWorld.h"

#include <algorithm>

#include "base/Math.h"
#include "shared/core/GameConfig.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared {
namespace {

using GameConfig::PlayerHeight;
using GameConfig::PlayerRadius;

constexpr int PushPasses = 2;        // The second settles what one solid pushed into another.
constexpr float HeadRadius = 0.33f;  // Thinner than the body, so that a wall leant on is no ceiling.
constexpr float HeadSlack = 0.01f;
constexpr float FeetSlack = 0.05f;
constexpr float ShortestPush = 1e-5f;
constexpr float OverlapMargin = 0.01f;

constexpr float RockSlopeScale = 0.7928571f;  // SteepSlope / RockSteepSlope: one limit then serves both.
constexpr float RockStepSlack = 0.1f;
constexpr float SteepestReportedRock = 3.0f;
constexpr float OnRockAxis = 1e-4f;

constexpr float CountSpacing = 3.0f;
constexpr int MaxCountSteps = 4096;

// Whether the sloping top of a hull lies at or below `level` where a circle at (x, z) would touch it.
bool SlopeStaysBelow(const Solid& solid, float x, float z, float level) {
    // A hull without planes is flat at Y1, which the height test in ReachesBand has already
    // covered.
    return solid.IsHull() && !solid.Planes.empty() && CollisionWorld::ContactTop(solid, x, z) <= level;
}

// Whether a solid reaches into the heights between `bottom` and `top` next to (x, z).
bool ReachesBand(const Solid& solid, float x, float z, float bottom, float top) {
    // Both height comparisons are strict, so a solid that merely touches the band is left out.
    // With a band starting at 0.35, a low step whose top is at 0.3 is passed over and does not
    // push.
    return bottom < solid.Y1 && top > solid.Y0 && !SlopeStaysBelow(solid, x, z, bottom);
}

// The kind is checked along with the id because ids count separately per kind: an animal may carry
// the same number as the ignored vehicle.
bool PassesThrough(const CircleProbe& probe, const Solid& solid) {
    if (solid.Kind == SolidKind::Vehicle && solid.EntityId == probe.IgnoreEntity) return true;
    return probe.SkipBodies && (solid.Kind == SolidKind::Animal || solid.Boxed);
}

// The highest point of a rock under a foot circle.
struct RockFoothold {
    DomePoint Surface;
    PlanVec Uphill;  // Unit length, or zero when the foot covers the summit.
};

// A dome falls away from its axis, so the highest contact is at the toe, the part of the circle
// nearest the axis. A foot of radius 0.3 centred 1.0 from the axis is measured at 0.7. Close to
// the axis there is no direction to divide out, and uphill stays zero.
RockFoothold FootholdOn(const Solid& rock, float x, float z, float footR) {
    const PlanVec fromAxis = PlanVec{x, z} - rock.Near(x, z);
    const float distance = fromAxis.Length();
    const float toeDistance = Max(distance - footR, 0.0f);
    const bool onSummit = distance < OnRockAxis || toeDistance <= 0.0f;
    return {rock.DomeSurface(toeDistance), onSummit ? PlanVec{} : -fromAxis / distance};
}

// Needs more than OverlapMargin of overlap on all three axes, so solids built face to face do not
// count as overlapping.
bool BoundsOverlap(const Solid& solid, const Solid& probe) {
    return solid.X0 < probe.X1 - OverlapMargin && solid.X1 > probe.X0 + OverlapMargin &&
           solid.Y0 < probe.Y1 - OverlapMargin && solid.Y1 > probe.Y0 + OverlapMargin &&
           solid.Z0 < probe.Z1 - OverlapMargin && solid.Z1 > probe.Z0 + OverlapMargin;
}

}  // namespace

// The search rectangle is fixed at the start of a pass while x and z move inside it; the next pass
// searches around the new position. A rock pushes with its section at step height: with radius 1,
// height 1, feet at its base and a step of 0.5, that section is about 0.87, which lets the feet
// onto the lower flank.
void CollisionWorld::ResolveMove(float& x, float& z, float y, float height, float rockStep) const {
    for (int pass = 0; pass < PushPasses; ++pass) {
        _grid.ForEach(PlanRect::Around(x, z, PlayerRadius), [&](const Solid& solid) {
            if (!solid.Blocks()) return;
            const float stepTop = y + Clearance(solid, rockStep);
            if (ReachesBand(solid, x, z, stepTop, y + height))
                PushOut(solid, x, z, PlayerRadius, solid.RadiusAt(stepTop));
        });
    }
}

CirclePush CollisionWorld::PushCircle(float& x, float& z, const CircleProbe& probe) const {
    const PlanVec start{x, z};
    Solid* heaviest = nullptr;
    bool touchedFixed = false;
    for (int pass = 0; pass < PushPasses; ++pass) {
        _grid.ForEach(PlanRect::Around(x, z, probe.Radius), [&](Solid& solid) {
            if (!solid.Blocks() || PassesThrough(probe, solid)) return;
            const float bottom = solid.Dome ? probe.Y0 + probe.DomeLift : probe.Y0;
            if (!ReachesBand(solid, x, z, bottom, probe.Y1)) return;

            // PushOut returns a clear point unchanged, so exact equality shows that this solid was
            // near but not touched.
            const PlanVec before{x, z};
            PushOut(solid, x, z, probe.Radius, solid.RadiusAt(bottom));
            if (before == PlanVec{x, z}) return;
            // A mass of zero or less marks a fixed solid. One such contact in either pass
            // withholds the movable body, however heavy it is.
            if (solid.Mass <= 0.0f)
                touchedFixed = true;
            else if (!heaviest || solid.Mass > heaviest->Mass)
                heaviest = &solid;
        });
    }

    Solid* const movable = touchedFixed ? nullptr : heaviest;
    const PlanVec push = PlanVec{x, z} - start;
    const float length = push.Length();
    // Written as a negation so that NaN also ends here, before the division. Pushes that cancel
    // out report no movement, yet a touched body is still returned.
    if (!(length >= ShortestPush)) return {false, {}, movable};
    return {true, push / length, movable};
}

// Only an underside passed during this rise counts. Going from 0 to 0.1 with height 1.8 catches
// undersides from 1.79 up to, but not including, 1.9; a solid whose underside is already lower is
// ignored.
bool CollisionWorld::HeadBlocked(float x, float oldY, float newY, float z, float height) const {
    return _grid.Any(PlanRect::Around(x, z, HeadRadius), [&](const Solid& solid) {
        return solid.Blocks() && solid.Y0 >= oldY + height - HeadSlack && solid.Y0 < newY + height &&
               FootprintOverlaps(solid, x, z, HeadRadius, solid.RadiusAt(solid.Y0));
    });
}

// The band starts a step above the feet, so low obstacles do not matter here, while FitsPlayer
// starts just over the soles and counts them.
bool CollisionWorld::CanStand(float x, float y, float z) const {
    return !BandBlocked(x, z, y + GameConfig::StepUp, y + PlayerHeight);
}

bool CollisionWorld::FitsPlayer(float x, float y, float z) const {
    return !BandBlocked(x, z, y + FeetSlack, y + PlayerHeight);
}

// A dome narrows upwards, so its radius at y0 is the widest it has within the band.
bool CollisionWorld::BandBlocked(float x, float z, float y0, float y1) const {
    return _grid.Any(PlanRect::Around(x, z, HeadRadius), [&](const Solid& solid) {
        return solid.Blocks() && ReachesBand(solid, x, z, y0, y1) &&
               FootprintOverlaps(solid, x, z, HeadRadius, solid.RadiusAt(y0));
    });
}

// A point lies in one cell, so one listing is enough. BlocksMove is not consulted: an enabled
// platform supports feet even if it stops no movement.
SurfacePoint CollisionWorld::OnPlatforms(float x, float z, float y, SurfacePoint support) const {
    for (const SolidGrid::Listing& listing : _grid.At(SolidGrid::CellOf(x), SolidGrid::CellOf(z))) {
        const Solid* solid = listing.Solid.get();
        if (!solid->Platform || !solid->Enabled || !solid->PlanBounds().Contains(x, z)) continue;
        // The bounds of a hull are wider than its polygon; a point exactly on the edge has
        // distance 0 and is still supported.
        if (solid->IsHull() && Solid::PolyDistance(solid->Poly, x, z).Distance > 0.0f) continue;
        const SurfacePoint top = solid->TopSurfaceAt(x, z);
        if (top.Height <= y + Clearance(*solid) && top.Height > support.Height) support = top;
    }
    return support;
}

SurfacePoint CollisionWorld::Ground(float x, float z, float y, float footR, float rockStep) const {
    SurfacePoint support = OnPlatforms(x, z, y, {Field.Sample(x, z), Field.Gradient(x, z)});
    if (footR < 0.0f) return support;

    _grid.ForEach(PlanRect::Around(x, z, footR), [&](const Solid& solid) {
        if (!solid.Dome || !solid.Blocks()) return;
        const auto [surface, uphill] = FootholdOn(solid, x, z, footR);
        const float slope = surface.Slope * RockSlopeScale;
        const bool withinStep = surface.Height <= (y + rockStep) + RockStepSlack;
        // A rock at or just above the feet holds them however steep it is, while a higher one must
        // be walkable. A slope of 1.3 scales to about 1.03 and can be climbed; 1.5 scales to about
        // 1.19 and cannot.
        const bool climbable = surface.Height <= y + FeetSlack || slope <= SteepSlope;
        if (surface.Height > support.Height && withinStep && climbable) support = {surface.Height, uphill * slope};
    });
    return support;
}

float CollisionWorld::GroundHeight(float x, float z, float y) const {
    return OnPlatforms(x, z, y, {Field.Sample(x, z), {}}).Height;
}

// Unlike Ground, this reports the unscaled slope, capped because it grows sharply near the rim.
// Beyond the rim the height is the lowest float, which can never beat the starting value.
SurfacePoint CollisionWorld::RockUnder(float x, float z, float footR, float maxY) const {
    SurfacePoint best{-MaxFloat, {}};
    _grid.ForEach(PlanRect::Around(x, z, footR), [&](const Solid& solid) {
        if (!solid.Dome || !solid.Blocks()) return;
        const auto [surface, uphill] = FootholdOn(solid, x, z, footR);
        if (surface.Height > best.Height && surface.Height <= maxY)
            best = {surface.Height, uphill * Min(surface.Slope, SteepestReportedRock)};
    });
    return best;
}

int CollisionWorld::Bodies(const Aabb& box, int32_t ignoreEntity, std::span<Solid*> into) const {
    size_t count = 0;
    _grid.ForEach({box.X0, box.X1, box.Z0, box.Z1}, [&](Solid& solid) {
        if (!solid.Boxed || !solid.Enabled || solid.EntityId == ignoreEntity) return;
        const bool touches = solid.X1 >= box.X0 && solid.X0 <= box.X1 && solid.Z1 >= box.Z0 && solid.Z0 <= box.Z1 &&
                             box.Y0 < solid.Y1 && box.Y1 > solid.Y0;
        // Once the span is full, further bodies are dropped, so which ones are returned depends on
        // the grid's order.
        if (touches && count < into.size()) into[count++] = &solid;
    });
    return static_cast<int>(count);
}

// The probe may itself be listed, hence the identity check. Without a hull on either side the
// bounds decide, which treats a cylinder as its square; the tops of hulls are not consulted.
bool CollisionWorld::AnyOverlap(const Solid& probe, const std::function<bool(const Solid&)>& filter) const {
    return _grid.Any(probe.PlanBounds(), [&](const Solid& solid) {
        if (&solid == &probe || !filter(solid) || !BoundsOverlap(solid, probe)) return false;
        if (!probe.IsHull() && !solid.IsHull()) return true;
        return Solid::PolysOverlap(probe.Footprint(), solid.Footprint(), OverlapMargin);
    });
}

int CollisionWorld::CountAlong(PlanVec from, PlanVec to, const std::function<float(const Solid&)>& pad,
                               float maxPad) const {
    const PlanVec along = to - from;
    const float lengthSq = along.LengthSq();
    int count = 0;
    // Returns false even after counting, because true would end the walk. It keeps no record of
    // solids seen, so the count relies on the shared walk not handing one over twice.
    const auto countIfTouched = [&](const Solid& solid) {
        const float padding = pad(solid);
        if (padding < 0.0f) return false;
        const float reach = padding + solid.HalfLen + solid.BaseR();
        const PlanVec centre{solid.CentreX(), solid.CentreZ()};
        const float share = lengthSq <= 1e-6f ? 0.0f : Clamp01((centre - from).Dot(along) / lengthSq);
        if ((from + along * share - centre).LengthSq() < reach * reach) ++count;
        return false;
    };

    // A 10 m segment gives 4 steps, so 5 points 2.5 m apart. The points only gather candidates;
    // the test above measures against the whole segment. `maxPad` must be no less than any pad, or
    // a solid may lie outside the searched squares.
    const int steps = std::clamp(ToInt(along.Length() / CountSpacing), 0, MaxCountSteps) + 1;
    SolidGrid::Walk walk(_grid);
    for (int step = 0; step <= steps; ++step) {
        const PlanVec point = from + along * (static_cast<float>(step) / static_cast<float>(steps));
        walk.AnyInArea(PlanRect::Around(point.X, point.Z, maxPad), countIfTouched);
    }
    return count;
}

}  // namespace OstrelKethra::Shared
