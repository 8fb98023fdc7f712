/*
 * Copies the client's nodes on the calling thread, then hands the copy and a reference to the
 * height field to a task that makes the ground's shapes.
 */
#include "worldview/landscape/GroundAhead.h"

#include <vector>

#include "net/client/GameClient.h"

namespace OstrelKethra::Client {
namespace {

std::vector<NodeSpawn> NodesOf(const GameClient& client) {
    std::vector<NodeSpawn> nodes;
    for (const auto& [id, node] : client.Nodes) nodes.push_back(node);
    return nodes;
}

}  // namespace

GroundAhead::GroundAhead(const GameClient& client, bool coarseFar)
    : _coarseFar(coarseFar), _work([&field = *client.Field, nodes = NodesOf(client), coarseFar] {
          return MakeGroundShapes(field, nodes, coarseFar);
      }) {}

}  // namespace OstrelKethra::Client
