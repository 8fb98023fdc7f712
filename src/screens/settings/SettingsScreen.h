// The settings, reached through the pause. Every change takes effect at once, and closing the screen saves them.
#pragma once

#include <functional>

#include "screens/HudPart.h"
#include "screens/settings/ControlsTab.h"
#include "screens/settings/HudTab.h"
#include "screens/widgets/ScrollPage.h"

namespace OstrelKethra::Client {

class SettingsScreen : public HudPart {
public:
    // `showVoiceTab` brings up the social screen's voice tab.
    SettingsScreen(const HudContext& context, LayoutEditor& editor, const ControlPainter& painter,
                   std::function<void()> showVoiceTab)
        : HudPart(context),
          _controls(context),
          _hud(context, editor, painter),
          _showVoiceTab(std::move(showVoiceTab)) {}

    void Open();
    // Also pauses. Both indices are clamped.
    void Show(int tab, int controlsPage);
    void Close();

    const std::string& RebindNote() const { return _controls.Keys.Note(); }

    void Draw();

private:
    // The tabs beside the title while each keeps room for its name, else on a row of their own under it: the rect of
    // the first tab.
    Rect FirstTab(const Rect& header) const;
    void DrawTabButtons(const Rect& first);
    // Every tab but the controls, which scroll under their page buttons, scrolls where it is taller than the body.
    void DrawTab(const Rect& body);
    // Returns the page's foot; `channelsAsked` is set when the sound tab asks for the voice channels.
    float DrawPage(const Rect& room, bool& channelsAsked);
    void OpenVoiceChannels();

    ControlsTab _controls;
    HudTab _hud;
    ScrollPage _scroll;
    std::function<void()> _showVoiceTab;
};

}  // namespace OstrelKethra::Client
