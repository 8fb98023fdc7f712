/*
 * Builds a padlock picture from integer pixel tests and draws it tinted. PadlockInk joins the body
 * and shackle tests, MakeLock runs it over the whole grid, and PadlockTexture keeps the result for
 * DrawLock. The shape is symmetric about x = 15.5, the middle of 32 columns, so a change on one
 * side needs its mirror on the other.
 */
#include "screens/widgets/Padlock.h"

#include <cmath>
#include <vector>

#include "platform/gui/Gui.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Client {
namespace {

constexpr int Side = 32;

// In pixels, rows from the bottom.
constexpr float KeyholeX = 15.5f, KeyholeY = 12.0f, KeyholeRadiusSquared = 6.5f;
constexpr float ShackleX = 15.5f, ShackleY = 18.0f, ShackleInner = 6.5f, ShackleOuter = 10.0f;

bool Between(int value, int low, int high) {
    return value >= low && value <= high;
}

bool InBody(int x, int y) {
    if (!Between(y, 2, 17) || !Between(x, 5, 26)) return false;
    // Outside both inner ranges at once: this cuts a 2 by 2 block from each corner, such as
    // columns 5 and 6 in rows 2 and 3.
    const bool corner = !Between(x, 7, 24) && !Between(y, 4, 15);
    const float dx = static_cast<float>(x) - KeyholeX, dy = static_cast<float>(y) - KeyholeY;
    // A slot four columns wide joined to a disc. Pixel (13, 12) is in the disc, since 2.5 squared
    // is 6.25, while (13, 13) gives 7.25 and is not.
    const bool keyhole = (Between(x, 14, 17) && Between(y, 6, 12)) || dx * dx + dy * dy <= KeyholeRadiusSquared;
    return !corner && !keyhole;
}

bool InShackle(int x, int y) {
    const float dx = static_cast<float>(x) - ShackleX, dy = static_cast<float>(y) - ShackleY;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // In row 18 the two radii admit columns 6 to 9 and 22 to 25, the same columns as the legs, so
    // arch and legs meet without a step. Changing a radius means moving the legs too.
    const bool arch = y >= 17 && distance >= ShackleInner && distance <= ShackleOuter;
    const bool legs = Between(y, 14, 17) && (Between(x, 6, 9) || Between(x, 22, 25));
    return arch || legs;
}

TexturePtr MakeLock() {
    std::vector<Color32> pixels;
    pixels.reserve(Side * Side);
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            // Clear pixels stay white in RGB, so bilinear filtering at the outline blends alpha
            // without darkening the colour.
            pixels.push_back({255, 255, 255, static_cast<std::uint8_t>(PadlockInk(column, row) ? 255 : 0)});
        }
    }
    return Texture::CreateForDrawing({.Name = "padlock",
                                      .Width = Side,
                                      .Height = Side,
                                      .Wrap = TextureWrap::Clamp,
                                      .Filter = TextureFilter::Bilinear},
                                     pixels);
}

}  // namespace

bool PadlockInk(int column, int row) {
    return InBody(column, row) || InShackle(column, row);
}

const Texture& PadlockTexture() {
    static const TexturePtr texture = MakeLock();
    return *texture;
}

void DrawLock(const Rect& rect, Color tint) {
    if (!Gui::IsRepaint() || rect.IsEmpty()) return;
    const Gui::StateScope restore;
    // Multiplies the current tint, so a faded or coloured parent also affects the lock.
    Gui::SetTint(Gui::Tint() * tint);
    Gui::DrawTexture(rect, PadlockTexture());
}

}  // namespace OstrelKethra::Client
