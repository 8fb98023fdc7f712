#include "worldview/landscape/GroundAhead.h"

#include <exception>
#include <utility>
#include <vector>

#include "base/Log.h"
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

GroundAhead::~GroundAhead() {
    if (!_work) return;
    try {
        _work.Get();
    } catch (const std::exception& error) {
        Log::Warning("GroundAhead: the ground that was not taken failed: {}", error.what());
    }
}

GroundShapes GroundAhead::Take() {
    GroundShapes shapes = std::move(_work.Get());
    _work = {};
    return shapes;
}

}  // namespace OstrelKethra::Client
