// The game's logo, or its title in text when there is no image.
#pragma once

#include "screens/widgets/Ui.h"
#include "settings/Branding.h"

namespace OstrelKethra::Client {

inline void DrawLogo(const Ui& ui, const Rect& rect) {
    Branding::DrawLogo(rect, [&ui](const Rect& place) { Paint::Shadowed(place, Branding::Title, ui.Styles.Title); });
}

}  // namespace OstrelKethra::Client
