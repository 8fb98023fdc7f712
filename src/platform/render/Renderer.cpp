/*
 * Ties a mesh and its materials to a node and keeps RendererRegistry informed: enabling adds the
 * renderer, disabling removes it, and a new mesh or a changed node marks it stale. World bounds
 * are worked out from mesh and node on each call. MeshRenderer adds ways to build one on a new
 * node and to clone it.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Mesh.h"
#include "platform/render/pipeline/RendererRegistry.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Platform {

Renderer::Renderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
    : _mesh(std::move(mesh)), _materials(std::move(materials)) {}

// The registry slot, last seen frame and level-of-detail state keep their defaults, as they
// describe the original's own registration.
Renderer::Renderer(const Renderer& original)
    : Component(original),
      Shadows(original.Shadows),
      ReceiveShadows(original.ReceiveShadows),
      Properties(original.Properties),
      _mesh(original._mesh),
      _materials(original._materials) {}

void Renderer::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    MarkStale();
}

MaterialPtr Renderer::GetMaterial(int slot) const {
    return slot >= 0 && slot < std::ssize(_materials) ? _materials[slot] : nullptr;
}

void Renderer::SetMaterial(MaterialPtr material, int slot) {
    if (slot >= std::ssize(_materials)) _materials.resize(slot + 1);
    // A negative slot skips the resize and makes at() throw; slots that the resize adds in between
    // are null.
    _materials.at(slot) = std::move(material);
}

void Renderer::FillMaterials(const MaterialPtr& material) {
    // The copy matters because `material` may refer to an element of _materials, which assign
    // overwrites. Without a mesh one slot is still filled.
    _materials.assign(Max(_mesh ? _mesh->SubMeshCount() : 0, 1), MaterialPtr(material));
}

Bounds Renderer::WorldBounds() const {
    return (_mesh ? _mesh->LocalBounds() : Bounds()).Transformed(GetNode()->LocalToWorld());
}

bool Renderer::IsVisible() const {
    // Seen in frame 9, it is visible in frames 9 and 10 but not 11. The initial -2 keeps it
    // invisible in frame 0.
    return Time::FrameCount() - _lastSeenFrame <= 1;
}

void Renderer::OnEnable() {
    RendererRegistry::Instance().Add(*this);
}

void Renderer::OnDisable() {
    RendererRegistry::Instance().Remove(*this);
}

void Renderer::MarkStale() {
    RendererRegistry::Instance().MarkStale(*this);
}

bool Renderer::BoundsDrift() const {
    // A dynamic mesh can change its vertices without SetMesh or OnNodeChanged being called.
    return _mesh && _mesh->IsDynamic();
}

MeshRenderer::MeshRenderer(MeshPtr mesh, const MaterialPtr& material) : Renderer(std::move(mesh), {}) {
    FillMaterials(material);
}

MeshRenderer* MeshRenderer::Create(std::string name, Node* parent, MeshPtr mesh, std::vector<MaterialPtr> materials) {
    return Node::Create(std::move(name), parent)->AddComponent<MeshRenderer>(std::move(mesh), std::move(materials));
}

MeshRenderer* MeshRenderer::Create(std::string name, Node* parent, MeshPtr mesh, const MaterialPtr& material) {
    return Node::Create(std::move(name), parent)->AddComponent<MeshRenderer>(std::move(mesh), material);
}

Component* MeshRenderer::CloneOnto(Node& node) const {
    return node.AddComponent<MeshRenderer>(*this);
}

}  // namespace OstrelKethra::Platform
