// One resource node as it is drawn: its place in the scene and the state of its small animations.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/Quaternion.h"
#include "shared/world/nodes/NodeSpawn.h"
#include "worldview/nodes/rocks/RockSurface.h"

namespace OstrelKethra::Client {

struct NodeVis {
    static constexpr float BreakSeconds = 0.22f;
    static constexpr float DefaultHeight = 6;

    // Makes the root, without a model.
    NodeVis(const NodeSpawn& spawn, Node* parent);

    // A value in 0..1 for this node that is the same on every client.
    float Hash(int salt) const;
    float DistanceSq(Vector3 point) const { return Vector2::DistanceSq(Pos.XZ(), point.XZ()); }
    bool ShownNear() const;
    bool Settling() const { return Squash != SquashTo; }

    // A rock's broken top layer is drawn by shrinking and sinking the whole model.
    float SquashEase() const;
    float SquashScale() const;
    Vector3 RestPos() const;
    // Ends the settling at once.
    void FinishSquash();
    // That, and stands the node upright in its place.
    void SnapToRest();

    // The finest meshes of a rock's model; none for other kinds.
    RockSurface::Meshes SurfaceOf();

    int Id;
    NodeKind Kind;
    Handle<Node> Root;
    Vector3 Pos;
    float Yaw;
    float Phase;  // Radians: which way a bush leans when brushed.
    bool Near = false;

    const ModelEntry* Model = nullptr;  // Null for the code-built mesh.
    ModelFit Fit;
    float Height = DefaultHeight;  // Of a tree.
    Handle<Node> Stump;

    float Rustle = 0;  // These two run down from at most 1.
    float Shake = 0;
    float ShakeAmp = 0;  // Degrees.
    Vector3 ShakeAxis = Vector3::Right;

    float Squash = 0;  // 0 whole, 1 with the top layer gone.
    float SquashTo = 0;
    bool CracksPending = false;  // It gets them once it has settled.
    float Breaking = 0;          // Seconds until a dying rock bursts.

    // The weak spot in the root's frame, and the sequence number and layer that it holds for.
    SurfaceContact SpotLocal;
    int SpotSeq = -1;
    int SpotLayer = -1;

private:
    std::optional<std::vector<Handle<Renderer>>> _surface;
};

}  // namespace OstrelKethra::Client
