/*
 * Chooses the view's quality under different tier arguments on a pretended desktop and checks the
 * detail and draw distance that result. The arguments, device description and quality level are
 * shared by the process, so the fixture sets the device up front and resets all three afterwards.
 */
#include <gtest/gtest.h>

#include "platform/render/QualitySettings.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Device.h"
#include "settings/MobileQuality.h"
#include "worldview/ViewContext.h"

namespace OstrelKethra::Client {
namespace {

// A desktop with a graphics card, whatever device an earlier test in the process opened the graphics context on.
struct ViewQualityTest : testing::Test {
    ViewQualityTest() { Device::Info() = {.GraphicsName = "Desktop graphics card"}; }
    ~ViewQualityTest() override {
        CommandLine::Set({});
        Device::Info() = {};
        QualitySettings::SetLevel(QualitySettings::HighestLevel());
        // Comes last, so that it chooses from the values just reset.
        ViewQuality::Choose();
    }
};

TEST_F(ViewQualityTest, TheLowTierGetsTheWeakPhonesViewEvenOnADesktop) {
    // Only the low tier loses the high view; the middle one matches a run with no arguments.
    const struct {
        std::vector<std::string> Arguments;
        bool High;
        float NodeDrawDistance;
    } cases[] = {
        {{}, true, 320.0f},
        {{"-tier", "mid"}, true, 320.0f},
        {{"-tier", "low"}, false, 110.0f},
    };
    QualitySettings::SetLevel(QualitySettings::HighestLevel());
    for (const auto& test : cases) {
        CommandLine::Set(test.Arguments);
        const ViewQuality quality = ViewQuality::Choose();
        EXPECT_EQ(quality.High, test.High) << test.Arguments.size();
        EXPECT_EQ(quality.NodeDrawDistance, test.NodeDrawDistance) << test.Arguments.size();
    }
    // Reads what the last case left behind, so the low tier must stay at the end of the table.
    EXPECT_EQ(QualitySettings::Current().ShadowDistance, 0.0f);
}

}  // namespace
}  // namespace OstrelKethra::Client
