#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gui/GuiAudit.h"
#include "platform/system/Screen.h"
#include "screens/Hud.h"
#include "screens/PlayedWorld.h"
#include "screens/tech/TechView.h"
#include "shared/core/TechTree.h"

namespace OstrelKethra::Client {
namespace {

struct WindowSize {
    int Width = 0, Height = 0;
};

// The card is narrowest beside the smallest windows, where a long description has the least room above its button.
const WindowSize Sizes[] = {{800, 600}, {1024, 768}, {1280, 720}, {720, 1280}};

// Every node picked in turn, with the canvas zoomed in so far that the names under the tiles keep to one line and
// only the card can run a wrapped text on below its box: at 800 × 600 the steel blade's description ran its last line
// under the unlock button.
TEST(TechCard, EveryPickedNodesTextsStayInTheirBoxesBesideTheSmallestWindows) {
    PlayedWorld world;
    Hud& screens = world.Screens();
    screens.OpenTechTree(1, -1);
    std::vector<std::string> faults;
    for (const WindowSize size : Sizes) {
        Screen::Resize(size.Width, size.Height);
        world.App.Step(5);
        for (const TechNode& node : TechTree::All()) {
            screens.Tech->PickTechNode(node.Id);
            screens.Tech->SetTechView(TechView::TechMaxZoom, node.Id);
            world.App.Step(2);
            Platform::GuiAudit::Start();
            world.App.Step(1);
            const Platform::GuiAuditReport report = Platform::GuiAudit::Stop();
            const float spill = std::max(report.WrappedTooTall.Pixels, report.TooWide.Pixels);
            if (spill > 1.0f) {
                faults.push_back(fmt::format(
                    "{} at {}x{}: {:.0f} px, {}", node.Name(), size.Width, size.Height, spill,
                    report.WrappedTooTall.Pixels > 1.0f ? report.WrappedTooTall.What : report.TooWide.What));
            }
        }
    }
    Screen::Resize(1280, 720);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace OstrelKethra::Client
