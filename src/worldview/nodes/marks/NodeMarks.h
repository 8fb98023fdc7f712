// Everything that is drawn on a resource node's surface: the pulsing stars over weak spots, and scars and cracks.
// It keeps the two apart, so that a star is never smudged.
#pragma once

#include <array>

#include "worldview/nodes/marks/NodeDecals.h"

namespace OstrelKethra::Client {

class NodeMarks {
public:
    static constexpr int MaxSpots = 4;  // On trees, and as many again on rocks.
    static constexpr float SpotClear = 0.32f;

    // The stars face `viewer`, the camera's node.
    NodeMarks(Node* parent, Node* viewer);
    NodeMarks(const NodeMarks&) = delete;

    // A pass shows the spots that are named between its two ends, and hides the rest. `local` is in the root's frame.
    void BeginSpots();
    void ShowSpot(int nodeId, int seq, const Node& root, const SurfaceContact& local);
    void EndSpots();

    void Scar(int nodeId, NodeKind kind, Node* root, const SurfaceContact& at);
    void Crack(int nodeId, Node* root, const SurfaceContact& at, float size) { _decals.Crack(nodeId, root, at, size); }
    // Removes the node's scars and cracks.
    void Clear(int nodeId) { _decals.Clear(nodeId); }

private:
    static constexpr int Free = -1;

    struct Spot {
        Handle<Renderer> Star;
        Handle<Renderer> Spark;
        int NodeId = Free;
        int Seq = -1;
        float Shown = 0;  // When it appeared.
        bool Used = false;
        Vector3 World;

        void SetVisible(bool visible) const;
    };

    Spot* ChooseSpot(int nodeId);
    void Draw(const Spot& spot, Vector3 normal) const;
    bool NearSpot(int nodeId, Vector3 point) const;

    Handle<Node> _viewer;
    MarkKit _kit;
    NodeDecals _decals{_kit};
    std::array<Spot, 2 * MaxSpots> _spots;
};

}  // namespace OstrelKethra::Client
