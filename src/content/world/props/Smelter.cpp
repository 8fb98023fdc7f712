// The large smelter. The world view hangs its gauge on the front, lights its mouth and smokes its two stacks.
#include "content/world/props/PropShapes.h"
#include "meshes/builders/MeshBuilder.h"

namespace OstrelKethra::Client::WorldArt::PropShapes {
namespace {

using enum Stuff;

// Front is the plane of the hull's face: what is mounted there starts at this z and grows
// forwards.
constexpr float Front = 0.76f, Roof = 1.9f, StackTop = 2.53f;

void AddHull(Workshop& shop) {
    shop.In(Masonry).Bevelled({-1.6f, 0, -0.82f}, {1.6f, 0.38f, 0.82f}, 0.03f);
    // Starts at 0.3, inside the masonry that reaches 0.38, so its bevelled lower edge stays
    // hidden.
    shop.In(Paint).Bevelled({-1.5f, 0.3f, -Front}, {1.5f, Roof, Front}, 0.12f);
    for (const float x : {-1.3f, -0.95f, 0.95f, 1.3f})
        shop.In(Iron).Bevelled({x - 0.04f, 0.3f, -0.79f}, {x + 0.04f, Roof + 0.03f, 0.79f}, 0.03f);
    shop.In(Dark).Block({-0.89f, 1.44f, Front}, {0.89f, 1.66f, 0.82f});  // Behind the gauge.
}

void AddMouth(Workshop& shop) {
    // The glow is a sheet 10 mm thick. The bars in front reach 0.8 and the frame 0.82, so it shows
    // only between them.
    shop.In(BlueGlow).Block({-0.5f, 0.55f, Front}, {0.5f, 1.15f, Front + 0.01f});
    shop.In(Iron)
        .BlockPair({0.5f, 0.47f, Front}, {0.6f, 1.23f, 0.82f})
        .Block({-0.5f, 1.15f, Front}, {0.5f, 1.23f, 0.82f})
        .Block({-0.5f, 0.47f, Front}, {0.5f, 0.55f, 0.82f});
    // Seven bars, each 0.07 wide and 0.125 from the next, leave gaps of 0.055.
    for (int bar = -3; bar <= 3; ++bar)
        shop.In(Dark).Block({bar * 0.125f - 0.035f, 0.55f, Front}, {bar * 0.125f + 0.035f, 1.15f, 0.8f});
    // Nine stripes of 0.133 span 1.197, nearly the frame's outer width of 1.2. Negative odd
    // numbers leave -1, not 1, so the test is against 0; both ends come out yellow.
    for (int stripe = -4; stripe <= 4; ++stripe)
        shop.In(stripe % 2 == 0 ? Yellow : Dark)
            .Block({(stripe - 0.5f) * 0.133f, 1.27f, Front}, {(stripe + 0.5f) * 0.133f, 1.35f, Front + 0.008f});
}

void AddStack(Workshop& shop, Vector3 foot, float radius) {
    const float height = StackTop - foot.Y, lip = 1.2f * radius;
    shop.In(Rust).Lathe(foot, Vector3::Up,
                        {{0, 1.6f * radius},
                         {0.14f, radius},
                         {height - 0.1f, radius},
                         {height - 0.08f, lip},
                         {height, lip},
                         {height, 0.85f * radius}},
                        14);
    // Closes the pipe 10 mm below its top. It is wider than the opening, 0.85 of the radius, so
    // its edge stays hidden under the lip.
    shop.In(Dark).Disc(foot + Vector3::Up * (height - 0.01f), Vector3::Up, radius, 14);
}

void AddPlumbing(Workshop& shop) {
    // The tank's radius of 0.2 takes its underside to 1.83, below the roof, so it rests there
    // without a gap.
    shop.In(Steel).Tube({-0.95f, 2.03f, -0.5f}, {-0.95f, 2.03f, 0.45f}, 0.2f, 14);
    shop.In(Iron).Bent(0.045f, 8, {{-0.95f, 2.08f, -0.3f}, {0.3f, 2.08f, -0.3f}, {0.3f, Roof, -0.3f}});
    for (const float side : BothSides) {
        shop.In(Iron).Bent(0.045f, 8,
                           {{side * 1.45f, 1.6f, 0.3f}, {side * 1.55f, 1.6f, 0.3f}, {side * 1.55f, 0.35f, 0.3f}});
        shop.In(Red).Tube({side * 1.125f, 0.95f, Front}, {side * 1.125f, 0.95f, 0.81f}, 0.085f, 10);
        shop.In(White).Tube({side * 1.125f, 1.3f, Front}, {side * 1.125f, 1.3f, 0.79f}, 0.07f, 12);
    }
}

}  // namespace

// Each part sets its own materials before it adds anything, so their order is free.
void Smelter(Workshop& shop) {
    AddHull(shop);
    AddMouth(shop);
    AddStack(shop, {0.92f, Roof, 0}, 0.2f);
    AddStack(shop, {-0.12f, Roof, 0.25f}, 0.14f);
    AddPlumbing(shop);
}

}  // namespace OstrelKethra::Client::WorldArt::PropShapes
