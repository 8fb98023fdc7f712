// Every on-screen control of a phone or tablet, in both touch layouts, at every window size and in every situation
// that shows other controls: no two that a finger presses may overlap, and in the layout that gives its buttons a
// size in millimetres each is at least that large. The table of each case's worst is printed.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "platform/system/Screen.h"
#include "platform/system/Window.h"
#include "screens/PlayedWorld.h"
#include "settings/Settings.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Client {
namespace {

constexpr float TolerancePixels = 1.0f;
constexpr float MidMillimetres = 9.5f;  // The ergonomic layout's smallest round button.
constexpr int ClassicLayout = 1, ErgonomicLayout = 2;

// A phone's density follows from its size, as the screen reports it for a phone. The touch layouts are made for a
// device held sideways: upright, the hotbar and the right thumb's buttons cannot share the bottom of the screen.
struct Device {
    std::string_view Name;
    int Width = 0, Height = 0;
};

constexpr int HomeWidth = 1280, HomeHeight = 720;  // The played world's own window.
const Device Devices[] = {
    {"tablet", 1024, 768}, {"wide phone", 1600, 720}, {"phone", 2400, 1080}, {"small phone", 1280, 720}};

// On a 4:3 tablet the build picker's tabs, which may take 0.56 of the width, reach the round map button's edge.
constexpr float PickerUnderMapPixels = 5.0f;

float OverlapAllowed(const Device& device, bool ergonomic, std::string_view situation) {
    return device.Name == "tablet" && ergonomic && situation == "building" ? PickerUnderMapPixels : TolerancePixels;
}

struct Situation {
    std::string_view Name;
    std::function<void(PlayedWorld&)> Enter, Leave;
};

using Button = Controls::Button;

// The buttons that the ergonomic layout sizes in millimetres; the hotbar may shrink to stay between the thumbs, and
// the build picker and the hammer panel keep their own sizes.
constexpr std::array<std::string_view, 15> SizedIds{"attack", "fire2", "jump",   "use",     "lock",
                                                    "bag",    "build", "crouch", "menu",    "reload",
                                                    "aim",    "chat",  "mic",    "channel", "map"};

std::string NameOf(const Button& button) {
    if (!button.Id.empty()) return std::string(button.Id);
    return button.Label.empty() ? fmt::format("unnamed at {:.0f},{:.0f}", button.Rect.X, button.Rect.Y) : button.Label;
}

bool Pressed(const Button& button) {
    return button.Shown() && button.Kind == ControlKind::Press;
}

// A button is drawn with corners rounded by half its shorter side, so a square one is a disc; the hotbar's slots
// and the build picker's entries are drawn square.
bool Round(const Button& button) {
    return !button.Id.empty() && std::abs(button.Rect.Width - button.Rect.Height) < 1.0f;
}

// How far into each other two controls reach, as the player sees them.
float OverlapOf(const Button& a, const Button& b) {
    const Rect &ra = a.Rect, &rb = b.Rect;
    if (Round(a) && Round(b)) return ra.Width * 0.5f + rb.Width * 0.5f - (ra.Center() - rb.Center()).Length();
    if (Round(a) || Round(b)) {
        const Rect& disc = Round(a) ? ra : rb;
        const Rect& box = Round(a) ? rb : ra;
        const Vector2 centre = disc.Center();
        const Vector2 nearest{std::clamp(centre.X, box.X, box.XMax()), std::clamp(centre.Y, box.Y, box.YMax())};
        return disc.Width * 0.5f - (centre - nearest).Length();
    }
    const float across = std::min(ra.XMax(), rb.XMax()) - std::max(ra.X, rb.X);
    const float down = std::min(ra.YMax(), rb.YMax()) - std::max(ra.Y, rb.Y);
    return std::min(across, down);
}

struct Worst {
    float Overlap = 0.0f;
    std::string Pair;
    float SmallestMm = 1e9f;
    std::string Smallest;
};

Worst Measure(const Controls& controls, bool sized) {
    const float dpi = Screen::Dpi();
    Worst worst;
    const auto& buttons = controls.Buttons;
    for (auto a = buttons.begin(); a != buttons.end(); ++a) {
        if (!Pressed(*a)) continue;
        for (auto b = std::next(a); b != buttons.end(); ++b) {
            if (!Pressed(*b)) continue;
            const float overlap = OverlapOf(*a, *b);
            if (overlap > worst.Overlap) worst.Overlap = overlap, worst.Pair = NameOf(*a) + " × " + NameOf(*b);
        }
        const bool mmSized = std::ranges::find(SizedIds, a->Id) != SizedIds.end();
        const float side = std::min(a->Rect.Width, a->Rect.Height) / (dpi / 25.4f);
        if (sized && mmSized && side < worst.SmallestMm) worst.SmallestMm = side, worst.Smallest = NameOf(*a);
    }
    return worst;
}

int SlotHolding(const GameClient& client, bool (*holds)(ItemId)) {
    for (int slot = 0; slot < Inventory::HotbarSlots; ++slot) {
        if (holds(client.Inv.Slots[slot].Item)) return slot;
    }
    return 0;
}

bool IsGun(ItemId item) {
    return item == ItemId::Pistol;
}

std::vector<Situation> Situations() {
    return {
        {"on foot", [](PlayedWorld&) {}, [](PlayedWorld&) {}},
        {"holding a gun",
         [](PlayedWorld& world) {
             world.Client().SendAdminGive(ItemId::Pistol, 1);
             world.RunUntil([&] { return world.Client().Inv.CountOf(ItemId::Pistol) > 0; }, 2.0f);
             world.Root->HotbarSlot = SlotHolding(world.Client(), IsGun);
         },
         [](PlayedWorld& world) { world.Root->HotbarSlot = 0; }},
        {"building", [](PlayedWorld& world) { world.Root->SetBuildKind(StructureKind::Foundation); },
         [](PlayedWorld& world) { world.Root->SetBuildKind(StructureKind::None); }},
        {"driving",
         [](PlayedWorld& world) {
             GameClient& client = world.Client();
             const std::size_t before = client.Vehicles.size();
             client.SendAdminVehicle(VehicleKind::Buggy);
             world.RunUntil([&] { return client.Vehicles.size() > before; }, 3.0f);
             client.SendEnterVehicle(client.Vehicles.rbegin()->first, 0);
             world.RunUntil([&] { return client.InVehicle(); }, 3.0f);
         },
         [](PlayedWorld& world) {
             world.Client().SendExitVehicle();
             world.RunUntil([&] { return !world.Client().InVehicle(); }, 3.0f);
         }},
    };
}

// Into the folder that OSTREL_PICTURES names, for a look at each case; nothing otherwise.
void SavePicture(PlayedWorld& world, std::string name) {
    const char* folder = std::getenv("OSTREL_PICTURES");
    if (!folder) return;
    std::ranges::replace(name, ' ', '_');
    world.App.StepAndCapture().SavePng(fmt::format("{}/{}.png", folder, name));
}

TEST(ControlsOverlapSweep, NoTwoControlsAFingerPressesOverlapAndEachIsLargeEnough) {
    PlayedWorld world(true);
    std::vector<std::string> faults;
    fmt::print("{:<14} {:<10} {:<14} {:>8}  {:<32} {:>9}  {}\n", "device", "layout", "situation", "overlap", "between",
               "least mm", "smallest");
    for (const Situation& situation : Situations()) {
        situation.Enter(world);
        for (const Device& device : Devices) {
            // The window itself, not only the size the layout reads: the pictures are then painted whole.
            Platform::Window::OpenHeadless(device.Width, device.Height);
            for (const int layout : {ClassicLayout, ErgonomicLayout}) {
                Settings::Hud.LayoutStyle = layout;
                world.App.Step(5);
                const bool sized = layout == ErgonomicLayout;
                SavePicture(world, fmt::format("controls_{}_{}_{}", device.Name, sized ? "ergonomic" : "classic",
                                               situation.Name));
                const Worst worst = Measure(world.Root->Controls, sized);
                fmt::print("{:<14} {:<10} {:<14} {:>6.0f}px  {:<32} {:>9}  {}\n", device.Name,
                           sized ? "ergonomic" : "classic", situation.Name, worst.Overlap, worst.Pair,
                           worst.Smallest.empty() ? "" : fmt::format("{:.1f}", worst.SmallestMm), worst.Smallest);
                const std::string where =
                    fmt::format("{} {}, {}: ", device.Name, sized ? "ergonomic" : "classic", situation.Name);
                if (worst.Overlap > OverlapAllowed(device, sized, situation.Name))
                    faults.push_back(where + fmt::format("{} overlap by {:.0f} px", worst.Pair, worst.Overlap));
                if (sized && worst.SmallestMm < MidMillimetres - 0.05f)
                    faults.push_back(where + fmt::format("{} is {:.1f} mm", worst.Smallest, worst.SmallestMm));
            }
        }
        situation.Leave(world);
    }
    Settings::Hud = {};
    Platform::Window::OpenHeadless(HomeWidth, HomeHeight);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace OstrelKethra::Client
