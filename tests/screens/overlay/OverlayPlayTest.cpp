// The overlay's doings played through the real client against the development server, by injected mouse and keys:
// setting a door's code and entering it on someone else's door, and emptying a sack through the quick-loot strip.
#include <gtest/gtest.h>

#include <limits>

#include "firstperson/gun/WeaponView.h"
#include "platform/render/RenderStats.h"
#include "screens/PlayedWorld.h"
#include "screens/items/SlotPainter.h"
#include "screens/overlay/AimSearch.h"
#include "screens/overlay/LootStrip.h"
#include "screens/overlay/WorldOverlay.h"
#include "screens/vehicle/VehicleHud.h"
#include "settings/Convert.h"
#include "settings/Settings.h"
#include "shared/core/Items.h"
#include "shared/defenders/TurretRules.h"
#include "shared/world/building/DoorLocks.h"
#include "shared/world/building/StructureDefs.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

class OverlayPlay : public testing::Test {
protected:
    // The setting is static and outlives the fixture. A failed ASSERT leaves a test before its own
    // last line, so the reset has to stand here for the next test to start without touch buttons.
    void TearDown() override { Settings::ShowTouchButtons = false; }

    // Steps at 60 frames to the second, so 0.1 is 6 frames and 0.3 is 18.
    void Frames(float seconds) { World.App.Step(RoundToInt(seconds * 60.0f)); }
    bool FramesUntil(const std::function<bool()>& done, float limit) { return World.RunUntil(done, limit); }

    // This is the server's record of the player, not the client's copy. What is changed here shows
    // in the client after some frames have run, which is why the tests step before they read the
    // client's inventory or position.
    DevServer::Player& Me() { return *World.Server.State().Players.Find(World.Client().MyId); }

    // Puts the player that far south of a point, looking at it.
    void StandBefore(Vec3 point, float distance) {
        const auto& land = World.Server.State().Land;
        Me().PlaceAt(land.FreeSpotNear(land.OnTerrain(point.X, point.Z - distance) + Vec3::Up));
        Frames(1.0f);
        // The angles are taken after the wait and from the client's own eye, because FreeSpotNear
        // may pick a place other than the one asked for and the client has to have followed the
        // move.
        const TurretRules::Angles aim = TurretRules::AimAt(World.Client().RenderEye(), point);
        World.Root->Controls.Yaw = aim.Yaw;
        World.Root->Controls.Pitch = aim.Pitch;
        Frames(0.3f);
    }

    // Gives the builder the cost of the piece, sends the request as a client would and waits for
    // the piece to come back. The reference returned points into the structures of the client
    // passed in, so another client has to look the piece up by its Id.
    const Structure& Build(DevServer::Player& builder, GameClient& client, StructureKind kind, Vec3 point) {
        for (const auto& [item, count] : StructureDefs::Cost(kind)) builder.Pack.Add(item, count);
        // Counted before the request goes out, so that the wait below ends on a piece that came
        // after it.
        const std::size_t before = client.Structures->All.size();
        client.SendBuild(kind, point, 0);
        FramesUntil([&] { return client.Structures->All.size() > before; }, 2.0f);
        const Structure* newest = nullptr;
        for (const auto& [id, piece] : client.Structures->All) {
            if (piece->Kind == kind) newest = piece.get();
        }
        // A function that returns a reference cannot use ASSERT, so a piece that did not come is
        // thrown and fails the test. A wait that ran out is not checked above, as it ends here
        // too, with the toast as a hint to the reason.
        if (!newest)
            throw std::runtime_error(std::string(NameOf(kind)) +
                                     " was not built: " + std::string(World.Root->CurrentToast()));
        return *newest;
    }

    // A door on a doorway on a foundation, a few metres east of the spawn.
    const Structure& DoorOf(DevServer::Player& builder, GameClient& client, float east) {
        const auto& land = World.Server.State().Land;
        const Vec3 spot = land.Spawn + Vec3::Right * east;
        // The pieces stand on one another, so each is placed from the position the previous one
        // really got, not from the one asked for: the doorway 1.4 back from the foundation, the
        // door 1.1 above the doorway.
        const Vec3 deck = Build(builder, client, StructureKind::Foundation, land.OnTerrain(spot.X, spot.Z)).Position();
        const Structure& doorway = Build(builder, client, StructureKind::Doorway, deck - Vec3::Forward * 1.4f);
        return Build(builder, client, StructureKind::Door, doorway.Position() + Vec3::Up * 1.1f);
    }

    // Where the keypad puts key i (0..11) and its action row, as the screen lays them out.
    Rect KeyRect(int index) const {
        // The sums repeat the keypad's layout and have to change with it, or the clicks miss. With
        // u = 1, a frame of 1280 by 720 and Top 0, w is 430, keyHeight 70, y 75, x 425 and digitsY
        // 157.
        const Ui& ui = World.Screens().Frame;
        const float u = ui.U, w = Min(430.0f * u, ui.Width - 40.0f * u);
        // In a low frame the keys shrink to leave 380 units for the rest: with u = 1 and a height
        // of 600 they are 55 high instead of 70.
        const float keyHeight = Min(70.0f * u, (ui.Height - 380.0f * u) / 4.0f);
        const float y = Max(ui.Top + 10.0f * u, (ui.Height - (4.0f * (keyHeight + 10.0f * u) + 250.0f * u)) * 0.5f);
        const float keyWidth = (w - 20.0f * u) / 3.0f;
        const float x = (ui.Width - w) * 0.5f, digitsY = y + 82.0f * u;
        // Index 12 is the whole action row under the four rows of keys. In the example above it
        // starts at y = 157 + 68 + 320 + 4 = 549.
        if (index == 12) return {x, digitsY + 68.0f * u + 4.0f * (keyHeight + 10.0f * u) + 4.0f * u, w, 72.0f * u};
        // Key 4, the digit 5, is in column 1 and row 1: with the numbers above it starts at about
        // x = 571.7 and y = 305.
        const int column = index % 3, row = index / 3;
        return {x + (keyWidth + 10.0f * u) * static_cast<float>(column),
                digitsY + 68.0f * u + (keyHeight + 10.0f * u) * static_cast<float>(row), keyWidth, keyHeight};
    }

    // The pointer is free from the frame after the keypad opens.
    void TypeCode(std::string_view digits) {
        Frames(0.1f);
        for (const char digit : digits) {
            // The digits 1 to 9 are keys 0 to 8, so '4' gives 3. Zero sits in the middle of the
            // bottom row, at key 10.
            Inject::Click(KeyRect(digit == '0' ? 10 : digit - '1').Center());
            Frames(0.1f);
        }
    }

    Hud& Screens() const { return World.Screens(); }

    PlayedWorld World{false, false};
};

TEST_F(OverlayPlay, ADoorCodeIsSetOnTheKeypadAndEnteredOnAnother) {
    const Vec3 east = World.Server.State().Land.Spawn + Vec3::Right * 6.0f,
               west = World.Server.State().Land.Spawn - Vec3::Right * 6.0f;
    StandBefore(east, 4.0f);
    const Structure& mine = DoorOf(Me(), World.Client(), 6.0f);
    ASSERT_TRUE(FramesUntil([&] { return World.Root->Screens->KeypadOpen(); }, 2.0f))
        << "the server offers the new lock";
    TypeCode("4821");
    const Rect actions = KeyRect(12);
    // Three quarters along the row is the middle of its right half, where the save button is.
    Inject::Click({actions.X + actions.Width * 0.75f, actions.CenterY()});  // "Сохранить код"
    // The lock is read through the reference Build returned, so the wait ends when the server's
    // answer has reached this client's piece.
    ASSERT_TRUE(FramesUntil([&] { return (mine.Lock & DoorLocks::HasCode) != 0; }, 2.0f));
    EXPECT_FALSE(World.Root->Screens->KeypadOpen());

    GameClient& anna = World.Friend();
    DevServer::Player& annaHere = *World.Server.State().Players.Find(anna.MyId);
    const auto& land = World.Server.State().Land;
    annaHere.PlaceAt(land.FreeSpotNear(land.OnTerrain(west.X, west.Z - 4.0f) + Vec3::Up));
    Frames(1.0f);
    const Structure& hers = DoorOf(annaHere, anna, -6.0f);
    // Anna's code is sent straight from her client, since the keypad under test belongs to the
    // first player's screen.
    anna.SendDoorCode(hers.Id, 1357);
    Frames(0.5f);
    // The reference from DoorOf belongs to Anna's client. The door that this player sees opening
    // is his own client's copy, found by the same Id.
    const Structure& seen = *World.Client().Structures->Get(hers.Id);
    StandBefore(seen.Position() + Vec3::Up * 1.0f, 1.4f);
    Inject::KeyStroke(KeyCode::E);
    ASSERT_TRUE(FramesUntil([&] { return World.Root->Screens->KeypadOpen(); }, 1.0f)) << Screens().Target.Verb;

    // The last digit is wrong on purpose: Backspace takes the 0 off 1350 and the 7 makes it 1357.
    // So a full entry of four digits must still be open to change.
    TypeCode("1350");
    Inject::KeyStroke(KeyCode::Backspace);
    Frames(0.1f);
    TypeCode("7");
    const Rect bar = KeyRect(12);
    Inject::MouseTo(bar.Center());
    // The button is kept down while frames run and let go after the door has opened, because the
    // bar answers to being held.
    Inject::KeyDown(KeyCode::Mouse0);
    ASSERT_TRUE(FramesUntil([&] { return seen.Open; }, 2.0f)) << "holding the unlock bar opens the door";
    Inject::KeyUp(KeyCode::Mouse0);
    Frames(0.2f);
    EXPECT_FALSE(World.Root->Screens->KeypadOpen());
}

TEST_F(OverlayPlay, TheStripEmptiesASackAndTheUseKeyGoesToIt) {
    Me().Pack.Add(ItemId::Wood, 300);
    Me().Pack.Add(ItemId::Stone, 200);
    Frames(0.5f);
    GameClient& client = World.Client();
    // An item that is not in the inventory gives the number of slots, so this is asked after the
    // pack has reached the client. It searches anew on each call, as the first drop changes the
    // slots.
    const auto slotOf = [&](ItemId item) {
        return static_cast<int>(std::ranges::find(client.Inv.Slots, item, &ItemStack::Item) - client.Inv.Slots.begin());
    };
    client.SendDropItem(0, slotOf(ItemId::Wood));
    Frames(0.3f);
    client.SendDropItem(0, slotOf(ItemId::Stone));
    ASSERT_TRUE(FramesUntil([&] { return client.StripOpen(); }, 3.0f)) << "a sack underfoot opens the strip";
    // Tilts the view down to the sack at the player's feet, so that the aim and the strip both
    // offer it and the use key has a choice to make.
    World.Root->Controls.Pitch = 60.0f;
    Frames(0.3f);
    EXPECT_EQ(Screens().UseChoice, UseSource::Strip);
    EXPECT_EQ(Screens().Target.Verb, "Забрать всё");

    // Alt frees the pointer, and a click on a tile takes that stack alone.
    const int before = client.Inv.CountOf(ItemId::Wood) + client.Inv.CountOf(ItemId::Stone);
    Inject::KeyDown(KeyCode::LeftAlt);
    Frames(0.1f);
    const Ui& ui = Screens().Frame;
    const float u = ui.U, tile = 64.0f * u;
    // The centre of the left one of two columns at the right edge. With u = 1, a frame of 1280 by
    // 720 and no insets, it is x = 1280 - 128 - 28 + 32 = 1156 and y = 158.4 + 34 + 32 = 224.4.
    const Vector2 firstTile{ui.Width - ui.Right - 2.0f * tile - 28.0f * u + tile * 0.5f,
                            ui.Top + 0.22f * ui.Height + 34.0f * u + tile * 0.5f};
    Inject::Click(firstTile);
    Frames(0.5f);
    Inject::KeyUp(KeyCode::LeftAlt);
    const int after = client.Inv.CountOf(ItemId::Wood) + client.Inv.CountOf(ItemId::Stone);
    // The sum of both items is compared, so the test does not depend on which stack lies in the
    // first tile.
    EXPECT_GT(after, before);

    // The use key takes the rest.
    Inject::KeyStroke(KeyCode::E);
    // The exact counts show that the tile and the use key together neither lost nor doubled a
    // stack.
    ASSERT_TRUE(FramesUntil(
        [&] { return client.Inv.CountOf(ItemId::Wood) == 300 && client.Inv.CountOf(ItemId::Stone) == 200; }, 2.0f));
}

TEST_F(OverlayPlay, AimingAtTheSameSackFrameAfterFrameAllocatesNothing) {
    Me().Pack.Add(ItemId::Wood, 300);
    Frames(0.5f);
    GameClient& client = World.Client();
    client.SendDropItem(0, static_cast<int>(std::ranges::find(client.Inv.Slots, ItemId::Wood, &ItemStack::Item) -
                                            client.Inv.Slots.begin()));
    ASSERT_TRUE(FramesUntil([&] { return client.StripOpen(); }, 3.0f));
    World.Root->Controls.Pitch = 60.0f;
    Frames(0.5f);
    ASSERT_EQ(Screens().Target.Verb, "Забрать всё");

    // A search of its own over the same context measures the aiming alone, without the drawing and
    // the network of a whole frame.
    AimSearch search(Screens().Context, *Screens().Vehicle);
    // The first update runs before the count starts, so what the search sets up once is not held
    // against it.
    search.Update();
    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    for (int frame = 0; frame < 10; ++frame) search.Update();
    EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread() - before, 0);
    // Still aimed at the sack, so the zero above is not that of a search with nothing in view.
    EXPECT_EQ(Screens().Target.Verb, "Забрать всё");
}

TEST_F(OverlayPlay, OnATouchScreenATileTapTakesItsStackAndThePromptTakesTheRest) {
    Settings::ShowTouchButtons = true;
    Me().Pack.Add(ItemId::Wood, 300);
    Me().Pack.Add(ItemId::Stone, 200);
    Frames(0.5f);
    GameClient& client = World.Client();
    for (const ItemId item : {ItemId::Wood, ItemId::Stone}) {
        client.SendDropItem(0, static_cast<int>(std::ranges::find(client.Inv.Slots, item, &ItemStack::Item) -
                                                client.Inv.Slots.begin()));
        Frames(0.3f);
    }
    ASSERT_TRUE(FramesUntil([&] { return client.StripOpen(); }, 3.0f));
    World.Root->Controls.Pitch = 60.0f;
    Frames(0.3f);

    // The strip keeps clear of the buttons along the right edge.
    const Rect firstTile = Screens().Strip().TileRect(0);
    for (const ControlButton& button : World.Root->Controls.Buttons) {
        // The strip's own buttons are left out, as the button of the first tile has the tile's
        // rectangle and would overlap itself.
        const bool strips = button.Label == "Забрать всё" || button.Rect == firstTile;
        if (button.Shown() && !strips) {
            EXPECT_FALSE(button.Rect.Overlaps(firstTile)) << button.Label;
        }
    }
    // The finger stays down for 6 frames before it lifts, so that the press and the release fall
    // in different frames.
    Inject::TouchDown(1, firstTile.Center());
    Frames(0.1f);
    Inject::TouchUp(1);
    ASSERT_TRUE(
        FramesUntil([&] { return client.Inv.CountOf(ItemId::Wood) + client.Inv.CountOf(ItemId::Stone) > 0; }, 1.0f));

    // The prompt card is the use button's twin on a touch screen.
    ASSERT_EQ(Screens().Target.Verb, "Забрать всё");
    const Rect prompt = Screens().PromptRect;
    // An empty rectangle would mean that no card was drawn, and the tap below would land on
    // nothing.
    ASSERT_GT(prompt.Width, 0.0f);
    Inject::TouchDown(2, prompt.Center());
    Frames(0.1f);
    Inject::TouchUp(2);
    EXPECT_TRUE(FramesUntil(
        [&] { return client.Inv.CountOf(ItemId::Wood) == 300 && client.Inv.CountOf(ItemId::Stone) == 200; }, 2.0f));
    Settings::ShowTouchButtons = false;
}

TEST_F(OverlayPlay, AShotIntoAPlayerShowsTheMarkerAndTheHotbarShowsTheRoundsLeftAtOnce) {
    GameClient& other = World.Friend(6.0f);
    Me().Pack.AddStack({ItemId::Pistol, 1, Items::ChargeCapacity(ItemId::Pistol)});
    Frames(0.5f);
    GameClient& client = World.Client();
    const int slot = static_cast<int>(std::ranges::find(client.Inv.Slots, ItemId::Pistol, &ItemStack::Item) -
                                      client.Inv.Slots.begin());
    // This also catches a pistol that has not arrived, since the search then gives the number of
    // all slots.
    ASSERT_LT(slot, Inventory::HotbarSlots);
    World.Root->HotbarSlot = slot;
    const RemotePlayer& target = *client.Players.at(other.MyId);
    // Aims 1.2 above the feet, at the body, and the check below expects a hit that does not kill.
    const TurretRules::Angles aim = TurretRules::AimAt(client.RenderEye(), Vec3{target.X, target.Y + 1.2f, target.Z});
    World.Root->Controls.Yaw = aim.Yaw;
    World.Root->Controls.Pitch = aim.Pitch;
    Frames(2.0f);
    WeaponView& gun = *World.Root->View->Weapons();
    ASSERT_TRUE(gun.Active());
    // Read before the shot, as the count shown afterwards is compared with it.
    const int loaded = gun.Mag(slot);
    ASSERT_GT(loaded, 0);

    World.Root->Attack();
    const CombatFeedback& feedback = *Screens().Overlay->Feedback;
    ASSERT_TRUE(FramesUntil([&] { return feedback.Marker > 0.0f; }, 1.0f)) << "the server confirms the hit";
    EXPECT_FALSE(feedback.Kill);
    const ItemStack& stack = client.Inv.Slots[slot];
    // For a hotbar slot the count comes from the gun in hand, one less right after the shot. The
    // same stack under a slot number past the hotbar gives the stored Ammo.
    EXPECT_EQ(ShownRounds(*World.Root, stack, slot), loaded - 1);
    EXPECT_EQ(ShownRounds(*World.Root, stack, Inventory::HotbarSlots + 1), stack.Ammo)
        << "a gun outside the hotbar shows what the server stored";
    Frames(1.0f);
    // The marker has to end at exactly 0, not merely near it.
    EXPECT_EQ(feedback.Marker, 0.0f);
}

TEST_F(OverlayPlay, DamageFromAnArmedPlayerPointsAtTheMuzzleHeHolds) {
    GameClient& other = World.Friend(6.0f);
    World.Server.State().Players.Find(other.MyId)->Pack.AddStack({ItemId::Pistol, 1, 0});
    Frames(0.5f);
    const int slot = static_cast<int>(std::ranges::find(other.Inv.Slots, ItemId::Pistol, &ItemStack::Item) -
                                      other.Inv.Slots.begin());
    other.SendEquip(slot);
    const WorldView& view = *World.Root->View;
    // The muzzle has no value until this client shows the other player with the pistol in hand, so
    // the effect below has to wait for it.
    ASSERT_TRUE(FramesUntil([&] { return view.RemoteMuzzle(other.MyId).has_value(); }, 5.0f));

    GameClient& client = World.Client();
    CombatFeedback& feedback = *Screens().Overlay->Feedback;
    // The hit is handed straight to the feedback with the other player as its source, so no shot
    // is fired and the pistol can be empty.
    feedback.OnFx(FxKind::BulletBody, {client.RenderX, client.RenderY + 1.0f, client.RenderZ}, other.MyId);
    Vec3 from;
    float alpha = 0.0f;
    ASSERT_TRUE(feedback.Dir(0, from, alpha));
    const Vector3 muzzle = view.RemoteMuzzle(other.MyId)->Point;
    EXPECT_LT((ToVector3(from) - muzzle).Length(), 0.05f);
    const RemotePlayer& shooter = *client.Players.at(other.MyId);
    // With the muzzle within 0.05 and the body's point more than 0.1 away, the two cannot be
    // mistaken for each other.
    EXPECT_GT((from - Vec3{shooter.X, shooter.Y + 1.5f, shooter.Z}).Length(), 0.1f) << "not the body's point";
}

// A server may say any count: gains that together pass what the line can hold stop there instead of wrapping round to
// a negative "+-294967295".
TEST_F(OverlayPlay, GainsThatAddUpPastTheLargestCountShowTheLargest) {
    ItemFeed& feed = Screens().Overlay->Feed;
    // The second gain would make 4,000,000,000, past the limit of 2,147,483,647. The third adds 1
    // to a line that is already full.
    for (const int count : {2'000'000'000, 2'000'000'000, 1}) feed.PreviewGain(ItemId::Wood, count);
    // Gains of the same item share one line, which is what makes them add up.
    ASSERT_EQ(feed.Lines().size(), 1u);
    EXPECT_EQ(feed.Lines().back()->Count, std::numeric_limits<int>::max());
    EXPECT_EQ(feed.Lines().back()->Text, "+2147483647");
}

}  // namespace
}  // namespace OstrelKethra::Client
