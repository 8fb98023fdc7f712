/*
 * Loads the logo image on first use and gives its shape and drawing, falling back on a fixed title
 * shape and the caller's own drawing when it is null.
 */
#include "settings/Branding.h"

#include "platform/gui/Gui.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace OstrelKethra::Client::Branding {
namespace {

constexpr float TitleAspect = 4.0f;

}  // namespace

const TexturePtr& Logo() {
    // A null result is kept too, so a failed load is not tried again.
    static const TexturePtr logo = Resources::Load<Texture>("Branding/logo");
    return logo;
}

float LogoAspect() {
    if (!Logo()) return TitleAspect;
    return static_cast<float>(Logo()->Width()) / static_cast<float>(Max(1, Logo()->Height()));
}

void DrawLogo(const Rect& rect, const std::function<void(const Rect&)>& fallback) {
    if (!Logo()) return fallback(rect);
    Gui::DrawTexture(rect, *Logo(), {.KeepAspect = true});
}

}  // namespace OstrelKethra::Client::Branding
