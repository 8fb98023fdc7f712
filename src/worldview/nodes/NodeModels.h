// Chooses and places the model of each resource node, alike on every client: art where the library has some, else a
// code-built mesh.
#pragma once

#include <optional>

#include "worldview/ViewContext.h"
#include "worldview/nodes/NodeVis.h"
#include "worldview/nodes/trees/TreeKit.h"

namespace OstrelKethra::Client {

class NodeModels {
public:
    explicit NodeModels(const ViewContext& context);

    void BuildNodeVisual(NodeVis& node);
    // Only trees leave one. It is no child of the node, so it stays when the node is hidden.
    void SetStump(NodeVis& node, bool on) const;

private:
    void PlaceRock(NodeVis& node) const;
    void PlaceBush(NodeVis& node) const;
    void PlaceTree(NodeVis& node);
    void AddCompanions(const NodeVis& bush) const;
    void AddBerries(const NodeVis& bush) const;
    Node* NewStump() const;

    const ViewContext& _context;
    const ArtLibrary* _art;
    std::optional<TreeKit> _birches;  // There with the art library.
};

}  // namespace OstrelKethra::Client
