/*
 * Works out on the CPU what a skinned mesh needs to be drawn: a matrix for each bone, a copy of
 * the mesh moved by its blend shapes, and world bounds that follow the bones. Drawing, baking and
 * bounds take their bone matrices from the same function, so they agree on the pose. Shape weights
 * are kept apart from the mesh; changing one only raises a flag, and the next request for the
 * shaped mesh rewrites the copy from the source. That copy is remade when the mesh's serial or
 * version no longer matches the one it was taken from.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <utility>

#include <algorithm>

#include "platform/render/Mesh.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Platform {
namespace {

constexpr float FullWeight = 100.0f;
// Shares of the mesh's longest side by which bounds grow: for limbs that leave the bind pose, and for flesh on bones.
constexpr float PoseAllowance = 0.7f;
constexpr float FleshAllowance = 0.3f;

// Adds up whole matrices, each scaled by its weight, so the weights must sum to 1 for an unscaled
// result. A bone index past the end uses the last matrix; `bones` must hold at least one.
Matrix4 Blend(const BoneWeight& skin, std::span<const Matrix4> bones) {
    Matrix4 blend = Matrix4::Zero;
    for (std::size_t i = 0; i < skin.Bones.size(); ++i) {
        const Matrix4& bone = bones[Clamp(static_cast<int>(skin.Bones[i]), 0, static_cast<int>(bones.size()) - 1)];
        for (int column = 0; column < 4; ++column) blend.Columns[column] += bone.Columns[column] * skin.Weights[i];
    }
    return blend;
}

// Stops at the shorter list, so a shape without normal deltas leaves the normals as they are.
void AddDeltas(std::vector<Vector3>& values, std::span<const Vector3> deltas, float share) {
    for (std::size_t i = 0; i < Min(values.size(), deltas.size()); ++i) values[i] += deltas[i] * share;
}

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials,
                                         std::vector<Handle<Node>> bones)
    : Renderer(std::move(mesh), std::move(materials)), Bones(std::move(bones)) {
    ReserveMatrices();
}

void SkinnedMeshRenderer::ReserveMatrices() {
    const std::size_t poses = GetMesh() ? GetMesh()->Data().BindPoses.size() : 0;
    _renderMatrices.reserve(Min(Max(Bones.size(), poses), static_cast<std::size_t>(MaxBones)));
}

float SkinnedMeshRenderer::BlendShapeWeight(int shape) const {
    return shape >= 0 && shape < std::ssize(_shapeWeights) ? _shapeWeights[shape] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    // Reading through the getter makes a zero for a shape beyond the list count as no change, so
    // the list does not grow for it.
    if (shape < 0 || weight == BlendShapeWeight(shape)) return;
    if (shape >= std::ssize(_shapeWeights)) _shapeWeights.resize(shape + 1);
    _shapeWeights[shape] = weight;
    _weightsChanged = true;
}

bool SkinnedMeshRenderer::HasSkin() const {
    return GetMesh() && GetMesh()->IsReadable() && !Bones.empty() && !GetMesh()->Data().BoneWeights.empty() &&
           !GetMesh()->Data().BindPoses.empty();
}

Matrix4 SkinnedMeshRenderer::SkinMatrix(int bone) const {
    const std::vector<Matrix4>& bindPoses = GetMesh()->Data().BindPoses;
    // A bone that is missing, gone or without a bind pose moves its vertices with the renderer's
    // node. `bone` must not be negative.
    if (bone >= std::ssize(Bones) || bone >= std::ssize(bindPoses) || !Bones[bone]) return GetNode()->LocalToWorld();
    return Bones[bone]->LocalToWorld() * bindPoses[bone];
}

std::span<const Matrix4> SkinnedMeshRenderer::MatricesForRender(int count) {
    const int frame = Time::FrameCount();
    // A changed count also forces a refill, as the kept matrices would not cover the bones asked
    // for.
    if (RecalculatePerRender || frame != _renderMatricesFrame || count != std::ssize(_renderMatrices)) {
        _renderMatrices.resize(count);
        for (int bone = 0; bone < count; ++bone) _renderMatrices[bone] = SkinMatrix(bone);
        _renderMatricesFrame = frame;
    }
    return _renderMatrices;
}

void SkinnedMeshRenderer::ApplyBlendShapes(MeshData& target) const {
    const MeshData& source = GetMesh()->Data();
    // Each pass starts from the source mesh, so shares never pile up on an earlier result. A
    // weight of 50 adds half of each delta.
    target.Positions = source.Positions;
    target.Normals = source.Normals;
    for (int shape = 0; shape < std::ssize(source.BlendShapes); ++shape) {
        const float share = BlendShapeWeight(shape) / FullWeight;
        if (share == 0.0f) continue;
        AddDeltas(target.Positions, source.BlendShapes[shape].PositionDeltas, share);
        AddDeltas(target.Normals, source.BlendShapes[shape].NormalDeltas, share);
    }
}

void SkinnedMeshRenderer::PrepareShapes() {
    if (!GetMesh()) return;
    const std::size_t shapes = GetMesh()->Data().BlendShapes.size();
    if (shapes == 0) return;
    if (_shapeWeights.size() < shapes) _shapeWeights.resize(shapes);
    CopyForShapes();
}

// The shapes move only the positions and normals, so the copy shares the other streams with the mesh and takes room of
// its own for those two now; it needs no shapes, which are read from the mesh.
void SkinnedMeshRenderer::CopyForShapes() {
    Mesh& mesh = *GetMesh();
    if (_shaped && _shapedSerial == mesh.Serial() && _shapedVersion == mesh.Version()) return;
    _shaped = mesh.ShareStreams();
    MeshData& shaped = _shaped->Edit();
    shaped.Positions.Own();
    shaped.Normals.Own();
    shaped.BlendShapes.clear();
    _shaped->MarkDynamic();
    _shapedSerial = mesh.Serial();
    _shapedVersion = mesh.Version();
    // The new copy holds unmoved positions, so the weights must be applied even if none has
    // changed.
    _weightsChanged = true;
}

const Mesh& SkinnedMeshRenderer::ShapedMesh() {
    const Mesh& mesh = *GetMesh();
    // With no shape at work the mesh itself is drawn, and a raised flag stays up until the copy is
    // next needed.
    if (std::ranges::all_of(_shapeWeights, [](float weight) { return weight == 0.0f; })) return mesh;
    CopyForShapes();
    // This must follow CopyForShapes, which may raise the flag.
    if (std::exchange(_weightsChanged, false)) ApplyBlendShapes(_shaped->Edit());
    return *_shaped;
}

MeshData SkinnedMeshRenderer::Bake() const {
    if (!GetMesh()) return {};
    MeshData baked = GetMesh()->Data();
    ApplyBlendShapes(baked);
    if (HasSkin()) {
        // Skin matrices lead to world space, while the result belongs in the node's space, so each
        // is brought back before blending.
        const Matrix4 worldToLocal = GetNode()->WorldToLocal();
        std::vector<Matrix4> bones;
        for (int bone = 0; bone < std::ssize(baked.BindPoses); ++bone) bones.push_back(worldToLocal * SkinMatrix(bone));
        for (int vertex = 0; vertex < baked.VertexCount(); ++vertex) {
            baked.TransformVertex(vertex, Blend(baked.BoneWeights.at(vertex), bones));
        }
    }
    // The vertices are already posed; with these left in, the result could be skinned or shaped a
    // second time.
    baked.BoneWeights.clear();
    baked.BindPoses.clear();
    baked.BlendShapes.clear();
    return baked;
}

Bounds SkinnedMeshRenderer::BoundsOfBones() const {
    const Matrix4 firstBone = SkinMatrix(0);
    // The box starts as a point at the first bone, so that the world's origin is not drawn into
    // it.
    Bounds bounds(Bones[0] ? Bones[0]->Position() : firstBone.Position(), Vector3::Zero);
    for (const Handle<Node>& bone : Bones) {
        if (bone) bounds.Encapsulate(bone->Position());
    }
    // Few bones may hold much mesh, so the box is never smaller than the mesh about its first bone.
    bounds.Expand(GetMesh()->LocalBounds().Size().MaxComponent() * firstBone.Axis(0).Length() * FleshAllowance);
    bounds.Encapsulate(GetMesh()->LocalBounds().Transformed(firstBone));
    return bounds;
}

// The first rule that applies wins: no skin, then all the bones, then bounds set by hand, then the
// mesh's bounds carried by one bone.
Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!HasSkin()) return Renderer::WorldBounds();
    if (UpdateWhenOffscreen) return BoundsOfBones();
    if (LocalBounds) return LocalBounds->Transformed((RootBone ? RootBone.Get() : GetNode())->LocalToWorld());

    // The root must be found among the bones, because its place there also picks its bind pose. A
    // root outside the list gives way to bone 0.
    const auto root = std::ranges::find(Bones, RootBone.Get(), &Handle<Node>::Get);
    Bounds bounds = GetMesh()->LocalBounds();
    // A mesh 2 long on its longest side passes 1.4 to Expand.
    bounds.Expand(bounds.Size().MaxComponent() * PoseAllowance);
    return bounds.Transformed(SkinMatrix(root == Bones.end() ? 0 : static_cast<int>(root - Bones.begin())));
}

Component* SkinnedMeshRenderer::CloneOnto(Node& node) const {
    auto* copy = node.AddComponent<SkinnedMeshRenderer>(*this);
    // Sharing the shaped copy would let two renderers write their own weights into one mesh. With
    // none, CopyForShapes makes a new one whatever serial and version were copied.
    copy->_shaped = nullptr;
    copy->_renderMatricesFrame = -1;
    copy->ReserveMatrices();
    return copy;
}

void SkinnedMeshRenderer::RemapReferences(const CloneMap& map) {
    for (Handle<Node>& bone : Bones) map.Remap(bone);
    map.Remap(RootBone);
}

}  // namespace OstrelKethra::Platform
