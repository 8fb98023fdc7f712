#include <gtest/gtest.h>

#include <string>

#include "platform/math/Scalar.h"
#include "platform/system/Screen.h"
#include "screens/tech/TechCanvas.h"
#include "screens/widgets/TextFit.h"
#include "support/GuiFixture.h"

namespace OstrelKethra::Client {
namespace {

// A node's cost has room for its figure at the font size of every zoom, in a desktop window and on a phone: zoomed out
// at the first framing of a tier, 1280 × 720 showed every cost as an ellipsis.
TEST(TechCanvas, ACostFitsItsPillAtEveryZoom) {
    const GuiFixture gui;
    Ui ui;
    for (const int height : {720, 1080}) {
        Screen::Resize(height * 16 / 9, height);
        ui.Measure();
        const GuiStyle& style = ui.Styles.Badge;
        for (const float zoom : {0.3f, 0.45f, 0.55f, 0.6f, 0.75f, 1.0f, 1.4f}) {
            for (const std::string cost : {"5", "15", "20", "30", "45", "120", "545"}) {
                const float scale = Clamp(zoom, TechCanvas::CostTextShrink, 1.0f);
                const int size = FloorToInt(static_cast<float>(style.FontSize) * scale);
                EXPECT_LE(TextFit::LineW(style, cost, size), TechCanvas::CostTextWidth(style, cost, zoom))
                    << cost << " at font " << style.FontSize << ", zoom " << zoom;
            }
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
