/*
 * Scatters loot over a height field by trial and rejection. Run first takes over the loot points
 * of the ruins, then tries random positions until both cluster quotas are met or the attempts run
 * out. A site that passes its height band and IsFree gets a cluster, whose points join the list
 * that later spacing tests search. One generator seeded from the field serves every choice, so
 * adding, dropping or moving a draw changes the layout that follows.
 */
#include "shared/loot/LootSpots.h"

#include <algorithm>

#include "base/Math.h"
#include "shared/world/SeededRandom.h"
#include "shared/world/ruins/Ruins.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared::LootSpots {
namespace {

constexpr int SeedSalt = 0x6C6F6F74;
constexpr int MaxAttempts = 20000;

constexpr float ShoreLow = 0.5f, ShoreHigh = 2.0f;
constexpr float InlandLow = 3.0f, InlandHigh = 26.0f;
constexpr float PondMargin = 1.3f;  // A factor on the pond's radius.
constexpr float RuinMargin = 6.0f;
constexpr float SiteHalfSize = 2.5f, MaxSiteRise = 1.2f;
constexpr float MinSpacing = 35.0f;

constexpr float RestHalfSize = 0.4f;
constexpr float MinJitter = 0.9f, JitterRange = 0.6f;
constexpr double FoodCrateChance = 0.25;
constexpr float FirstBarrelOffset = 1.3f, BarrelStep = 0.8f, BarrelWobble = 0.6f;  // Beside a crate.

class Scatterer {
public:
    explicit Scatterer(const HeightField& field) : _field(field), _random(field.Seed ^ SeedSalt) {}

    // Callable only on an rvalue, because it moves the points out and leaves the object spent.
    std::vector<LootPoint> Run() && {
        for (const Ruin& ruin : _field.Ruins()) _points.insert(_points.end(), ruin.Loot.begin(), ruin.Loot.end());
        for (int attempt = 0; attempt < MaxAttempts && (_shore < ShoreClusters || _inland < InlandClusters); ++attempt)
            TryOneSite();
        return std::move(_points);
    }

private:
    void TryOneSite() {
        // Separate statements fix which draw becomes X and which becomes Z.
        const float x = _random.NextSigned() * GameConfig::WorldHalfSize;
        const float z = _random.NextSigned() * GameConfig::WorldHalfSize;
        const float height = _field.Sample(x, z);
        // Heights from 2 to 3 belong to neither band, so such a site uses up an attempt and places
        // nothing.
        if (height > ShoreLow && height < ShoreHigh) {
            if (_shore < ShoreClusters && IsFree(x, z)) AddShoreCluster(x, z);
        } else if (height > InlandLow && height < InlandHigh) {
            if (_inland < InlandClusters && IsFree(x, z)) AddInlandCluster(x, z);
        }
    }

    bool IsFree(float x, float z) const {
        if (FreshWater::PondAt(_field.Ponds, x, z, PondMargin) >= 0 || Ruins::Covers(_field.Ruins(), x, z, RuinMargin))
            return false;
        const HeightRange ground = GroundAround(x, z, SiteHalfSize);
        if (ground.Max - ground.Min > MaxSiteRise) return false;
        // The loot of ruins counts here too. A point 30 m away rejects the site, since 900 is less
        // than 1225.
        return std::ranges::none_of(_points, [&](const LootPoint& point) {
            return Square(point.X - x) + Square(point.Z - z) < Square(MinSpacing);
        });
    }

    void AddShoreCluster(float x, float z) {
        ++_shore;
        // The draw gives 0 to 2, so a cluster has one to three barrels, and a fuel barrel comes
        // only as the third.
        const int last = _random.NextBelow(3);
        for (int barrel = 0; barrel <= last; ++barrel) {
            // Drawn in statements of their own, since C++ does not fix the order in which the
            // arguments of a call are evaluated.
            const float offsetX = Jit(barrel > 0);
            const float offsetZ = Jit(true);
            Add(barrel == 2 ? StructureKind::FuelBarrel : StructureKind::Barrel, x + offsetX, z + offsetZ, 0);
        }
    }

    void AddInlandCluster(float x, float z) {
        ++_inland;
        const bool food = _random.NextUnit() < FoodCrateChance;
        Add(food ? StructureKind::FoodCrate : StructureKind::Crate, x, z, _random.NextBelow(4));
        const int last = _random.NextBelow(2);
        // One or two barrels stand 1.3 and 2.1 m from the crate along X. The first has no shift
        // along Z, the second one of 0.54 to 0.9 m either way.
        for (int barrel = 0; barrel <= last; ++barrel) {
            Add(StructureKind::Barrel, x + FirstBarrelOffset + BarrelStep * static_cast<float>(barrel),
                z + BarrelWobble * Jit(barrel > 0), 0);
        }
    }

    // A signed offset. The sign is drawn even for one that stays in place.
    float Jit(bool moves) {
        // A moving offset takes two draws and has a size from 0.9 to 1.5, a still one takes only
        // the draw for its sign.
        const float size = moves ? static_cast<float>(_random.NextUnit()) * JitterRange + MinJitter : 0.0f;
        return _random.NextBelow(2) != 0 ? size : -size;
    }

    void Add(StructureKind kind, float x, float z, int facing) {
        const HeightRange ground = GroundAround(x, z, RestHalfSize);
        // The height is midway between the lowest and highest ground under a square of 0.8 m.
        _points.push_back(
            {kind, x, ground.Min + (ground.Max - ground.Min) * 0.5f, z, static_cast<std::uint8_t>(facing)});
    }

    HeightRange GroundAround(float x, float z, float halfSize) const {
        return _field.Range(x - halfSize, z - halfSize, x + halfSize, z + halfSize);
    }

    // Held by reference, so the field must outlive this object.
    const HeightField& _field;
    SeededRandom _random;
    std::vector<LootPoint> _points;
    int _shore = 0, _inland = 0;
};

}  // namespace

std::vector<LootPoint> Generate(const HeightField& field) {
    return Scatterer(field).Run();
}

}  // namespace OstrelKethra::Shared::LootSpots
