/*
 * Picks sites by drawing random spots from the terrain's seed, furnishes the accepted ones and
 * turns their solid pieces into collision boxes. Generate only returns a list; AddSolids and
 * RemoveUnder work on the one the field holds. AddSolids notes in each ruin the solids it gave the
 * world, and RemoveUnder relies on that record to take the same ones out. The sequence of random
 * draws decides where ruins stand, so it is part of the result.
 */
#include "shared/world/ruins/Ruins.h"

#include <algorithm>
#include <optional>

#include "base/Math.h"
#include "shared/world/SeededRandom.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared {

std::string_view Ruin::Name() const {
    return Ruins::LayoutName(Layout);
}

namespace Ruins {
namespace {

constexpr int32_t SeedMask = 0x4C4F4F54;
constexpr float ReliefLimits[] = {0.7f, 1.1f};  // Rougher ground is taken only when the flat sites run out.
constexpr int TriesPerLimit = 2500;
constexpr float InlandShare = 0.78f;
constexpr float LowestSite = 2.5f;
constexpr float HighestSite = 30.0f;
constexpr float PondClearance = 4.0f;
constexpr float RuinSpacing = 80.0f;
constexpr float PadLift = 0.08f;
constexpr float MonumentClearance = 14.0f;

bool IsClearSite(const HeightField& field, std::span<const Ruin> placed, float x, float z, float radius) {
    const float height = field.Sample(x, z);
    const auto nearPond = [&](const Pond& pond) {
        return pond.DistanceSq(x, z) < Square((radius + pond.Radius * FreshWater::BankReach) + PondClearance);
    };
    const auto nearRuin = [&](const Ruin& ruin) { return ruin.DistanceSq(x, z) < Square(RuinSpacing); };
    return height >= LowestSite && height <= HighestSite && std::ranges::none_of(field.Ponds, nearPond) &&
           std::ranges::none_of(placed, nearRuin);
}

std::optional<Ruin> TryPlace(const HeightField& field, std::span<const Ruin> placed, float reliefLimit,
                             SeededRandom& random) {
    Ruin ruin;
    // All draws come before the first test, so a rejected try uses as many as an accepted one.
    // Testing earlier would shift the later sites.
    ruin.X = (random.NextSigned() * GameConfig::WorldHalfSize) * InlandShare;
    ruin.Z = (random.NextSigned() * GameConfig::WorldHalfSize) * InlandShare;
    ruin.Rot = static_cast<uint8_t>(random.NextBelow(4));
    // Id and layout follow from the ruins placed so far, so a failed try skips no number: the
    // fourth ruin gets Id 4 and layout 3 % 3 = 0.
    ruin.Id = static_cast<int32_t>(placed.size()) + 1;
    ruin.Layout = static_cast<uint8_t>(placed.size() % LayoutCount);
    ruin.Radius = PadOf(ruin.Layout).Length();
    if (!IsClearSite(field, placed, ruin.X, ruin.Z, ruin.Radius)) return std::nullopt;

    // A square around the pad's circle, so it covers the pad at any Rot.
    const HeightRange ground =
        field.Range(ruin.X - ruin.Radius, ruin.Z - ruin.Radius, ruin.X + ruin.Radius, ruin.Z + ruin.Radius);
    if (ground.Max - ground.Min > reliefLimit) return std::nullopt;
    ruin.Y = ground.Max + PadLift;
    Build(ruin, ground.Min);
    return ruin;
}

// Solid pieces are only ever turned by quarters, so their boxes are exact.
SolidPtr BoxOf(const PropPiece& piece, int32_t ruinId) {
    // Yaws of 90 and 270 round to 1 and 3 and swap the lengths; 0 and 180 do not.
    const bool sideways = RoundToInt(piece.Yaw / 90.0f) % 2 != 0;
    const float halfX = (sideways ? piece.SZ : piece.SX) * 0.5f;
    const float halfY = piece.SY * 0.5f;
    const float halfZ = (sideways ? piece.SX : piece.SZ) * 0.5f;
    SolidPtr box = Solid::Box(SolidKind::Prop, ruinId, piece.X - halfX, piece.X + halfX, piece.Y - halfY,
                              piece.Y + halfY, piece.Z - halfZ, piece.Z + halfZ);
    box->Tag = static_cast<uint8_t>(piece.Mat);
    box->Platform = true;
    box->LowStep = !piece.Platform;
    return box;
}

// Measures from the ruin's centre to the nearest point of the widened site. With its edge at 114,
// a ruin of radius 8.94 at 120 is hit (6 away), while one at 123 is not (9 away).
bool StandsAt(const Ruin& ruin, const MonumentLayout& monument) {
    const float nearestX = Clamp(ruin.X, monument.X0 - MonumentClearance, monument.X1 + MonumentClearance);
    const float nearestZ = Clamp(ruin.Z, monument.Z0 - MonumentClearance, monument.Z1 + MonumentClearance);
    return ruin.DistanceSq(nearestX, nearestZ) <= Square(ruin.Radius);
}

}  // namespace

std::vector<Ruin> Generate(const HeightField& field) {
    SeededRandom random(field.Seed ^ SeedMask);
    std::vector<Ruin> ruins;
    // The second limit goes on with the same random stream and list, and does nothing once Target
    // is reached. If both run out of tries, the list is shorter.
    for (const float reliefLimit : ReliefLimits) {
        for (int attempt = 0; attempt < TriesPerLimit && std::ssize(ruins) < Target; ++attempt) {
            if (std::optional<Ruin> ruin = TryPlace(field, ruins, reliefLimit, random))
                ruins.push_back(std::move(*ruin));
        }
    }
    return ruins;
}

bool Covers(std::span<const Ruin> ruins, float x, float z, float margin) {
    return std::ranges::any_of(ruins,
                               [&](const Ruin& ruin) { return ruin.DistanceSq(x, z) < Square(ruin.Radius + margin); });
}

std::vector<SolidPtr> Solids(const Ruin& ruin) {
    std::vector<SolidPtr> solids;
    for (const PropPiece& piece : ruin.Pieces) {
        if (piece.Solid) solids.push_back(BoxOf(piece, ruin.Id));
    }
    return solids;
}

void AddSolids(HeightField& field, CollisionWorld& world) {
    for (Ruin& ruin : field.Ruins()) {
        for (const SolidPtr& solid : Solids(ruin)) {
            world.Add(solid);
            ruin.Added.push_back(solid);
        }
    }
}

std::vector<Ruin> RemoveUnder(HeightField& field, CollisionWorld* world, const MonumentLayout& monument) {
    std::vector<Ruin>& ruins = field.Ruins();
    std::vector<Ruin> removed;
    // Walks backwards: erase returns the place after the removed ruin, and the next step down
    // lands on the one before it. Removing B and C from A, B, C returns C, B.
    for (auto ruin = ruins.end(); ruin != ruins.begin();) {
        if (!StandsAt(*--ruin, monument)) continue;
        if (world) {
            for (const SolidPtr& solid : ruin->Added) world->Remove(solid);
        }
        // The solids must be out of the world before this, as the move takes Added along.
        removed.push_back(std::move(*ruin));
        ruin = ruins.erase(ruin);
    }
    return removed;
}

}  // namespace Ruins
}  // namespace OstrelKethra::Shared
