/*
 * Puts the shaped monuments under one node, then turns the time of day into lamp light and window
 * glow. Update also places the joined shadows when they are ready, without waiting for them.
 */
#include "worldview/monuments/MonumentView.h"

#include <cmath>
#include <utility>

#include "shared/combat/animals/Animals.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color NightWindowGlow{0.02f, 0.02f, 0.025f};
constexpr Color DayWindowGlow{0.45f, 0.5f, 0.56f};

}  // namespace

MonumentView::MonumentView(Node* parent, std::span<const MonumentLayout> monuments, MaterialPtr fallback, bool mobile,
                           bool separateDetail)
    : MonumentView(parent,
                   MakeMonumentShapes(monuments, MonumentMaterials(std::move(fallback)), mobile, separateDetail)) {}

MonumentView::MonumentView(Node* parent, MonumentShapes shapes)
    : _root(Node::Create("Monuments", parent)),
      _materials(std::move(shapes.Materials)),
      _lights(std::move(shapes.Lights)) {
    _lights.Place(_root);
    _shadows = MonumentGeometry::Place(_root, std::move(shapes.Groups));
}

void MonumentView::PlaceShadows() {
    _shadows.BeginWelding();
    _shadows.Place();
}

void MonumentView::Update(float dayFraction) {
    _shadows.PlaceIfWelded();
    const bool night = Animals::IsNight(dayFraction);
    // Full within 0.05 of midday, then falling: 0.7 gives 1.2 - 0.8 = 0.4, and from 0.3 away it is
    // 0.
    const float daylight = night ? 0 : Clamp01(1.2f - 4 * std::abs(dayFraction - 0.5f));
    _lights.Update(daylight);
    // By day the glow runs from 0.15 to 0.5 of DayWindowGlow.
    _materials.SetWindowGlow(night ? NightWindowGlow : DayWindowGlow * (0.15f + 0.35f * daylight));
}

}  // namespace OstrelKethra::Client
