// The truck's storage window played through the real client: in a square window the inventory stacks, and the panel
// across it is too short for the tank under the bed, so the tank stands beside the bed at the panel's right.
#include <gtest/gtest.h>

#include "platform/system/Screen.h"
#include "screens/PlayedWorld.h"
#include "screens/items/InventoryLayout.h"
#include "screens/layout/PlacedThings.h"
#include "shared/vehicles/VehicleFuel.h"

namespace OstrelKethra::Client {
namespace {

using namespace InventoryLayout;

TEST(TankWindow, InASquareWindowTheButtonBesideTheBedPoursTheFuelIn) {
    PlayedWorld world;
    PlacedThings things{world};
    Screen::Resize(1200, 1200);
    world.App.Step(10);
    const int truck = things.Truck();
    ASSERT_NE(truck, 0);
    world.Client().SendAdminGive(VehicleFuel::Fuel, 10);
    ASSERT_TRUE(things.OpenTank(truck));
    world.App.Step(20);

    // The tank's column is 400u wide; its slot stands 28u under the caption, and the button 10u under the slot.
    const Ui& ui = world.Screens().Frame;
    const float u = ui.U;
    const Panels panels = PanelsFor(ui);
    ASSERT_TRUE(panels.Stacked);
    const SlotSize slot = panels.Slot;
    const float right = panels.Third.XMax() - Pad * u;
    const float buttonY = ContentTop(ui, panels.Third) + 28.0f * u + 10.0f * u + Max(slot.Side, 58.0f * u);
    world.Click(Rect(right - 400.0f * u, buttonY, 360.0f * u, 56.0f * u).Center());

    const int tank = VehicleFuel::TankSlot(VehicleKind::Truck);
    EXPECT_TRUE(world.RunUntil([&] {
        const auto& storage = world.Client().OpenContainer;
        return storage && storage->Slots[tank].Holds(VehicleFuel::Fuel);
    }));
}

}  // namespace
}  // namespace OstrelKethra::Client
