/*
 * Places the box of the survival stats, inset from the safe area's top left in touch mode, else
 * from its bottom right.
 */
#include "screens/HudState.h"

#include "settings/Settings.h"

namespace OstrelKethra::Client {

Rect HudState::StatusRect(const Ui& ui) const {
    const float u = ui.U;
    const Vector2 size{236.0f * u, (WaterRowShown ? 118.0f : 83.0f) * u};
    const Rect safe = ui.SafeRect();
    if (Settings::TouchMode()) return {safe.Min() + Vector2(14.0f, 12.0f) * u, size};
    return {safe.Max() - Vector2(18.0f, 14.0f) * u - size, size};
}

}  // namespace OstrelKethra::Client
