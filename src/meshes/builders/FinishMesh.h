// What the mesh builders share: filling index lists, and the last step from data to a mesh.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// The indices of a submesh. Missing submeshes up to it are added, empty.
std::vector<int>& IndicesOfSlot(MeshData& data, int slot);

inline void AppendTriangle(std::vector<int>& indices, int a, int b, int c, bool reversed = false) {
    indices.insert(indices.end(), {a, reversed ? c : b, reversed ? b : c});
}

// The two triangles over four consecutive vertices.
inline void AppendQuad(std::vector<int>& indices, int first, bool reversed) {
    AppendTriangle(indices, first, first + 1, first + 2, reversed);
    AppendTriangle(indices, first, first + 2, first + 3, reversed);
}

// Adds the tangents.
MeshPtr FinishMesh(std::string name, MeshData data);

}  // namespace OstrelKethra::Client
