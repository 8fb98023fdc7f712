// The solids of flat and pitched roofs: convex prisms whose tops are cut by planes.
#include <array>
#include <utility>

#include "shared/world/building/solids/SolidFamilies.h"

namespace OstrelKethra::Shared::Build {
namespace {

using Planes = std::vector<TopPlane>;

// Height above the eave at which the top stays flat wherever no plane cuts it lower.
constexpr float FlatRoofRise = 1.0f;

// The slope that falls towards the line dot(point, outward) = distance, and meets it at the height of the eave.
TopPlane EavePlane(const Structure& roof, float distance, PlanVec outward) {
    // The first value is the height at the world's origin, the others the rise per unit of X and
    // Z. At dot = distance the slope terms cancel, leaving `roof.Y + RoofEave`. One unit further
    // in, the plane is `RoofSlope` higher.
    return {distance * RoofSlope + (roof.Y + RoofEave), -outward.X * RoofSlope, -outward.Z * RoofSlope};
}

// A joined side gets no plane, so the top does not slope down there. The index must follow the
// same order of sides as the bits of `Join`.
Planes FreeSidePlanes(const Structure& roof) {
    const PerSide<DeckSide> sides = DeckEdges(roof);
    Planes planes;
    for (int index = 0; index < sides.Count; ++index) {
        const DeckSide& side = sides[index];
        if (!SideJoined(roof.Join, index)) planes.push_back(EavePlane(roof, side.Middle.Dot(side.Normal), side.Normal));
    }
    return planes;
}

// The outline comes in relative to the roof's centre and is moved into the world here, while the
// planes are already in world terms.
SolidPtr RoofPrism(const Structure& roof, std::vector<PlanVec> outline, Planes planes) {
    for (PlanVec& corner : outline) corner = corner + roof.Plan();
    return Platform(
        Prism(roof, outline, {roof.Y - FloorThickness, (roof.Y + RoofEave) + FlatRoofRise}, std::move(planes)));
}

// Only the plain `Roof` kind is ever cut into quarters. For another kind, a valley in `Join` still
// gives false.
bool HasValley(const Structure& roof) {
    for (int corner = 0; corner < RoofCorners; ++corner) {
        if (RoofValley(roof.Join, corner)) return roof.Kind == StructureKind::Roof;
    }
    return false;
}

// A valley follows the higher of two slopes. In the quarter that lies towards `direction`, that is always the same one.
Planes QuarterPlanes(const Structure& roof, PlanVec direction) {
    Planes planes = FreeSidePlanes(roof);
    for (int corner = 0; corner < RoofCorners; ++corner) {
        if (!RoofValley(roof.Join, corner)) continue;
        const PlanVec signs = RoofCornerSigns(corner);
        // For corner signs (1, 1) and direction (1, 0) the test is 0 < 1, so the slope falling
        // towards +z is taken. In that quarter z is at most x, which makes it the higher of the
        // two.
        const PlanVec outward =
            signs.Z * direction.Z < signs.X * direction.X ? PlanVec{0.0f, signs.Z} : PlanVec{signs.X, 0.0f};
        planes.push_back(EavePlane(roof, roof.Plan().Dot(outward) + HalfCell, outward));
    }
    return planes;
}

// Keeps the points that lie at least as far along `direction` as to either side of it. For +x, (1,
// 0.4) stays and (0.4, 1) goes. The cuts pass through zero, so the outline must still be relative
// to the roof's centre.
std::vector<PlanVec> QuarterOf(std::span<const PlanVec> outline, PlanVec direction) {
    const PlanVec right = RightOf(direction);
    return ClipPoly(ClipPoly(outline, right - direction, 0.0f), -right - direction, 0.0f);
}

// The plane is `HalfCell * PitchSlope` above the eave at the roof's centre, so it meets the eave
// height at the cell's downhill side.
TopPlane PitchPlane(const Structure& roof, PlanVec uphill) {
    return {HalfCell * PitchSlope + (roof.Y + RoofEave) - roof.Plan().Dot(uphill) * PitchSlope, uphill.X * PitchSlope,
            uphill.Z * PitchSlope};
}

SolidPtr PitchPrism(const Structure& roof, FacingRect area, float bottom) {
    const PitchAxes axes = PitchFrame(roof.Facing());
    Planes planes = {PitchPlane(roof, axes.Forward)};
    // A hip also climbs to the right. With both planes cutting, the lower one sets the top at each
    // point.
    if (roof.Kind == StructureKind::RoofHip) planes.push_back(PitchPlane(roof, axes.Right));
    const auto corner = [&](float right, float forward) {
        return roof.Plan() + PitchLocal(roof.Facing(), right, forward);
    };
    const std::array corners = {corner(area.R0, area.F0), corner(area.R1, area.F0), corner(area.R1, area.F1),
                                corner(area.R0, area.F1)};
    return Platform(Prism(roof, corners, {bottom, roof.Y + RoofEave + PitchRise}, std::move(planes)));
}

}  // namespace

SolidList RoofSolids(const Structure& roof) {
    const std::vector<PlanVec> outline = RoofOutline(roof.Kind, roof.Edge, roof.Join);
    if (!HasValley(roof)) return {RoofPrism(roof, outline, FreeSidePlanes(roof))};
    // A valley is not convex, so the roof is cut along its diagonals into quarters that are.
    SolidList solids;
    for (const DeckSide& side : DeckEdges(roof)) {
        std::vector<PlanVec> quarter = QuarterOf(outline, side.Normal);
        // Clipping can leave fewer than three corners, which enclose no area and cannot form a
        // prism.
        if (quarter.size() >= 3)
            solids.push_back(RoofPrism(roof, std::move(quarter), QuarterPlanes(roof, side.Normal)));
    }
    return solids;
}

SolidList PitchSolids(const Structure& roof) {
    const FacingRect extent = PitchExtent(roof.Kind);
    // The underside of the sheet at the tip of the overhang, where the slope has dropped furthest
    // below the eave.
    const float eaveBottom = (roof.Y + RoofEave) - RoofOverhang * PitchSlope - PitchSheet;
    // The first prism fills the cell down through the floor's thickness, and the second is the
    // thinner overhang on its downhill side.
    SolidList solids = {PitchPrism(roof, {-HalfCell, HalfCell, -HalfCell, HalfCell}, roof.Y - FloorThickness),
                        PitchPrism(roof, {extent.R0, HalfCell, extent.F0, -HalfCell}, eaveBottom)};
    if (roof.Kind == StructureKind::RoofHip)
        solids.push_back(PitchPrism(roof, {extent.R0, -HalfCell, -HalfCell, HalfCell}, eaveBottom));
    return solids;
}

}  // namespace OstrelKethra::Shared::Build
