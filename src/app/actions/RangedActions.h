// The weapons that are wound up and let go: the bow, and whatever is thrown.
#pragma once

#include <optional>

#include "settings/Namespaces.h"
#include "shared/combat/BowDrawState.h"

namespace OstrelKethra::Client {

class Notices;
class PlayState;
struct AttackClock;

class RangedActions {
public:
    // A script's: at 0 or more they replace the held bow's draw and nock progress.
    float DrawOverride = -1.0f, NockOverride = -1.0f;

    const BowDrawState& Bow() const { return _bow; }
    bool Drawing() const;

    // Both 0..1.
    float BowDraw() const;
    float ThrowRaise() const;

    // Whether the bow or a raised throwable takes this frame's attack.
    bool RangedAttack();

protected:
    RangedActions(PlayState& play, Notices& notices, AttackClock& clock);

    void UpdateRanged(bool modal);

private:
    void UpdateBow();
    void LooseArrow();
    void UpdateThrow();
    void ReleaseThrow();
    void ShowRanged() const;
    bool HasArrows() const;

    PlayState& _play;
    Notices& _notices;
    AttackClock& _clock;

    BowDrawState _bow;
    int _bowHeldFrame = -10;
    int _drawSlot = -1;
    bool _bowWasHeld = false;

    std::optional<float> _raiseStart;
    int _raiseSlot = -1;
    bool _throwNow = false;
};

}  // namespace OstrelKethra::Client
