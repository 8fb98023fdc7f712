// Whether a wall hides another player's name tag from the camera. Each player is tested at most every 0.2 s and the
// answer kept in between; teammates' tags are never asked about.
#pragma once

#include <map>

#include "settings/Namespaces.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class TagSight {
public:
    static constexpr float RecheckSeconds = 0.2f;

    // `now` is the unscaled time.
    bool Occluded(const GameClient& client, int id, Vec3 from, Vec3 to, float now);
    void Forget();

private:
    std::map<int, float> _occludedUntil;   // The time each hidden one was found hidden.
    std::map<int, float> _occlusionCheck;  // Before this time a player is not tested again.
};

}  // namespace OstrelKethra::Client
