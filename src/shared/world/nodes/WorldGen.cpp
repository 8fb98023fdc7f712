/*
 * Tries random sites for each row of a table and keeps those at the right height and on open
 * ground. One random stream and one id counter run through all rows, so the result depends on the
 * order of rows and draws.
 */
#include "shared/world/nodes/WorldGen.h"

#include "shared/world/SeededRandom.h"
#include "shared/world/ruins/Ruins.h"
#include "shared/world/terrain/HeightField.h"
#include "shared/world/terrain/ValueNoise.h"

namespace OstrelKethra::Shared::WorldGen {
namespace {

constexpr float PondMarginRadii = 1.15f;
constexpr float RuinMargin = 2.0f;

struct Scatter {
    NodeKind Kind;
    int Tries;
    float Lowest;
    float Highest;
};

// Changing a row's place or tries shifts the draws of all rows after it, and with them positions
// and ids.
constexpr Scatter Scatters[] = {
    {NodeKind::Tree, 2200, 1.5f, 40.0f},  {NodeKind::Stone, 500, 1.0f, 60.0f},
    {NodeKind::Metal, 280, 6.0f, 60.0f},  {NodeKind::Bush, 700, 1.0f, 25.0f},
    {NodeKind::Sulfur, 260, 6.0f, 60.0f}, {NodeKind::Tree, ExtraTreeTries, 1.5f, 46.0f},
};

bool IsOpenGround(const HeightField& field, float x, float z) {
    return FreshWater::PondAt(field.Ponds, x, z, PondMarginRadii) < 0 &&
           !Ruins::Covers(field.Ruins(), x, z, RuinMargin);
}

}  // namespace

std::vector<NodeSpawn> GenerateNodes(const HeightField& field) {
    SeededRandom random(field.Seed);
    std::vector<NodeSpawn> nodes;
    int32_t nextId = 1;
    for (const Scatter& scatter : Scatters) {
        for (int attempt = 0; attempt < scatter.Tries; ++attempt) {
            // Both draws are made before any test, so a rejected site still uses two. They are
            // separate statements to fix x before z.
            const float x = GameConfig::WorldHalfSize * random.NextSigned();
            const float z = GameConfig::WorldHalfSize * random.NextSigned();
            const float y = field.Sample(x, z);
            if (y < scatter.Lowest || y > scatter.Highest || !IsOpenGround(field, x, z)) continue;

            const int32_t id = nextId++;  // A thinned rock uses up its id too.
            // Ids can have gaps, so an id is no index into the list. Thin hashes the id and takes
            // nothing from `random`, so thinning leaves later sites where they are.
            if (!IsRock(scatter.Kind) || Thin(field.Seed, id) < RockKeep) nodes.push_back({id, scatter.Kind, x, y, z});
        }
    }
    return nodes;
}

float Thin(int32_t seed, int32_t id) {
    return ValueNoise::PairHash(seed, id, 0x27D4EB2Fu);
}

}  // namespace OstrelKethra::Shared::WorldGen
