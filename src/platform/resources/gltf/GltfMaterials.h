// Converts the materials of a glTF file to the two general shaders, each on first use. Internal to the importer.
#pragma once

#include <map>

#include "platform/resources/Image.h"
#include "platform/resources/gltf/GltfDocument.h"

namespace OstrelKethra::Platform {

class GltfMaterials {
public:
    explicit GltfMaterials(const tinygltf::Model& model) : _model(model) {}

    // Plain white for a negative index.
    MaterialPtr Get(int index);

private:
    MaterialPtr MakeLit(const tinygltf::Material& source);
    Image ImageOf(int texture) const;
    TexturePtr TextureOf(int texture, TextureFormat format);
    TexturePtr MaskOf(const tinygltf::Material& source) const;

    const tinygltf::Model& _model;
    std::map<int, MaterialPtr> _materials;
    std::map<std::pair<int, TextureFormat>, TexturePtr> _textures;
};

}  // namespace OstrelKethra::Platform
