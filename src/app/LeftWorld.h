// The world that the player has just left. Its views can hold tens of thousands of nodes, too many to delete in one
// frame, so they are hidden at once and deleted over the frames that follow; the client, which their deletion still
// unsubscribes from, is let go of after them.
#pragma once

#include <memory>

#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

class LeftWorld {
public:
    LeftWorld() = default;
    LeftWorld(const LeftWorld&) = delete;
    LeftWorld& operator=(const LeftWorld&) = delete;
    ~LeftWorld();

    // Every component of the views is told of its end now.
    void Leave(Node& views);
    // A client that has been disposed of: kept while the views that it served are still being deleted.
    void LetGo(std::unique_ptr<GameClient> client);
    // Each frame.
    void Update();
    // All at once, before another connection or when the program ends.
    void Finish();

private:
    Handle<Node> _views;
    std::unique_ptr<GameClient> _client;
};

}  // namespace OstrelKethra::Client
