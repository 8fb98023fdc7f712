// Pairs the server's word on the own melee blows with the contacts that the own client showed by itself. The word
// may come after the contact (a distant server) or before it (a near one, while the swing still winds up); either
// way each blow is shown once.
#pragma once

namespace OstrelKethra::Client {

class OwnSwing;

class OwnBlowMatch {
public:
    static constexpr float PredictionSeconds = 1.0f;  // How long a shown contact waits for the server's word.

    enum class Verdict {
        Show,     // The own client has not shown this blow: show it in full.
        Confirm,  // The own client showed it already: only what the contact leaves out.
        Wait,     // The swing's contact is still to come; ask `Settle` again in a later frame.
    };

    // The server announced a blow by the own player.
    Verdict OnConfirmation(const OwnSwing& swing, float now);
    // While a confirmation waits: `Confirm` once the contact showed the blow, `Show` when the swing ended without
    // one, else `Wait`.
    Verdict Settle(const OwnSwing& swing, float now);
    bool Waiting() const { return _waiting; }

private:
    Verdict Consume(const OwnSwing& swing);

    float _confirmedContactAt = -10.0f;  // The contact that a confirmation has already been paired with.
    bool _waiting = false;
    float _waitingSince = 0.0f;
    double _waitingSwing = 0.0;  // The start of the swing whose contact a waiting confirmation belongs to.
};

}  // namespace OstrelKethra::Client
