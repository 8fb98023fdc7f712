// The game's brand word, and the logo image that replaces it when there is one.
#pragma once

#include <functional>
#include <string_view>

#include "platform/math/Rect.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::Branding {

inline constexpr std::string_view Name = "Tarsel";
inline constexpr std::string_view Title = "TARSEL";

// Null when there is none.
const TexturePtr& Logo();

// Width over height, also of the room to leave for the text title.
float LogoAspect();

// Without a logo, `fallback` draws the title into the rectangle.
void DrawLogo(const Rect& rect, const std::function<void(const Rect&)>& fallback);

}  // namespace OstrelKethra::Client::Branding
