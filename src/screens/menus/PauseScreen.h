// The pause, with its ways to the settings, the social screen, the admin panel and the menu. The world goes on.
#pragma once

#include "screens/HudPart.h"

namespace OstrelKethra::Client {

class SettingsScreen;

class PauseScreen : public HudPart {
public:
    PauseScreen(const HudContext& context, SettingsScreen& settings) : HudPart(context), _settings(settings) {}

    void Draw();

private:
    // Whether one of them was pressed.
    bool DrawExits(const Rect& row);

    SettingsScreen& _settings;
};

}  // namespace OstrelKethra::Client
