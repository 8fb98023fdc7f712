// What the hammer does to the piece under the crosshair, other than repairing it.
#pragma once

#include <optional>

#include "settings/Namespaces.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Client {

class AimTargets;
class Notices;
class PlayState;

class HammerActions {
public:
    void HammerUpgrade(BuildGrade grade);
    void HammerUpgradeNext();
    void HammerRotate();
    // Picks up what can be picked up.
    void HammerDemolish();

    bool CanEditTarget() const;
    bool CanDemolishTarget() const;
    bool CanPickUpTarget() const;

    // A door asks for its next type with the grade Wood.
    static std::optional<BuildGrade> NextGrade(const Structure& piece);

protected:
    HammerActions(const PlayState& play, Notices& notices, const AimTargets& aim)
        : _play(play), _notices(notices), _aim(aim) {}

private:
    // Tells the player when there is none.
    const Structure* RequireTarget();

    const PlayState& _play;
    Notices& _notices;
    const AimTargets& _aim;
};

}  // namespace OstrelKethra::Client
