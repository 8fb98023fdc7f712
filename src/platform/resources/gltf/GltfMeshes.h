// Converts the meshes of a glTF file. Internal to the importer.
#pragma once

#include "platform/render/MeshData.h"
#include "platform/resources/gltf/GltfDocument.h"

namespace OstrelKethra::Platform {

// One submesh for each primitive. `skin` may be null.
MeshData ReadGltfMesh(const GltfDocument& document, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin);

}  // namespace OstrelKethra::Platform
