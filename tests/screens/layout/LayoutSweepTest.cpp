// Every screen at every window size, checked for what a player would see cut off: anything drawn past the window's
// edge or wholly beyond it, or past the frame of the panel that holds it, and any text laid out larger than its box.
// The table of each case's worst spill is printed; a case above the tolerance fails, as does a listed one that reads
// better than its entry.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameRoot.h"
#include "platform/gui/GuiAudit.h"
#include "platform/system/Screen.h"
#include "screens/Hud.h"
#include "screens/PlayedWorld.h"
#include "screens/layout/ListedSpills.h"
#include "screens/layout/PlacedThings.h"
#include "screens/layout/ScreenViews.h"

namespace OstrelKethra::Client {
namespace {

// A pixel of rounding either way.
constexpr float TolerancePixels = 1.0f;

const WindowSize DesktopSizes[] = {{800, 600},   {1024, 768},  {1280, 720},  {1280, 1024}, {1200, 1200}, {1366, 768},
                                   {1920, 1080}, {2560, 1080}, {2560, 1440}, {3840, 2160}, {720, 1280}};
const WindowSize PhoneSizes[] = {{1024, 768}, {1600, 720}, {2400, 1080}, {1080, 2400}};

// The shapes of window a player may have, width to height: a phone held upright, portrait 9:16, 3:4 and 4:5, square,
// 5:4, 4:3, 16:10, 16:9, the ultrawide 21:9 and the double-wide 32:9.
struct Shape {
    int Across = 0, Down = 0;
};
constexpr Shape Shapes[] = {{9, 21}, {9, 16},  {3, 4},  {4, 5},  {1, 1}, {5, 4},
                            {4, 3},  {16, 10}, {16, 9}, {21, 9}, {32, 9}};

std::vector<WindowSize> EveryShape(bool largest) {
    std::vector<WindowSize> sizes;
    for (const Shape shape : Shapes) {
        const int shortSide = std::min(shape.Across, shape.Down), longSide = std::max(shape.Across, shape.Down);
        const int side = largest ? LargestSide * shortSide / longSide : SmallestSide;
        const int other = largest ? LargestSide : SmallestSide * longSide / shortSide;
        sizes.push_back(shape.Across < shape.Down ? WindowSize{side, other} : WindowSize{other, side});
    }
    return sizes;
}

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

// The screens on which every text stays within its box's height at every size. On the rest a one-line label may stand
// a little taller than a box made smaller than its line; on these a caption or a status line that ran out above and
// below its box, over its neighbours or off its backing, would show.
constexpr std::string_view WholeHeightViews[] = {"admin_actions",
                                                 "admin_items",
                                                 "admin_map",
                                                 "build_picker",
                                                 "chat_panel",
                                                 "credits",
                                                 "hud",
                                                 "hud_editor",
                                                 "keypad_enter",
                                                 "keypad_set",
                                                 "loading",
                                                 "main_menu",
                                                 "pause",
                                                 "settings_hud",
                                                 "settings_keys",
                                                 "settings_looking",
                                                 "settings_movement",
                                                 "settings_shooting",
                                                 "settings_sound",
                                                 "settings_video",
                                                 "social_clan",
                                                 "social_team",
                                                 "social_voice",
                                                 "touch_hud",
                                                 "vehicle_hud"};

bool KeepsWholeHeight(std::string_view view) {
    return std::ranges::find(WholeHeightViews, view) != std::end(WholeHeightViews);
}

// The tech tree writes a node's name under its tile on up to two lines, in a box a line high: the second line runs
// on into the room between the rows, as it is laid out to, on every tier.
bool LetsNotesRunOn(std::string_view view) {
    return view.starts_with("tech");
}

const Allowance* AllowanceFor(std::string_view view, WindowSize size) {
    for (const Allowance& allowance : Allowances) {
        if (allowance.View == view && allowance.Applies(size)) return &allowance;
    }
    return nullptr;
}

bool MeasuredOn(const ListedSpill& listed, bool phone) {
    return listed.On == Input::Either || (listed.On == Input::Touch) == phone;
}

const ListedSpill* ListedFor(std::string_view view, WindowSize size, bool phone) {
    for (const ListedSpill& listed : ListedSpills) {
        if (listed.View == view && listed.Applies(size) && MeasuredOn(listed, phone)) return &listed;
    }
    return nullptr;
}

// A listed figure is measured to the pixel, and is let pass with the tolerance on top.
float Limit(float listed, float otherwise) {
    return std::max(otherwise, listed + TolerancePixels);
}

// The worst of each measure over the cases an entry covers.
Spill Worse(const Spill& a, const Platform::GuiAuditReport& report) {
    return {std::max(a.Off, report.OffWindow.Pixels),       std::max(a.Wide, report.TooWide.Pixels),
            std::max(a.Wrap, report.WrappedTooTall.Pixels), std::max(a.Tall, report.TooTall.Pixels),
            std::max(a.Cut, report.WordCut.Words),          std::max(a.Past, report.PastPanel.Pixels)};
}

// An entry whose spill has come down by more than the tolerance is to be brought down with it, so that the list only
// ever shrinks.
void ExpectNoBetterThanListed(const ListedSpill& listed, const Spill& measured) {
    const auto expect = [&](const char* measure, float listedWorst, float measuredWorst) {
        if (listedWorst < 0.0f) return;
        EXPECT_GE(measuredWorst, listedWorst - TolerancePixels)
            << listed.View << " reads " << measure << " " << measuredWorst << " at worst where its entry says "
            << listedWorst << ": bring the entry down to it";
    };
    const Spill& worst = listed.Worst;
    expect("off the window", worst.Off, measured.Off);
    expect("past a box's side", worst.Wide, measured.Wide);
    expect("wrapped past its box", worst.Wrap, measured.Wrap);
    expect("taller than its box", worst.Tall, measured.Tall);
    expect("past its panel", worst.Past, measured.Past);
    EXPECT_GE(measured.Cut, worst.Cut) << listed.View << " cuts " << measured.Cut
                                       << " words at worst where its entry says " << worst.Cut
                                       << ": bring the entry down to it";
}

struct Finding {
    std::string View;
    WindowSize Size;
    Platform::GuiAuditReport Report;
};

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
                if (!view.Open(_world))
                    ADD_FAILURE() << view.Name << " did not open at " << size.Width << "x" << size.Height;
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
        _world.Screens().OpenCredits(true, 20.0f);
        _world.App.Step(20);
        Keep("credits", size, Audit(_world));
        _world.Screens().OpenCredits(false, 0.0f);
        _world.App.Step(3);
        root.Connect();
        Keep("loading", size, Audit(_world));
        ASSERT_TRUE(_world.RunUntil([&] { return root.InGame(); }, 30.0f));
        _world.App.Step(30);
    }

    void Print() const {
        std::printf("%-20s %-11s %5s %5s %5s %5s %4s %5s  widest text | tallest text | cut text | past its panel\n",
                    _phone ? "screen (phone)" : "screen", "size", "off", "wide", "tall", "wrap", "cut", "past");
        for (const Finding& found : _findings) {
            const Platform::GuiAuditReport& report = found.Report;
            std::printf("%-20s %5dx%-5d %5.0f %5.0f %5.0f %5.0f %4d %5.0f  %s | %s | %s | %s\n", found.View.c_str(),
                        found.Size.Width, found.Size.Height, report.OffWindow.Pixels, report.TooWide.Pixels,
                        report.TooTall.Pixels, report.WrappedTooTall.Pixels, report.WordCut.Words,
                        report.PastPanel.Pixels, Shortened(report.TooWide.What).c_str(),
                        Shortened(report.TooTall.What).c_str(), Shortened(report.WordCut.What).c_str(),
                        Shortened(report.PastPanel.What).c_str());
        }
    }

    // A one-line text taller than its box is a fault only on the screens that keep every text whole: elsewhere a few
    // small boxes are a little shorter than their label's line. A wrapped note that runs on below its box, what runs
    // off the window or past a box's side, or a broken word, is a fault everywhere.
    void Expect() const {
        std::map<const ListedSpill*, Spill> measuredWorst;
        for (const Finding& found : _findings) {
            const Platform::GuiAuditReport& report = found.Report;
            const std::string where = fmt::format("{} at {}x{}: ", found.View, found.Size.Width, found.Size.Height);
            const Allowance* allowed = AllowanceFor(found.View, found.Size);
            const ListedSpill* entry = ListedFor(found.View, found.Size, _phone);
            const Spill listed = entry ? entry->Worst : Spill{};
            if (entry) measuredWorst[entry] = Worse(measuredWorst[entry], report);
            EXPECT_LE(report.OffWindow.Pixels,
                      Limit(listed.Off, allowed ? allowed->OffWindow(found.Size) : TolerancePixels))
                << where << report.OffWindow.What;
            EXPECT_LE(report.TooWide.Pixels,
                      Limit(listed.Wide, allowed ? allowed->TooWide(found.Size) : TolerancePixels))
                << where << report.TooWide.What;
            EXPECT_LE(report.WordCut.Words, listed.Cut) << where << report.WordCut.What;
            EXPECT_LE(report.PastPanel.Pixels, Limit(listed.Past, TolerancePixels)) << where << report.PastPanel.What;
            if (!LetsNotesRunOn(found.View)) {
                EXPECT_LE(report.WrappedTooTall.Pixels, Limit(listed.Wrap, TolerancePixels))
                    << where << report.WrappedTooTall.What;
            }
            if (KeepsWholeHeight(found.View)) {
                EXPECT_LE(report.TooTall.Pixels, Limit(listed.Tall, TolerancePixels)) << where << report.TooTall.What;
            }
        }
        for (const auto& [entry, measured] : measuredWorst) ExpectNoBetterThanListed(*entry, measured);
    }

private:
    void Place() { _placed = PlaceEverything(_world, _things); }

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

// Every shape once at each end of the sizes, on a desktop and on a touch screen: one sweep each, so that they run side
// by side.
class ShapeSweep : public testing::TestWithParam<std::tuple<bool, bool>> {};

TEST_P(ShapeSweep, NothingSpillsOffTheWindowOrOutOfItsBoxInAWindowOfAnyShape) {
    const auto [phone, largest] = GetParam();
    Sweep sweep(phone);
    sweep.Run(EveryShape(largest));
    sweep.Print();
    sweep.Expect();
}

INSTANTIATE_TEST_SUITE_P(LayoutSweep, ShapeSweep, testing::Combine(testing::Bool(), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                             return std::string(std::get<0>(info.param) ? "Touch" : "Desktop") +
                                    (std::get<1>(info.param) ? "Largest" : "Smallest");
                         });

}  // namespace
}  // namespace OstrelKethra::Client
