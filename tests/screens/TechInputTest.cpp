#include <gtest/gtest.h>

#include "platform/system/Screen.h"
#include "screens/PlayedWorld.h"
#include "screens/items/ItemPick.h"
#include "screens/tech/TechView.h"
#include "shared/core/Blueprints.h"
#include "shared/core/Items.h"
#include "shared/core/TechTree.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Client {
namespace {

// Scrap, and a workbench beside the player.
void FitOut(PlayedWorld& world) {
    GameClient& client = world.Client();
    client.SendAdminGive(ItemId::Scrap, 200);
    for (const auto& [item, count] : StructureDefs::Cost(StructureKind::Workbench1)) client.SendAdminGive(item, count);
    world.App.Step(10);
    client.SendBuild(StructureKind::Workbench1, client.RenderPos() + Vec3{0.0f, 0.0f, 2.0f}, 0);
    world.App.Step(20);
}

// The middle of the side card's action button.
Vector2 ActionButton(const Ui& ui) {
    const float u = ui.U, m = 14.0f * u;
    const float cardWidth = std::floor(Clamp(0.3f * (ui.Width - ui.Right - ui.Left), 300.0f * u, 430.0f * u));
    const float graphTop = ui.Top + m + 64.0f * u;
    const float cardX = ui.Width - ui.Right - m - cardWidth;
    const float cardBottom = ui.Height - ui.Bottom - m;
    return {cardX + cardWidth / 2.0f, cardBottom - 16.0f * u - 30.0f * u + 0.0f * graphTop};
}

// Within the "¡" in the corner of the side card's tile.
Vector2 TileBadge(const Ui& ui) {
    const float u = ui.U, m = 14.0f * u;
    const float cardWidth = std::floor(Clamp(0.3f * (ui.Width - ui.Right - ui.Left), 300.0f * u, 430.0f * u));
    const float cardX = ui.Width - ui.Right - m - cardWidth, cardY = ui.Top + m + 64.0f * u + m;
    return {cardX + 16.0f * u + 10.0f * u, cardY + 16.0f * u + 10.0f * u};
}

struct Unlocking {
    PlayedWorld World;
    const TechNode& Node = *TechTree::Get(TechTree::RootOf(1)->Children.front());

    explicit Unlocking(bool phone) : World(phone) {
        FitOut(World);
        World.Screens().OpenTechTree(1, -1);
        World.App.Step(40);  // Past the opening and the reveal.
    }

    Vector2 NodeOnScreen() const { return World.Screens().Tech->TechToScreen(Node); }
    bool Unlocked() const { return World.Client().Blueprints.Unlocked(Node); }
};

TEST(TechInput, AClickPicksANodeAndTheCardsButtonUnlocksIt) {
    Unlocking tree(false);
    tree.World.Click(tree.NodeOnScreen());
    ASSERT_EQ(tree.World.Screens().Tech->Pick(), tree.Node.Id);
    tree.World.Click(ActionButton(tree.World.Screens().Frame));
    EXPECT_TRUE(tree.World.RunUntil([&] { return tree.Unlocked(); }));
}

TEST(TechInput, InAnUprightWindowTheCardUnderTheCanvasUnlocksThePickedNode) {
    Unlocking tree(false);
    Screen::Resize(720, 1280);
    tree.World.App.Step(5);
    const Ui& ui = tree.World.Screens().Frame;
    const Vector2 node = tree.NodeOnScreen();
    ASSERT_LT(node.Y, ui.Height / 2.0f) << "the canvas keeps the upper part of the window";
    tree.World.Click(node);
    ASSERT_EQ(tree.World.Screens().Tech->Pick(), tree.Node.Id);
    tree.World.Click({ui.Width / 2.0f, ui.Height - ui.Bottom - (14.0f + 16.0f + 30.0f) * ui.U});
    EXPECT_TRUE(tree.World.RunUntil([&] { return tree.Unlocked(); }));
}

// Framed for an upright window, where the canvas takes the whole width, the first tier would run past the narrower
// canvas beside the card of a 5:4 one: the new window frames it again, every node within the canvas, though the page
// had stood whole in the old one.
TEST(TechInput, ATierFramedInAnUprightWindowIsFramedAgainInAWideOne) {
    PlayedWorld world;
    Screen::Resize(720, 1280);
    world.Screens().OpenTechTree(1, -1);
    world.App.Step(40);
    Screen::Resize(1280, 1024);
    world.App.Step(5);
    const TechView& view = *world.Screens().Tech;
    const Rect area = view.TechArea();
    for (const TechNode& node : TechTree::All()) {
        if (node.Tier != 1) continue;
        const float x = view.TechToScreen(node).X, half = view.TechNodeSize(1) / 2.0f;
        EXPECT_GE(x - half, area.X) << node.Name();
        EXPECT_LE(x + half, area.XMax()) << node.Name();
    }
}

// Where a tier's layout point at the canvas's middle lies, in columns and rows, read from where a node is drawn.
Vector2 LayoutAtMiddle(const TechView& view, const TechNode& node) {
    const Vector2 offset = view.TechToScreen(node) - view.TechArea().Center();
    return Vector2{node.X, node.Y} - Vector2{offset.X / view.TechColW(node.Tier), offset.Y / view.TechRowH(node.Tier)};
}

// A window made a little smaller keeps the view the player left: zoomed in and dragged, the page past the canvas before
// and after, or zoomed out, the page within it before and after.
TEST(TechInput, APlayersPanAndZoomAreKeptWhenTheWindowChangesSizeALittle) {
    PlayedWorld world;
    TechView& view = *world.Screens().Tech;
    const TechNode& root = *TechTree::RootOf(1);
    struct Case {
        const char* What;
        float Zoom;
        Vector2 Drag;
    };
    for (const Case& step : {Case{"zoomed in and dragged", 1.69f, {150.0f, -60.0f}}, Case{"zoomed out", 0.77f, {}}}) {
        Screen::Resize(1280, 1024);
        world.Screens().OpenTechTree(1, -1);
        world.App.Step(40);
        view.FitTechView();
        world.App.Step(2);
        const Vector2 middle = view.TechArea().Center();
        view.TechZoomAt(middle, step.Zoom);
        if (step.Drag.X != 0.0f) world.Drag(middle, middle + step.Drag);
        world.App.Step(2);
        const float zoom = view.Zoom();
        const Vector2 shown = LayoutAtMiddle(view, root);
        Screen::Resize(1240, 1000);
        world.App.Step(5);
        EXPECT_FLOAT_EQ(view.Zoom(), zoom) << step.What;
        EXPECT_NEAR(LayoutAtMiddle(view, root).X, shown.X, 1e-3f) << step.What;
        EXPECT_NEAR(LayoutAtMiddle(view, root).Y, shown.Y, 1e-3f) << step.What;
    }
}

TEST(TechInput, AnOpenRecipesButtonClosesTheTreeOnItsRecipeInTheCraftingPanel) {
    Unlocking tree(false);
    ASSERT_EQ(tree.Node.Kind, TechKind::Recipe);
    const Recipe& recipe = *Items::FindRecipe(tree.Node.Recipe);
    ItemPick& items = *tree.World.Screens().Items;
    items.Bench.Tab = BenchTab::Research;
    tree.World.Click(tree.NodeOnScreen());
    tree.World.Click(ActionButton(tree.World.Screens().Frame));
    ASSERT_TRUE(tree.World.RunUntil([&] { return tree.Unlocked(); }));
    tree.World.App.Step(5);

    tree.World.Click(ActionButton(tree.World.Screens().Frame));
    EXPECT_FALSE(tree.World.Screens().TechTreeOpen);
    EXPECT_TRUE(tree.World.Root->InventoryOpen);
    EXPECT_EQ(items.Bench.Tab, BenchTab::Craft);
    EXPECT_EQ(items.Bench.Category, recipe.Category);
    EXPECT_EQ(items.Bench.RecipeChoice[static_cast<int>(recipe.Category)], recipe.Id);
}

TEST(TechInput, TheBadgeOnARecipesTilePinsTheCardOfWhatItMakes) {
    Unlocking tree(false);
    const ItemId made = Items::FindRecipe(tree.Node.Recipe)->Result;
    tree.World.Click(tree.NodeOnScreen());
    tree.World.Click(TileBadge(tree.World.Screens().Frame));
    EXPECT_TRUE(tree.World.Screens().Items->CardPinnedFor(made));
    EXPECT_EQ(tree.World.Screens().Tech->Pick(), tree.Node.Id);
    EXPECT_TRUE(tree.World.Screens().TechTreeOpen);
}

TEST(TechInput, OnAPhoneATapPicksAndASecondTapUnlocks) {
    Unlocking tree(true);
    tree.World.Tap(tree.NodeOnScreen());
    ASSERT_EQ(tree.World.Screens().Tech->Pick(), tree.Node.Id);
    tree.World.Tap(ActionButton(tree.World.Screens().Frame));
    EXPECT_TRUE(tree.World.RunUntil([&] { return tree.Unlocked(); }));
}

TEST(TechInput, AFingerThatDragsPansOnceAndPicksNothing) {
    Unlocking tree(true);
    TechView& view = *tree.World.Screens().Tech;
    const Vector2 from = view.TechArea().Center();
    const Vector2 before = view.TechToScreen(tree.Node);
    Inject::TouchDown(0, from);
    tree.World.App.Step(2);
    for (int i = 1; i <= 5; ++i) {
        Inject::TouchMove(0, from + Vector2{20.0f * static_cast<float>(i), 0.0f});
        tree.World.App.Step(1);
    }
    Inject::TouchUp(0);
    tree.World.App.Step(3);
    const Vector2 after = view.TechToScreen(tree.Node);
    // The finger moved 100 px; counted again as a mouse drag the tree would follow it twice as far.
    EXPECT_NEAR(after.X - before.X, 100.0f, 21.0f);
    EXPECT_EQ(view.Pick(), -1);
}

}  // namespace
}  // namespace OstrelKethra::Client
