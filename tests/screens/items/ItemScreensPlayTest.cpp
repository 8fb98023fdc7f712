// The item screens played through the real client against the development server, by injected mouse and touch: a
// stack dragged into a box, a craft queued and cancelled, a recipe researched, and a furnace lit. The tests lay the
// screen out as the inventory does, and count the moves that reach the wire.
#include <gtest/gtest.h>

#include "screens/items/LookPreview.h"

#include "app/GameRoot.h"
#include "content/Content.h"
#include "net/protocol/Protocol.h"
#include "platform/input/Inject.h"
#include "platform/system/Application.h"
#include "platform/system/Screen.h"
#include "screens/Boot.h"
#include "screens/Hud.h"
#include "screens/items/InventoryLayout.h"
#include "screens/items/ItemPick.h"
#include "settings/Settings.h"
#include "shared/core/Items.h"
#include "shared/core/Research.h"
#include "shared/defenders/TurretRules.h"
#include "shared/world/building/StructureDefs.h"
#include "support/LocalServer.h"
#include "support/Picture.h"

namespace OstrelKethra::Client {
namespace {

using DevServer::LocalServer;
using namespace InventoryLayout;

// Passes everything on, and counts the moves the client sends.
class CountingTransport final : public ClientTransport {
public:
    CountingTransport(std::unique_ptr<ClientTransport> inner, int& moves) : _inner(std::move(inner)), _moves(moves) {}

    std::optional<PeerId> Connect(const std::string& host, int port, std::string_view key) override {
        return _inner->Connect(host, port, key);
    }
    void Poll(TransportListener& listener) override { _inner->Poll(listener); }
    void Send(PeerId peer, Packet packet, Delivery delivery) override {
        // The first byte is the message's type, so an empty packet has to be ruled out before it
        // is indexed. The count goes up once for each MoveItem sent, whatever the server then
        // makes of it.
        if (!packet.empty() && packet[0] == static_cast<std::uint8_t>(C2S::MoveItem)) ++_moves;
        _inner->Send(peer, packet, delivery);
    }
    void Flush() override { _inner->Flush(); }
    void Disconnect(PeerId peer) override { _inner->Disconnect(peer); }
    int PingMs(PeerId peer) const override { return _inner->PingMs(peer); }

private:
    std::unique_ptr<ClientTransport> _inner;
    // The fixture's Moves. The client owns this transport, so a count kept in here would be out of
    // the tests' reach.
    int& _moves;
};

// Client and server are both stepped by hand from OneFrame, so neither advances unless a test runs
// frames. Items are put straight into the server's pack through Me(), while the checks read the
// client's copy, so frames have to run between the two.
class ItemScreensPlay : public testing::Test {
protected:
    void SetUp() override {
        RegisterContent();
        Root = &Boot();
        // Replaced before Connect, so that this session's client sends through the counter. The
        // lambda captures the fixture because it needs both the server's network and Moves.
        Root->MakeClient = [this] {
            return std::make_unique<GameClient>(
                std::make_unique<CountingTransport>(Game.Network.MakeClient(false), Moves));
        };
        Root->Address = "localhost";
        Root->PlayerName = "Vera";
        Root->Connect();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use
        // Root->Client and Me() without checking for null.
        ASSERT_TRUE(FramesUntil([&] { return Root->InGame(); }));
        Frames(1.0f);
    }

    // The touch test turns this static setting on. Resetting it here keeps it from reaching the
    // next test even when an ASSERT ends that one early.
    void TearDown() override { Settings::ShowTouchButtons = false; }

    // The app runs at 60 frames a second; the server ticks on every third.
    void Frames(float seconds) {
        // Rounds to whole frames: 0.05 s is 3 frames, and 0.03 s is 1.8, so 2.
        for (int frame = RoundToInt(seconds * 60.0f); frame > 0; --frame) OneFrame();
    }

    // Tests the condition before each frame, so one that already holds costs no frames, and once
    // more for the result, so it must have no side effects. The limit counts simulated time: 20 s
    // is at most 1200 frames.
    bool FramesUntil(const std::function<bool()>& done, float limit = 20.0f) {
        for (int frame = RoundToInt(limit * 60.0f); frame > 0 && !done(); --frame) OneFrame();
        return done();
    }

    void OneFrame() {
        App.Step();
        // The counter lives in the fixture rather than in Frames, so many short waits keep the
        // same rhythm as one long one: 60 frames a second make 20 server steps.
        if (++_frame % 3 == 0) Game.Step();
    }

    // The server's own record of the player, not the client's copy. It can be found only once the
    // client has its MyId, which SetUp waits for.
    DevServer::Player& Me() { return *Game.State().Players.Find(Root->Client->MyId); }
    GameClient& Client() { return *Root->Client; }
    Hud& Screens() const { return static_cast<Hud&>(*Root->Screens); }

    void LookAt(Vec3 point) {
        const TurretRules::Angles aim = TurretRules::AimAt(Client().RenderEye(), point);
        Root->Controls.Yaw = aim.Yaw;
        Root->Controls.Pitch = aim.Pitch;
        Frames(0.3f);
    }

    // A deployable a little north of where the player stands, with the player looking at it.
    const Structure& Deploy(StructureKind kind) {
        const auto& land = Game.State().Land;
        // The cost goes into the server's pack, and the 0.3 s after it, 18 frames and 6 server
        // steps, lets the client hear of it before it asks to build.
        for (const auto& [item, count] : StructureDefs::Cost(kind)) Me().Pack.Add(item, count);
        Frames(0.3f);
        const Vec3 feet = Client().RenderPos();
        const Vec3 spot = land.OnTerrain(feet.X, feet.Z + 2.2f);
        const std::size_t before = Client().Structures->All.size();
        Client().SendBuild(kind, spot, 0);
        // The result is not checked here: if nothing has appeared after 2 s, the search below
        // finds no piece of this kind and the throw reports it with the game's own message.
        FramesUntil([&] { return Client().Structures->All.size() > before; }, 2.0f);
        const Structure* newest = nullptr;
        for (const auto& [id, piece] : Client().Structures->All) {
            if (piece->Kind == kind) newest = piece.get();
        }
        // Thrown rather than asserted, because gtest's ASSERT macros return without a value and so
        // work only in void functions. gtest reports the exception as a failure of the test.
        if (!newest) throw std::runtime_error(std::string(NameOf(kind)) + ": " + std::string(Root->CurrentToast()));
        LookAt(newest->Position() + Vec3::Up * 0.3f);
        return *newest;
    }

    // The player must already be looking at the container, as Deploy leaves it. An ASSERT in a
    // helper ends only the helper, so after a failure here the calling test still goes on.
    void OpenWithUseKey(int container) {
        Inject::KeyStroke(KeyCode::E);
        ASSERT_TRUE(FramesUntil([&] { return Client().OpenContainerId == container && Client().OpenContainer; }, 2.0f))
            << Root->CurrentToast();
        Frames(0.3f);
    }

    // As the inventory lays its panels out.
    const Ui& Frame() const { return Screens().Frame; }
    Panels Layout() const { return PanelsFor(Frame()); }
    SlotSize Slot() const { return Layout().Slot; }
    Rect BackpackSlot(int slot) const {
        const Ui& ui = Frame();
        const Rect backpack = Layout().Backpack;
        const SlotSize s = Slot();
        // Six slots to a row, numbered from the top left: slot 14 is in column 2 of row 2, both
        // counted from 0.
        const int column = slot % 6, row = slot / 6;
        return {backpack.X + Pad * ui.U + (s.Side + s.Gap) * static_cast<float>(column),
                ContentTop(ui, backpack) + (s.Side + s.Gap) * static_cast<float>(row), s.Side, s.Side};
    }
    // The third panel's inner column.
    Rect ThirdColumn() const {
        const Ui& ui = Frame();
        const Rect third = Layout().Third;
        return Rect::FromEdges(third.X + Pad * ui.U, ContentTop(ui, third), third.XMax() - Pad * ui.U,
                               third.YMax() - Pad * ui.U);
    }
    Rect BoxSlot(int slot) const {
        const SlotSize s = Slot();
        const Rect column = ThirdColumn();
        // As many slots as fit when the last needs no gap after it, but at least 3. With a side of
        // 60 and a gap of 6, a column 390 wide gives 396 / 66 = 6.
        const int columns = Max(3, FloorToInt((column.Width + s.Gap) / (s.Side + s.Gap)));
        const int across = slot % columns, down = slot / columns;
        return {column.X + (s.Side + s.Gap) * static_cast<float>(across),
                column.Y + (s.Side + s.Gap) * static_cast<float>(down), s.Side, s.Side};
    }

    // A furnace's slot, as its window lays them out across `width` of the third column: centred, or 128u from the
    // left on a narrow panel, with 3.5 gaps between the rows.
    Rect FurnaceSlot(const Rect& column, float width, int slot) const {
        const SlotSize s = Slot();
        // Three slots of 60 with gaps of 6 take 192. In a width of 500 they are centred 154 from
        // the left; in 400 centring would give 104, so at a scale of 1 the floor of 128 applies.
        const float left = column.X + Max(128.0f * Frame().U, (width - 3.0f * s.Side - 2.0f * s.Gap) / 2.0f);
        const float row = s.Side + 3.5f * s.Gap;
        // Slots 0 to 2 are the top row, 3 stands alone under the middle one, and those from 4 on
        // fill the bottom row from the left: slot 5 is second there, two rows down.
        if (slot == 3) return {left + s.Side + s.Gap, column.Y + row, s.Side, s.Side};
        const bool input = slot < 3;
        const float across = static_cast<float>(input ? slot : slot - 4);
        return {left + (s.Side + s.Gap) * across, column.Y + (input ? 0.0f : 2.0f * row), s.Side, s.Side};
    }

    // A furnace deployed and opened, with wood clicked into its fuel slot; `beside` is what stands right of it.
    const Structure& OpenFedFurnace(float beside = 0.0f) {
        Me().Pack.Add(ItemId::Wood, 20);
        const Structure& furnace = Deploy(StructureKind::Furnace);
        OpenWithUseKey(furnace.Id);
        const Rect column = ThirdColumn();
        // Click to pick, click to place, where the ore in the furnace test is dragged. The slot is
        // looked up only now, since building may have changed what the pack holds.
        Inject::Click(BackpackSlot(SlotOf(ItemId::Wood)).Center());
        Frames(0.1f);
        Inject::Click(FurnaceSlot(column, column.Width - beside, 3).Center());
        EXPECT_TRUE(FramesUntil([&] { return Client().OpenContainer->Slots[3].Holds(ItemId::Wood); }, 1.0f));
        return furnace;
    }

    // A press, a travel of `units` to the right in steps, and a release.
    void PressMoveRelease(Vector2 from, Vector2 to) {
        Inject::MouseTo(from);
        Inject::KeyDown(KeyCode::Mouse0);
        Frames(0.05f);
        // The pointer travels in quarters with 2 frames after each, so the screen sees it move
        // while the button is down instead of jumping to the end. The 6 frames after the release
        // include 2 server steps.
        for (int step = 1; step <= 4; ++step) {
            Inject::MouseTo(Vector2::Lerp(from, to, static_cast<float>(step) / 4.0f));
            Frames(0.03f);
        }
        Inject::KeyUp(KeyCode::Mouse0);
        Frames(0.1f);
    }

    int SlotOf(ItemId item) {
        const auto& slots = Client().Inv.Slots;
        // The first slot holding the item, in the client's copy of the inventory; ItemId::None
        // finds the first empty one. If there is none, the result is one past the last slot, so
        // callers must be sure that the item has arrived.
        return static_cast<int>(std::ranges::find(slots, item, &ItemStack::Item) - slots.begin());
    }

    // Declared before the server, so it is built first and destroyed last.
    Application App{LaunchOptions::ForTests(1280, 720)};
    LocalServer Game;
    GameRoot* Root = nullptr;
    int Moves = 0;

private:
    int _frame = 0;
};

TEST_F(ItemScreensPlay, APressThatTravelsTenUnitsIsADragAndOnlyADropOnAnotherSlotMoves) {
    Me().Pack.Add(ItemId::Wood, 50);
    Root->InventoryOpen = true;
    Frames(0.5f);
    const int wood = SlotOf(ItemId::Wood);
    const Rect cell = BackpackSlot(wood);
    const float u = Frame().U;
    // Starting 20u left of the centre keeps both short travels inside the slot: 9u ends 11u left
    // of the centre, and 11u ends 9u left of it.
    const Vector2 start = cell.Center() - Vector2(20.0f * u, 0.0f);

    // 9u: a click, which picks the stack.
    PressMoveRelease(start, start + Vector2(9.0f * u, 0.0f));
    EXPECT_EQ(Screens().Items->SelectedSlot, wood);
    EXPECT_EQ(Moves, 0);
    // Without this the pick would remain, and the next check for no selection could not tell a
    // drag from a click.
    Screens().Items->ClearSelection();

    // 11u within the same slot: a drag that ends where it began, and sends nothing.
    PressMoveRelease(start, start + Vector2(11.0f * u, 0.0f));
    EXPECT_EQ(Screens().Items->SelectedSlot, -1);
    EXPECT_EQ(Moves, 0);

    // A drag onto another slot: one move.
    const int empty = SlotOf(ItemId::None);
    PressMoveRelease(cell.Center(), BackpackSlot(empty).Center());
    EXPECT_EQ(Moves, 1);
    ASSERT_TRUE(FramesUntil([&] { return Client().Inv.Slots[empty].Holds(ItemId::Wood); }, 1.0f));
}

TEST_F(ItemScreensPlay, ThePressThatClosesACardDoesNotOpenItAgainOnRelease) {
    Root->InventoryOpen = true;
    Frames(0.5f);
    const Rect rock = BackpackSlot(SlotOf(ItemId::Rock));
    const float u = Frame().U;
    // The badge is in the slot's top left corner, 8u in from both edges. The same point is clicked
    // twice: the first click pins the card, the second must leave it closed.
    const Vector2 badge = rock.Position() + Vector2(8.0f * u, 8.0f * u);
    Inject::Click(badge);
    Frames(0.2f);
    ASSERT_TRUE(Screens().Items->CardPinnedFor(ItemId::Rock));
    Inject::Click(badge);
    Frames(0.2f);
    EXPECT_FALSE(Screens().Items->CardPinned);
    EXPECT_EQ(Moves, 0);
}

TEST_F(ItemScreensPlay, TheCharacterIsPicturedWhileThePanelShowsItAndADragSpinsItToAStop) {
    const LookPreview& look = Screens().Look();
    EXPECT_EQ(look.Picture(), nullptr);
    Root->InventoryOpen = true;
    Frames(0.3f);
    ASSERT_NE(look.Picture(), nullptr);
    EXPECT_EQ(look.HeldForPreview(), Client().Inv.Slots[Root->HotbarSlot].Item);

    const Vector2 middle = look.Area.Center();
    Inject::MouseTo(middle);
    Frames(0.05f);
    Inject::KeyDown(KeyCode::Mouse0);
    Frames(0.05f);
    // 80 pixels in four frames, with the release on the very next one, so the figure is let go
    // while still moving. Spin is read one frame later, before the coasting has worn it down; 180
    // frames on it must be nearly zero.
    for (int step = 1; step <= 4; ++step) {
        Inject::MouseTo(middle + Vector2(20.0f * static_cast<float>(step), 0.0f));
        OneFrame();
    }
    Inject::KeyUp(KeyCode::Mouse0);
    OneFrame();
    EXPECT_FALSE(look.Dragging);
    EXPECT_LT(look.Spin, -100.0f) << "a drag to the right turns it the other way, and it coasts on";
    Frames(3.0f);
    EXPECT_GT(look.Spin, -0.5f);
    EXPECT_EQ(Moves, 0);

    Root->InventoryOpen = false;
    Frames(0.2f);
    EXPECT_EQ(look.Picture(), nullptr);
}

TEST_F(ItemScreensPlay, AStackIsDraggedIntoABoxByMouseAndBackByTouch) {
    Me().Pack.Add(ItemId::Stone, 40);
    const Structure& box = Deploy(StructureKind::Box);
    OpenWithUseKey(box.Id);
    const int stone = SlotOf(ItemId::Stone);
    PressMoveRelease(BackpackSlot(stone).Center(), BoxSlot(2).Center());
    ASSERT_TRUE(FramesUntil([&] { return Client().OpenContainer->Slots[2].Holds(ItemId::Stone); }, 1.0f));
    EXPECT_EQ(Client().Inv.CountOf(ItemId::Stone), 0);

    // A finger drops it on the backpack's panel, under its grid, where it goes wherever it fits.
    Settings::ShowTouchButtons = true;
    const Vector2 from = BoxSlot(2).Center();
    // 40u above the frame's bottom margin, in line with the first column: on the panel but on no
    // slot.
    const Vector2 to = {BackpackSlot(0).CenterX(), Frame().Height - Frame().Bottom - 40.0f * Frame().U};
    Inject::TouchDown(1, from);
    Frames(0.05f);
    for (int step = 1; step <= 4; ++step) {
        Inject::TouchMove(1, Vector2::Lerp(from, to, static_cast<float>(step) / 4.0f));
        Frames(0.03f);
    }
    Inject::TouchUp(1);
    ASSERT_TRUE(FramesUntil([&] { return Client().Inv.CountOf(ItemId::Stone) == 40; }, 1.0f));
    EXPECT_EQ(Moves, 2);
}

TEST_F(ItemScreensPlay, ACraftIsQueuedAndCancelledByMouse) {
    const Recipe& recipe = *Items::RecipeFor(ItemId::StoneHatchet);
    // Taken before the craft, since the count at the end must match it: one hatchet more would
    // mean that the craft had finished instead of being cancelled.
    const int carried = Client().Inv.CountOf(ItemId::StoneHatchet);  // The starting kit's.
    for (const ItemCost& cost : recipe.Costs) Me().Pack.Add(cost.Item, cost.Count);
    Root->InventoryOpen = true;
    Screens().Items->ShowCraft(recipe);
    Frames(0.5f);

    // The detail column's buttons, as the crafting panel lays them out by hand.
    const Ui& ui = Frame();
    const float u = ui.U, pad = 10.0f * u, gap = 6.0f * u;
    const Rect column = ThirdColumn();
    // Seven tabs, each at least 112u wide with 6u between them. A column of 500u fits 506 / 118,
    // so 4 across, which makes 2 rows and puts the top 2 * 52u + 6u = 110u down.
    const int tabColumns = Clamp(FloorToInt((column.Width + gap) / (112.0f * u + gap)), 1, 7);
    const int tabRows = (7 + tabColumns - 1) / tabColumns;
    const float top = column.Y + 52.0f * u * static_cast<float>(tabRows) + gap;
    const float half = std::floor(column.Width / 2.0f);
    // Leaves the bottom 64u to the craft queue, whose first cell is clicked below to cancel, with
    // a gap on either side of the list.
    const float listHeight = column.YMax() - top - 64.0f * u - 2.0f * gap;
    const Rect detail{column.X + half + 2.0f * gap, top, column.Width - half - 2.0f * gap, listHeight};
    // 17% of the height within limits: 300u gives 51u, while 400u would give 68u and is held to
    // 60u.
    const float buttonHeight = Clamp(0.17f * detail.Height, 46.0f * u, 60.0f * u);
    const Rect create{detail.X + pad, detail.YMax() - buttonHeight - pad,
                      std::floor((detail.Width - 3.0f * pad) * 0.62f), buttonHeight};
    Inject::Click(create.Center());
    ASSERT_TRUE(FramesUntil([&] { return !Client().CraftQueue.empty(); }, 1.0f));

    const Rect firstCell{column.X + 5.0f * u, column.YMax() - 64.0f * u + 5.0f * u, 54.0f * u, 54.0f * u};
    Inject::Click(firstCell.Center());
    ASSERT_TRUE(FramesUntil([&] { return Client().CraftQueue.empty(); }, 1.0f));
    EXPECT_EQ(Client().Inv.CountOf(ItemId::StoneHatchet), carried);
}

// Past what the world showing through a panel changes from frame to frame.
bool Apart(Color32 a, Color32 b) {
    constexpr int Most = 24;
    return std::abs(a.R - b.R) > Most || std::abs(a.G - b.G) > Most || std::abs(a.B - b.B) > Most;
}

// The detail column of a long description, wheeled far past its end: it stops with the last line above the buttons.
TEST_F(ItemScreensPlay, ARecipeDetailScrollsToItsLastLineAndNoFurther) {
    Root->InventoryOpen = true;
    Screens().Items->ShowCraft(*Items::RecipeFor(ItemId::Hatchet));
    Frames(2.0f);
    const Rect column = ThirdColumn();
    const Vector2 detail{column.X + 0.75f * column.Width, column.Y + 0.45f * column.Height};
    // 40 notches at 3 frames each are 2 s of scrolling. The final capture steps the app alone,
    // without the server.
    const auto wheeledDown = [&](int notches) {
        Inject::MouseTo(detail);
        for (int i = 0; i < notches; ++i) {
            Inject::Wheel(-1.0f);
            Frames(0.05f);
        }
        return App.StepAndCapture();
    };
    // If the first batch already reached the end, the second must change nothing, so the two
    // pictures are compared pixel by pixel.
    const Screenshot end = wheeledDown(40);
    const Screenshot further = wheeledDown(40);
    Testing::Picture{end.Width, end.Height, end.Pixels}.Save("craft_detail_scrolled");
    int differing = 0, lit = 0;
    const float detailLeft = column.X + std::floor(column.Width / 2.0f) + 12.0f * Frame().U;
    for (int y = ToInt(column.Y); y < ToInt(column.YMax() - 64.0f * Frame().U); ++y) {
        for (int x = ToInt(detailLeft); x < ToInt(column.XMax()); ++x) {
            differing += Apart(end.At(x, y), further.At(x, y));
            // Counts bright pixels as well, because a column scrolled away to blank would also
            // show no difference between the pictures.
            lit += end.At(x, y).G > 150;
        }
    }
    EXPECT_EQ(differing, 0) << "the detail went on scrolling past its end";
    EXPECT_GT(lit, 1000) << "its last lines are still in view";
}

TEST_F(ItemScreensPlay, AtAWorkbenchARecipeIsResearchedByMouse) {
    Deploy(StructureKind::Workbench1);
    const Recipe& recipe = *Research::List().front();
    Me().Pack.Add(recipe.Result, 1);
    Me().Pack.Add(Research::Currency, Research::Cost(recipe, ResearchMode::Item));
    Root->Screens->OpenWorkbench(true);
    Screens().Items->ShowResearch(recipe.Id);
    Frames(0.5f);
    ASSERT_TRUE(Screens().Items->AtBench());

    const Ui& ui = Frame();
    const float u = ui.U, pad = 10.0f * u, gap = 6.0f * u;
    const Rect column = ThirdColumn();
    const float top = column.Y + 52.0f * u + 2.0f * gap;
    const float half = std::floor(column.Width / 2.0f);
    // Unlike the crafting detail, this one runs to the column's bottom, with no queue strip under
    // it. The tabs above are taken as a single row of 52u.
    const Rect detail{column.X + half + 2.0f * gap, top, column.Width - half - 2.0f * gap, column.YMax() - top};
    const float barHeight = Clamp(0.17f * detail.Height, 46.0f * u, 60.0f * u);
    // The left of two equal buttons, with a pad at each end and one between: a detail 340u wide
    // gives (340 - 30) / 2 = 155u each.
    const Rect study{detail.X + pad, detail.YMax() - barHeight - pad, (detail.Width - 3.0f * pad) / 2.0f, barHeight};
    Inject::Click(study.Center());
    ASSERT_TRUE(FramesUntil([&] { return Client().ResearchRecipe == recipe.Id; }, 1.0f)) << Root->CurrentToast();
    EXPECT_TRUE(FramesUntil([&] { return Client().Blueprints.Knows(recipe); }, Research::Seconds(recipe) + 2.0f));
}

TEST_F(ItemScreensPlay, AFurnaceIsFedWoodAndLitByMouse) {
    Me().Pack.Add(ItemId::MetalOre, 10);
    const Structure& furnace = OpenFedFurnace();

    const SlotSize s = Slot();
    const float u = Frame().U;
    const Rect column = ThirdColumn();
    const Rect input = FurnaceSlot(column, column.Width, 0);
    PressMoveRelease(BackpackSlot(SlotOf(ItemId::MetalOre)).Center(), input.Center());
    ASSERT_TRUE(FramesUntil([&] { return Client().OpenContainer->Slots[0].Holds(ItemId::MetalOre); }, 1.0f));

    // The slots end three sides and two row gaps of 3.5 down, which makes the 7 gaps; the controls
    // start 16u below that.
    const float controls = column.Y + 3.0f * s.Side + 7.0f * s.Gap + 16.0f * u;
    const Rect light{column.X, controls, Min(0.45f * column.Width, 240.0f * u), 60.0f * u};
    Inject::Click(light.Center());
    EXPECT_TRUE(FramesUntil([&] { return Client().Structures->Get(furnace.Id)->Open; }, 1.0f)) << Root->CurrentToast();
}

// A square window stacks the inventory, and the furnace's panel across it is too short for the controls under the
// slots: they stand beside them, 340u wide at the panel's right, and the button there lights it.
TEST_F(ItemScreensPlay, InASquareWindowTheFurnaceIsLitFromTheButtonBesideItsSlots) {
    Platform::Screen::Resize(1200, 1200);
    Frames(0.2f);
    ASSERT_TRUE(Layout().Stacked);
    const float u = Frame().U;
    const float controlsWidth = 340.0f * u;
    // The controls' 340u and a 16u gap are taken off the width, so that the fuel click lands on
    // slots centred in what is left.
    const Structure& furnace = OpenFedFurnace(controlsWidth + 16.0f * u);

    const Rect column = ThirdColumn();
    const Rect light{column.XMax() - controlsWidth, column.Y, 0.45f * controlsWidth, 60.0f * u};
    Inject::Click(light.Center());
    EXPECT_TRUE(FramesUntil([&] { return Client().Structures->Get(furnace.Id)->Open; }, 1.0f)) << Root->CurrentToast();
}

}  // namespace
}  // namespace OstrelKethra::Client
