// Turns each effect that the server announces into what the player sees and feels, leaving out what the own client has
// already shown.
#pragma once

#include <optional>
#include <vector>

#include "base/Event.h"
#include "effects/DrawnMuzzle.h"
#include "shared/combat/FxKind.h"
#include "worldview/held/OwnBlowMatch.h"

namespace OstrelKethra::Client {

class AnimalView;
class ChargeView;
class GuardView;
class InteractionView;
class NodeView;
class OwnSwing;
class PlayerAvatar;
class PlayerBodies;
class WeaponView;
class RangedView;
class SplashBlobs;
class TurretViews;
class WorldView;
struct ViewContext;

// Whoever may have to react to an effect.
struct EffectTargets {
    PlayerBodies& Bodies;
    TurretViews& Turrets;
    AnimalView& Animals;
    GuardView& Guards;
    RangedView& Ranged;
    ChargeView& Charges;
    NodeView& Nodes;
    SplashBlobs& Blobs;
    WeaponView& Gun;
    const OwnSwing& Swing;  // The own melee swing, and when the own client last showed a hit by itself.
    InteractionView& Interaction;
};

class EffectDispatch {
public:
    EffectDispatch(ViewContext& context, const WorldView& view, EffectTargets targets);
    EffectDispatch(const EffectDispatch&) = delete;

    // The muzzle of the player, guard or turret that is the source of a shot.
    std::optional<DrawnMuzzle> RemoteMuzzle(int source) const;

    // The own body fires in third person. Its flash follows in the next OwnShotFlash.
    void OwnBodyShot();
    // Once a frame.
    void OwnShotFlash();
    // Once a frame: shows the own blows that the server announced before the swing's contact, once it is known
    // whether the contact showed them.
    void SettleOwnBlows();

private:
    struct Effect {
        FxKind Kind;
        Vector3 At;
        int Source;
        bool Own;
    };

    void OnFx(const Effect& effect);
    void ShakeAndFlinch(const Effect& effect);
    void AnimateSource(const Effect& effect);
    void AnimateAvatar(PlayerAvatar& avatar, const Effect& effect, bool attacks, bool interacted) const;
    // True when another view has taken the effect.
    bool HandOff(const Effect& effect);
    void ShowOwnBlow(const Effect& effect, OwnBlowMatch::Verdict verdict);
    void ShowBlow(const Effect& effect, bool predicted);
    void HitNode(const Effect& effect);
    void HitStructure(const Effect& effect);
    void HitFlesh(const Effect& effect);
    void Puff(const Effect& effect);

    ViewContext& _context;
    const WorldView& _view;
    EffectTargets _targets;
    bool _ownShotFlash = false;
    OwnBlowMatch _ownBlows;
    std::vector<Effect> _earlyBlows;  // Announced while the own swing still winds up.
    Subscription _fx;
};

}  // namespace OstrelKethra::Client
