// What an airdrop shows before its crate: the signal flare and the cargo plane.
#pragma once

#include <map>

#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
struct ClientFlare;
struct ClientPlane;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

struct ViewContext;

class AirdropSky {
public:
    explicit AirdropSky(const ViewContext& context);

    void Update(float dt);

    // The engine's pitch, shifted by how fast the plane nears the listener.
    static float EnginePitch(Vector3 plane, Vector3 velocity, Vector3 listener);
    // It fades in and out at the two ends of the flight.
    static float EngineVolume(float elapsed, float duration);

private:
    struct FlareVis {
        Owned<Node> Body;
        Handle<Light> Glow;
    };

    FlareVis CreateFlare(const ClientFlare& flare) const;
    void ShowFlare(const ClientFlare& flare, float dt);
    void ShowPlane(const ClientPlane& plane);

    const ViewContext& _context;
    Handle<Node> _root;
    std::map<int, FlareVis> _flares;
    std::map<int, Owned<Node>> _planes;
};

}  // namespace OstrelKethra::Client
