// When what a request changed reaches the player who made it.
#include <gtest/gtest.h>

#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

int FilledSlots(const Inventory& inventory) {
    return static_cast<int>(
        std::ranges::count_if(inventory.Slots, [](const ItemStack& stack) { return !stack.IsEmpty(); }));
}

// A server updated more often than it ticks still answers every request in the update that reads it.
TEST(Report, ARequestIsAnsweredInTheUpdateThatReadsItThoughNoTickRuns) {
    LocalServer game;
    Guest& anna = game.Join("Anna");
    const int filled = FilledSlots(anna.Client.Inv);
    ASSERT_GT(filled, 0) << "a newcomer carries something to drop";
    const int slot = static_cast<int>(
        std::ranges::find_if(anna.Client.Inv.Slots, [](const ItemStack& stack) { return !stack.IsEmpty(); }) -
        anna.Client.Inv.Slots.begin());

    anna.Client.SendDropItem(0, slot);
    for (int update = 0; update < 3; ++update) {
        game.Network.Advance(0.0);
        anna.Client.Update(0.0f);
        game.Host.Update(0.0);
    }
    EXPECT_EQ(FilledSlots(anna.Client.Inv), filled - 1);
}

}  // namespace
}  // namespace OstrelKethra::DevServer
