/*
 * Runs a rack's countdown and then its clock: `Begin` arms it, `Step` advances it and reports the
 * sound, and it switches itself off at the end.
 */
#include "shared/combat/RackState.h"

#include "base/Math.h"
#include "shared/combat/DrawRack.h"

namespace OstrelKethra::Shared {

void RackState::Begin(ItemId item, float raise) {
    Item = item;
    _sounded = false;
    _on = DrawRack::Has(item);
    Wait = _on ? Max(0.0f, raise) : -1.0f;
    T = -1.0f;
}

void RackState::Cancel() {
    _on = false;
    Wait = -1.0f;
    T = -1.0f;
}

bool RackState::Step(float dt) {
    if (!_on) return false;
    if (Running()) {
        T += dt;
    } else {
        Wait -= dt;
        if (Wait > 0.0f) return false;
        // With 0.02 s left to wait, a step of 0.05 s starts the rack at 0.03 s.
        T = 0.0f - Wait;  // The overshoot already belongs to the rack.
        Wait = -1.0f;
    }

    const float seconds = DrawRack::Seconds(Item);
    // Worked out before `Cancel`, so one long step that passes both the sound and the end still
    // reports the sound.
    const bool sounds = !_sounded && T >= DrawRack::SoundAt(Item) * seconds;
    if (sounds) _sounded = true;
    if (T >= seconds) Cancel();
    return sounds;
}

float RackState::Progress() const {
    return Running() ? Min(1.0f, T / Max(0.01f, DrawRack::Seconds(Item))) : -1.0f;
}

}  // namespace OstrelKethra::Shared
