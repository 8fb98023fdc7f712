/*
 * Runs the bow and the throwables in two stages within a frame. RangedAttack merely notes that the
 * attack button was used; UpdateRanged then acts on the note, sends the draw, release or throw,
 * and copies the result to the view. RangedAttack must therefore come before UpdateRanged in the
 * same frame, or the bow sees the button as released. Both weapons remember the hotbar slot they
 * were started in, so a wind-up is not carried over to another slot.
 */
#include "app/actions/RangedActions.h"

#include "app/Notices.h"
#include "app/PlayState.h"
#include "app/actions/AttackClock.h"
#include "firstperson/gun/WeaponView.h"
#include "net/client/GameClient.h"
#include "settings/Settings.h"
#include "shared/combat/Ranged.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float BowHintSeconds = 1.5f;
constexpr float ScopedLookScale = 7.0f / 34.0f;

const LaunchStats& BowStats() {
    return *Ranged::Get(ItemId::Bow);
}

}  // namespace

RangedActions::RangedActions(PlayState& play, Notices& notices, AttackClock& clock)
    : _play(play), _notices(notices), _clock(clock), _bow(BowStats()) {}

bool RangedActions::Drawing() const {
    // An override of 0 does not count as drawing here, though BowDraw already uses it in place of
    // the real draw.
    return _play.HoldingBow() && (_bow.Drawing() || DrawOverride > 0.0f);
}

float RangedActions::BowDraw() const {
    if (!_play.HoldingBow()) return 0.0f;
    return DrawOverride >= 0.0f ? DrawOverride : _bow.Draw(Time::UnscaledNow());
}

float RangedActions::ThrowRaise() const {
    if (!_raiseStart || !_play.HoldingThrowable()) return 0.0f;
    return Ranged::Draw(*Ranged::Get(_play.HotbarStack().Item), Time::UnscaledNow() - *_raiseStart);
}

bool RangedActions::HasArrows() const {
    return _play.Client->Inv.CountOf(ItemId::Arrow) > 0;
}

bool RangedActions::RangedAttack() {
    if (_play.HoldingBow()) {
        // A frame number needs no clearing: once RangedAttack stops being called, the comparison
        // in UpdateBow fails by itself and the bow is let go.
        _bowHeldFrame = Time::FrameCount();
        return true;
    }
    // Without a raise the attack is not taken, and false leaves it to the caller.
    if (!_play.HoldingThrowable() || !_raiseStart) return false;
    _throwNow = true;
    return true;
}

void RangedActions::UpdateRanged(bool modal) {
    const bool blocked = modal || _play.Client->Dead || _play.Client->InVehicle() || _play.Swimming();
    const bool bowReady = _play.HoldingBow() && !blocked;
    // Cancelled before UpdateBow runs, so that changing slot or opening a modal screen does not
    // count as letting go and loose the arrow.
    if (_bow.Drawing() && (!bowReady || _play.HotbarSlot != _drawSlot)) _bow.Cancel(Time::UnscaledNow());
    if (bowReady) UpdateBow();

    if (_play.HoldingThrowable() && !blocked) {
        UpdateThrow();
    } else {
        _raiseStart.reset();
    }
    // Cleared even when no throw was possible, so an attack noted in a blocked frame cannot set
    // off a throw later.
    _throwNow = false;
    ShowRanged();
}

void RangedActions::UpdateBow() {
    const bool held = _bowHeldFrame == Time::FrameCount();
    switch (_bow.Update(Time::UnscaledNow(), held, HasArrows())) {
        case BowDrawState::Send::None: break;
        case BowDrawState::Send::DrawStart:
            _drawSlot = _play.HotbarSlot;
            _play.Client->SendAction(_play.HotbarSlot, ActionFlags::DrawStart);
            break;
        case BowDrawState::Send::Release: LooseArrow(); break;
        case BowDrawState::Send::LetDown:
            // A let-down is sent as an action with no flags and a draw of 0.
            _play.Client->SendAction(_play.HotbarSlot, 0, 0);
            if (_notices.MayRepeat(BowHintSeconds))
                _notices.ShowReachHint("Тетива не натянута — держите кнопку дольше");
            break;
    }
    // Hints only on the first frame of a press, and MayRepeat limits it further. _bowWasHeld must
    // be updated after this test.
    if (held && !_bowWasHeld && !HasArrows() && _notices.MayRepeat(BowHintSeconds)) _notices.ShowReachHint("Нет стрел");
    _bowWasHeld = held;
}

void RangedActions::LooseArrow() {
    GameClient& client = *_play.Client;
    client.SendAction(_play.HotbarSlot, _play.AimHeld ? ActionFlags::Aiming : 0, Ranged::DrawByte(_bow.ReleaseDraw));
    _play.View->PlayAttack(true);
    _play.View->PredictOwnShot(ItemId::Bow, Ranged::LaunchSpeed(BowStats(), _bow.ReleaseDraw), client.Yaw,
                               client.Pitch);
}

void RangedActions::UpdateThrow() {
    // An attack counts as lowering the aim, so both end the raise through ReleaseThrow. If aim is
    // still held afterwards with a throwable in hand, the next update begins a new raise.
    const bool raising = !_throwNow && (Settings::TouchMode() ? _play.AimToggled : _play.AimHeld);
    // A raise from another slot is dropped without a throw. If aim is held, a new one starts at
    // once for the present slot.
    if (_raiseSlot != _play.HotbarSlot) _raiseStart.reset();
    if (raising && !_raiseStart) {
        _raiseStart = Time::UnscaledNow();
        _raiseSlot = _play.HotbarSlot;
        _play.Client->SendAction(_play.HotbarSlot, ActionFlags::DrawStart);
    } else if (!raising && _raiseStart) {
        ReleaseThrow();
    }
}

void RangedActions::ReleaseThrow() {
    const LaunchStats& stats = *Ranged::Get(_play.HotbarStack().Item);
    // Must be read before the reset, since ThrowRaise gives 0 without a start time.
    const float raise = ThrowRaise();
    _raiseStart.reset();
    // The touch aim is a toggle; left on, it would start another raise in the next update.
    if (Settings::TouchMode()) _play.AimToggled = false;
    // Too short a raise ends here: no throw is sent and the attack clock is left alone.
    if (raise < stats.MinDraw) return;
    _play.Client->SendAction(_play.HotbarSlot, ActionFlags::Throw, Ranged::DrawByte(raise));
    _play.View->PlayAttack(false);
    _clock.WaitToAttack(stats.Cooldown);
}

void RangedActions::ShowRanged() const {
    WorldView& view = *_play.View;
    const bool bow = _play.HoldingBow();
    view.BowDraw = BowDraw();
    view.ThrowRaise = ThrowRaise();
    // The override replaces the nock only while a bow is held and the override is 0 or more.
    view.BowNock = bow && NockOverride >= 0.0f ? NockOverride : _bow.NockProgress(Time::UnscaledNow());
    view.BowNocked = bow && HasArrows() && (view.BowNock >= 1.0f || Drawing());
    view.BowNoArrows = bow && !HasArrows();
    view.BowZoom = bow && _play.AimHeld;

    const WeaponView* gun = view.Weapons();
    const bool scopedIn = gun && gun->ScopedIn();
    // Written on each update, so leaving the scope restores the normal look speed.
    _play.Controls.LookScale = scopedIn ? ScopedLookScale : 1.0f;
}

}  // namespace OstrelKethra::Client
