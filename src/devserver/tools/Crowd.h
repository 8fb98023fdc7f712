// Scripted, armed and clothed players who mill about near the spawn, as a load for the client to draw.
#pragma once

#include <vector>

#include "devserver/players/Lobby.h"
#include "devserver/players/Movement.h"

namespace OstrelKethra::DevServer {

class Crowd {
public:
    Crowd(Realm& realm, Lobby& lobby, Movement& movement);

    void Tick();

private:
    struct Walker {
        Player* Body = nullptr;
        Vec3 Goal;
        double RethinkAt = 0.0;
        InputCmd Command;
    };

    Vec3 RandomPlace();
    void Rethink(Walker& walker);

    Realm& _realm;
    Movement& _movement;
    std::vector<Walker> _walkers;
};

}  // namespace OstrelKethra::DevServer
