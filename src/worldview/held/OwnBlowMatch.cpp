#include "worldview/held/OwnBlowMatch.h"

#include "worldview/held/OwnSwing.h"

namespace OstrelKethra::Client {

OwnBlowMatch::Verdict OwnBlowMatch::OnConfirmation(const OwnSwing& swing, float now) {
    const bool recentContact = now - swing.PredictedHitAt < PredictionSeconds;
    if (recentContact && swing.PredictedHitAt != _confirmedContactAt) return Consume(swing);
    if (_waiting) return Verdict::Wait;  // Another word on the same blow joins the first.
    if (swing.WindingUp()) {
        _waiting = true;
        _waitingSince = now;
        _waitingSwing = swing.StartedAt();
        return Verdict::Wait;
    }
    // A second word on a contact that was confirmed already is still its own.
    return recentContact ? Verdict::Confirm : Verdict::Show;
}

OwnBlowMatch::Verdict OwnBlowMatch::Settle(const OwnSwing& swing, float now) {
    if (!_waiting) return Verdict::Show;
    if (swing.PredictedHitAt >= _waitingSince) {
        _waiting = false;
        return Consume(swing);
    }
    const bool sameSwing = swing.StartedAt() == _waitingSwing && swing.WindingUp();
    if (sameSwing && now - _waitingSince < PredictionSeconds) return Verdict::Wait;
    _waiting = false;
    return Verdict::Show;
}

OwnBlowMatch::Verdict OwnBlowMatch::Consume(const OwnSwing& swing) {
    _confirmedContactAt = swing.PredictedHitAt;
    return Verdict::Confirm;
}

}  // namespace OstrelKethra::Client
