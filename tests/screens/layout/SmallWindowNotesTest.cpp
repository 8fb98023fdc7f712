// The notes of the screens below stay in their boxes in the smallest windows, where no font goes below 8 px and a
// note laid out for a larger window runs on over several times its lines. Before, each ran out of its box over the
// buttons or rows beside it: at 320x180 the layout editor's by 16 px, the team tab's by 12 and the grave's on the
// death screen by 9.5; at 480x270 the turret's rules by 11.25, the tank's and the supply crate's notes by 3 and the
// layout editor's by 1.5.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "platform/gui/GuiAudit.h"
#include "platform/system/Screen.h"
#include "screens/PlayedWorld.h"
#include "screens/layout/ScreenViews.h"

namespace OstrelKethra::Client {
namespace {

constexpr float TolerancePixels = 1.0f;

struct Case {
    std::string_view View;
    int Width, Height;
};

// Each case failed so before, by the figure given. At 320x180 a container window shares the frame with the character
// panel, whose small label over the held item stands taller than its box there.
constexpr Case Cases[] = {{"death", 320, 180},       {"hud_editor", 320, 180}, {"social_team", 320, 180},
                          {"hud_editor", 480, 270},  {"turret", 480, 270},     {"vehicle_tank", 480, 270},
                          {"supply_crate", 480, 270}};

// Nothing where no view goes by that name.
const View* Named(const std::vector<View>& views, std::string_view name) {
    const auto found = std::ranges::find_if(views, [name](const View& view) { return view.Name == name; });
    return found != views.end() ? &*found : nullptr;
}

TEST(SmallWindowNotes, EveryNoteStaysInItsBoxInTheSmallestWindows) {
    PlayedWorld world;
    PlacedThings things(world);
    Placed placed = PlaceEverything(world, things);
    std::vector<View> views = WorldViews();
    for (View& view : PlacedViews(things, placed)) views.push_back(std::move(view));
    for (const Case& tried : Cases) {
        const View* named = Named(views, tried.View);
        ASSERT_NE(named, nullptr) << tried.View;
        const View& view = *named;
        Platform::Screen::Resize(tried.Width, tried.Height);
        world.App.Step(10);
        ASSERT_TRUE(view.Open(world)) << view.Name;
        world.App.Step(20);
        Platform::GuiAudit::Start();
        world.App.Step(1);
        const Platform::GuiAuditReport report = Platform::GuiAudit::Stop();
        EXPECT_LE(report.WrappedTooTall.Pixels, TolerancePixels)
            << view.Name << " at " << tried.Width << "x" << tried.Height << ": " << report.WrappedTooTall.What;
        view.Close(world);
        world.App.Step(3);
    }
    Platform::Screen::Resize(1280, 720);
}

}  // namespace
}  // namespace OstrelKethra::Client
