// The card under the reticle that names the aimed thing, what using it does and the key for it; on a touch screen it
// is tappable and carries a use button. A health bar runs along its bottom when the thing has health.
#pragma once

#include "screens/HudPart.h"

namespace OstrelKethra::Client {

class OnScreenControls;

class UsePrompt : public HudPart {
public:
    UsePrompt(const HudContext& context, const OnScreenControls& controls) : HudPart(context), _controls(controls) {}

    // True when a prompt was drawn.
    bool DrawPrompt(float cx, float cy);

    // A light key cap; returns its width.
    float KeyCap(float x, float y, float height, std::string_view key) const;

private:
    // Where the card stands and how its row is divided.
    struct Layout {
        float RowHeight = 0.0f;
        float IconSide = 0.0f;
        float Gap = 0.0f;
        float TextWidth = 0.0f;  // The wider of the verb and the name.
        Rect Card;
    };

    Layout Measure(const HudTarget& target, bool tappable, float cx, float cy) const;
    // The icon, the key cap, the verb and the name, from the left.
    void DrawContent(const HudTarget& target, const Layout& layout) const;
    void DrawUseButton(const Layout& layout, bool pressed) const;
    void DrawHealth(const Rect& card, float hp01) const;

    const OnScreenControls& _controls;
};

}  // namespace OstrelKethra::Client
