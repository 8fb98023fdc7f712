// Whether a wall hides another player's name tag from the camera. Each player is tested at most every 0.2 s and the
// answer kept in between; teammates' tags are never asked about. A player's record is made the first time and kept, so
// that a tag that a wall hides and shows by turns allocates nothing.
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
    struct Sight {
        float RecheckAt = 0.0f;  // Before this time the player is not tested again.
        bool Hidden = false;
    };

    std::map<int, Sight> _sights;
};

}  // namespace OstrelKethra::Client
