#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/system/Screen.h"
#include "platform/system/Screenshot.h"
#include "screens/PlayedWorld.h"
#include "support/Picture.h"

namespace OstrelKethra::Client {
namespace {

// How far a pixel's brightest channel may stray from the card's own fill before it counts as drawn on it.
constexpr int Stray = 40;

struct Band {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;  // Pixels, from the top left.
};

// The brightest channel of the pixel that differs most from the band's first, over the band.
int MostStray(const Screenshot& shot, const Band& band) {
    const auto at = [&](int x, int y) { return shot.Pixels.at((shot.Height - 1 - y) * shot.Width + x); };
    const Color32 plain = at(band.Left, band.Top);
    int most = 0;
    for (int y = band.Top; y < band.Bottom; ++y) {
        for (int x = band.Left; x < band.Right; ++x) {
            const Color32 pixel = at(x, y);
            most =
                std::max({most, std::abs(pixel.R - plain.R), std::abs(pixel.G - plain.G), std::abs(pixel.B - plain.B)});
        }
    }
    return most;
}

// The legend of node looks stands beside the zoom box, under the canvas; its three entries are laid out from there
// whatever the room, and in windows near square the card beside the canvas leaves too little of it: at 1100x1024 and
// 1200x1024 "закрыто" stood on the card. Here those shapes, and 1280x1024's, where it ends short of the card, inside
// the played world's 720 px high window; the tier's help ends well above the card's foot, which is plain card.
TEST(TechLegend, TheLegendStandsClearOfTheCardBesideTheCanvas) {
    PlayedWorld world;
    struct Shape {
        int Width;
        bool Shown;  // Whether the legend has room there.
    };
    for (const Shape shape : {Shape{773, false}, Shape{844, false}, Shape{900, true}}) {
        Screen::Resize(shape.Width, 720);
        world.Screens().OpenTechTree(1, -1);
        world.App.Step(40);
        const Ui& ui = world.Screens().Frame;
        const float u = ui.U, m = 14.0f * u;
        const float cardWidth = std::floor(Clamp(0.3f * (ui.Width - ui.Right - ui.Left), 300.0f * u, 430.0f * u));
        const float cardX = ui.Width - ui.Right - m - cardWidth, bottom = ui.Height - ui.Bottom - m;
        const float zoomRight = ui.Left + m + 180.0f * u;
        const auto row = [&](float left, float right) {
            return Band{static_cast<int>(left), static_cast<int>(right), static_cast<int>(bottom - 48.0f * u),
                        static_cast<int>(bottom - 8.0f * u)};
        };
        const Screenshot shot = Application::CaptureScreen();
        Testing::Picture{shot.Width, shot.Height, shot.Pixels}.Save("tech_legend_" + std::to_string(shape.Width));
        EXPECT_LE(MostStray(shot, row(cardX + 12.0f * u, cardX + cardWidth - 12.0f * u)), Stray)
            << "on the card at " << shape.Width << "x720";
        const int legend = MostStray(shot, row(zoomRight + 16.0f * u, cardX - 2.0f * u));
        if (shape.Shown) {
            EXPECT_GT(legend, Stray) << "no legend at " << shape.Width << "x720";
        } else {
            EXPECT_LE(legend, Stray) << "a legend at " << shape.Width << "x720";
        }
        world.Screens().CloseTechTree();
    }
    Screen::Resize(1280, 720);
}

}  // namespace
}  // namespace OstrelKethra::Client
