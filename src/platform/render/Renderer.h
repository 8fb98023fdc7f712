// Components that draw a mesh where their node is: one material for each submesh.
#pragma once

#include <span>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/PropertyBlock.h"
#include "platform/scene/Component.h"

namespace OstrelKethra::Platform {

enum class ShadowMode : std::uint8_t { Off, On, ShadowsOnly };

class Renderer : public Component {
public:
    ShadowMode Shadows = ShadowMode::On;
    bool ReceiveShadows = true;
    bool ForceRenderingOff = false;  // Hides it without touching Enabled.
    // Overrides the materials' values. Renderers are drawn together only when theirs are equal.
    PropertyBlock Properties;

    void SetShadows(bool cast, bool receive) {
        Shadows = cast ? ShadowMode::On : ShadowMode::Off;
        ReceiveShadows = receive;
    }

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);

    // A submesh without a material is not drawn. Materials beyond the last submesh draw that one again.
    const std::vector<MaterialPtr>& Materials() const { return _materials; }
    void SetMaterials(std::vector<MaterialPtr> materials) { _materials = std::move(materials); }
    MaterialPtr GetMaterial(int slot = 0) const;  // Null when there is no such slot.
    void SetMaterial(MaterialPtr material, int slot = 0);
    void FillMaterials(const MaterialPtr& material);  // The one material on every submesh.

    virtual Bounds WorldBounds() const;
    // Whether a camera drew it, or its shadow, in this frame or the one before.
    bool IsVisible() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnNodeChanged() override { MarkStale(); }

protected:
    Renderer() = default;
    Renderer(MeshPtr mesh, std::vector<MaterialPtr> materials);
    Renderer(const Renderer& original);

    void MarkStale();

private:
    friend class LodGroup;
    friend class RendererRegistry;
    friend class VisibleSet;
    friend struct RendererDraw;

    // Whether the bounds can change without word from the node.
    virtual bool BoundsDrift() const;
    virtual SkinnedMeshRenderer* AsSkinned() { return nullptr; }

    MeshPtr _mesh;
    std::vector<MaterialPtr> _materials;
    Handle<LodGroup> _lodGroup;
    int _slot = -1;  // In the registry, while running.
    int _lastSeenFrame = -2;
    std::uint8_t _lodLevels = 0;  // One bit for each level of the group that shows it.
    bool _stale = false;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials) : Renderer(std::move(mesh), std::move(materials)) {}
    MeshRenderer(MeshPtr mesh, const MaterialPtr& material);  // On every submesh.

    // A new node with a renderer on it.
    static MeshRenderer* Create(std::string name, Node* parent, MeshPtr mesh, std::vector<MaterialPtr> materials);
    static MeshRenderer* Create(std::string name, Node* parent, MeshPtr mesh, const MaterialPtr& material);

    Component* CloneOnto(Node& node) const override;
};

}  // namespace OstrelKethra::Platform
