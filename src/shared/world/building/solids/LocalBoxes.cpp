/*
 * Places boxes and hulls given in a structure's frame into the world, and tags each with the
 * structure's id. Edge pieces get their corners from the edge's normal, and facing pieces from the
 * structure's facing. Pieces square to the axes end in `BoxBetween`, while free edges and sloping
 * tops go through `Prism`. The marking functions then change flags on the solid they are given and
 * return it, so calls can be nested around a maker.
 */
#include "shared/world/building/solids/LocalBoxes.h"

#include <array>
#include <cmath>
#include <utility>

#include "base/Math.h"

namespace OstrelKethra::Shared::Build {
namespace {

Interval Above(const Structure& structure, Interval up) {
    return {structure.Y + up.Low, structure.Y + up.High};
}

// The corners may come in any order, since turning a frame can swap which one has the lower X or
// Z. `height` is not sorted, so its low end must come first.
SolidPtr BoxBetween(const Structure& structure, PlanVec corner, PlanVec opposite, Interval height) {
    return Solid::Box(SolidKind::Structure, structure.Id, Min(corner.X, opposite.X), Max(corner.X, opposite.X),
                      height.Low, height.High, Min(corner.Z, opposite.Z), Max(corner.Z, opposite.Z));
}

// The corners run round the outline, as a hull needs, which also makes 0 and 2 diagonal opposites.
// `EdgeLocalBox` relies on that.
std::array<PlanVec, 4> EdgeCorners(const Structure& piece, const EdgeBounds& box, PlanVec normal) {
    const auto corner = [&](float along, float across) {
        return piece.Plan() + RightOf(normal) * along + normal * across;
    };
    return {corner(box.Along.Low, box.Across.Low), corner(box.Along.High, box.Across.Low),
            corner(box.Along.High, box.Across.High), corner(box.Along.Low, box.Across.High)};
}

// Unlike `EdgeNormal`, this keeps the rounding error of a normal that lies along an axis, as the server does.
SolidPtr FreeEdgeBox(const Structure& piece, const EdgeBounds& box) {
    const float radians = EdgeYaw(piece.Edge) * Pi / 180.0f;
    return Prism(piece, EdgeCorners(piece, box, {std::sin(radians), std::cos(radians)}), Above(piece, box.Up));
}

}  // namespace

SolidPtr EdgeLocalBox(const Structure& piece, const EdgeBounds& box) {
    // A box has sides along X and Z only, so an edge at any other angle must become a hull.
    if (piece.Edge >= FirstFreeEdge) return FreeEdgeBox(piece, box);
    const std::array<PlanVec, 4> corners = EdgeCorners(piece, box, EdgeNormal(piece.Edge));
    return BoxBetween(piece, corners[0], corners[2], Above(piece, box.Up));
}

SolidPtr EdgeBox(const Structure& piece, const EdgeBounds& box) {
    if (piece.Edge != EdgeAlongZ) return EdgeLocalBox(piece, box);
    // Mirrors the interval and swaps its ends to keep them in order: {0.2, 0.5} becomes {-0.5,
    // -0.2}.
    return EdgeLocalBox(piece, {{-box.Along.High, -box.Along.Low}, box.Up, box.Across});
}

SolidPtr EdgeLocalPrism(const Structure& piece, const EdgeBounds& box, std::vector<TopPlane> planes) {
    return Prism(piece, EdgeCorners(piece, box, EdgeNormal(piece.Edge)), Above(piece, box.Up), std::move(planes));
}

SolidPtr FacingBox(const Structure& structure, FacingRect area, Interval up) {
    const PlanVec corner = structure.Plan() + FacingOffset(structure.Facing(), area.R0, area.F0);
    const PlanVec opposite = structure.Plan() + FacingOffset(structure.Facing(), area.R1, area.F1);
    return BoxBetween(structure, corner, opposite, Above(structure, up));
}

SolidPtr SquareColumn(const Structure& structure, PlanVec centre, float half, Interval height) {
    return BoxBetween(structure, centre - PlanVec{half, half}, centre + PlanVec{half, half}, height);
}

SolidPtr Prism(const Structure& structure, std::span<const PlanVec> poly, Interval height,
               std::vector<TopPlane> planes) {
    return Solid::Hull(SolidKind::Structure, structure.Id, {poly.begin(), poly.end()}, height.Low, height.High,
                       std::move(planes));
}

SolidPtr Platform(SolidPtr solid) {
    solid->Platform = true;
    return solid;
}

// Sets both flags, so code that only asks for `Platform` also accepts a low step.
SolidPtr LowPlatform(SolidPtr solid) {
    solid->LowStep = true;
    return Platform(std::move(solid));
}

SolidPtr Passable(SolidPtr solid) {
    solid->BlocksMove = false;
    return solid;
}

SolidPtr SeeThrough(SolidPtr solid) {
    solid->SeeThrough = true;
    return solid;
}

}  // namespace OstrelKethra::Shared::Build
