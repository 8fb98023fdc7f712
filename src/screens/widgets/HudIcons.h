// The line symbols of the on-screen controls, prompts and chips.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Fwd.h"
#include "settings/HudIcon.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::HudIcons {

// Square and centred in the rectangle, with a drop shadow if `shadowAlpha` is above 0.
void Draw(const Rect& rect, HudIcon icon, Color color, float shadowAlpha = 0.0f);

// White, made on first use; null for None and for a value that is no icon.
const Texture* Get(HudIcon icon);

// Over the square from -1 to 1, y upwards; negative inside.
float Distance(HudIcon icon, Vector2 point);

}  // namespace OstrelKethra::Client::HudIcons
