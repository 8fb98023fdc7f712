// Frees the meshes that the merged structures let go on the worker pool. The heap gives each large block pages of its
// own, which go back to the system as the block is freed: for the meshes of a whole region that takes milliseconds,
// which the frame should not wait for.
#pragma once

#include <vector>

#include "platform/render/Fwd.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class MeshRelease {
public:
    MeshRelease() = default;
    MeshRelease(const MeshRelease&) = delete;
    MeshRelease& operator=(const MeshRelease&) = delete;

    // Keeps a share of the mesh that the batch draws, if any; call it before the batch is destroyed.
    void Hold(const Node* batch);
    void Hold(const std::vector<Owned<Node>>& batches);

    // Hands the meshes that nothing else holds any more to the pool, which frees them.
    void Update();

    int Held() const { return static_cast<int>(_held.size()); }

private:
    std::vector<MeshPtr> _held;
};

}  // namespace OstrelKethra::Client
