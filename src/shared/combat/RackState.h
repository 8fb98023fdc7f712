// The timer of one rack: it waits for the gun to be raised, then runs for the length of the gun's action.
#pragma once

#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

class RackState {
public:
    // `raise` is how long the draw animation needs first. An item without a rack action leaves the timer off.
    void Begin(ItemId item, float raise);
    void Cancel();
    // True once per rack, on the step that reaches its sound.
    bool Step(float dt);

    bool Pending() const { return _on; }
    bool Running() const { return _on && T >= 0.0f; }
    // 0..1 while running, else -1.
    float Progress() const;

    ItemId Item = ItemId::None;
    float Wait = -1.0f;  // Seconds until the rack starts; -1 when not waiting.
    float T = -1.0f;     // Seconds since it started; -1 when not running.

private:
    bool _on = false;
    bool _sounded = false;
};

}  // namespace OstrelKethra::Shared
