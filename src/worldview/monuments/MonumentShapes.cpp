/*
 * Walks the boxes and features of each layout through one MonumentKit, then hands back the groups
 * it gathered with the materials and lights. A warehouse gets its painted markings last.
 * MonumentsAhead runs the same function as a task that owns its input.
 */
#include "worldview/monuments/MonumentShapes.h"

#include <utility>

#include "shared/world/monuments/warehouse/WarehouseLayout.h"
#include "worldview/monuments/features/Features.h"

namespace OstrelKethra::Client {
namespace {

// A box needs a bottom only when it starts this far above the site's ground.
constexpr float RaisedBox = 0.5f;
constexpr float RaisedGrating = 0.05f;

// Paint lies just above the floor, as two surfaces in one plane would flicker.
constexpr float HallPaintHeight = WarehouseLayout::FloorH + 0.004f;
constexpr float YardPaintHeight = 0.025f;

void AddLayoutBox(MonumentKit& kit, const MonBox& box, float groundY) {
    if (box.Hidden) {
        if (box.Mat == MonMat::Sandbag) MonumentFeatures::Sandbags(kit, box);
        return;
    }
    if (box.Mat == MonMat::Glass) return;

    // With the ground at 10, a box starting at 10.6 gets a bottom, one at 10.5 does not.
    const bool raised = box.Y0 > groundY + RaisedBox;
    if (box.Platform && (box.Mat == MonMat::Concrete || box.Mat == MonMat::Floor)) {
        kit.Tiled(kit.Mat(MonMat::Concrete), box, {kit.Mat(MonMat::Floor), raised});
    } else if (box.Platform && box.Mat == MonMat::Steel) {
        // Grating gets its bottom much lower down: 0.1 above the ground is enough here, but not
        // for the other boxes.
        kit.Tiled(kit.Steel, box, {kit.Mat(MonMat::Grate), box.Y0 > groundY + RaisedGrating});
    } else {
        kit.Tiled(kit.Mat(box.Mat), box, {.Bottom = raised});
    }
}

// The warehouse's painted lanes, dock edge and parking bays.
void Markings(MonumentKit& kit, const MonumentPlacement& place) {
    const auto strip = [&](Extent x, float height, Extent z) {
        const auto at = [&](float east, float north) {
            return Vector3{place.X + east, place.Y + height, place.Z + north};
        };
        kit.WQuad(kit.Yellow, {at(x.From, z.From), at(x.From, z.To), at(x.To, z.To), at(x.To, z.From)});
    };
    // The row at 8 has lines at 6.75 and 9.25, each in two strips with a gap from -5.4 to -3.6.
    for (const float row : {8.0f, 13.5f, 19.0f}) {
        for (const float side : {-1.25f, 1.25f}) {
            strip({-17.1f, -5.4f}, HallPaintHeight, Extent::Around(row + side, 0.05f));
            strip({-3.6f, 8.1f}, HallPaintHeight, Extent::Around(row + side, 0.05f));
        }
    }
    strip({-25.6f, 5.6f}, HallPaintHeight, Extent::Around(-2.45f, 0.06f));
    for (const float bay : {16.0f, 20.0f, 24.0f, 28.0f, 32.0f})
        strip(Extent::Around(bay, 0.06f), YardPaintHeight, {-32, -24});
    // Joins the ends of the five bay lines, from the first at 16 to the last at 32.
    strip({16, 32}, YardPaintHeight, Extent::Around(-24, 0.06f));
}

void BuildLayout(MonumentKit& kit, const MonumentLayout& layout) {
    // One kit serves all the layouts, so it must hear of a new site before that site's shapes.
    kit.StartSite({layout.X0, 0.0f, layout.Z0});
    for (const MonBox& box : layout.Boxes) AddLayoutBox(kit, box, layout.Place.Y);
    for (const MonFeature& feature : layout.Features) MonumentFeatures::Feature(kit, layout, feature);
    if (layout.Place.Kind == MonumentKind::Warehouse) Markings(kit, layout.Place);
}

}  // namespace

MonumentShapes MakeMonumentShapes(std::span<const MonumentLayout> monuments, MonumentMaterials materials, bool mobile,
                                  bool separateDetail) {
    MonumentShapes shapes{std::move(materials), MonumentLights(mobile), {}};
    // `materials` was moved from above, so the kit must be given those in `shapes`.
    MonumentKit kit(shapes.Materials, shapes.Lights, separateDetail);
    for (const MonumentLayout& layout : monuments) BuildLayout(kit, layout);
    shapes.Groups = kit.TakeGroups();
    return shapes;
}

// The task owns the layouts, as the span it passes on must not outlive them. The lambda is not
// mutable, so materials captured by value would be const and could only be copied; through the
// pointer they can be moved out, which allows the work to run only once.
MonumentsAhead::MonumentsAhead(std::vector<MonumentLayout> monuments, MonumentMaterials materials, bool mobile,
                               bool separateDetail)
    : _separateDetail(separateDetail),
      _work([monuments = std::move(monuments), materials = std::make_shared<MonumentMaterials>(std::move(materials)),
             mobile,
             separateDetail] { return MakeMonumentShapes(monuments, std::move(*materials), mobile, separateDetail); },
            InLine::First) {}

}  // namespace OstrelKethra::Client
