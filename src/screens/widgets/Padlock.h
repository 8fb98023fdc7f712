// The padlock on locked recipes and building kinds: a small white picture, tinted where it is drawn.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// 32 by 32 pixels, white on clear; made on first use and kept.
const Texture& PadlockTexture();

// Whether a pixel of the padlock is ink; rows count from the bottom.
bool PadlockInk(int column, int row);

// Stretched over the rectangle, in the repaint pass.
void DrawLock(const Rect& rect, Color tint);

}  // namespace OstrelKethra::Client
