#include <gtest/gtest.h>

#include "screens/PlayedWorld.h"
#include "screens/controls/OnScreenControls.h"
#include "screens/items/ItemPick.h"

namespace OstrelKethra::Client {
namespace {

// A slot picked before the bag was closed must not be moved by the first click after it opens again.
TEST(HudButtons, TheBagButtonOpensTheInventoryWithNoSlotPicked) {
    PlayedWorld world;
    world.Screens().Items->PickSlot(0, 3);
    world.Screens().Buttons->Set->Bag->OnPress();
    EXPECT_TRUE(world.Root->InventoryOpen);
    EXPECT_EQ(world.Screens().Items->SelectedSlot, -1);
}

}  // namespace
}  // namespace OstrelKethra::Client
