/*
 * A small state machine driven by `Update`, with the time passed in at each call. Holding fire
 * starts a draw, and letting go ends it in `Loose` as a shot or a let-down. The state is a handful
 * of timestamps from which the const methods compute draw, nock and phase, so no view needs
 * ticking.
 */
#include "shared/combat/BowDrawState.h"

#include "base/Math.h"

namespace OstrelKethra::Shared {

BowDrawState::Send BowDrawState::Update(float now, bool fire, bool hasArrows) {
    // Arrows are not looked at again once a draw is running.
    if (Drawing()) return fire ? Send::None : Loose(now);
    // This tests whether fire is held, not freshly pressed, so holding it through the nock and
    // cooldown starts the next draw as soon as both are over.
    if (!(fire && hasArrows && Nocked(now) && now >= _nextAt)) return Send::None;
    _drawStart = now;
    return Send::DrawStart;
}

BowDrawState::Send BowDrawState::Loose(float now) {
    // Must be read before `_drawStart` is reset on the next line.
    const float draw = Ranged::Draw(_stats, now - _drawStart);
    _drawStart = NotDrawing;
    if (draw < _stats.MinDraw) {
        // A let-down sets neither `_shotAt` nor `_nextAt`, so the arrow stays nocked and a new
        // draw may start at once.
        _letFrom = draw;
        _letAt = now;
        return Send::LetDown;
    }
    _shotAt = now;
    _letFrom = 0.0f;
    _letAt = Never;
    _nextAt = now + _stats.Cooldown;
    ReleaseDraw = draw;
    return Send::Release;
}

void BowDrawState::Cancel(float now) {
    if (Drawing()) {
        // Takes the shown draw, including any easing left from before, so the picture does not
        // jump.
        _letFrom = Draw(now);
        _letAt = now;
    }
    _drawStart = NotDrawing;
}

float BowDrawState::Draw(float now) const {
    const float letDown = (now - _letAt) / LetDownSeconds;
    const float easing = letDown >= 1.0f ? 0.0f : _letFrom * (1.0f - Smooth(Clamp01(letDown)));
    // Taking the larger keeps a draw begun during a let-down from snapping to 0. Let down from
    // 0.2, the easing still shows 0.1 after 0.2 s, and the new draw takes over once it passes
    // that.
    return Drawing() ? Max(easing, Ranged::Draw(_stats, now - _drawStart)) : easing;
}

float BowDrawState::NockProgress(float now) const {
    return Clamp01((now - _shotAt) / NockSeconds);
}

BowDrawState::Phase BowDrawState::PhaseAt(float now, bool hasArrows) const {
    if (Drawing()) return Phase::Drawing;
    if (Draw(now) > 0.0f) return Phase::LettingDown;
    return hasArrows && Nocked(now) ? Phase::Nocked : Phase::Bare;
}

}  // namespace OstrelKethra::Shared
