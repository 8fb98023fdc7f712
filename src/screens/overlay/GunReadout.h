// Beside the reticle: the dotted X that confirms an own hit (red and larger for a head hit or a kill), and the panel
// over the stats box with the gun's magazine, its spare rounds, the reload and magazine bars and the empty-gun hint.
#pragma once

#include "screens/HudPart.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class CombatFeedback;
class OnScreenControls;
class WeaponView;

class GunReadout : public HudPart {
public:
    GunReadout(const HudContext& context, const OnScreenControls& controls) : HudPart(context), _controls(controls) {}

    // The hit marker for whatever is held, then the panel and hint while a gun is shown.
    void DrawGunHud(float cx, float cy, const CombatFeedback* feedback);
    void DrawHitMarker(float cx, float cy, const CombatFeedback& feedback) const;

private:
    Rect PanelRect() const;
    void DrawPanel(const WeaponView& gun, ItemId item, int mag, int spare);
    void DrawHint(float cx, float cy, int spare) const;

    const OnScreenControls& _controls;
};

}  // namespace OstrelKethra::Client
