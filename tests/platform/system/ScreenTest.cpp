#include <gtest/gtest.h>

#include "platform/system/Screen.h"
#include "support/GuiFixture.h"

namespace OstrelKethra::Platform {
namespace {

// Posing as a phone, the density follows the screen's shape: a long screen is a phone's, with a notch at the left,
// and a squarer one is a tablet's, with fewer pixels to the millimetre and no notch.
TEST(Screen, PosingAsAPhoneTakesASquareScreenForATablet) {
    GuiFixture gui;
    struct Case {
        int Width, Height;
        float Inches;  // Of the short side.
        bool Notch;
    };
    for (const Case& shape : {Case{2400, 1080, 2.7f, true}, Case{1280, 592, 2.7f, true}, Case{1024, 768, 5.8f, false},
                              Case{1280, 800, 5.8f, false}}) {
        Screen::Resize(shape.Width, shape.Height);
        Screen::SetPosingAsPhone(true);
        const std::string where = std::to_string(shape.Width) + "x" + std::to_string(shape.Height);
        EXPECT_NEAR(Screen::Dpi(), static_cast<float>(shape.Height) / shape.Inches, 0.01f) << where;
        EXPECT_EQ(Screen::SafeArea().X > 0.0f, shape.Notch) << where;
        EXPECT_GT(Screen::SafeArea().Y, 0.0f) << where;  // The gesture bar.
    }
    Screen::SetPosingAsPhone(false);
    EXPECT_EQ(Screen::SafeArea().X, 0.0f);
}

}  // namespace
}  // namespace OstrelKethra::Platform
