#include "worldview/structures/MeshRelease.h"

#include <algorithm>

#include "base/Tasks.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {

void MeshRelease::Hold(const Node* batch) {
    const Renderer* renderer = batch ? batch->GetComponent<Renderer>() : nullptr;
    if (!renderer || !renderer->GetMesh()) return;
    // A second share here would keep the mesh from ever being held here alone.
    if (std::ranges::find(_held, renderer->GetMesh()) == _held.end()) _held.push_back(renderer->GetMesh());
}

void MeshRelease::Hold(const std::vector<Owned<Node>>& batches) {
    for (const Owned<Node>& batch : batches) Hold(batch.Get());
}

// A mesh is only ever shared on the main thread or by work that owns a share of it, so a mesh held here alone stays so.
void MeshRelease::Update() {
    std::vector<MeshPtr> unused;
    for (MeshPtr& mesh : _held) {
        if (mesh.use_count() == 1) unused.push_back(std::move(mesh));
    }
    if (unused.empty()) return;
    std::erase(_held, nullptr);
    // Dropping the job's handle does not cancel it; its worker frees the meshes with the work.
    Job([meshes = std::move(unused)]() mutable { meshes.clear(); });
}

}  // namespace OstrelKethra::Client
