// Forward declarations of the renderer's types, for headers that only pass them around.
#pragma once

#include <memory>

namespace OstrelKethra::Platform {

// A unit that reads model files also sees the loader's own types of these names; they are not these.
// NOLINTBEGIN(bugprone-forward-declaration-namespace)
class Camera;
class GroundOcclusion;
class Light;
class LodGroup;
class Material;
class Mesh;
class MeshRenderer;
class PropertyBlock;
class Renderer;
class RenderTexture;
class Shader;
class SkinnedMeshRenderer;
class TextMesh;
class Texture;
struct MeshData;
// NOLINTEND(bugprone-forward-declaration-namespace)

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;
using ShaderPtr = std::shared_ptr<Shader>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace OstrelKethra::Platform
