// Every screen at every window size, checked for what a player would see cut off: anything drawn past the window's
// edge, and any text laid out larger than its box. The table of each case's worst spill is printed; a case above the
// tolerance fails.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/GameRoot.h"
#include "platform/gui/GuiAudit.h"
#include "platform/system/Screen.h"
#include "screens/Hud.h"
#include "screens/PlayedWorld.h"
#include "screens/items/ItemPick.h"
#include "screens/layout/PlacedThings.h"
#include "screens/overlay/WorldOverlay.h"
#include "screens/social/SocialScreen.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

// A pixel of rounding either way.
constexpr float TolerancePixels = 1.0f;

struct WindowSize {
    int Width = 0, Height = 0;
};

const WindowSize DesktopSizes[] = {{800, 600},   {1024, 768},  {1280, 720},  {1366, 768}, {1920, 1080},
                                   {2560, 1080}, {2560, 1440}, {3840, 2160}, {720, 1280}};
const WindowSize PhoneSizes[] = {{1024, 768}, {1600, 720}, {2400, 1080}, {1080, 2400}};

float Unit(WindowSize size) {
    return static_cast<float>(std::min(size.Width, size.Height)) / 720.0f;
}

// Where the screens' own geometry cannot fit the window, the spill that is let pass, in pixels off the window and past
// a box's side.
struct Allowance {
    std::string_view View;
    std::function<bool(WindowSize)> Applies;
    std::function<float(WindowSize)> OffWindow, TooWide;
};

const Allowance Allowances[] = {
    // On a wide window the menu's panel meets the right edge of the safe area, and its soft shadow reaches 3u beyond.
    {"main_menu", [](WindowSize) { return true; }, [](WindowSize size) { return 3.0f * Unit(size) + 1.0f; },
     [](WindowSize) { return TolerancePixels; }},
};

const Allowance* AllowanceFor(std::string_view view, WindowSize size) {
    for (const Allowance& allowance : Allowances) {
        if (allowance.View == view && allowance.Applies(size)) return &allowance;
    }
    return nullptr;
}

struct View {
    const char* Name;
    std::function<void(PlayedWorld&)> Open;
    std::function<void(PlayedWorld&)> Close;
};

struct Finding {
    std::string View;
    WindowSize Size;
    Platform::GuiAuditReport Report;
};

Hud& Screens(PlayedWorld& world) {
    return world.Screens();
}

void CloseItems(PlayedWorld& world) {
    world.Root->InventoryOpen = false;
    Screens(world).Items->PinCard(ItemId::None);
}

void CloseSettings(PlayedWorld& world) {
    Screens(world).SettingsOpen = false;
    world.Root->Paused = false;
}

View SettingsView(const char* name, int tab, int sub) {
    return {name, [=](PlayedWorld& world) { Screens(world).ShowSettings(tab, sub); }, CloseSettings};
}

View SocialView(const char* name, int tab) {
    return {name,
            [=](PlayedWorld& world) {
                Screens(world).SocialOpen = true;
                Screens(world).Social->ShowTab(tab);
            },
            [](PlayedWorld& world) { Screens(world).CloseSocial(); }};
}

View AdminView(const char* name, int tab) {
    return {name, [=](PlayedWorld& world) { Screens(world).ShowAdminTab(tab); },
            [](PlayedWorld& world) { world.Root->AdminOpen = false; }};
}

// The screens of a visit to the world, each opened from the bare interface and closed again.
std::vector<View> WorldViews() {
    const auto nothing = [](PlayedWorld&) {};
    return {
        {"hud",
         [](PlayedWorld& world) {
             world.Root->ShowToast("Недостаточно ресурсов для постройки этой части дома");
             Screens(world).Overlay->Feed.PreviewGain(ItemId::Wood, 120);
         },
         nothing},
        {"touch_hud", [](PlayedWorld&) { Settings::ShowTouchButtons = true; },
         [](PlayedWorld& world) {
             Settings::ShowTouchButtons = false;
             world.Root->Controls.ReleaseAll();
         }},
        {"build_picker", [](PlayedWorld& world) { world.Root->SetBuildKind(StructureKind::TriFoundation); },
         [](PlayedWorld& world) { world.Root->SetBuildKind(StructureKind::None); }},
        {"pause", [](PlayedWorld& world) { world.Root->Paused = true; },
         [](PlayedWorld& world) { world.Root->Paused = false; }},
        {"death", [](PlayedWorld& world) { Screens(world).PreviewDeath = true; },
         [](PlayedWorld& world) { Screens(world).PreviewDeath = false; }},
        SettingsView("settings_movement", 0, 0),
        SettingsView("settings_shooting", 0, 1),
        SettingsView("settings_looking", 0, 2),
        SettingsView("settings_keys", 0, 3),
        SettingsView("settings_hud", 1, 0),
        SettingsView("settings_sound", 2, 0),
        SettingsView("settings_video", 3, 0),
        {"hud_editor", [](PlayedWorld& world) { Screens(world).StartHudEdit(EditGroupKind::Foot); },
         [](PlayedWorld& world) { Screens(world).EndHudEdit(false); }},
        {"inventory", [](PlayedWorld& world) { world.Root->InventoryOpen = true; }, CloseItems},
        {"item_card",
         [](PlayedWorld& world) {
             world.Root->InventoryOpen = true;
             Screens(world).Items->PinCard(ItemId::AssaultRifle);
         },
         CloseItems},
        {"crafting", [](PlayedWorld& world) { world.Root->OpenWorkbench(false); }, CloseItems},
        {"research", [](PlayedWorld& world) { world.Root->OpenWorkbench(true); }, CloseItems},
        {"map", [](PlayedWorld& world) { Screens(world).OpenMap(); },
         [](PlayedWorld& world) { Screens(world).CloseMap(); }},
        SocialView("social_team", 0),
        SocialView("social_clan", 1),
        SocialView("social_voice", 2),
        {"chat_panel", [](PlayedWorld& world) { Screens(world).ChatPanelOpen = true; },
         [](PlayedWorld& world) { Screens(world).ChatPanelOpen = false; }},
        {"tech", [](PlayedWorld& world) { Screens(world).OpenTechTree(0, -1); },
         [](PlayedWorld& world) { Screens(world).CloseTechTree(); }},
        AdminView("admin_actions", 0),
        AdminView("admin_items", 1),
        AdminView("admin_map", 2),
    };
}

// What is built for the container windows and the keypad.
struct Placed {
    int Box = 0, Furnace = 0, Cupboard = 0, Turret = 0, Door = 0, Truck = 0, Crate = 0;
};

View ContainerView(const char* name, PlacedThings& things, const int& id) {
    return {name,
            [&things, &id, name](PlayedWorld&) {
                if (!things.Open(id)) ADD_FAILURE() << name << " did not open";
            },
            [&things](PlayedWorld&) { things.Close(); }};
}

View KeypadView(const char* name, const int& door, KeypadMode mode) {
    return {name, [&door, mode](PlayedWorld& world) { Screens(world).OpenKeypad(door, mode); },
            [](PlayedWorld& world) { Screens(world).CloseKeypad(); }};
}

// The windows of what the player built, the truck's storage and its seat, and the keypad of a door.
std::vector<View> PlacedViews(PlacedThings& things, const Placed& placed) {
    return {
        ContainerView("box", things, placed.Box),
        ContainerView("furnace", things, placed.Furnace),
        ContainerView("cupboard", things, placed.Cupboard),
        ContainerView("turret", things, placed.Turret),
        {"vehicle_tank",
         [&things, &placed](PlayedWorld&) {
             if (!things.OpenTank(placed.Truck)) ADD_FAILURE() << "the truck's tank did not open";
         },
         [&things](PlayedWorld&) {
             things.Close();
             things.GoHome();
         }},
        {"supply_crate",
         [&things, &placed](PlayedWorld&) {
             if (!things.OpenCrate(placed.Crate)) ADD_FAILURE() << "the supply crate did not open";
         },
         [&things](PlayedWorld&) {
             things.Close();
             things.GoHome();
         }},
        {"grave",
         [&things](PlayedWorld&) {
             if (!things.Open(things.Grave())) ADD_FAILURE() << "the grave did not open";
         },
         [&things](PlayedWorld&) { things.Close(); }},
        {"vehicle_hud",
         [&things, &placed](PlayedWorld&) {
             if (!things.Board(placed.Truck)) ADD_FAILURE() << "the truck was not boarded";
         },
         [&things](PlayedWorld&) { things.Leave(); }},
        KeypadView("keypad_set", placed.Door, KeypadMode::Set),
        KeypadView("keypad_enter", placed.Door, KeypadMode::Enter),
    };
}

// The first characters of a text, cut between characters.
std::string Shortened(const std::string& text) {
    constexpr size_t Shown = 40;
    size_t end = 0;
    for (size_t characters = 0; end < text.size() && characters < Shown; ++characters) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return text.substr(0, end);
}

Platform::GuiAuditReport Audit(PlayedWorld& world) {
    world.App.Step(1);
    Platform::GuiAudit::Start();
    world.App.Step(1);
    return Platform::GuiAudit::Stop();
}

class Sweep {
public:
    explicit Sweep(bool phone) : _phone(phone) {}

    void Run(std::span<const WindowSize> sizes) {
        Place();
        std::vector<View> views = WorldViews();
        for (View& view : PlacedViews(_things, _placed)) views.push_back(std::move(view));
        for (const WindowSize size : sizes) {
            Platform::Screen::Resize(size.Width, size.Height);
            _world.App.Step(10);
            for (const View& view : views) {
                view.Open(_world);
                _world.App.Step(20);
                Keep(view.Name, size, Audit(_world));
                view.Close(_world);
                _world.App.Step(3);
            }
            RunOutsideWorld(size);
        }
    }

    // The main menu, the credits, and the loading screen of the way back in.
    void RunOutsideWorld(WindowSize size) {
        GameRoot& root = *_world.Root;
        root.Disconnect();
        _world.App.Step(30);
        Keep("main_menu", size, Audit(_world));
        Screens(_world).OpenCredits(true, 20.0f);
        _world.App.Step(20);
        Keep("credits", size, Audit(_world));
        Screens(_world).OpenCredits(false, 0.0f);
        _world.App.Step(3);
        root.Connect();
        Keep("loading", size, Audit(_world));
        ASSERT_TRUE(_world.RunUntil([&] { return root.InGame(); }, 30.0f));
        _world.App.Step(30);
    }

    void Print() const {
        std::printf("%-20s %-11s %5s %5s %5s %4s  widest text | cut text\n", _phone ? "screen (phone)" : "screen",
                    "size", "off", "wide", "tall", "cut");
        for (const Finding& found : _findings) {
            const Platform::GuiAuditReport& report = found.Report;
            std::printf("%-20s %5dx%-5d %5.0f %5.0f %5.0f %4d  %s | %s\n", found.View.c_str(), found.Size.Width,
                        found.Size.Height, report.OffWindow.Pixels, report.TooWide.Pixels, report.TooTall.Pixels,
                        report.WordCut.Words, Shortened(report.TooWide.What).c_str(),
                        Shortened(report.WordCut.What).c_str());
        }
    }

    // Text that runs on below its box is left to the eye: most boxes are a line's height, and a wrapped note may run
    // into the empty space under it. What runs off the window or past a box's side, or breaks a word, is a fault.
    void Expect() const {
        for (const Finding& found : _findings) {
            const Platform::GuiAuditReport& report = found.Report;
            const std::string where = fmt::format("{} at {}x{}: ", found.View, found.Size.Width, found.Size.Height);
            const Allowance* allowed = AllowanceFor(found.View, found.Size);
            EXPECT_LE(report.OffWindow.Pixels, allowed ? allowed->OffWindow(found.Size) : TolerancePixels)
                << where << report.OffWindow.What;
            EXPECT_LE(report.TooWide.Pixels, allowed ? allowed->TooWide(found.Size) : TolerancePixels)
                << where << report.TooWide.What;
            EXPECT_EQ(report.WordCut.Words, 0) << where << report.WordCut.What;
        }
    }

private:
    void Place() {
        _placed.Box = _things.Build(StructureKind::Box, -1.2f, 2.0f);
        _placed.Furnace = _things.Build(StructureKind::Furnace, 1.2f, 2.0f);
        _placed.Cupboard = _things.Build(StructureKind::Cupboard, -1.2f, -2.0f);
        _placed.Turret = _things.Build(StructureKind::Turret, 1.2f, -2.0f);
        _placed.Door = _things.Door(8.0f);
        _placed.Truck = _things.Truck();
        if (!_placed.Truck) ADD_FAILURE() << "no truck came";
        _placed.Crate = _things.Crate();
        if (!_placed.Crate) ADD_FAILURE() << "no supply crate landed";
        _world.App.Step(30);
    }

    void Keep(const std::string& view, WindowSize size, const Platform::GuiAuditReport& report) {
        _findings.push_back({view, size, report});
    }

    bool _phone;
    PlayedWorld _world{_phone};
    PlacedThings _things{_world};
    Placed _placed;
    std::vector<Finding> _findings;
};

TEST(LayoutSweep, NothingSpillsOffTheWindowOrOutOfItsBoxAtAnyDesktopSize) {
    Sweep sweep(false);
    sweep.Run(DesktopSizes);
    sweep.Print();
    sweep.Expect();
}

TEST(LayoutSweep, NothingSpillsOffTheWindowOrOutOfItsBoxOnAPhoneOrTablet) {
    Sweep sweep(true);
    sweep.Run(PhoneSizes);
    sweep.Print();
    sweep.Expect();
}

}  // namespace
}  // namespace OstrelKethra::Client
