// Footsteps, jumps, landings and swimming strokes of the local player and of every body in sight, from the replicated
// movement: each walker adds up the distance it covers and steps when that passes a stride that grows with speed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundCat.h"
#include "base/BlockPool.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
struct RemotePlayer;
}

namespace OstrelKethra::Client {

class GameAudio;

struct Walker {
    Vector3 Last;            // The feet at the last update.
    bool Has = false;        // `Last` is valid.
    float Dist = 0.0f;       // Metres since the last step.
    float FallSpeed = 0.0f;  // The largest downward speed while airborne, m/s.
    float LastY = 0.0f;
    bool Grounded = true;
    bool Swim = false;
    double Seen = 0.0;  // Game-clock seconds.
};

class Footsteps {
public:
    explicit Footsteps(GameAudio& audio);

    static float Stride(float speed);
    static float StepRange(float speed, bool crouched);

    void UpdateMe(float dt);
    // Remote players and guards, their radios, and the walkers that went out of sight.
    void UpdateOthers(double now);
    // Also the animals' walkers, under the complement of their ids.
    Walker& WalkerOf(int key, double now, bool& created);
    void Step(Vector3 feet, std::optional<Vector3> at, float volume, float range, SoundCat mark);
    std::string_view SurfaceAt(Vector3 feet) const;
    std::string_view GroundCover(Vector3 feet) const;
    bool Seated(int id) const;
    const Walker& Me() const { return _me; }

private:
    void SwimMe(float moved);
    void WalkMe(float moved, float dt);
    void Walk(int id, const RemotePlayer& p, double now, SoundCat marked);
    void SwimOther(Walker& w, float moved, SoundCat marked);
    // `speed` in m/s over the ground.
    void WalkOther(Walker& w, float moved, float speed, bool crouched, SoundCat marked);
    // `climbSpeed` in m/s, negative while falling.
    void FallOther(Walker& w, float climbSpeed, SoundCat marked);

    GameAudio& _audio;
    Walker _me;
    using Walkers = std::map<int, Walker, std::less<int>, PoolAllocator<std::pair<const int, Walker>>>;
    Walkers _walkers;
    std::vector<int> _walkerGone;
    std::string _stepGroup;
};

}  // namespace OstrelKethra::Client
