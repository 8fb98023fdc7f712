// The player dies with each screen open, in each seat, building, aiming, holding each kind of thing: the death screen
// is what is drawn, its button brings the player back, and then no screen, seat, mode or request of the life before
// is left but those that a death leaves, the hands hold what the pack holds, and the grave what was carried.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <map>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "screens/PlayedWorld.h"
#include "screens/social/ChatBox.h"
#include "shared/core/Items.h"
#include "shared/world/building/StructureDefs.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

// Runs a table of moments through one shared world and reports what a death at each of them leaves
// behind. DieAndComeBack clears the world, has the moment's Reach bring it about, counts what the
// player carries, kills the player and clicks back to life. Leftovers then reads the client's
// flags and GraveFault opens the new grave, both adding words to one list. That list must equal
// Kept exactly, so the words in Kept have to match those in Leftovers and stand in the order of
// its checks. Vehicles and graves of earlier moments are not removed, so new ones are told apart
// from old ones by their ids.
struct Moment {
    std::string_view Name;
    std::function<bool(PlayedWorld&)> Reach;  // False when the moment could not be brought about.
    // What a death leaves as the player had it: only the admin panel, the social screens, the map and an open
    // container are closed by it.
    std::vector<std::string> Kept = {};
};

// Asks the server for the item and runs frames until the client's pack shows it. The wait looks at
// the total in the pack, not at the increase: with 33 already there, a gift of 33 more returns at
// once.
void Give(PlayedWorld& world, ItemId item, int count = 1) {
    world.Client().SendAdminGive(item, count);
    world.RunUntil([&] { return world.Client().Inv.CountOf(item) >= count; }, 2.0f);
}

// In the first hotbar slot, and taken in hand.
bool Hold(PlayedWorld& world, ItemId item) {
    Give(world, item);
    const auto& slots = world.Client().Inv.Slots;
    const int slot = static_cast<int>(std::ranges::find(slots, item, &ItemStack::Item) - slots.begin());
    // Container 0 is the pack. An item that landed in slot 0 needs no move; for any other slot the
    // move is a request too, so the wait below decides whether the item is in place.
    if (slot != 0) world.Client().SendMoveItem(0, slot, 0, 0);
    world.Root->HotbarSlot = 0;
    return world.RunUntil([&] { return world.Client().Inv.Slots[0].Item == item; }, 2.0f);
}

bool Seated(PlayedWorld& world, VehicleKind kind, int seat) {
    GameClient& client = world.Client();
    // The keys are a view that follows the client's map as it changes, while the set below is a
    // copy of the ids from before the request. The search further down needs this difference.
    const auto known = client.Vehicles | std::views::keys;
    const std::set<int> before(known.begin(), known.end());
    client.SendAdminVehicle(kind);
    if (!world.RunUntil([&] { return client.Vehicles.size() > before.size(); }, 2.0f)) return false;
    // The request returns no id, so the new vehicle is the one whose id was not there before: with
    // 4 known and then 4 and 7, it is 7.
    const int id = *std::ranges::find_if(known, [&](int vehicle) { return !before.contains(vehicle); });
    world.App.Step(20);
    // Beside the door.
    const DevServer::Island& land = world.Server.State().Land;
    const Vec3 beside = client.Vehicles.at(id)->State.Pos + Vec3::Right * 2.0f;
    // Placed straight in the server's state, without walking; the frames that follow let the
    // client catch up before it asks for the seat.
    world.Server.State().Players.Find(client.MyId)->PlaceAt(land.FreeSpotNear(land.OnTerrain(beside.X, beside.Z)));
    world.App.Step(20);
    client.SendEnterVehicle(id, seat);
    // The seat number is checked too, so a passenger's moment is not reached by sitting down at
    // the wheel.
    return world.RunUntil([&] { return client.InVehicle() && client.MySeat == seat; }, 2.0f);
}

// Out from the spawn along the east until the sea is deep enough to swim in.
bool Swimming(PlayedWorld& world) {
    const DevServer::Island& land = world.Server.State().Land;
    // Tries a point every 5 metres along the spawn's own Z and takes the first where the ground is
    // at -3 or lower. The player is put at -0.5, at least 2.5 above the ground.
    for (float x = land.Spawn.X; x < GameConfig::WorldHalfSize; x += 5.0f) {
        if (land.Field.Sample(x, land.Spawn.Z) > -3.0f) continue;
        world.Server.State().Players.Find(world.Client().MyId)->PlaceAt({x, -0.5f, land.Spawn.Z});
        return world.RunUntil([&] { return world.Root->Swimming(); }, 2.0f);
    }
    // The edge of the world came before deep water, which the sweep reports as a moment not
    // reached.
    return false;
}

std::vector<Moment> Moments() {
    // A Reach that ends in an assignment sets the flag and returns true by the same expression. A
    // moment without a third entry expects nothing at all to be left.
    return {
        {"on foot", [](PlayedWorld&) { return true; }},
        {"inventory", [](PlayedWorld& w) { return w.Root->InventoryOpen = true; }, {"inventory"}},
        {"tech tree",
         [](PlayedWorld& w) {
             w.Root->InventoryOpen = true;
             w.Screens().OpenTechTree(0, -1);
             return w.Screens().TechTreeOpen;
         },
         {"inventory", "tech tree"}},
        {"workbench",
         [](PlayedWorld& w) {
             w.Screens().OpenWorkbench(false);
             // The inventory flag is read only after two frames have run. The workbench has no
             // word of its own among the leftovers: it shows as an open inventory.
             w.App.Step(2);
             return w.Root->InventoryOpen;
         },
         {"inventory"}},
        {"map",
         [](PlayedWorld& w) {
             w.Screens().OpenMap();
             return w.Screens().MapOpen;
         }},
        {"social", [](PlayedWorld& w) { return w.Screens().SocialOpen = true; }},
        {"chat line",
         [](PlayedWorld& w) {
             w.Screens().Chat->OpenChatLine();
             // The line is given two frames to open before the letters are typed. The text is
             // never sent, so the death comes in the middle of typing.
             w.App.Step(2);
             w.Type("недописанное");
             return w.Screens().ChatTyping;
         }},
        {"chat panel", [](PlayedWorld& w) { return w.Screens().ChatPanelOpen = true; }},
        {"admin panel", [](PlayedWorld& w) { return w.Root->AdminOpen = true; }},
        {"door keypad",
         [](PlayedWorld& w) {
             w.Screens().OpenKeypad(1, KeypadMode::Enter);
             return w.Screens().KeypadOpen();
         }},
        {"editing the HUD",
         [](PlayedWorld& w) {
             w.Screens().StartHudEdit(EditGroupKind::Foot);
             return w.Screens().HudEditing();
         },
         {"HUD editor"}},
        {"running on auto-run",
         [](PlayedWorld& w) {
             // Auto-run is a latch: it goes on after the key is let go, so no key release would
             // end it before the death.
             w.Press(KeyCode::Equals);
             return w.Root->Controls.KeySprint.AutoRun;
         }},
        {"swimming", Swimming},
        {"swimming with a spear", [](PlayedWorld& w) { return Hold(w, ItemId::Spear) && Swimming(w); }},
        {"paused", [](PlayedWorld& w) { return w.Root->Paused = true; }, {"pause"}},
        {"in the settings",
         [](PlayedWorld& w) {
             w.Screens().ShowSettings(0, 3);
             w.App.Step(2);
             // Settings opened this way also pause the game, so both flags are required here and
             // both are expected after the death.
             return w.Root->Paused && w.Screens().SettingsOpen;
         },
         {"pause", "settings"}},
        {"building",
         [](PlayedWorld& w) {
             w.Root->SetBuildKind(StructureKind::Foundation);
             return w.Root->BuildMode();
         },
         {"build mode"}},
        {"aiming a rifle",
         [](PlayedWorld& w) {
             if (!Hold(w, ItemId::Rifle)) return false;
             w.Root->AimHeld = true;
             return true;
         }},
        {"reloading a rifle",
         [](PlayedWorld& w) {
             if (!Hold(w, ItemId::Rifle)) return false;
             Give(w, ItemId::RifleAmmo, 20);
             // The end of the reload is not waited for. The count of what was carried does not
             // depend on how far it got, since rounds in the gun and rounds in the pack go into
             // the same sum.
             w.Client().SendReload(0);
             w.App.Step(3);
             return true;
         }},
        {"crafting",
         [](PlayedWorld& w) {
             const Recipe& spear = *Items::RecipeFor(ItemId::Spear);
             // Two crafts are queued below, so each cost is given twice: a cost of 30 means 60 in
             // the pack.
             for (const ItemCost& cost : spear.Costs) Give(w, cost.Item, cost.Count * 2);
             w.Client().SendCraft(spear.Id);
             w.Client().SendCraft(spear.Id);
             return w.RunUntil([&] { return w.Client().CraftQueue.size() == 2; }, 2.0f);
         }},
        {"eating",
         [](PlayedWorld& w) {
             if (!Hold(w, ItemId::CookedMeat)) return false;
             w.Client().SendAction(0);
             w.App.Step(2);
             return true;
         }},
        {"holding a bow", [](PlayedWorld& w) { return Hold(w, ItemId::Bow); }},
        {"holding a spear", [](PlayedWorld& w) { return Hold(w, ItemId::Spear); }},
        {"holding a pickaxe", [](PlayedWorld& w) { return Hold(w, ItemId::Pickaxe); }},
        {"holding a satchel", [](PlayedWorld& w) { return Hold(w, ItemId::Satchel); }},
        {"holding a bandage", [](PlayedWorld& w) { return Hold(w, ItemId::Bandage); }},
        {"driving a buggy", [](PlayedWorld& w) { return Seated(w, VehicleKind::Buggy, 0); }},
        {"riding a truck", [](PlayedWorld& w) { return Seated(w, VehicleKind::Truck, 1); }},
        {"flying a helicopter", [](PlayedWorld& w) { return Seated(w, VehicleKind::Minicopter, 0); }},
    };
}

// What is left of the life before, or nothing.
std::vector<std::string> Leftovers(PlayedWorld& world) {
    const GameRoot& root = *world.Root;
    const Hud& hud = world.Screens();
    const GameClient& client = world.Client();
    std::vector<std::string> left;
    // The words are added in the order of the calls below, and the test compares the list in
    // order. Moving a check can therefore break a moment that keeps two things, such as the
    // inventory and the tech tree.
    const auto check = [&](bool stuck, std::string_view what) {
        if (stuck) left.emplace_back(what);
    };
    check(root.InventoryOpen, "inventory");
    check(root.AdminOpen, "admin panel");
    check(root.Paused, "pause");
    check(hud.SettingsOpen, "settings");
    check(hud.MapOpen, "map");
    check(hud.TechTreeOpen, "tech tree");
    check(hud.SocialOpen || hud.ChatPanelOpen || hud.ChatTyping, "social or chat");
    check(hud.KeypadOpen(), "keypad");
    check(root.BuildMode(), "build mode");
    check(hud.HudEditing(), "HUD editor");
    check(root.Swimming(), "swimming");
    // These latches keep the player running with no key held, so each of them would outlive the
    // key that set it.
    const KeySprint& latches = root.Controls.KeySprint;
    check(latches.AutoRun || latches.Toggled || latches.ForwardLock || root.Controls.SprintLock.Locked, "a run");
    check(root.AimHeld, "aim");
    check(client.InVehicle(), "seat");
    check(client.OpenContainer.has_value(), "container");
    // In build mode the hand shows the hammer whatever the hotbar slot holds. Otherwise the hotbar
    // slot is an index straight into the pack.
    const ItemId inHand = root.BuildMode() ? ItemId::Hammer : client.Inv.Slots[root.HotbarSlot].Item;
    check(root.View->HeldShown() != inHand, "a hand that holds what the pack does not");
    return left;
}

using Census = std::map<ItemId, int>;

// A gun's loaded rounds count as rounds.
void CountInto(Census& census, const Inventory& inventory) {
    for (const ItemStack& stack : inventory.Slots) {
        // Empty slots must add no entry: two censuses are compared as maps, and an item with a
        // count of zero would differ from an item that is absent.
        if (stack.IsEmpty()) continue;
        // Summed by item, so the way stacks are split does not matter: 20 and 13 in two slots
        // equal 33 in one.
        census[stack.Item] += stack.Count;
        // A rifle with 8 rounds loaded and 12 rounds in the pack count as one rifle and 20 rounds,
        // the same as an empty rifle beside 20 rounds.
        if (stack.Ammo > 0 && Items::Get(stack.Item).Ammo != ItemId::None)
            census[Items::Get(stack.Item).Ammo] += stack.Ammo;
    }
}

// What the player had, queued crafts given back.
Census Carried(const GameClient& client) {
    Census census;
    CountInto(census, client.Inv);
    CountInto(census, client.Wear);
    // The queue holds recipe ids, one for each craft. Two queued spears add the costs of both,
    // because the grave is expected to hold the materials and not the spears.
    for (const int recipe : client.CraftQueue) {
        for (const ItemCost& cost : Items::FindRecipe(recipe)->Costs) census[cost.Item] += cost.Count;
    }
    return census;
}

const Structure* NewestGrave(const GameClient& client) {
    const Structure* newest = nullptr;
    for (const auto& [id, piece] : client.Structures->All) {
        // The highest id is taken as the newest. Null comes back when there is no grave, as before
        // the first death.
        if (piece->Kind == StructureKind::Grave && (!newest || id > newest->Id)) newest = piece.get();
    }
    return newest;
}

// Walks back to the grave once come back to life, and says whether it holds what was carried.
std::string GraveFault(PlayedWorld& world, const Structure* before, const Census& carried) {
    GameClient& client = world.Client();
    const Structure* grave = NewestGrave(client);
    // The earlier grave is only compared by address and never read. The same grave as before the
    // death means that this death made none.
    if (grave == before || grave == nullptr) return "no grave";
    // The id is kept because frames run from here on, and the grave is then named by its id and no
    // longer read through the pointer.
    const int id = grave->Id;
    const DevServer::Island& land = world.Server.State().Land;
    const Vec3 beside = grave->Position() + Vec3::Right * 1.0f;
    world.Server.State().Players.Find(client.MyId)->PlaceAt(land.FreeSpotNear(land.OnTerrain(beside.X, beside.Z)));
    world.App.Step(20);
    client.SendOpenBag(id);
    // Both are needed: the id says that the open container is this grave, and the optional says
    // that its contents are there to be counted.
    if (!world.RunUntil([&] { return client.OpenContainerId == id && client.OpenContainer; }, 2.0f))
        return "the grave would not open";
    Census buried;
    CountInto(buried, *client.OpenContainer);
    client.SendCloseContainer();
    return buried == carried ? "" : "the grave holds other than was carried";
}

// Every screen closed, the player on foot with an empty pack.
void Reset(PlayedWorld& world) {
    GameRoot& root = *world.Root;
    Hud& hud = world.Screens();
    GameClient& client = world.Client();
    // Leaving the seat, closing the container and emptying the pack are requests to the server,
    // while the screens and flags below are set at once on the client. The wait at the end is for
    // the requests.
    if (client.InVehicle()) client.SendExitVehicle();
    if (client.OpenContainer) client.SendCloseContainer();
    client.SendAdmin(AdminOp::ClearInventory);
    root.Paused = root.InventoryOpen = root.AdminOpen = root.AimHeld = false;
    root.SetBuildKind(StructureKind::None);
    hud.CloseSettings();
    hud.CloseMap();
    hud.CloseKeypad();
    hud.CloseSocial();
    hud.CloseChat();
    hud.CloseTechTree();
    hud.ChatPanelOpen = false;
    hud.EndHudEdit(false);
    // The rock being gone from the pack is the sign that the clearing has arrived. Without this
    // wait, late clearing could take away what the next moment gives.
    world.RunUntil([&] { return !client.InVehicle() && client.Inv.CountOf(ItemId::Rock) == 0; }, 2.0f);
    world.App.Step(5);
}

// Dies at the moment and comes back; says what is left of the life before, the grave's fault among it.
std::vector<std::string> DieAndComeBack(PlayedWorld& world, const Moment& moment) {
    GameClient& client = world.Client();
    Reset(world);
    // This word is in no moment's Kept, so a moment that cannot be brought about counts as a fault
    // instead of passing unnoticed.
    if (!moment.Reach(world)) return {"not reached"};
    // Given after the moment is reached, so that even a player on foot with an emptied pack has
    // something to bury.
    Give(world, ItemId::Scrap, 33);
    world.App.Step(5);
    // Both are taken before the death: the count is what the grave must hold, and the newest grave
    // so far is what a new one is told from.
    const Census carried = Carried(client);
    const Structure* graveBefore = NewestGrave(client);
    client.SendAdmin(AdminOp::Die);
    if (!world.RunUntil([&] { return client.Dead; })) return {"did not die"};
    world.App.Step(10);
    // Back by the death screen's first button, as a player comes back: a screen drawn over it would take the click.
    const Ui& ui = world.Screens().Frame;
    // The point follows the layout of the death screen: half the width, and 230 scaled units below
    // 18 percent of the height. At 1280 by 720 with a unit of 1 that is 640 across and 359.6 down.
    // If the button moves, this has to move with it.
    world.Click({ui.Width * 0.5f, 0.18f * ui.Height + 230.0f * ui.U});
    if (!world.RunUntil([&] { return !client.Dead; })) return {"did not come back"};
    world.App.Step(30);
    // Looked at before the grave is visited, since that visit moves the player and opens a
    // container, which would change the very state that is checked here.
    std::vector<std::string> left = Leftovers(world);
    if (std::string grave = GraveFault(world, graveBefore, carried); !grave.empty()) left.push_back(grave);
    return left;
}

TEST(DeathSweep, NothingOfTheLifeBeforeOutlivesADeath) {
    PlayedWorld world;
    std::vector<std::string> faults;
    fmt::print("{:<22} {}\n", "dying while", "left after coming back");
    for (const Moment& moment : Moments()) {
        const std::vector<std::string> left = DieAndComeBack(world, moment);
        const std::string listed = left.empty() ? "nothing" : fmt::format("{}", fmt::join(left, ", "));
        fmt::print("{:<22} {}{}\n", moment.Name, listed, left == moment.Kept ? "" : "  <- fault");
        // The comparison goes both ways: something left that should be gone is a fault, and so is
        // something gone that the moment says is kept.
        if (left != moment.Kept) faults.push_back(fmt::format("{}: {}", moment.Name, listed));
    }
    // Checked once after the whole table, so that a fault in one moment does not hide those in
    // later ones.
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
}  // namespace OstrelKethra::Client
