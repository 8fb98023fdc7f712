// Stairs, railings, the perimeter fence with its gate, and the watch tower's cab.

#include "shared/world/monuments/warehouse/WarehouseLayout.h"
#include "worldview/monuments/features/Features.h"

namespace OstrelKethra::Client::MonumentFeatures {
namespace {

constexpr float StairPostSpacing = 1.1f;
constexpr float RailingPostSpacing = 1.2f;
constexpr float WidestFencePanel = 3.0f;
constexpr float PicketSpacing = 0.16f;
// Sets only the height of the cross braces; the tower's platform takes its height from the layout.
constexpr float TowerStorey = 2.8f;

// A straight line along which bars and posts are laid.
struct Run {
    Vector3 From;
    Vector3 To;

    float Length() const { return Vector3::Distance(From, To); }
    // The step is a float so that halves work: At(0.5, 4) on a run of 8 m gives the point 1 m
    // along, the middle of the first quarter. Steps must not be zero, so callers pass at least 1.
    Vector3 At(float step, int steps) const { return From + (To - From) * (step / steps); }
    Run Moved(Vector3 offset) const { return {From + offset, To + offset}; }
};

// Goes from corner to corner at the base. A feature with no thickness gives a run along its
// length; one with both sizes gives a slanting run.
Run GroundRun(const MonFeature& feature) {
    return {Lo(feature), {feature.X1, feature.Y0, feature.Z1}};
}

void AddRail(MonumentKit& kit, const MaterialPtr& material, const Run& run, Vector3 offset, float width,
             std::optional<float> height = {}) {
    kit.Bar(material, run.From + offset, run.To + offset, width, height);
}

// One post more than there are gaps.
void AddPosts(MonumentKit& kit, const MaterialPtr& material, const Run& run, int gaps, Extent height, float width) {
    // With 3 gaps the posts stand at 0, 1/3, 2/3 and 1 of the run, so both ends always get one.
    for (int post = 0; post <= gaps; ++post) {
        const Vector3 foot = run.At(post, gaps);
        kit.Bar(material, foot + Up(height.From), foot + Up(height.To), width);
    }
}

void AddFencePanel(MonumentKit& kit, const MonFeature& fence, int panel, Vector3 foot, Vector3 along, float pitch) {
    // The factor 37 keeps fences with neighbouring seeds from showing the same row of heights and
    // materials moved along by one panel.
    const int seed = panel + 37 * fence.Seed;
    // For a roll from 0 to 1 the height lies between 2.46 and 2.64, so the top edge is slightly
    // ragged.
    const float height = 2.55f + (Variation(seed, 1) - 0.5f) * 0.18f;
    const float lean = (Variation(panel + fence.Seed, 3) - 0.5f) * 1.5f;
    // Panels are 0.12 longer than their pitch and so overlap. Every second one moves 3 cm
    // sideways, more than the 2.5 cm thickness, or the overlapping ends would share the same
    // space.
    const Vector3 overlap = Vector3::Cross(along, Vector3::Up) * (panel % 2 == 1 ? 0.03f : 0.0f);
    // The box is 0.3 taller than the visible panel and its centre is 0.15 lower, so it reaches
    // from 0.3 below the ground up to exactly `height`.
    kit.OBox(kit.Mat(Variation(seed, 2) < 0.7f ? MonMat::Fence : MonMat::Roof), foot + Up(height / 2 - 0.15f) + overlap,
             Quaternion::LookRotation(along) * Quaternion::Euler(0, 0, lean), {0.025f, height + 0.3f, pitch + 0.12f});
}

void AddCrossBracing(MonumentKit& kit, const MonFeature& tower) {
    const std::array<Vector3, 4> legs = Feet(tower, 0.1f);
    for (int storey = 0; storey < 2; ++storey) {
        // The two storeys span 0.3 to 3.1 and 3.1 to 5.9 above the tower's base.
        const Vector3 low = Up(0.3f + TowerStorey * storey), high = low + Up(TowerStorey);
        for (std::size_t leg = 0; leg < legs.size(); ++leg) {
            // The remainder joins the last leg back to the first. This needs Feet to list the legs
            // in order round the tower; otherwise braces would cut through the middle.
            const Vector3 next = legs[(leg + 1) % legs.size()];
            kit.Bar(kit.Steel, legs[leg] + low, next + high, 0.05f);
            kit.Bar(kit.Steel, next + low, legs[leg] + high, 0.05f);
        }
    }
}

}  // namespace

// The treads are boxes of the layout; this adds their nosings, the stringers and the railings.
void Stairs(MonumentKit& kit, const MonFeature& stairs) {
    const Vector3 forward = Facing(stairs.Dir).Forward();
    // Even directions run along z and odd ones along x, so the width lies on the other axis. The
    // sign of `side` does not matter for the railings, as both sides are built.
    const Vector3 side = stairs.Dir % 2 == 0 ? Vector3::Right : Vector3::Forward;
    // One step on from Dir is a quarter turn, so the same helper measures half the width.
    const float halfRun = HalfDepth(stairs, stairs.Dir), halfWidth = HalfDepth(stairs, stairs.Dir + 1);
    const float rise = SizeOf(stairs).Y;
    // Dir points uphill: the line starts at the base on the near edge and ends a full rise higher
    // at the far edge. The stringers and railings are this same line moved sideways and up.
    const Run flight{Centre(stairs) - forward * halfRun, Centre(stairs) + forward * halfRun + Up(rise)};

    // For stairs, Seed holds the number of steps and is not a random seed. The minimum of 2 also
    // keeps the divisions below from meeting zero.
    const int steps = Max(2, stairs.Seed);
    for (int step = 0; step < steps; ++step) {
        // Each point on the flight is the foot of a riser, so one riser more gives the tread's
        // edge. With a rise of 3 and 15 steps, the first nosing lies 0.2 up.
        const Vector3 edge = flight.At(step, steps) + Up(rise / steps);
        const Vector3 from = edge - side * (halfWidth - 0.05f) + Up(0.002f);
        const Vector3 to = edge + side * (halfWidth - 0.05f) + forward * 0.06f + Up(0.006f);
        kit.Box(kit.Steel, {from.X, to.X}, {from.Y, to.Y}, {from.Z, to.Z});
    }

    const MaterialPtr galvanised = kit.Materials.Galvanised();
    for (const float sign : BothSides) {
        const Run railing = flight.Moved(side * sign * (halfWidth + 0.07f));
        AddRail(kit, kit.Steel, flight, side * sign * (halfWidth + 0.025f) + Up(0.02f), 0.04f, 0.32f);
        AddRail(kit, kit.Yellow, railing, Up(1), 0.055f);
        AddRail(kit, galvanised, railing, Up(0.52f), 0.035f);
        // Spacing is measured along the slope. A flight of 5 m gives 4.55, rounded up to 5 gaps of
        // 1 m and 6 posts. The posts start 0.12 below the line so that their feet meet the
        // stringer.
        AddPosts(kit, galvanised, railing, Max(2, CeilToInt(flight.Length() / StairPostSpacing)), {-0.12f, 1}, 0.05f);
    }
}

void Railing(MonumentKit& kit, const MonFeature& railing) {
    const Run run = GroundRun(railing);
    const MaterialPtr galvanised = kit.Materials.Galvanised();
    // Rounding up keeps gaps at or below 1.2: a run of 5 m gets 5 gaps of 1 m. At least one gap is
    // needed, since the posts' places are divided by it.
    AddPosts(kit, galvanised, run, Max(1, CeilToInt(run.Length() / RailingPostSpacing)), {0, 1.03f}, 0.055f);
    AddRail(kit, kit.Yellow, run, Up(1.05f), 0.06f);
    AddRail(kit, galvanised, run, Up(0.55f), 0.04f);
    // A thin upright strip, 0.13 high and centred at 0.075, which closes the gap at the floor from
    // 0.01 to 0.14.
    AddRail(kit, galvanised, run, Up(0.075f), 0.015f, 0.13f);
}

void Fence(MonumentKit& kit, const MonFeature& fence) {
    const Run run = GroundRun(fence);
    // The floor of 0.01 keeps a fence of no length from dividing by zero.
    const Vector3 along = (run.To - run.From) / Max(run.Length(), 0.01f);
    const Vector3 side = Vector3::Cross(along, Vector3::Up);
    // A fence of 10 m gives 3.33, rounded up to 4 panels of 2.5 m, with 5 posts and 5 outriggers.
    const int panels = Max(1, CeilToInt(run.Length() / WidestFencePanel));

    for (int panel = 0; panel < panels; ++panel) {
        AddFencePanel(kit, fence, panel, run.At(panel + 0.5f, panels), along, run.Length() / panels);
    }
    AddPosts(kit, kit.Steel, run, panels, {-0.3f, 2.95f}, 0.09f);
    // The outriggers start at 2.9, just under the post tops at 2.95, and lean 0.28 to the side
    // while they climb to 3.3.
    for (int outrigger = 0; outrigger <= panels; ++outrigger) {
        const Vector3 foot = run.At(outrigger, panels);
        kit.Bar(kit.Steel, foot + Up(2.9f), foot + Up(3.3f) + side * 0.28f, 0.03f);
    }
    // The wires follow the outriggers' slope: they lie 0.07, 0.16 and 0.25 out at heights of 3,
    // 3.13 and 3.26. A change to the outriggers' lean must be matched here, or the wires will
    // float.
    for (int wire = 0; wire < 3; ++wire)
        AddRail(kit, kit.Steel, run, side * (0.07f + 0.09f * wire) + Up(3 + 0.13f * wire), 0.012f);
    // These rails lie on the opposite side from the barbed wires and the shifted panels.
    for (const float height : {0.45f, 2.2f}) AddRail(kit, kit.Steel, run, Up(height) - side * 0.05f, 0.05f, 0.08f);
}

void Gate(MonumentKit& kit, const MonFeature& gate) {
    // The gate is drawn along x in the middle of its depth, whatever Dir says.
    const float z = Centre(gate).Z, bottom = gate.Y0 + 0.1f;
    const Run run{{gate.X0, gate.Y0, z}, {gate.X1, gate.Y0, z}};
    AddRail(kit, kit.Steel, run, Up(0.1f), 0.08f);
    AddRail(kit, kit.Steel, run, Up(SizeOf(gate).Y), 0.08f);
    AddRail(kit, kit.Steel, run, Up(1.3f), 0.05f);
    // The slack of 0.01 saves the last picket when repeated adding overshoots X1 by a rounding
    // error. A gate 4 m wide gets 26 pickets.
    for (float x = gate.X0; x <= gate.X1 + 0.01f; x += PicketSpacing)
        kit.Bar(kit.Steel, {x, bottom, z}, {x, gate.Y1, z}, 0.025f);
    kit.Bar(kit.Steel, {gate.X0, bottom, z}, {gate.X1, gate.Y1, z}, 0.05f);
    // The wheels' height above the base equals their radius, 0.12, so they touch the ground; their
    // axles lie along z, so they roll along the gate.
    for (const float x : {gate.X0 + 0.4f, gate.X1 - 0.4f}) {
        kit.Cyl(kit.Rubber, {x, gate.Y0 + 0.12f, z - 0.05f}, {x, gate.Y0 + 0.12f, z + 0.05f}, 0.12f, 10, Capped);
    }
}

// The platform and the legs are boxes of the layout.
void Tower(MonumentKit& kit, const MonFeature& tower) {
    const Vector3 platform = Up(WarehouseLayout::TowerTop);
    // The corner posts end 2.4 above the platform, exactly where the roof slab starts. Change both
    // together.
    for (const Vector3 foot : Feet(tower, 0.05f))
        kit.Bar(kit.Steel, foot + platform + Up(1.05f), foot + platform + Up(2.4f), 0.08f);
    kit.Box(kit.Mat(MonMat::Roof), {tower.X0 - 0.3f, tower.X1 + 0.3f},
            Extent::Starting(tower.Y0 + platform.Y + 2.4f, 0.15f), {tower.Z0 - 0.3f, tower.Z1 + 0.3f},
            {.Bottom = true});
    AddCrossBracing(kit, tower);
    // The 7.2 is measured from the tower's base and does not follow TowerTop, so moving the
    // platform means moving the lamp by hand.
    Searchlight(kit, Lo(tower) + Vector3{0.4f, 7.2f, 0.1f});
}

}  // namespace OstrelKethra::Client::MonumentFeatures
