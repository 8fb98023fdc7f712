// Where the own bow aims and its arrow leaves, where a thrown weapon leaves the hand, how the crossbow's string sits in
// first person, and the own arrow or bolt shown at the moment of the shot.
#pragma once

#include <optional>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class HeldDraw;
class RangedView;
class ViewModel;
class WeaponView;
struct ViewContext;

class LaunchAids {
public:
    static constexpr float BowAimFar = 120.0f;  // Metres the bow aims when the ray meets nothing.
    static constexpr float BowAimNear = 1.5f;   // Nearer than this the arrow would cross the sight line.

    LaunchAids(const ViewContext& context, const HeldDraw& held, ViewModel& arms, const WeaponView& gun,
               RangedView& ranged);

    // None when the shown model is not the launcher; the ranged view then chooses the start itself.
    std::optional<Vector3> OwnLaunchPoint(ItemId launcher) const;
    std::optional<Vector3> BowAimPoint() const;
    void CrossbowPull() const;
    void PredictOwnShot(ItemId launcher, float speed, float yaw, float pitch) const;

private:
    const ViewContext& _context;
    const HeldDraw& _held;
    ViewModel& _arms;
    const WeaponView& _gun;
    RangedView& _ranged;
};

}  // namespace OstrelKethra::Client
