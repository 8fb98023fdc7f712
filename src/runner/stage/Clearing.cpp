/*
 * Searches rings of spots around the player for a clearing. Spots out of bounds, too low or with
 * low ground around them are dropped; the others get a cost from distance, rise and the nearest
 * obstacle, and the lowest cost wins. Obstacles are gathered once beforehand, and distances to
 * them are measured in plan.
 */
#include "runner/stage/Clearing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Math.h"
#include "net/client/GameClient.h"
#include "runner/script/Report.h"
#include "runner/stage/Finders.h"
#include "runner/stage/Stage.h"
#include "shared/core/GameConfig.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

// Ring 0 is the player's own spot, and ring 49 lies 49 * 8 = 392 m out.
constexpr int Rings = 50;
constexpr float RingStep = 8.0f;
constexpr int Directions = 36;
constexpr float Bound = 370.0f;
constexpr float DryHeight = GameConfig::SeaLevel + 1.5f;    // Of the spot itself.
constexpr float ShoreHeight = GameConfig::SeaLevel + 0.8f;  // Of any ground around it: below it there is water near.
constexpr int AroundDirections = 12;
constexpr std::array AroundDistances{6.0f, 12.0f, 18.0f};
// Also the cap of NearestOf, so the log shows 99 for anything farther.
constexpr float NoObstacle = 99.0f;
constexpr float DistanceCost = 0.002f;  // Per metre from the player.
constexpr float CrowdCost = 3.0f;       // Of an obstacle on the spot itself.

// The score starts at MaxFloat, so the first spot that qualifies replaces the player's own as the
// best.
struct Candidate {
    Vector3 Spot;
    float Score = MaxFloat, Ring = 0.0f, Rise = 0.0f, Nearest = 0.0f;
};

std::vector<Vector3> Obstacles(const GameClient& client) {
    std::vector<Vector3> points;
    for (const auto& [id, node] : client.Nodes) points.push_back(PositionOf(node).Flat());
    // The order by distance is of no use here, so any origin will do.
    for (const Structure* structure : Find::Structures(client, Vector3(), [](const Structure&) { return true; }))
        points.push_back(PositionOf(*structure).Flat());
    return points;
}

// The lowest and the highest ground around the spot, the spot included.
std::pair<float, float> GroundAround(const HeightField& field, Vector3 spot, float height) {
    float low = height, high = height;
    for (int j = 0; j < AroundDirections; ++j) {
        // Pi / 6 is a twelfth of a turn and belongs to AroundDirections: with another count the
        // samples would no longer go round the circle exactly once.
        const float angle = static_cast<float>(j) * Pi / 6.0f;
        for (const float distance : AroundDistances) {
            const float sample = field.Sample(spot.X + std::sin(angle) * distance, spot.Z + std::cos(angle) * distance);
            low = std::min(low, sample);
            high = std::max(high, sample);
        }
    }
    return {low, high};
}

float NearestOf(const std::vector<Vector3>& obstacles, Vector3 spot) {
    float nearest = NoObstacle;
    for (const Vector3 point : obstacles) nearest = std::min(nearest, (point - spot).Length());
    return nearest;
}

}  // namespace

Vector3 FindClearing(const Stage& stage, float radius) {
    const GameClient& client = stage.Player();
    const HeightField& field = *client.Field;
    const Vector3 from(client.RenderX, 0.0f, client.RenderZ);
    const std::vector<Vector3> obstacles = Obstacles(client);
    Candidate best{.Spot = from};
    for (int ring = 0; ring < Rings; ++ring) {
        const float distance = static_cast<float>(ring) * RingStep;
        for (int i = 0; i < (ring == 0 ? 1 : Directions); ++i) {
            const float angle = 2.0f * Pi * static_cast<float>(i) / Directions;
            const Vector3 spot = from + Vector3(std::sin(angle), 0.0f, std::cos(angle)) * distance;
            if (std::abs(spot.X) > Bound || std::abs(spot.Z) > Bound) continue;
            const float height = field.Sample(spot.X, spot.Z);
            if (height < DryHeight) continue;
            const auto [low, high] = GroundAround(field, spot, height);
            if (low < ShoreHeight) continue;
            const float nearest = NearestOf(obstacles, spot);
            // With a radius of 10, a spot 80 m out with 1 m of rise and an obstacle 5 m off costs
            // 0.16 + 1 + 0.5 * 3 = 2.66. Obstacles at the radius or beyond add nothing.
            const float score =
                distance * DistanceCost + (high - low) + std::max(0.0f, (radius - nearest) / radius) * CrowdCost;
            // Strictly less, so of equal spots the one found first, on the inner ring, stays.
            if (score < best.Score) best = {spot, score, distance, high - low, nearest};
        }
    }
    stage.Log("clearing at {} {} ({} m away, {} m rise within 18 m, nearest node {} m)", Fixed(best.Spot.X, 0),
              Fixed(best.Spot.Z, 0), Fixed(best.Ring, 0), Fixed(best.Rise, 1), Fixed(best.Nearest, 0));
    return best.Spot;
}

}  // namespace OstrelKethra::Client
