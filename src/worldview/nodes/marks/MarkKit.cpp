/*
 * Supplies the shared quad mesh, a pool node and the materials from which marks are built. A quad
 * from NewQuad starts hidden, its user places and shows it, and PutAway brings it back for reuse.
 * Opacity is set on the renderer and not on the material, so quads that share a material can fade
 * separately.
 */
#include "worldview/nodes/marks/MarkKit.h"

#include <utility>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

constexpr int DecalQueue = 3010;
constexpr int GlintQueue = 3020;

const PropertyId BaseColorId = "_BaseColor";

MeshPtr MakeQuad() {
    MeshData data;
    data.Uv0 = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Corners are the texture coordinates less a half, so (1, 0) becomes (0.5, -0.5). The quad is
    // thus one unit wide, and its scale is its size.
    for (const Vector2 uv : data.Uv0) data.Positions.push_back({uv.X - 0.5f, uv.Y - 0.5f, 0});
    data.Normals.assign(data.Positions.size(), Vector3::Back);
    // In both triangles the cross product of the edges points to -z, in agreement with the
    // normals.
    data.SubMeshes = {{{0, 2, 1, 0, 3, 2}}};
    MeshPtr quad = Mesh::Create("Mark quad", std::move(data));
    quad->SetBounds({Vector3::Zero, {1, 1, 0.6f}});
    return quad;
}

MaterialPtr Textured(ShaderPtr shader, TexturePtr texture, float bias, int queue) {
    MaterialPtr material = Material::Create(std::move(shader));
    material->SetTexture("_BaseMap", std::move(texture));
    material->SetFloat("_Bias", bias);
    material->SetQueue(queue);
    return material;
}

}  // namespace

MarkKit::MarkKit(Node* parent) : _pool(Node::Create("Node marks", parent)), _quad(MakeQuad()) {}

MaterialPtr MarkKit::MakeMaterial(TexturePtr texture, float bias, Color tint) {
    MaterialPtr material = Textured(Shader::Find("OstrelMarker"), std::move(texture), bias, DecalQueue);
    material->SetColor(BaseColorId, tint);
    return material;
}

MaterialPtr MarkKit::MakeGlint(TexturePtr texture) {
    // The texture is moved only inside this branch, which returns, so the fallback below still
    // holds it when the shader is not found.
    if (ShaderPtr shader = Shader::Find("OstrelGlint")) {
        MaterialPtr glint = Textured(std::move(shader), std::move(texture), 2.2f, GlintQueue);
        glint->SetFloat("_BiasShare", 0.8f);
        return glint;
    }
    MaterialPtr marker = MakeMaterial(std::move(texture), 0.3f);
    marker->SetFloat("_Emissive", 1);
    return marker;
}

// A renderer's own colour replaces its material's, so the material's tint is carried over.
void MarkKit::SetAlpha(Renderer& quad, float alpha) {
    // The tint is read from the material each time, so repeated calls replace the alpha and do not
    // multiply it.
    quad.Properties.SetColor(BaseColorId, quad.Materials().front()->GetColor(BaseColorId).WithAlpha(alpha));
}

Renderer* MarkKit::NewQuad(std::string name, const MaterialPtr& material) const {
    Renderer* quad = MeshRenderer::Create(std::move(name), _pool, _quad, material);
    quad->SetShadows(false, false);
    quad->GetNode()->SetActive(false);
    return quad;
}

void MarkKit::PutAway(Renderer& quad) const {
    quad.GetNode()->SetActive(false);
    // Without this the quad would remain a child of the node it marked.
    quad.GetNode()->SetParent(_pool);
}

}  // namespace OstrelKethra::Client
