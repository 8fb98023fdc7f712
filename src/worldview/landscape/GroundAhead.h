// The ground of a world made on the worker pool from the moment its welcome is in place, while the art and the view's
// first steps go on on the main thread: the cover and the terrain's meshes are most of what the landscape costs.
#pragma once

#include "base/JoinedTask.h"
#include "worldview/landscape/GroundShapes.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class GroundAhead {
public:
    // Begins the work. It reads the client's height field, which must outlive this object (dropping it waits for the
    // work); the nodes are copied now.
    GroundAhead(const GameClient& client, bool coarseFar);

    bool CoarseFar() const { return _coarseFar; }
    // Waits for the work, and hands over what it made. Once only.
    GroundShapes Take() { return _work.Take(); }

private:
    bool _coarseFar;
    JoinedTask<GroundShapes> _work;
};

}  // namespace OstrelKethra::Client
