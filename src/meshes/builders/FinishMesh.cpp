/*
 * Grows the submesh list on demand and turns completed data into a mesh.
 */
#include "meshes/builders/FinishMesh.h"

#include <utility>

#include "platform/render/Mesh.h"

namespace OstrelKethra::Client {

std::vector<int>& IndicesOfSlot(MeshData& data, int slot) {
    // Growing the list may move the submeshes, so a reference from an earlier call must not be
    // kept across this.
    if (slot >= data.SubMeshCount()) data.SubMeshes.resize(slot + 1);
    return data.SubMeshes[slot].Indices;
}

MeshPtr FinishMesh(std::string name, MeshData data) {
    data.RecalculateTangents();
    return Mesh::Create(std::move(name), std::move(data));
}

}  // namespace OstrelKethra::Client
