// The warehouse hall: its pitched roof, roller doors and windows.

#include <cmath>

#include "shared/world/monuments/warehouse/WarehouseLayout.h"
#include "worldview/monuments/features/Features.h"

namespace OstrelKethra::Client::MonumentFeatures {
namespace {

constexpr float EaveRise = 0.3f;  // Of the sheets over the top of the walls.
constexpr float SheetThickness = 0.06f;
// Between the centres of neighbouring trusses, along x.
constexpr float TrussSpacing = 7.2f;
constexpr float Quarters[] = {0.25f, 0.5f, 0.75f};
constexpr float PaneWidth = 1.4f;

// The sheets and the eave beam of one slope. Seen from outside, the eave runs from `left` to `right`.
void AddSlope(MonumentKit& kit, const MonFeature& roof, float left, float right, float eaveZ, Extent beamZ) {
    const float eaveY = roof.Y0 + EaveRise, ridgeZ = Centre(roof).Z;
    // The sheet's true length from eave to ridge, used as its second surface coordinate so that
    // the pattern is not squeezed by the pitch: a run of 4 and a rise of 3 give 5.
    const float slope = std::hypot(eaveZ - ridgeZ, eaveY - roof.Y1);
    const Vector3 eaveLeft{left, eaveY, eaveZ}, eaveRight{right, eaveY, eaveZ};
    const Vector3 ridgeLeft{left, roof.Y1, ridgeZ}, ridgeRight{right, roof.Y1, ridgeZ};
    // One cell from the left end towards the right. The sign is needed because `left` is the
    // greater x on one of the slopes.
    const Vector3 cellAt = eaveLeft + Vector3::Right * SignOrOne(right - left) * MonumentGeometry::Cell;
    const Vector3 under = Up(-SheetThickness);
    const MaterialPtr sheet = kit.Mat(MonMat::Roof);

    kit.Quad(sheet, {eaveLeft, ridgeLeft, ridgeRight, eaveRight},
             {{{left, 0}, {left, slope}, {right, slope}, {right, 0}}}, cellAt);
    // The same sheet lowered by its thickness, with the corners in the opposite order so that it
    // faces down into the hall.
    kit.Quad(sheet, {eaveLeft + under, eaveRight + under, ridgeRight + under, ridgeLeft + under},
             {{{left, 0}, {right, 0}, {right, slope}, {left, slope}}}, cellAt);
    kit.Box(kit.Steel, {left, right}, {roof.Y0 + 0.15f, roof.Y0 + 0.32f}, beamZ);
}

void AddGables(MonumentKit& kit, const MonFeature& roof, const PlanRect& walls) {
    const MaterialPtr cladding = kit.Mat(MonMat::Cladding);
    // Two planes for each end wall, one just outside the hall and one towards its inside.
    for (const float x : {walls.X0 - 0.01f, walls.X0 + 0.31f, walls.X1 + 0.01f, walls.X1 - 0.31f}) {
        // The apex is 0.1 below the ridge, more than the sheets' thickness, so the cladding does
        // not come through the roof.
        const Vector3 south{x, roof.Y0, walls.Z0}, north{x, roof.Y0, walls.Z1}, apex{x, roof.Y1 - 0.1f, Centre(roof).Z};
        // Drawn twice with opposite winding, so that each plane is seen from both sides.
        kit.Tri(cladding, south, north, apex, apex);
        kit.Tri(cladding, south, apex, north, apex);
    }
}

// A bottom chord between the inner faces of the walls, a post under the ridge, two rafters and
// three upright struts under each rafter.
void AddTruss(MonumentKit& kit, const MonFeature& roof, const PlanRect& walls, float x) {
    const float chordY = roof.Y0 - 0.05f;
    const Vector3 south{x, chordY, walls.Z0 + WarehouseLayout::Wall},
        north{x, chordY, walls.Z1 - WarehouseLayout::Wall};
    const Vector3 apex{x, roof.Y1 - 0.3f, Centre(roof).Z};
    kit.Bar(kit.Steel, south, north, 0.14f, 0.2f);
    kit.Bar(kit.Steel, apex.WithY(chordY), apex, 0.1f);
    for (const Vector3 foot : {south, north}) {
        kit.Bar(kit.Steel, foot, apex, 0.14f, 0.24f);
        for (const float share : Quarters) {
            // The struts meet the rafter at even shares of its length: with the chord at 5 and the
            // apex at 8, their tops are at 5.75, 6.5 and 7.25.
            const Vector3 onRafter = Vector3::Lerp(foot, apex, share);
            kit.Bar(kit.Steel, onRafter.WithY(chordY), onRafter, 0.06f);
        }
    }
}

void AddPurlins(MonumentKit& kit, const MonFeature& roof, const PlanRect& walls) {
    for (const float share : Quarters) {
        // Follows the pitch of the sheets and hangs below them: with the roof from 5 to 8, the
        // middle purlin is at 6.65 less 0.22, which is 6.43.
        const float y = Lerp(roof.Y0 + EaveRise, roof.Y1, share) - 0.22f;
        for (const float eaveZ : {roof.Z0 + 0.4f, roof.Z1 - 0.4f}) {
            const float z = Lerp(eaveZ, Centre(roof).Z, share);
            kit.Bar(kit.Steel, {walls.X0 + WarehouseLayout::Wall, y, z}, {walls.X1 - WarehouseLayout::Wall, y, z},
                    0.08f, 0.14f);
        }
    }
}

// One side of a window, on the wall's face at `faceX`; `outward` is the sign of that face's normal.
void AddWindowFace(MonumentKit& kit, const MonFeature& window, float faceX, float outward, bool glazed) {
    const float seat = faceX - 0.02f * outward;
    // Depths count outwards from the seat, so one set of numbers serves both faces. For a face at
    // 10 the glass lies from 10.005 to 10.02 when the normal is +x, and from 9.995 to 9.98 when it
    // is -x.
    const auto depth = [&](float from, float to) { return Extent{seat + from * outward, seat + to * outward}; };
    const Extent height{window.Y0, window.Y1}, frameZ{window.Z0 - 0.02f, window.Z1 + 0.02f};
    const int panes = CountFitting(SizeOf(window).Z, PaneWidth);

    if (glazed) kit.Box(kit.Materials.WindowGlass(), depth(0.025f, 0.04f), height, {window.Z0, window.Z1});
    // One more mullion than panes, as both edges get one: a width of 4.2 makes 3 panes and 4
    // mullions, 1.4 apart.
    for (int mullion = 0; mullion <= panes; ++mullion) {
        kit.Box(kit.Steel, depth(-0.02f, 0.07f), height,
                Extent::Around(window.Z0 + SizeOf(window).Z / panes * mullion, 0.04f));
    }
    // Sill and head stand 0.01 further out than the mullions, so that their front faces do not
    // coincide where they cross.
    kit.Box(kit.Steel, depth(-0.02f, 0.08f), {window.Y0 - 0.06f, window.Y0 + 0.015f}, frameZ);
    kit.Box(kit.Steel, depth(-0.02f, 0.08f), {window.Y1 - 0.015f, window.Y1 + 0.06f}, frameZ);
}

}  // namespace

// The sheets and eaves follow the feature's own box, while gables, trusses and purlins follow the
// walls, worked out from the monument's place and the layout.
void Roof(MonumentKit& kit, const MonumentPlacement& place, const MonFeature& roof) {
    const PlanRect walls{place.X + WarehouseLayout::BX0, place.X + WarehouseLayout::BX1, place.Z + WarehouseLayout::BZ0,
                         place.Z + WarehouseLayout::BZ1};
    AddSlope(kit, roof, roof.X0, roof.X1, roof.Z0, {roof.Z0 - 0.18f, roof.Z0 + 0.02f});
    // Left and right change places, since x runs the other way when this slope is seen from
    // outside. That keeps its sheets facing outwards.
    AddSlope(kit, roof, roof.X1, roof.X0, roof.Z1, {roof.Z1 + 0.02f, roof.Z1 + 0.18f});
    kit.Box(kit.Steel, {roof.X0, roof.X1}, {roof.Y1 - 0.05f, roof.Y1 + 0.12f}, Extent::Around(Centre(roof).Z, 0.25f));
    AddGables(kit, roof, walls);
    // Starts half a spacing in and stops 1 short of the far wall: walls from 0 to 36 get trusses
    // at 3.6, 10.8, 18, 25.2 and 32.4.
    for (float x = walls.X0 + TrussSpacing / 2; x < walls.X1 - 1; x += TrussSpacing) AddTruss(kit, roof, walls, x);
    AddPurlins(kit, roof, walls);
}

void RollerDoor(MonumentKit& kit, const MonFeature& door) {
    const auto depth = [&](float from, float to) { return Extent{door.Z0 + from, door.Z0 + to}; };
    // `A` is the share by which the door is raised: with an opening from 0 to 4, 0.75 puts the hem
    // at 3 and leaves the shutter between 3 and 4. At 1 nothing hangs down, and the test below
    // skips the shutter.
    const float hem = LerpUnclamped(door.Y0, door.Y1, door.A);
    if (hem < door.Y1 - 0.05f) {
        kit.Box(kit.Mat(MonMat::Shutter), {door.X0, door.X1}, {hem, door.Y1}, depth(0.05f, 0.17f));
        kit.Box(kit.Steel, {door.X0 + 0.02f, door.X1 - 0.02f}, Extent::Starting(hem, 0.08f), depth(0.03f, 0.19f));
    }
    // The housing above the opening is seen from below, so it needs its underside.
    kit.Box(kit.Steel, {door.X0 - 0.2f, door.X1 + 0.2f}, Extent::Starting(door.Y1, 0.65f), depth(-0.55f, 0),
            {.Bottom = true});
    // Each guide laps 0.01 into the opening and hides the shutter's edge.
    for (const float guide : {door.X0 - 0.12f, door.X1 - 0.01f}) {
        kit.Box(kit.Steel, Extent::Starting(guide, 0.13f), {door.Y0, door.Y1}, depth(-0.12f, 0.02f));
    }
    // Stripes of 0.14 at steps of 0.28 leave gaps as high as themselves, and end 1.03 above the
    // foot of the door.
    for (int stripe = 0; stripe < 4; ++stripe) {
        for (const float x : {door.X0 - 0.13f, door.X1 + 0.01f}) {
            kit.Box(kit.Yellow, Extent::Starting(x, 0.12f), Extent::Starting(door.Y0 + 0.05f + 0.28f * stripe, 0.14f),
                    depth(-0.15f, -0.11f));
        }
    }
}

void Window(MonumentKit& kit, const MonFeature& window) {
    // Done before either face asks for the glass. Seed 0 lights the windows, seed 1 leaves out the
    // glass, and other seeds have glass without the lighting call.
    if (window.Seed == 0) kit.Materials.LightWindows();
    const bool glazed = window.Seed != 1;
    const bool facesEast = window.Dir == 1;
    const float outward = facesEast ? 1.0f : -1.0f;
    AddWindowFace(kit, window, facesEast ? window.X1 : window.X0, outward, glazed);
    // The inner face is one wall thickness behind the back of the window's box, with its normal
    // reversed. An unglazed window gets the outer frame alone.
    if (glazed)
        AddWindowFace(kit, window, (facesEast ? window.X0 : window.X1) - outward * WarehouseLayout::Wall, -outward,
                      true);
}

}  // namespace OstrelKethra::Client::MonumentFeatures
