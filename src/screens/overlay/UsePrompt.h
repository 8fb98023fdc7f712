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
    const OnScreenControls& _controls;
};

}  // namespace OstrelKethra::Client
