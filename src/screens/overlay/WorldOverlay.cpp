/*
 * Owns the parts of the in-world overlay and ties them to the life of a world. OnWorldEntered
 * subscribes them to the client and the weapon view, LateStep advances the animated ones, DrawHud
 * paints them, and OnWorldLeft lets go of it all. Feedback exists only between entering and
 * leaving, so the code that may run outside that span tests it first.
 */
#include "screens/overlay/WorldOverlay.h"

#include "app/GameRoot.h"
#include "firstperson/gun/WeaponView.h"
#include "net/client/GameClient.h"
#include "screens/controls/OnScreenControls.h"
#include "settings/Convert.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color UnderwaterTint{0.04f, 0.22f, 0.26f, 0.22f};

}  // namespace

// Feed is built before _controls is bound, as members follow their declaration order, so it takes
// the parameter and not the member.
WorldOverlay::WorldOverlay(const HudContext& context, OnScreenControls& controls)
    : HudPart(context),
      Toasts(context),
      Feed(context, controls),
      Stats(context),
      Chips(context),
      _controls(controls),
      _body(context),
      _reticle(context),
      _gun(context, controls),
      _prompt(context, controls),
      _plaque(context),
      _tags(context),
      _build(context, controls) {}

void WorldOverlay::OnWorldEntered() {
    GameClient& client = *_root.Client;
    Feed.Clear();
    _gained =
        client.Gained.Subscribe([this](ItemId item, int count, bool bonus) { Feed.OnGained(item, count, bonus); });
    // Has to come before the lines below: Locate is set on this object, and the hit handler
    // dereferences it without a test.
    Feedback.emplace(client);
    Feedback->Locate = [this](int shooter) -> std::optional<Vec3> {
        // The view is looked up at each call, so a missing view or muzzle yields no position
        // instead of a stale one.
        const std::optional<DrawnMuzzle> muzzle = _root.View ? _root.View->RemoteMuzzle(shooter) : std::nullopt;
        if (!muzzle) return std::nullopt;
        return ToVec3(muzzle->Point);
    };
    if (WeaponView* gun = _root.View ? _root.View->Weapons() : nullptr) {
        _ownHits = gun->OwnHit.Subscribe([this](Vector3 at, bool head) { Feedback->OnMyHit(ToVec3(at), head); });
    }
    Stats.Reset();
    _plaque.Reset();
    _tags.Reset();
}

// The subscriptions go first, because the hit handler would otherwise be left with an empty
// Feedback. Toasts are cleared here but not on entering, so a message pushed before entry survives
// it.
void WorldOverlay::OnWorldLeft() {
    _gained = {};
    _ownHits = {};
    Feedback.reset();
    Feed.Clear();
    Toasts.Clear();
    Stats.Reset();
}

void WorldOverlay::LateStep(float dt) {
    Stats.UpdateStats(dt);
    if (Feedback) Feedback->Update(dt);
}

void WorldOverlay::DrawHud(const std::function<void()>& drawMiniMap) {
    const GameClient& client = *_root.Client;
    const float cx = _ui.Width * 0.5f, cy = _ui.Height * 0.5f;
    _body.DrawDoorHoldHint();
    if (_root.View && _root.View->Underwater() && !client.Dead) Paint::Fill(_ui.ScreenRect(), UnderwaterTint);
    if (_root.DamageFlash > 0.0f) BodyCues::DrawDamageVignette(_ui, _root.DamageFlash);
    if (Feedback) _body.DrawDamageDirections(*Feedback, cx, cy);
    DrawCentre(cx, cy);
    Stats.DrawStats();
    _body.DrawClock();
    drawMiniMap();
    // Updated just before it is drawn, so a banner raised now shows in the same frame.
    _plaque.UpdatePlaque();
    _plaque.DrawPrivilegePlaque(cx);
    Chips.DrawProgressChips();
    _body.DrawBreath(cx, cy);
    _tags.DrawNameTags();
    Feed.DrawFeed();
    // The prompt is drawn while the argument is evaluated, so it lies under the hints, and its
    // result moves them out of its way.
    DrawHints(cx, cy, _prompt.DrawPrompt(cx, cy));
    // In build mode the stack starts below the centre and grows down; otherwise it starts above
    // and grows up.
    Toasts.DrawToasts(cx, _root.BuildMode() ? cy + 110.0f * _ui.U : cy - 140.0f * _ui.U, !_root.BuildMode());
    if (_root.BuildMode()) _build.DrawBuildInfo(cx);
    if (_root.HoldingHammer()) _build.DrawHammerPanel();
    _controls.Draw();
}

void WorldOverlay::DrawCentre(float cx, float cy) {
    const HudTarget& target = _state.Target;
    // The same test by which UsePrompt decides to draw; the two must agree, or the reticle shows a
    // use without a card.
    const bool aimedUse = target.Aimed && target.Kind != TargetKind::None && target.Kind != TargetKind::Vehicle;
    _reticle.DrawReticle(cx, cy, aimedUse);
    if (!_root.Client->InVehicle()) _gun.DrawGunHud(cx, cy, Feedback ? &*Feedback : nullptr);
}

void WorldOverlay::DrawHints(float cx, float cy, bool prompted) {
    const float u = _ui.U;
    const std::string& aimHint = _root.AimHint;
    if (!prompted && !_root.BuildMode() && !aimHint.empty())
        Paint::Shadowed({cx - 300.0f * u, cy + 26.0f * u, 600.0f * u, 34.0f * u}, aimHint, _ui.Styles.Center);
    const std::string_view reachHint = _root.ReachHint();
    if (reachHint.empty()) return;
    // Each offset clears what stands above. The tallest prompt starts at 34 and is 60 + 6 high,
    // ending at 100; the aim hint spans 26 to 60.
    const float below = prompted ? 100.0f : !aimHint.empty() ? 60.0f : 26.0f;
    Paint::Shadowed({cx - 200.0f * u, cy + below * u, 400.0f * u, 30.0f * u}, reachHint, _ui.Styles.Small);
}

}  // namespace OstrelKethra::Client
