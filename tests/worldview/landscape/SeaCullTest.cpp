// On the real island: wherever the ground is said to hide the whole sea from an eye, no ray from that eye to the sea
// clears the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/render/pipeline/GroundOcclusion.h"
#include "shared/world/terrain/HeightField.h"
#include "worldview/landscape/GroundMap.h"

namespace OstrelKethra::Client {
namespace {

constexpr float EyeHeight = 1.7f, Reach = 1000.0f;
const Bounds Sea = Bounds::FromMinMax({-1200.0f, 0.0f, -1200.0f}, {1200.0f, 0.0f, 1200.0f});

// The drawn ground between grid points, or nothing where it lies too deep to be drawn or off the grid.
float DrawnGround(const HeightField& field, float x, float z) {
    const float gridX = HeightField::WorldToGrid(x), gridZ = HeightField::WorldToGrid(z);
    const int last = HeightField::Resolution - 1;
    if (!(gridX >= 0.0f && gridZ >= 0.0f && gridX < last && gridZ < last)) return -Infinity;
    const int x0 = FloorToInt(gridX), z0 = FloorToInt(gridZ);
    const float fx = gridX - x0, fz = gridZ - z0;
    auto at = [&](int ix, int iz) { return field.Heights()[HeightField::IndexOf(ix, iz)]; };
    const float lowest = Min(Min(at(x0, z0), at(x0 + 1, z0)), Min(at(x0, z0 + 1), at(x0 + 1, z0 + 1)));
    if (lowest < GroundMap::SeaFloor) return -Infinity;
    const float near = at(x0, z0) + (at(x0 + 1, z0) - at(x0, z0)) * fx;
    const float far = at(x0, z0 + 1) + (at(x0 + 1, z0 + 1) - at(x0, z0 + 1)) * fx;
    return near + (far - near) * fz;
}

// Whether the straight line from the eye to the point passes clear above the ground all the way.
bool Clears(const HeightField& field, Vector3 eye, Vector3 point) {
    const Vector3 path = point - eye;
    const float length = Vector2(path.X, path.Z).Length();
    for (float along = 0.5f; along < length; along += 0.5f) {
        const Vector3 on = eye + path * (along / length);
        if (DrawnGround(field, on.X, on.Z) > on.Y - 0.05f) return false;
    }
    return true;
}

TEST(SeaCullTest, NoRayFromAnEyeThatIsSaidToSeeNoSeaReachesIt) {
    const HeightField field(12345);
    const GroundOcclusion ground({.Heights = field.Heights(),
                                  .Resolution = HeightField::Resolution,
                                  .Origin = HeightField::GridToWorld(0),
                                  .Spacing = HeightField::Spacing,
                                  .Floor = GroundMap::SeaFloor});
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    int hiddenViews = 0;
    for (float x = -380.0f; x <= 380.0f; x += 40.0f) {
        for (float z = -380.0f; z <= 380.0f; z += 40.0f) {
            const Vector3 eye{x, field.Sample(x, z) + EyeHeight, z};
            for (int facing = 0; facing < 8; ++facing) {
                const float bearing = static_cast<float>(facing) * Pi / 4.0f;
                const ViewReach view{.From = bearing - 0.9f, .To = bearing + 0.9f, .Farthest = Reach, .Nearest = 0.4f};
                if (!ground.Hides(eye, Sea, view)) continue;
                ++hiddenViews;
                for (int ray = 0; ray < 600; ++ray) {
                    const float towards = view.From + (view.To - view.From) * unit(random);
                    const float distance = Reach * unit(random) * unit(random) + 1.0f;
                    const Vector3 point{x + std::cos(towards) * distance, 0.0f, z + std::sin(towards) * distance};
                    ASSERT_FALSE(Clears(field, eye, point)) << "eye " << x << ", " << z << " facing " << facing
                                                            << ", sea at " << point.X << ", " << point.Z;
                }
            }
        }
    }
    EXPECT_GT(hiddenViews, 100);  // Enough of the island's views for the check to mean something.
}

}  // namespace
}  // namespace OstrelKethra::Client
