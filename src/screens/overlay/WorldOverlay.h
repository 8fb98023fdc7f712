// Everything drawn over the world while the player walks it, in a fixed order so that later elements lie over earlier
// ones. It reacts to no input: the on-screen buttons it paints are pressed through the controls layer.
#pragma once

#include <functional>
#include <optional>

#include "base/Event.h"
#include "screens/HudPart.h"
#include "screens/overlay/BodyCues.h"
#include "screens/overlay/BuildPanels.h"
#include "screens/overlay/CombatFeedback.h"
#include "screens/overlay/GunReadout.h"
#include "screens/overlay/ItemFeed.h"
#include "screens/overlay/NameTags.h"
#include "screens/overlay/ProgressChips.h"
#include "screens/overlay/Reticle.h"
#include "screens/overlay/StatBars.h"
#include "screens/overlay/ToastQueue.h"
#include "screens/overlay/UsePrompt.h"
#include "screens/overlay/ZonePlaque.h"

namespace OstrelKethra::Client {

class OnScreenControls;

class WorldOverlay : public HudPart {
public:
    WorldOverlay(const HudContext& context, OnScreenControls& controls);

    // The client exists in both.
    void OnWorldEntered();
    void OnWorldLeft();

    // Once a frame after every other step, in the world.
    void LateStep(float dt);

    // Repaint only. The minimap is another screen's, drawn in its place in the order.
    void DrawHud(const std::function<void()>& drawMiniMap);

    ToastQueue Toasts;
    ItemFeed Feed;
    StatBars Stats;
    ProgressChips Chips;                     // Its protection pill is the character panel's.
    std::optional<CombatFeedback> Feedback;  // While in a world.

private:
    void DrawCentre(float cx, float cy);
    void DrawHints(float cx, float cy, bool prompted);

    OnScreenControls& _controls;
    BodyCues _body;
    ReticleView _reticle;
    GunReadout _gun;
    UsePrompt _prompt;
    ZonePlaque _plaque;
    NameTags _tags;
    BuildPanels _build;
    Subscription _gained;
    Subscription _ownHits;
};

}  // namespace OstrelKethra::Client
