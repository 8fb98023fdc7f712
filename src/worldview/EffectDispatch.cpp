/*
 * Receives the game's effect events and passes each through fixed steps: shake and flinch, the
 * motion of its source, then the views that may take it over. What none of them takes is shown as
 * a blow and a puff. The own blows are first matched against the own swing, and those that come
 * too early wait in a list until the per-frame settling has a verdict. The own shot in third
 * person takes a separate path: one call moves the body and sets a flag, and the per-frame flash
 * call consumes it.
 */
#include "worldview/EffectDispatch.h"

#include <array>
#include <utility>

#include "creatures/animals/AnimalView.h"
#include "creatures/guards/GuardView.h"
#include "effects/WeaponFx.h"
#include "effects/charges/ChargeView.h"
#include "effects/projectiles/RangedView.h"
#include "firstperson/gun/WeaponView.h"
#include "firstperson/swing/SwingSequence.h"
#include "net/client/GameClient.h"
#include "net/client/ImpactSurfaces.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"
#include "worldview/WorldView.h"
#include "worldview/bodies/PlayerBodies.h"
#include "worldview/held/OwnSwing.h"
#include "worldview/interaction/InteractionView.h"
#include "worldview/nodes/NodeView.h"
#include "worldview/structures/TurretViews.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HitFlinchRadius = 1.0f;

// How strongly the camera shakes, how far away that is felt, and how near a body must be to
// flinch.
struct Blast {
    float Shake;
    float ShakeRadius;
    float FlinchRadius;
};

constexpr Blast LightBlast{1.2f, 25.0f, 5.0f};
constexpr Blast HeavyBlast{2.2f, 45.0f, 7.0f};

struct PuffLook {
    FxKind Kind;
    Color Tint;
    float Size;
    float Life;
};

// A kind that is not listed makes no puff, such as HitPlayer, whose mark comes from HitFlesh.
constexpr std::array<PuffLook, 6> PuffLooks{{
    {FxKind::Shot, {1.0f, 0.85f, 0.4f}, 0.25f, 0.08f},  // Only a shot whose muzzle is not drawn gets this far.
    {FxKind::HitNode, {0.55f, 0.42f, 0.3f}, 0.3f, 0.2f},
    {FxKind::HitStructure, {0.7f, 0.6f, 0.45f}, 0.3f, 0.2f},
    {FxKind::Heal, {0.4f, 0.9f, 0.5f}, 0.6f, 0.4f},
    {FxKind::Upgrade, {0.95f, 0.85f, 0.45f}, 1.4f, 0.45f},
    {FxKind::Drink, {0.72f, 0.86f, 0.95f}, 0.45f, 0.35f},
}};

// The kinds that OnFx checks against the own swing when their source is the own player. They also
// trigger the strike contact of an avatar.
bool IsBlow(FxKind kind) {
    using enum FxKind;
    return kind == HitNode || kind == HitStructure || kind == HitPlayer || kind == HitAnimal || kind == Harvest;
}

}  // namespace

EffectDispatch::EffectDispatch(ViewContext& context, const WorldView& view, EffectTargets targets)
    : _context(context), _view(view), _targets(targets) {
    // MyId is read anew for each event, so an id that is assigned after construction still counts.
    _fx = context.Game.Fx.Subscribe([this](FxKind kind, Vec3 at, int source) {
        OnFx({kind, ToVector3(at), source, source == _context.Game.MyId});
    });
}

void EffectDispatch::OnFx(const Effect& effect) {
    // Comes before the hand-off, whose early return would otherwise drop the shake of an explosion
    // that another view takes.
    ShakeAndFlinch(effect);
    AnimateSource(effect);
    if (HandOff(effect)) return;

    if (effect.Own && IsBlow(effect.Kind))
        return ShowOwnBlow(effect, _ownBlows.OnConfirmation(_targets.Swing, Time::Now()));
    // Blows of others are never predicted here, so they are shown in full.
    ShowBlow(effect, false);
    Puff(effect);
}

void EffectDispatch::SettleOwnBlows() {
    if (_earlyBlows.empty()) return;
    // One verdict covers all the waiting blows.
    const OwnBlowMatch::Verdict verdict = _ownBlows.Settle(_targets.Swing, Time::Now());
    if (verdict == OwnBlowMatch::Verdict::Wait) return;
    // The list is emptied before the loop, so each blow is shown once and nothing can be appended
    // to the vector being walked.
    for (const Effect& effect : std::exchange(_earlyBlows, {})) ShowOwnBlow(effect, verdict);
}

void EffectDispatch::ShowOwnBlow(const Effect& effect, OwnBlowMatch::Verdict verdict) {
    if (verdict == OwnBlowMatch::Verdict::Wait) return _earlyBlows.push_back(effect);
    // Only Confirm means that the swing's contact has already shown the hit. Any other verdict
    // that gets here shows the blow in full, with its puff.
    const bool predicted = verdict == OwnBlowMatch::Verdict::Confirm;
    ShowBlow(effect, predicted);
    if (!predicted) Puff(effect);
}

void EffectDispatch::ShakeAndFlinch(const Effect& effect) {
    if (effect.Kind == FxKind::Explosion || effect.Kind == FxKind::HeavyExplosion) {
        const Blast& blast = effect.Kind == FxKind::Explosion ? LightBlast : HeavyBlast;
        _context.ShakeCamera(effect.At, blast.Shake, blast.ShakeRadius);
        _targets.Bodies.FlinchNear(effect.At, false, true, blast.FlinchRadius);
    } else if (effect.Kind == FxKind::BulletBody || effect.Kind == FxKind::BulletHead) {
        // The effect carries a point but not who was hit, so bodies and animals are both told of
        // it.
        _targets.Bodies.FlinchNear(effect.At, effect.Kind == FxKind::BulletHead, false, HitFlinchRadius);
        _targets.Animals.Hit(effect.At, false);
    }
}

// This comes before the hand-offs, so that a shooter also reacts to the shots that the weapon view takes.
void EffectDispatch::AnimateSource(const Effect& effect) {
    // An effect that carries an interaction has its own motion, in place of the avatar's use or strike gesture.
    const bool interacted = _targets.Interaction.InteractFx(effect.Kind, effect.Source, _view.ThirdPerson());
    const bool shot = effect.Kind == FxKind::Shot;
    // Turrets, guards and players share one range of source ids, which these checks tell apart.
    if (shot && TurretRules::IsTurretSource(effect.Source)) _targets.Turrets.OnShot(effect.Source);
    if (shot && GuardView::IsGuard(effect.Source)) _targets.Guards.OnShot(effect.Source);

    // In first person the own effects find no body, so nothing below runs for them.
    RemoteBody* body = !effect.Own || _view.ThirdPerson() ? _targets.Bodies.Find(effect.Source) : nullptr;
    if (!body) return;
    // The own shot is left out because OwnBodyShot has already moved the body for it; counting it
    // here would play it twice.
    const bool attacks = effect.Kind == FxKind::Swing || (shot && !effect.Own);
    if (attacks && body->Figure) body->Figure->Swing();
    if (body->Avatar) AnimateAvatar(*body->Avatar, effect, attacks, interacted);
}

void EffectDispatch::AnimateAvatar(PlayerAvatar& avatar, const Effect& effect, bool attacks, bool interacted) const {
    using enum FxKind;
    const FxKind kind = effect.Kind;
    // A blow or use that the interaction view has taken is skipped, or the avatar would make two
    // motions at once.
    if (IsBlow(kind) && !interacted) avatar.OnStrikeContact();
    if ((kind == Heal || kind == Drink || kind == Eat || kind == Loot || kind == PickUp || kind == Build) &&
        !interacted)
        avatar.OnUse(kind);
    if (kind == Reload) avatar.OnReload();
    if (kind == BowShot) avatar.OnLaunch();
    if (!attacks) return;
    // A shot must leave here, since what follows starts a melee swing.
    if (kind == Shot) return avatar.OnShot();
    // The own body swings with the swing that the own client started.
    const bool own = effect.Own;
    // For others the event brings no timing, so their swing starts now and lasts as long as the
    // item in the avatar's hand says.
    const double start = own ? _targets.Swing.StartedAt() : Time::NowPrecise();
    const float length = own ? _targets.Swing.Length() : WorldView::SwingLength(avatar.HeldItem());
    avatar.OnAttack(SwingSequence::Begin(effect.Source, start, length));
}

bool EffectDispatch::HandOff(const Effect& effect) {
    // The order decides who gets an effect: the first view that returns true stops the chain, and
    // the later ones do not see it. The gun view gets the muzzle lookup as a function, to call for
    // the source it needs.
    return _targets.Ranged.OnFx(effect.Kind, effect.At, _context.CameraPosition()) ||
           _targets.Charges.OnFx(effect.Kind, effect.At) ||
           _targets.Gun.OnFx(effect.Kind, effect.At, effect.Source, effect.Own,
                             [this](int source) { return RemoteMuzzle(source); });
}

// `predicted` leaves out only what the own contact has shown. A node gets a confirmation instead
// of a second hit and a structure gets nothing, but players and animals still react, without
// another flesh mark.
void EffectDispatch::ShowBlow(const Effect& effect, bool predicted) {
    switch (effect.Kind) {
        case FxKind::HitNode: return predicted ? _targets.Nodes.ConfirmHit(effect.At) : HitNode(effect);
        case FxKind::HitStructure:
            if (!predicted) HitStructure(effect);
            return;
        case FxKind::HitPlayer:
            _targets.Bodies.FlinchNear(effect.At, false, HeavyBlow(_context.Game, effect.Source, _view.HeldShown()),
                                       HitFlinchRadius);
            if (!predicted) HitFlesh(effect);
            return;
        case FxKind::HitAnimal:
        case FxKind::Harvest:
            _targets.Animals.Hit(effect.At, effect.Kind == FxKind::Harvest);
            if (!predicted) HitFlesh(effect);
            return;
        case FxKind::AnimalAttack: return _targets.Animals.Attack(effect.Source);
        default: return;
    }
}

void EffectDispatch::HitNode(const Effect& effect) {
    const RemotePlayer* striker = _context.Game.FindPlayer(effect.Source);
    // The own tool comes from the view, that of others from their player record. A striker who is
    // not found counts as empty-handed.
    const ItemId tool = effect.Own ? _view.HeldShown() : striker ? striker->Held : ItemId::None;
    _targets.Nodes.HitNode({.At = effect.At, .Tool = tool, .Mine = effect.Own});
}

void EffectDispatch::HitStructure(const Effect& effect) {
    const Vector3 direction = BlowDirection(_context, effect.Source, effect.At);
    // The mark goes where this lookup finds the surface, with its normal, and not at the announced
    // point.
    const SurfaceHit hit =
        ImpactSurfaces::Resolve(_context.Game, _context.Fx->Cover, effect.Kind, ToVec3(effect.At), ToVec3(direction));
    _context.Fx->Hit(hit.Surface, ToVector3(hit.Point), ToVector3(hit.Normal), direction, true, false);
}

void EffectDispatch::HitFlesh(const Effect& effect) {
    const Vector3 direction = BlowDirection(_context, effect.Source, effect.At);
    // Flesh has no surface lookup, so the mark simply faces back along the blow.
    _context.Fx->Hit(SurfaceKind::Flesh, effect.At, -direction, direction, true, false);
}

void EffectDispatch::Puff(const Effect& effect) {
    for (const PuffLook& look : PuffLooks) {
        if (look.Kind == effect.Kind) _targets.Blobs.SpawnBlob(look.Tint, effect.At, look.Size, look.Life);
    }
}

std::optional<DrawnMuzzle> EffectDispatch::RemoteMuzzle(int source) const {
    if (TurretRules::IsTurretSource(source)) return _targets.Turrets.MuzzleOf(source);
    if (GuardView::IsGuard(source)) return _targets.Guards.Muzzle(source);
    // Whatever is neither turret nor guard is taken for a player.
    return _targets.Bodies.MuzzleOf(source);
}

void EffectDispatch::OwnBodyShot() {
    RemoteBody* body = _view.ThirdPerson() ? _targets.Bodies.Find(_context.Game.MyId) : nullptr;
    if (!body) return;
    if (body->Figure) body->Figure->Swing();
    if (body->Avatar) body->Avatar->OnShot();
    // A flag and not a count: several shots before the next OwnShotFlash give one flash.
    _ownShotFlash = true;
}

void EffectDispatch::OwnShotFlash() {
    // The exchange comes first so that the flag is cleared even after a switch to first person.
    // That flash is dropped instead of appearing later.
    if (!std::exchange(_ownShotFlash, false) || !_view.ThirdPerson()) return;
    const std::optional<DrawnMuzzle> muzzle = RemoteMuzzle(_context.Game.MyId);
    if (!muzzle) return;
    const MuzzleClass muzzleClass = GunLooks::ClassOf(_view.HeldShown());
    _context.Fx->MuzzleFlash(muzzle->Point, muzzle->Forward, muzzle->Flash, false, 0.0f, muzzleClass);
    _context.Fx->EjectRemote(muzzleClass, muzzle->Point, muzzle->Forward);
}

}  // namespace OstrelKethra::Client
