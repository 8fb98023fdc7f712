/*
 * Bakes an icon's distance field into a mask on first use, keeps it in a static array, and draws
 * it tinted over an optional black shadow.
 */
#include "screens/widgets/HudIcons.h"

#include <array>

#include "platform/gui/Gui.h"
#include "screens/widgets/MaskTexture.h"

namespace OstrelKethra::Client::HudIcons {
namespace {

constexpr int TextureSide = 128;
constexpr float ShadowDropPerWidth = 0.035f;
constexpr Vector2 ShadowDirection{0.6f, 1.0f};

}  // namespace

const Texture* Get(HudIcon icon) {
    static std::array<TexturePtr, static_cast<size_t>(HudIcon::Count)> textures;
    // Must come before the indexing, as a value from Count upwards lies past the array's end.
    if (icon <= HudIcon::None || icon >= HudIcon::Count) return nullptr;
    TexturePtr& texture = textures[static_cast<size_t>(icon)];
    if (!texture) {
        texture = BakeSymbol("HudIcon " + std::string(NameOf(icon)), TextureSide,
                             [icon](Vector2 point) { return Distance(icon, point); });
    }
    return texture.get();
}

void Draw(const Rect& rect, HudIcon icon, Color color, float shadowAlpha) {
    const Texture* texture = Gui::IsRepaint() ? Get(icon) : nullptr;
    if (!texture) return;
    if (shadowAlpha > 0.0f) {
        // At least one pixel, so small icons keep a visible shadow: 20 pixels wide gives 0.7,
        // raised to 1, and 100 gives 3.5.
        const float drop = Max(1.0f, ShadowDropPerWidth * rect.Width);
        // Drawn first to lie under the icon, and fading with the icon's own alpha.
        DrawSymbol(rect.Moved(ShadowDirection * drop), *texture, Color::Black.WithAlpha(color.A * shadowAlpha));
    }
    DrawSymbol(rect, *texture, color);
}

}  // namespace OstrelKethra::Client::HudIcons
