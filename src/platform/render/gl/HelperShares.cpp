/*
 * Deals recipes out in turn, so that of seven recipes and three shares share 1 gets 1 and 4, and
 * splits a share into rounds that hold no program twice.
 */
#include "platform/render/gl/HelperShares.h"

#include <map>
#include <string_view>
#include <utility>

namespace OstrelKethra::Platform::DriverHelpers {

std::vector<std::vector<std::size_t>> ShareRounds(const std::vector<DrawRecipe>& recipes, std::size_t share,
                                                  std::size_t shares) {
    std::vector<std::vector<std::size_t>> rounds;
    if (shares == 0) return rounds;
    std::map<std::pair<std::string_view, std::string_view>, std::size_t> drawsOfProgram;
    for (std::size_t index = share; index < recipes.size(); index += shares) {
        const DrawRecipe& recipe = recipes[index];
        // Programs A, A, B go to rounds 0, 1, 0. A program's count rises by one at a time, so a
        // missing round is the next one and a single new round is enough.
        const std::size_t round = drawsOfProgram[{recipe.VertexCode, recipe.FragmentCode}]++;
        if (round == rounds.size()) rounds.emplace_back();
        rounds[round].push_back(index);
    }
    return rounds;
}

std::vector<std::size_t> ShareInOrder(const std::vector<DrawRecipe>& recipes, std::size_t share, std::size_t shares) {
    std::vector<std::size_t> order;
    for (const std::vector<std::size_t>& round : ShareRounds(recipes, share, shares)) {
        order.insert(order.end(), round.begin(), round.end());
    }
    return order;
}

}  // namespace OstrelKethra::Platform::DriverHelpers
