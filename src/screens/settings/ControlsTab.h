// The settings of moving, shooting and looking, and the key bindings, each on a sub-tab.
#pragma once

#include "screens/HudPart.h"
#include "screens/settings/KeysTab.h"
#include "screens/widgets/ScrollPage.h"

namespace OstrelKethra::Client {

class ControlsTab : public HudPart {
public:
    using HudPart::HudPart;

    // Clamped.
    void ShowPage(int index);
    void Draw(const Rect& body);
    // Another tab is shown: each page starts at its top when the controls are shown again.
    void Leave() { _scroll.Leave(); }

    KeysTab Keys;

private:
    enum class Page { Movement, Shooting, Looking, Keys };

    void DrawPageButtons(const Rect& body);
    // Returns the page's foot.
    float DrawPage(const Rect& room);

    Page _page = Page::Movement;
    ScrollPage _scroll;
};

}  // namespace OstrelKethra::Client
