// The clock of the own player's melee swing: its wind-up, the frame of the blow, the freeze after a hit and the
// recovery. The effect dispatch reads its start and length, so that the own body swings in step in third person.
#pragma once

#include "firstperson/ViewModelMotion.h"
#include "settings/Namespaces.h"
#include "shared/combat/Melee.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

struct SwingStart {
    ItemId Item = ItemId::None;
    SwingStyle Style = SwingStyle::Punch;
    float Windup = 0.0f;   // Seconds to the blow.
    float Length = 0.0f;   // Seconds of the whole swing.
    bool Strikes = false;  // Tests for a hit at the blow.
    float Range = 0.0f;
};

// A swing held still at a share of its length, for scripts.
struct ScriptedSwing {
    float Share = -1.0f;  // Below 0 the swing runs by itself.
    bool Connected = false;
    bool Backhand = false;
};

class OwnSwing {
public:
    static constexpr float BareCooldown = 0.57f;  // Bare hands swing as if this were their cooldown.

    // How long a melee swing of the item lasts; bare hands by `BareCooldown`.
    static float MeleeLength(ItemId item);

    // Restarts at once, also in mid-swing.
    void Start(const SwingStart& swing, int ownId);
    // Returns true in the frame that reaches the blow of a swing that has not struck yet.
    bool Step(float dt, ItemId held, const ScriptedSwing& script);
    // After a blow: `freeze` seconds of standing still.
    void Connect(float freeze);
    void Miss() { _connected = false; }
    // What the blow is about to meet, or met.
    void Meets(const StrikeSurface& surface) { _contact = surface; }

    bool Running() const { return _t >= 0.0f; }
    float T() const { return _t; }  // -1 when no swing runs.
    float Windup() const { return _windup; }
    float Length() const { return _length; }
    double StartedAt() const { return _startedAt; }
    float Range() const { return _range; }
    SwingStyle Style() const { return _style; }
    ItemId Item() const { return _item; }
    bool Strikes() const { return _strikes; }
    // A striking swing that has not reached its blow yet.
    bool WindingUp() const { return Running() && _strikes && !_struck; }
    bool Connected() const { return _connected; }
    bool Backhand() const { return _backhand; }
    const StrikeSurface& Contact() const { return _contact; }

    // When the own client last showed a melee hit by itself, engine time.
    float PredictedHitAt = -10.0f;

private:
    float _t = -1.0f;
    float _windup = 0.2f;
    float _length = 0.6f;
    float _range = 0.0f;
    double _startedAt = -10.0;
    SwingStyle _style = SwingStyle::Punch;
    ItemId _item = ItemId::None;
    bool _strikes = false;
    bool _struck = false;
    bool _connected = false;
    bool _backhand = false;
    float _hitStop = 0.0f;
    StrikeSurface _contact;
};

}  // namespace OstrelKethra::Client
