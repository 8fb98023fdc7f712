/*
 * Renders each recipe's variations, reduces them to one MeasuredGroup, and ranks pairs of groups
 * by fingerprint distance. MeasureBank gives each task its own slot in a vector sized beforehand,
 * so the result keeps the order of AllRecipes without a lock. PairsByDistance stores pointers into
 * the vector it is given, which must outlive the pairs and not be resized.
 */
#include "content/sounds/BankMeasure.h"

#include <algorithm>
#include <cmath>

#include "base/Tasks.h"
#include "content/sounds/Recipes.h"

namespace OstrelKethra::Client::Sounds {
namespace {

MeasuredGroup Measure(const Recipe& recipe) {
    MeasuredGroup group{.Group = recipe.Group, .Kind = recipe.Kind};
    std::vector<Fingerprint> prints;
    for (int variant = 0; variant < recipe.Variants; ++variant) {
        const Signal signal = Render(recipe, variant);
        prints.push_back(FingerprintOf(signal));
        // Levels usually lie below 0 dB, so the first one must replace the default of 0: -18 then
        // -15 gives -15, where a plain maximum would stay at 0.
        group.MomentDb = variant == 0 ? LoudestMomentDb(signal) : std::max(group.MomentDb, LoudestMomentDb(signal));
        for (const float x : signal.Samples) group.Peak = std::max(group.Peak, std::abs(x));
    }
    group.Print = MeanOf(prints);
    // Compares each two variations once; a group with a single variation has no pairs and keeps a
    // Spread of 0.
    for (std::size_t i = 0; i < prints.size(); ++i) {
        for (std::size_t j = i + 1; j < prints.size(); ++j)
            group.Spread = std::max(group.Spread, Distance(prints[i], prints[j]));
    }
    return group;
}

}  // namespace

std::vector<MeasuredGroup> MeasureBank() {
    const std::vector<Recipe>& recipes = AllRecipes();
    std::vector<MeasuredGroup> groups(recipes.size());
    ParallelFor(static_cast<int>(recipes.size()),
                [&](int i) { groups[static_cast<std::size_t>(i)] = Measure(recipes[static_cast<std::size_t>(i)]); });
    return groups;
}

std::vector<GroupPair> PairsByDistance(const std::vector<MeasuredGroup>& groups) {
    std::vector<GroupPair> pairs;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (std::size_t j = i + 1; j < groups.size(); ++j)
            pairs.push_back({&groups[i], &groups[j], Distance(groups[i].Print, groups[j].Print)});
    }
    std::ranges::sort(pairs, {}, &GroupPair::Distance);
    return pairs;
}

}  // namespace OstrelKethra::Client::Sounds
