/*
 * Runs a swing as one time value: it starts at 0, stops exactly at the wind-up for the blow, goes
 * on to the length and then becomes -1. Step advances it and reports the blow once per Start;
 * Connect can then hold the clock still for a while.
 */
#include "worldview/held/OwnSwing.h"

#include "firstperson/swing/SwingSequence.h"
#include "platform/scene/Time.h"
#include "shared/core/Gathering.h"
#include "shared/core/Items.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ShortestRecovery = 0.25f, LongestRecovery = 0.62f;

bool MayBackhand(SwingStyle style) {
    return style != SwingStyle::Punch && style != SwingStyle::Thrust && style != SwingStyle::Saw;
}

}  // namespace

float OwnSwing::MeleeLength(ItemId item) {
    if (item != ItemId::None && item != ItemId::Count) return WorldView::SwingLength(item);
    const float windup = Melee::Windup(item);
    // With a wind-up of 0.4 s the limits are 0.65 and 1.02, so the 0.57 becomes 0.65.
    return Clamp(BareCooldown, windup + ShortestRecovery, windup + LongestRecovery);
}

void OwnSwing::Start(const SwingStart& swing, int ownId) {
    _t = 0.0f;
    _windup = swing.Windup;
    _length = swing.Length;
    _style = swing.Style;
    _item = swing.Item;
    _strikes = swing.Strikes;
    _range = swing.Range;
    _struck = _connected = false;
    _hitStop = 0.0f;
    _contact = {};
    _startedAt = Time::NowPrecise();
    _backhand = MayBackhand(swing.Style) && SwingSequence::Backhand(SwingSequence::Begin(ownId, _startedAt, _length));
}

bool OwnSwing::Step(float dt, ItemId held, const ScriptedSwing& script) {
    // A scripted share sets the pose straight from the held item and never reports a blow.
    if (script.Share >= 0.0f) {
        _item = held;
        _style = Melee::StyleOf(held);
        _windup = Melee::Windup(held);
        _length = MeleeLength(held);
        _range = Gathering::Reach(held);
        _hitStop = 0.0f;
        _connected = script.Connected;
        _backhand = script.Backhand;
        _t = script.Share * _length;
        return false;
    }
    if (_t < 0.0f) return false;
    if (_hitStop > 0.0f)
        _hitStop -= dt;
    else
        _t += dt;

    bool strikesNow = false;
    if (!_struck && _t >= _windup) {
        // A long frame may overshoot the blow; going back to it makes a freeze hold the pose of
        // the contact.
        _t = _windup;
        _struck = true;
        strikesNow = true;
    }
    if (_t >= _length) _t = -1.0f;
    return strikesNow;
}

void OwnSwing::Connect(float freeze) {
    _connected = true;
    _hitStop = freeze;
}

}  // namespace OstrelKethra::Client
