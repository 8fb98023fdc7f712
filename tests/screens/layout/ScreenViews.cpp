/*
 * Pairs each screen's name with one callback that brings it up and says whether it came, and one
 * that puts it away. The sweep places the pieces first, then at each window size opens a view,
 * steps some frames, measures it and closes it. The views share one running world, so whatever a
 * closer leaves set carries into the views after it and into the next size. Screens raised by a
 * flag or a call report success outright, while containers and vehicles report whether the world
 * really opened them.
 */
#include "screens/layout/ScreenViews.h"

#include <gtest/gtest.h>

#include "screens/items/ItemPick.h"
#include "screens/overlay/WorldOverlay.h"
#include "screens/social/SocialScreen.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

Hud& Screens(PlayedWorld& world) {
    return world.Screens();
}

// Serves the views that show the bag, a pinned card or a workbench. The pin is state apart from
// the open flag, so it is taken off too, or it would still be set when the next item view opens.
void CloseItems(PlayedWorld& world) {
    world.Root->InventoryOpen = false;
    Screens(world).Items->PinCard(ItemId::None);
}

void CloseSettings(PlayedWorld& world) {
    Screens(world).SettingsOpen = false;
    world.Root->Paused = false;
}

// For the screens that a flag or a call brings up whatever else is shown.
std::function<bool(PlayedWorld&)> Always(std::function<void(PlayedWorld&)> open) {
    // The result is true whatever the wrapped call did, so a view made this way never raises the
    // sweep's "did not open" failure. The callable is moved into the closure because the view is
    // run long after this function has returned.
    return [open = std::move(open)](PlayedWorld& world) {
        open(world);
        return true;
    };
}

// The tab numbers are captured by value, since the view is opened after these parameters are gone.
View SettingsView(const char* name, int tab, int sub) {
    return {name, Always([=](PlayedWorld& world) { Screens(world).ShowSettings(tab, sub); }), CloseSettings};
}

View SocialView(const char* name, int tab) {
    return {name, Always([=](PlayedWorld& world) {
                Screens(world).SocialOpen = true;
                Screens(world).Social->ShowTab(tab);
            }),
            [](PlayedWorld& world) { Screens(world).CloseSocial(); }};
}

View AdminView(const char* name, int tab) {
    return {name, Always([=](PlayedWorld& world) { Screens(world).ShowAdminTab(tab); }),
            [](PlayedWorld& world) { world.Root->AdminOpen = false; }};
}

// Each tier of the tech tree as a player opens it from its tab, shown whole: the reveal shows a tier's outer columns
// last, the farthest from the root 0.62 s after the tier is shown.
View TechTierView(const char* name, int tier) {
    // The audit steps one frame more before it starts measuring, so a tier has had 20 + 20 + 1 =
    // 41 frames by then.
    constexpr int RevealFrames = 20;  // With the sweep's own 20 frames, past the wave.
    return {name, Always([=](PlayedWorld& world) {
                Screens(world).OpenTechTree(tier, -1);
                world.App.Step(RevealFrames);
            }),
            [](PlayedWorld& world) { Screens(world).CloseTechTree(); }};
}

// A piece that is gone (torn down, or a grave that has decayed) opens nothing.
bool OpenIfStanding(PlayedWorld& world, PlacedThings& things, int id) {
    // The order of the tests matters: 0 stands for a piece that never came, and `Open` looks the
    // piece up in a way that throws when it is missing, so it is reached only once the lookup here
    // has succeeded.
    return id != 0 && world.Client().Structures->Get(id) && things.Open(id);
}

// The id is held by reference and read at each opening, so it must name a variable that outlives
// the view; a temporary passed here would leave the callback dangling.
View ContainerView(const char* name, PlacedThings& things, const int& id) {
    return {name, [&things, &id](PlayedWorld& world) { return OpenIfStanding(world, things, id); },
            [&things](PlayedWorld&) { things.Close(); }};
}

// The door's id is held by reference, as for a container, but the mode is copied.
View KeypadView(const char* name, const int& door, KeypadMode mode) {
    return {name, Always([&door, mode](PlayedWorld& world) { Screens(world).OpenKeypad(door, mode); }),
            [](PlayedWorld& world) { Screens(world).CloseKeypad(); }};
}

}  // namespace

// A piece that cannot be built throws out of here and ends the test, while a truck or crate that
// does not come is 0: that is recorded as a failure and the sweep goes on, with its views
// reporting that they did not open.
Placed PlaceEverything(PlayedWorld& world, PlacedThings& things) {
    Placed placed;
    // The four containers stand at the corners of a rectangle about the spawn, each about 2.3 m
    // away (1.2 across, 2.0 along). `Open` only turns the player and never walks, so they have to
    // be within reach of where the player stands.
    placed.Box = things.Build(StructureKind::Box, -1.2f, 2.0f);
    placed.Furnace = things.Build(StructureKind::Furnace, 1.2f, 2.0f);
    placed.Cupboard = things.Build(StructureKind::Cupboard, -1.2f, -2.0f);
    placed.Turret = things.Build(StructureKind::Turret, 1.2f, -2.0f);
    // Brings its own foundation and doorway, hence the distance from the four containers.
    placed.Door = things.Door(8.0f);
    placed.Truck = things.Truck();
    if (!placed.Truck) ADD_FAILURE() << "no truck came";
    placed.Crate = things.Crate();
    if (!placed.Crate) ADD_FAILURE() << "no supply crate landed";
    world.App.Step(30);
    return placed;
}

std::vector<View> WorldViews() {
    const auto nothing = [](PlayedWorld&) {};
    return {
        {"hud", Always([](PlayedWorld& world) {
             // Raised afresh at each opening, so that the HUD is measured with a notice and a feed
             // line on it.
             world.Root->ShowToast("Недостаточно ресурсов для постройки этой части дома");
             Screens(world).Overlay->Feed.PreviewGain(ItemId::Wood, 120);
         }),
         nothing},
        {"touch_hud", Always([](PlayedWorld&) { Settings::ShowTouchButtons = true; }),
         [](PlayedWorld& world) {
             // A static setting rather than part of the world: left on, it would hold for the
             // views that follow.
             Settings::ShowTouchButtons = false;
             world.Root->Controls.ReleaseAll();
         }},
        // What the player looks at decides which of the builder's panels and hints show, and the views before this one
        // leave the look on whatever they opened last: the picker is shown with the look the player joined with.
        {"build_picker", Always([](PlayedWorld& world) {
             world.Root->Controls.LookAt(0.0f, 0.0f);
             world.Root->SetBuildKind(StructureKind::TriFoundation);
         }),
         [](PlayedWorld& world) { world.Root->SetBuildKind(StructureKind::None); }},
        {"pause", Always([](PlayedWorld& world) { world.Root->Paused = true; }),
         [](PlayedWorld& world) { world.Root->Paused = false; }},
        {"death", Always([](PlayedWorld& world) { Screens(world).PreviewDeath = true; }),
         [](PlayedWorld& world) { Screens(world).PreviewDeath = false; }},
        SettingsView("settings_movement", 0, 0),
        SettingsView("settings_shooting", 0, 1),
        SettingsView("settings_looking", 0, 2),
        SettingsView("settings_keys", 0, 3),
        SettingsView("settings_hud", 1, 0),
        SettingsView("settings_sound", 2, 0),
        SettingsView("settings_video", 3, 0),
        {"hud_editor", Always([](PlayedWorld& world) { Screens(world).StartHudEdit(EditGroupKind::Foot); }),
         [](PlayedWorld& world) { Screens(world).EndHudEdit(false); }},
        {"inventory", Always([](PlayedWorld& world) { world.Root->InventoryOpen = true; }), CloseItems},
        {"item_card", Always([](PlayedWorld& world) {
             world.Root->InventoryOpen = true;
             Screens(world).Items->PinCard(ItemId::AssaultRifle);
         }),
         CloseItems},
        {"crafting", Always([](PlayedWorld& world) { world.Root->OpenWorkbench(false); }), CloseItems},
        {"research", Always([](PlayedWorld& world) { world.Root->OpenWorkbench(true); }), CloseItems},
        {"map", Always([](PlayedWorld& world) { Screens(world).OpenMap(); }),
         [](PlayedWorld& world) { Screens(world).CloseMap(); }},
        SocialView("social_team", 0),
        SocialView("social_clan", 1),
        SocialView("social_voice", 2),
        {"chat_panel", Always([](PlayedWorld& world) { Screens(world).ChatPanelOpen = true; }),
         [](PlayedWorld& world) { Screens(world).ChatPanelOpen = false; }},
        TechTierView("tech", 1),
        TechTierView("tech_tier2", 2),
        TechTierView("tech_tier3", 3),
        AdminView("admin_actions", 0),
        AdminView("admin_items", 1),
        AdminView("admin_map", 2),
    };
}

// The views keep references to both arguments, which must outlive them. `placed` is not const
// because the crate's view writes a new id into it.
std::vector<View> PlacedViews(PlacedThings& things, Placed& placed) {
    return {
        ContainerView("box", things, placed.Box),
        ContainerView("furnace", things, placed.Furnace),
        ContainerView("cupboard", things, placed.Cupboard),
        ContainerView("turret", things, placed.Turret),
        {"vehicle_tank", [&things, &placed](PlayedWorld&) { return placed.Truck && things.OpenTank(placed.Truck); },
         [&things](PlayedWorld&) {
             // `OpenTank` moved the player to the truck. Going back matters because the views of
             // the containers round the spawn expect the player to be standing among them.
             things.Close();
             things.GoHome();
         }},
        {"supply_crate",
         [&things, &placed](PlayedWorld& world) {
             // A crate that has gone since the last size is replaced by calling down another,
             // which may wait up to 120 s. The new id is stored, so later sizes use it again while
             // it stands.
             if (!placed.Crate || !world.Client().Structures->Get(placed.Crate)) placed.Crate = things.Crate();
             return placed.Crate && things.OpenCrate(placed.Crate);
         },
         [&things](PlayedWorld&) {
             things.Close();
             things.GoHome();
         }},
        {"grave", [&things](PlayedWorld& world) { return OpenIfStanding(world, things, things.Grave()); },
         [&things](PlayedWorld&) { things.Close(); }},
        {"vehicle_hud", [&things, &placed](PlayedWorld&) { return placed.Truck && things.Board(placed.Truck); },
         [&things](PlayedWorld&) { things.Leave(); }},
        KeypadView("keypad_set", placed.Door, KeypadMode::Set),
        KeypadView("keypad_enter", placed.Door, KeypadMode::Enter),
    };
}

}  // namespace OstrelKethra::Client
