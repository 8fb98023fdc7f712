// Draws a mesh bent by bones and blend shapes. The bones alone place it in the world.
#pragma once

#include <optional>
#include <span>

#include "platform/render/Renderer.h"

namespace OstrelKethra::Platform {

class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr int MaxBones = 256;

    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials, std::vector<Handle<Node>> bones);

    std::vector<Handle<Node>> Bones;  // In the order of the mesh's bind poses.
    Handle<Node> RootBone;            // The space of LocalBounds; the renderer's own node when there is none.
    // Without it, the bounds are the mesh's, grown, and follow the root bone or else the first one.
    std::optional<Bounds> LocalBounds;
    bool UpdateWhenOffscreen = false;  // Takes the bounds from all the bones instead, each frame.
    // Off, the first view drawn in a frame fixes the bone matrices for every later view of that frame, so that a pose
    // changed between two renders of one frame shows only in the next.
    bool RecalculatePerRender = true;

    // Weights run from 0 to 100.
    float BlendShapeWeight(int shape) const;
    void SetBlendShapeWeight(int shape, float weight);

    // The mesh as it is posed now, without its skin, in the space of the renderer's node. Streams that the mesh keeps
    // only on the GPU are left out: a mesh that shares its streams gets them back.
    MeshData Bake() const;

    // From mesh space to the world, for a vertex that follows only this bone.
    Matrix4 SkinMatrix(int bone) const;
    // The skin matrices of the first `count` bones for a view drawn now.
    std::span<const Matrix4> MatricesForRender(int count);
    // Takes the room of those matrices for the bones and mesh it has now, so that its first view allocates nothing.
    // Made and cloned renderers do it themselves; call it again after adding bones.
    void ReserveMatrices();
    bool HasSkin() const;
    const Mesh& ShapedMesh();  // With the blend shapes applied. Only while there is a mesh.
    // Takes the room of the shaped copy and of every shape's weight now, for a renderer whose shapes will move, so
    // that moving them and drawing the result allocate nothing.
    void PrepareShapes();

    Bounds WorldBounds() const override;
    Component* CloneOnto(Node& node) const override;
    void RemapReferences(const CloneMap& map) override;

private:
    bool BoundsDrift() const override { return true; }
    SkinnedMeshRenderer* AsSkinned() override { return this; }
    Bounds BoundsOfBones() const;
    void ApplyBlendShapes(MeshData& target) const;
    void CopyForShapes();

    std::vector<float> _shapeWeights;
    MeshPtr _shaped;
    std::uint32_t _shapedSerial = 0;  // The mesh, and its version, that `_shaped` was copied from.
    std::uint32_t _shapedVersion = 0;
    bool _weightsChanged = false;
    std::vector<Matrix4> _renderMatrices;
    int _renderMatricesFrame = -1;
};

}  // namespace OstrelKethra::Platform
