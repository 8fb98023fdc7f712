#include <gtest/gtest.h>

#include <cmath>

#include "platform/system/Screenshot.h"
#include "screens/PlayedWorld.h"
#include "support/Picture.h"

namespace OstrelKethra::Client {
namespace {

// The panel at 1280 x 720 with no safe-area insets.
constexpr Vector2 MapTab{1002.0f, 57.0f};
constexpr Rect MapSquare{363.0f, 96.0f, 554.0f, 554.0f};

Vector2 OnMap(float x, float z) {
    return {MapSquare.X + MapSquare.Width * (x + 400.0f) / 800.0f,
            MapSquare.Y + MapSquare.Width * (400.0f - z) / 800.0f};
}

void Keep(PlayedWorld& world, std::string_view name) {
    if (!Testing::PicturesWanted()) return;
    world.App.Step(1);
    const Screenshot shot = Application::CaptureScreen();
    Testing::Picture{shot.Width, shot.Height, shot.Pixels}.Save(name);
}

TEST(AdminInput, AClickOnTheMapTeleportsThereAndClosesThePanel) {
    PlayedWorld world;
    world.Root->AdminOpen = true;
    world.App.Step(20);
    Keep(world, "admin_actions");
    world.Click(MapTab);
    world.App.Step(10);
    Keep(world, "admin_map");

    GameClient& client = world.Client();
    const float x = client.RenderX + 40.0f, z = client.RenderZ - 30.0f;
    world.Click(OnMap(x, z));
    EXPECT_FALSE(world.Root->AdminOpen);
    EXPECT_TRUE(world.RunUntil([&] { return std::hypot(client.RenderX - x, client.RenderZ - z) < 3.0f; }));
}

void ShowScrapAlone(PlayedWorld& world) {
    world.Root->AdminOpen = true;
    world.App.Step(5);
    world.Click({MapTab.X - 170.0f, MapTab.Y});
    world.Click({240.0f, 121.0f});  // The search field.
    world.Type("scrap");
    world.App.Step(20);
}

// The first tile of the grid, under the search field.
constexpr Vector2 FirstTile{30.0f + 40.0f, 96.0f + 52.0f + 12.0f + 40.0f};

TEST(AdminInput, TheItemTabGivesTheClickedItem) {
    PlayedWorld world;
    ShowScrapAlone(world);
    Keep(world, "admin_items");
    world.Click(FirstTile);
    EXPECT_TRUE(world.RunUntil([&] { return world.Client().Inv.CountOf(ItemId::Scrap) >= 1; }));
}

// A press on a tile that travels 8u or less is still a click, one that travels further is a scroll and gives nothing,
// though it ends on the tile it began on. The unit is a pixel at 1280 x 720.
TEST(AdminInput, ATileGivesOnlyToAPressThatTravelsNoFurtherThanTheSlop) {
    PlayedWorld world;
    ShowScrapAlone(world);
    world.Drag(FirstTile, FirstTile + Vector2{0.0f, 12.0f});
    EXPECT_FALSE(world.RunUntil([&] { return world.Client().Inv.CountOf(ItemId::Scrap) >= 1; }, 1.0f));
    world.Drag(FirstTile, FirstTile + Vector2{3.0f, 8.0f});
    EXPECT_TRUE(world.RunUntil([&] { return world.Client().Inv.CountOf(ItemId::Scrap) >= 1; }));
}

}  // namespace
}  // namespace OstrelKethra::Client
