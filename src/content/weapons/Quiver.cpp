// A leather quiver standing along y, with five arrows in it.

#include <span>

#include "content/weapons/PartModels.h"
#include "settings/Convert.h"

namespace OstrelKethra::Client::PartModels {
namespace {

using namespace WeaponArt;

constexpr Color32 Leather{52, 22, 9};
constexpr Color32 DarkLeather{22, 10, 5};
constexpr float BottomY = -0.3f;
constexpr float MouthY = 0.2f;

void AddCase(WeaponMesh& body) {
    // Widens evenly from the bottom to the mouth: halfway up, at y = -0.05, it gives 0.041. The
    // bands ask it at both their ends, and so follow the taper 0.002 outside the leather.
    const auto radiusAt = [](float y) { return Remap(y, BottomY, MouthY, 0.036f, 0.046f); };
    const auto band = [&](float y0, float y1) {
        body.Tube({0, y0, 0}, {0, y1, 0}, radiusAt(y0) + 0.002f, radiusAt(y1) + 0.002f, 14, true, true,
                  radiusAt(y0) - 0.002f);
    };
    body.Use(DiyPaint, Leather)
        .Tube({0, BottomY, 0}, {0, MouthY, 0}, radiusAt(BottomY), radiusAt(MouthY), 14, true, false);
    // A black disc just below the mouth hides the empty case. The case is 0.0456 wide in radius
    // there, so 0.044 stays within it.
    body.Use(DiyPaint, Soot).Tube({0, MouthY - 0.02f, 0}, {0, MouthY - 0.015f, 0}, 0.044f, 0.044f, 14);
    body.Use(DiyPaint, DarkLeather);
    band(MouthY - 0.035f, MouthY + 0.003f);
    band(BottomY - 0.003f, BottomY + 0.04f);
    body.Use(DiyRope);
    for (const float y : {-0.14f, 0.07f}) band(y, y + 0.022f);
}

// Only what shows above the mouth.
void AddArrow(WeaponMesh& arrow, Vector3 pivot, float nockY) {
    // Leans the arrow outward, more so the farther it stands from the axis: 0.02 away gives a
    // slope of 0.06. The second argument turns its local y outward, and with it the first, red
    // vane.
    arrow.Push(pivot, Quaternion::LookRotation(Vector3::Up + pivot.Flat() * 3, pivot.Flat()));
    const float nock = nockY - pivot.Y;
    arrow.Use(DiyWood).Rod(-0.03f, nock, 0.0045f, 7);
    for (int vane = 0; vane < 3; ++vane) {
        arrow.Use(DiyPaint, vane == 0 ? Color32{150, 16, 10} : Color32{220, 210, 190})
            .Push({}, Quaternion::Euler(0, 0, 120.0f * vane));
        // The vanes start at 0.004, inside the shaft's radius of 0.0045, so that they join it.
        arrow.Slab({{nock - 0.02f, 0.004f}, {nock - 0.032f, 0.0175f}, {nock - 0.1f, 0.011f}, {nock - 0.11f, 0.004f}},
                   0.0004f);
        arrow.Pop();
    }
    arrow.Pop();
}

}  // namespace

void Quiver(const WeaponAnchors::Set& anchors, Parts& parts) {
    AddCase(parts[WeaponAnchors::Body]);
    // The first part is the case and the rest are arrows. The set must hold at least one part,
    // since subspan(1) of an empty span is undefined.
    for (const WeaponAnchors::Part& arrow : std::span(anchors.Parts).subspan(1))
        AddArrow(parts[arrow.Name], ToVector3(arrow.Pivot), anchors.ArrowDraw.Y + 0.02f);
}

}  // namespace OstrelKethra::Client::PartModels
