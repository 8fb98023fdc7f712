/*
 * Fits the detail levels of a model to a box, makes them into a template node with a LodGroup, and
 * can then release vertices that are no longer read. MakeModel adds one renderer for each mesh
 * through AddPiece and shares them out over three levels of detail. The two release functions work
 * on such a finished template, so whatever reads the vertices, as MeasureProfile does from mesh
 * data, has to keep or use them first.
 */
#include "content/world/ModelKit.h"

#include <algorithm>

#include <fmt/format.h>

#include "meshes/art/ModelSpawn.h"
#include "meshes/builders/FinishMesh.h"
#include "platform/math/Quaternion.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/UploadsLater.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client::WorldArt {

// The scale and shift come from the first level alone, so that the model doesn't jump when levels
// change. The list must not be empty.
Levels FittedTo(Levels levels, const ModelBox& box) {
    const Bounds bounds = levels.front().ComputeBounds();
    const Vector3 scale = ModelSpawn::ToSize(bounds.Extents, {box.EX, box.EY, box.EZ});
    // The center is scaled before it is subtracted, because the vertices are scaled first. With a
    // center of 2, a scale of 3 and a box centered on 10, the shift is 4, and 2 goes to 6 + 4 =
    // 10.
    const Vector3 shift = Vector3(box.CX, box.CY, box.CZ) - Vector3::Scale(bounds.Center, scale);
    // Normals take the inverse scale to stay perpendicular to a surface that is stretched
    // unevenly. No scale may be zero.
    const Vector3 normalScale{1 / scale.X, 1 / scale.Y, 1 / scale.Z};
    for (MeshData& mesh : levels) {
        for (Vector3& position : mesh.Positions) position = Vector3::Scale(position, scale) + shift;
        for (Vector3& normal : mesh.Normals) normal = Vector3::Scale(normal, normalScale).Normalized();
    }
    return levels;
}

Renderer* AddPiece(Node* parent, const std::string& name, MeshData mesh, const std::vector<MaterialPtr>& materials) {
    std::vector<MaterialPtr> used;
    // Picks the materials before the empty submeshes go, while slot numbers still match. If slot 1
    // of three is empty, materials 0 and 2 are kept for what become submeshes 0 and 1. Too short a
    // list throws at the first filled slot without a material.
    for (int slot = 0; slot < mesh.SubMeshCount(); ++slot)
        if (!mesh.SubMeshes[slot].Indices.empty()) used.push_back(materials.at(slot));
    std::erase_if(mesh.SubMeshes, [](const SubMesh& part) { return part.Indices.empty(); });
    return MeshRenderer::Create(name, parent, FinishMesh(name, std::move(mesh)), std::move(used));
}

ModelEntry MakeModel(const std::string& name, Levels levels, const std::vector<MaterialPtr>& materials) {
    constexpr ModelSpawn::Lods Heights = ModelSpawn::PropLods;
    // Measured here because the loop below moves the meshes away.
    const ModelEntry entry{.Template = Node::CreateTemplate(name), .Bounds = levels.front().ComputeBounds()};
    std::vector<Renderer*> pieces;
    for (MeshData& mesh : levels)
        pieces.push_back(
            AddPiece(entry.Template, fmt::format("{}_LOD{}", name, pieces.size()), std::move(mesh), materials));
    // The middle level takes the last piece but one: of three pieces that is the second, of two
    // the first again. With a single piece the index wraps round and at() throws.
    entry.Template->AddComponent<LodGroup>(std::vector<LodLevel>{
        {Heights.L1, {pieces.front()}}, {Heights.L2, {pieces.at(pieces.size() - 2)}}, {Heights.Cull, {pieces.back()}}});
    return entry;
}

namespace {

void LetGoOfVertices(const MeshPtr& mesh) {
    if (!mesh) return;
    mesh->DropCpuCopy();
    UploadsLater::Instance().Add(mesh);
}

}  // namespace

void KeepOnlyOnGpu(const ModelEntry& model) {
    for (Renderer* renderer : model.Template->GetComponentsInChildren<Renderer>()) LetGoOfVertices(renderer->GetMesh());
}

void KeepCoarseLevelsOnlyOnGpu(const ModelEntry& model) {
    const LodGroup* group = model.Template->GetComponent<LodGroup>();
    // Without a finest level to spare, nothing is released.
    if (!group || group->LevelCount() == 0) return;
    const std::vector<Handle<Renderer>>& finest = group->Levels().front().Renderers;
    for (Renderer* renderer : model.Template->GetComponentsInChildren<Renderer>()) {
        // Goes by membership in the first level, so a renderer that serves the two nearer levels
        // stays readable.
        const bool isFinest =
            std::ranges::any_of(finest, [&](const Handle<Renderer>& kept) { return kept == renderer; });
        if (!isFinest) LetGoOfVertices(renderer->GetMesh());
    }
}

std::vector<float> MeasureProfile(const MeshData& mesh) {
    constexpr int Angles = ModelEntry::ProfileAngles, Bands = ModelEntry::ProfileBands;
    const Bounds bounds = mesh.ComputeBounds();
    // Starts at zero, which is what a cell without vertices keeps. Only vertices count, so a long
    // triangle leaves no mark on the bands it merely crosses.
    std::vector<float> profile(Angles * Bands);
    for (const Vector3 position : mesh.Positions) {
        // Rounds to the nearest direction, and the remainder brings a full turn back to 0: with 8
        // directions, 350 degrees gives 7.8, then 8, then 0.
        const int angle = RoundToInt(Repeat(position.Yaw(), 360) / 360 * Angles) % Angles;
        // The topmost vertex would land in band `Bands`, one past the end, so it is held to the
        // last.
        const int band = Min(ToInt(InverseLerp(bounds.Min().Y, bounds.Max().Y, position.Y) * Bands), Bands - 1);
        float& reach = profile[angle + band * Angles];
        // The reach is measured from the model's vertical axis, not from the center of its bounds.
        reach = Max(reach, position.Flat().Length());
    }
    return profile;
}

}  // namespace OstrelKethra::Client::WorldArt
