/*
 * Models a gravestone from an outline that is pushed out to a slab, with a plate and two dark
 * lines on its front, and moss on its base. Add makes one lean and hands it to both the headstone
 * and the inscription, which place their points through OnStone and so stay parallel. The base and
 * the moss do not lean. Heights and depths are tuned to each other, so moving the stone's face or
 * the base's top means moving what lies on it.
 */
#include "meshes/objects/GraveModel.h"

#include <cmath>
#include <vector>

#include "base/Math.h"
#include "platform/math/Quaternion.h"

namespace OstrelKethra::Client::GraveModel {
namespace {

constexpr float HalfWidth = 0.28f;
constexpr float HalfThickness = 0.045f;
constexpr float ShoulderHeight = 0.6008f;
constexpr float ArchHeight = 0.1792f;
constexpr int ArchSteps = 8;
// Steps 6 and 7 of the arch are chipped, which damages only the left shoulder.
constexpr int LastUnchippedStep = 5;
constexpr float LeanDegrees = -5;
// The base's top is at 0.08, so the foot is sunk by 0.01. The lean lifts one bottom edge by about
// 0.045 * sin(5°) = 0.004, which this still hides.
constexpr Vector3 StoneFoot{0, 0.07f, -0.02f};
constexpr float PlaqueThickness = 0.004f;

// Runs from the lower left corner along the bottom, up the right side and back over the arch: 11
// points in all. Step 4 is the peak at 0.6008 + 0.1792 = 0.78.
std::vector<Vector2> StoneOutline() {
    std::vector<Vector2> outline{{-HalfWidth, 0}, {HalfWidth, 0}, {HalfWidth, ShoulderHeight}};
    for (int step = 1; step < ArchSteps; ++step) {
        const float angle = step * Pi / ArchSteps;
        Vector2 point{HalfWidth * std::cos(angle), ShoulderHeight + ArchHeight * std::sin(angle)};
        // The chip deepens with the step: 0.035 off the height at step 6 and 0.07 at step 7. The
        // last point then sits 0.06 below the right shoulder.
        if (step > LastUnchippedStep) point = {point.X * 0.86f, point.Y - 0.035f * (step - LastUnchippedStep)};
        outline.push_back(point);
    }
    outline.push_back({-HalfWidth, 0.5408f});
    return outline;
}

Vector3 OnStone(Quaternion lean, Vector2 point, float z) {
    return StoneFoot + lean * Vector3{point.X, point.Y, z};
}

void AddHeadstone(MeshBuilder& builder, Quaternion lean) {
    const std::vector<Vector2> outline = StoneOutline();
    const auto front = [&](size_t i) { return OnStone(lean, outline[i % outline.size()], HalfThickness); };
    const auto back = [&](size_t i) { return OnStone(lean, outline[i % outline.size()], -HalfThickness); };
    // Fans out from corner 0, which works because that corner sees the entire outline. The back
    // swaps two corners so that it faces the other way.
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        builder.Tri(front(0), front(i), front(i + 1), Concrete);
        builder.Tri(back(0), back(i + 1), back(i), Concrete);
    }
    // The modulo in `front` and `back` joins the last point to the first and closes the rim.
    for (size_t i = 0; i < outline.size(); ++i) builder.Quad(back(i), back(i + 1), front(i + 1), front(i), Concrete);
}

// A raised plate. It needs no back, and no bottom edge since it is seen from above.
void Plaque(MeshBuilder& builder, Color32 color, Vector3 center, Quaternion tilt, float width, float height) {
    const Vector3 right = tilt * Vector3{width / 2, 0, 0}, up = tilt * Vector3{0, height / 2, 0};
    const Vector3 raise = tilt * Vector3{0, 0, PlaqueThickness};
    const Vector3 lowLeft = center - right - up, lowRight = center + right - up;
    const Vector3 topLeft = center - right + up, topRight = center + right + up;
    builder.Quad(lowRight + raise, topRight + raise, topLeft + raise, lowLeft + raise, color);
    builder.Quad(lowLeft, lowLeft + raise, topLeft + raise, topLeft, color);
    builder.Quad(topRight, topRight + raise, lowRight + raise, lowRight, color);
    builder.Quad(topLeft + raise, topRight + raise, topRight, topLeft, color);
}

void AddInscription(MeshBuilder& builder, Quaternion lean) {
    // The stone's face is at z 0.045. The plate's front comes to 0.049 + 0.004 = 0.053 and the
    // lines' to 0.055, so the lines stay visible on the plate.
    Plaque(builder, Plate, OnStone(lean, {0, 0.39f}, 0.049f), lean, 0.3472f, 0.2028f);
    Plaque(builder, Dark, OnStone(lean, {0, 0.429f}, 0.051f), lean, 0.2352f, 0.014f);
    Plaque(builder, Dark, OnStone(lean, {0, 0.3666f}, 0.051f), lean, 0.1792f, 0.012f);
}

void AddMoss(MeshBuilder& builder) {
    // The first two patches rest on the base's top at 0.08. The third clings to its front edge at
    // z 0.13.
    builder.Box({-0.1568f, 0.092f, 0.0832f}, {0.16f, 0.024f, 0.07f}, Moss);
    builder.Box({0.1848f, 0.09f, -0.078f}, {0.11f, 0.02f, 0.06f}, Moss);
    builder.Box({0.2352f, 0.048f, 0.134f}, {0.1f, 0.056f, 0.01f}, Moss);
}

}  // namespace

void Add(MeshBuilder& builder) {
    const Quaternion lean = Quaternion::Euler(LeanDegrees, 0, 0);
    builder.Box({0, 0.04f, 0}, {0.66f, 0.08f, 0.26f}, Dark);
    AddHeadstone(builder, lean);
    AddInscription(builder, lean);
    AddMoss(builder);
}

}  // namespace OstrelKethra::Client::GraveModel
