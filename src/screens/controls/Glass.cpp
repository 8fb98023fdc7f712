/*
 * Makes the controls' text style: 13 units high, scaled by the button size setting within 0.8 to
 * 1.3.
 */
#include "screens/controls/Glass.h"

#include "settings/Settings.h"

namespace OstrelKethra::Client {

GuiStyle Glass::Tiny(const Ui& ui) {
    GuiStyle style =
        HudStyles::Make(13.0f * ui.U * Clamp(Settings::Hud.ButtonScale, 0.8f, 1.3f), GuiAlign::MiddleCenter, true);
    style.RichText = false;
    return style;
}

}  // namespace OstrelKethra::Client
