// One armed charge in the scene, and its fuse: the quickening beeps, the light that blinks with them, and the sparks.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Renderer;
}

namespace OstrelKethra::Shared {
struct ChargeStats;
}

namespace OstrelKethra::Client {

class WeaponFx;

class LiveCharge {
public:
    // `soundKey` tells its hiss from that of other charges.
    LiveCharge(const ChargeStats& stats, float fuseSeconds, int soundKey, Node* parent, const MaterialPtr& lit,
               bool centred);

    Node& Root() const { return *_root; }
    const ChargeStats& Stats() const { return *_stats; }
    bool LedLit() const { return _ledLit; }

    void SkipBeepsBefore(float elapsed);
    // `elapsed` counts from the arming. The sparks fly towards `up`.
    void Burn(WeaponFx& fx, float elapsed, Vector3 at, Vector3 up, float dt);

private:
    bool Beep(float elapsed, Vector3 at);
    void Blink(WeaponFx& fx, float elapsed, bool beeped);
    void Spark(WeaponFx& fx, Vector3 up, float dt);

    const ChargeStats* _stats;
    MaterialPtr _lit;
    int _soundKey;
    Owned<Node> _root;
    Handle<Renderer> _led;
    bool _ledLit = false;
    std::vector<float> _beeps;  // Seconds after the arming.
    std::size_t _nextBeep = 0;
    float _sparkAcc = 0.0f;
};

}  // namespace OstrelKethra::Client
