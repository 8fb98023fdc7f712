/*
 * Checks that icons are requested ahead in stages: none on entering the world, the fixed list on
 * the first step, and the pack's own once it holds items.
 */
#include "screens/items/FirstScreenIcons.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "icons/Icons.h"

namespace OstrelKethra::Client {
namespace {

TEST(FirstScreenIcons, TheWorkbenchAndTheFirstBuildTabsGoAheadAfterTheFirstFrameAndThePackOnceItHasCome) {
    // The count is shared state, so it is cleared here and again at the end.
    Icons::Forget();
    const std::vector<std::string> screens = FirstScreenIcons::ScreenKeys();
    for (const char* key : {"i/Hatchet", "i/Wood", "s/Foundation", "s/TriFoundation", "s/GarageFrame", "s/GableWall"})
        EXPECT_NE(std::ranges::find(screens, key), screens.end()) << key;
    EXPECT_EQ(std::ranges::find(screens, "s/Floor"), screens.end()) << "the third tab waits to be shown";

    FirstScreenIcons first;
    first.OnWorldEntered();
    EXPECT_EQ(Icons::AheadCount(), 0) << "the hotbar asks first, in the world's first frame";
    Inventory pack(Inventory::PlayerSlots);
    first.Step(pack);
    EXPECT_EQ(Icons::AheadCount(), std::ssize(screens)) << "the server has not sent the pack yet";
    pack.Add(ItemId::Rock, 1);
    pack.Add(ItemId::StoneHatchet, 1);
    first.Step(pack);
    // A repeated step with the same pack must add nothing: the total stays two above the list, one
    // for each item.
    first.Step(pack);
    EXPECT_EQ(Icons::AheadCount(), std::ssize(screens) + 2);
    Icons::Forget();
}

}  // namespace
}  // namespace OstrelKethra::Client
