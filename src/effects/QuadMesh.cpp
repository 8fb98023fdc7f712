/*
 * Builds the index list once, four vertices to a quad, so that an owner has only to rewrite vertex
 * data to move, show or collapse quads.
 */
#include "effects/QuadMesh.h"

#include "meshes/builders/FinishMesh.h"
#include "platform/render/Mesh.h"

namespace OstrelKethra::Client {

MeshPtr CreateQuadMesh(std::string name, int quads) {
    MeshData data;
    data.Positions.resize(static_cast<std::size_t>(quads) * 4);
    std::vector<int>& indices = IndicesOfSlot(data, 0);
    for (int quad = 0; quad < quads; ++quad) AppendQuad(indices, quad * 4, false);

    MeshPtr mesh = Mesh::Create(std::move(name), std::move(data));
    mesh->MarkDynamic();
    return mesh;
}

}  // namespace OstrelKethra::Client
