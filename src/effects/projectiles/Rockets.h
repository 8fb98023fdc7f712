// Rockets in flight. Each leaves the muzzle that the player sees and is pulled onto the server's track, so that it
// still arrives where the explosion will be.
#pragma once

#include <vector>

#include "platform/scene/Node.h"
#include "weapons/SlottedMesh.h"

namespace OstrelKethra::Shared {
class GameClient;
struct ProjectileInfo;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class FxEmitter;

class Rockets {
public:
    Rockets(Node* parent, const GameClient& client, FxEmitter& fx, const MaterialTable& materials);

    void Spawn(const ProjectileInfo& info, const SlottedMesh& model, Vector3 from);
    // Ends the shooter's rocket that is nearest to an explosion, unless all are far from it.
    void Burst(int source, Vector3 at);
    void Update(float dt);

private:
    struct Rocket {
        int Source = 0;
        Owned<Node> Body;
        Handle<Light> Motor;
        Vector3 Position;  // As drawn.
        Vector3 Track;     // Where the server's rocket is.
        Vector3 Velocity;
        float Age = 0.0f;
        float SmokeAcc = 0.0f;  // Metres flown since the last puff.
        bool Stopped = false;   // It hit something, and waits unseen for its explosion.
    };

    void EmitLaunch(const Rocket& rocket);
    void Fly(Rocket& rocket, float dt);
    void EmitExhaust(const Rocket& rocket);
    void EmitTrail(Rocket& rocket, float travelled);

    Handle<Node> _parent;
    const GameClient& _client;
    FxEmitter& _fx;
    const MaterialTable& _materials;
    std::vector<Rocket> _rockets;
};

}  // namespace OstrelKethra::Client
