// The use action, and the hand motion that is shown for it before the server answers.
#pragma once

#include "settings/Namespaces.h"
#include "shared/core/InteractInfo.h"

namespace OstrelKethra::Client {

class AimTargets;
class PlayState;

class UseActions {
public:
    // The use key: it goes to the loot strip or a vehicle if the HUD says so, and otherwise to Interact.
    void UseNow();
    // Uses what is under the crosshair.
    void Interact();
    void OpenWorkbench(bool research);

    InteractInfo PredictUse() const;

protected:
    UseActions(const PlayState& play, const AimTargets& aim) : _play(play), _aim(aim) {}

private:
    const PlayState& _play;
    const AimTargets& _aim;
};

}  // namespace OstrelKethra::Client
