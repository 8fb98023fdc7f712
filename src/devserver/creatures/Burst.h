// The trigger discipline of guards and turrets: a few shots, then a pause.
#pragma once

#include "devserver/realm/Realm.h"

namespace OstrelKethra::DevServer {

class Burst {
public:
    struct Rhythm {
        float Interval = 0.0f;
        int MinShots = 0, MaxShots = 0;
        float MinPause = 0.0f, MaxPause = 0.0f;
    };

    // Whether a shot leaves on this tick.
    bool Pull(Realm& realm, const Rhythm& rhythm) {
        if (realm.Now < _nextShot) return false;
        if (_shotsLeft == 0) _shotsLeft = realm.Random.NextBetween(rhythm.MinShots, rhythm.MaxShots + 1);
        _nextShot = realm.Now + (--_shotsLeft > 0 ? rhythm.Interval : realm.Between(rhythm.MinPause, rhythm.MaxPause));
        return true;
    }

private:
    int _shotsLeft = 0;
    double _nextShot = 0.0;
};

}  // namespace OstrelKethra::DevServer
