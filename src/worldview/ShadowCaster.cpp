#include "worldview/ShadowCaster.h"

#include <array>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/Fnv.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/PropertyId.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

const PropertyId AlphaClipId = "_AlphaClip";
const PropertyId CullId = "_Cull";
const Keyword WindKeyword = "_WIND";

using PointBits = std::array<std::uint32_t, 3>;

struct PointHash {
    std::size_t operator()(const PointBits& bits) const {
        return static_cast<std::size_t>(Fnv1a64({reinterpret_cast<const std::uint8_t*>(bits.data()), sizeof bits}));
    }
};

}  // namespace

MeshData ShadowShape(MeshData shape) {
    // Corners of flat faces repeat a point once for each face, to give each its own normal; the shadow passes read
    // nothing but the point, so each point is kept once, bit for bit as it was.
    std::unordered_map<PointBits, int, PointHash> pointIndex;
    pointIndex.reserve(shape.Positions.size());
    std::vector<Vector3> points;
    std::vector<int> welded(shape.Positions.size());
    for (std::size_t vertex = 0; vertex < welded.size(); ++vertex) {
        const Vector3 point = shape.Positions[vertex];
        const auto [found, isNew] =
            pointIndex.try_emplace(std::bit_cast<PointBits>(point), static_cast<int>(points.size()));
        if (isNew) points.push_back(point);
        welded[vertex] = found->second;
    }

    MeshData result;
    result.Positions = std::move(points);
    result.SubMeshes = std::move(shape.SubMeshes);
    for (SubMesh& subMesh : result.SubMeshes) {
        for (int& index : subMesh.Indices.Own()) index = welded.at(static_cast<std::size_t>(index));
    }
    return result;
}

bool SharesShadow(const Material& surface, const Material* caster) {
    if (!surface.CastsShadows()) return false;
    if (surface.GetFloat(AlphaClipId) > 0.0f || surface.IsKeywordEnabled(WindKeyword)) return false;
    return !caster ||
           (surface.GetShader() == caster->GetShader() && surface.GetFloat(CullId) == caster->GetFloat(CullId));
}

MeshRenderer* NewShadowCaster(std::string name, Node* parent, MeshData shape, MaterialPtr surface) {
    MeshPtr mesh = Mesh::Create(name, std::move(shape));
    MeshRenderer* caster = MeshRenderer::Create(std::move(name), parent, std::move(mesh), surface);
    caster->Shadows = ShadowMode::ShadowsOnly;
    caster->ReceiveShadows = false;
    return caster;
}

MeshRenderer* AddShadowCaster(std::string name, Node* parent, std::span<MeshRenderer* const> renderers) {
    if (!(QualitySettings::Current().ShadowDistance > 0.0f)) return nullptr;
    const Matrix4 toParent = parent->WorldToLocal();
    std::vector<CombinePart> parts;
    MaterialPtr surface;
    for (MeshRenderer* renderer : renderers) {
        const MeshPtr& mesh = renderer->GetMesh();
        if (!mesh) continue;
        const MeshData& data = mesh->Data();
        // Only a renderer all of whose shadow can be taken gives it up.
        std::vector<CombinePart> own;
        bool keepsShadow = false;
        for (int slot = 0; slot < data.SubMeshCount(); ++slot) {
            const MaterialPtr material = renderer->GetMaterial(slot);
            if (!material || !material->CastsShadows() || data.SubMeshes[slot].Topology != MeshTopology::Triangles)
                continue;
            if (renderer->Shadows != ShadowMode::On || !SharesShadow(*material, surface.get())) {
                keepsShadow = true;
                continue;
            }
            own.push_back({&data, slot, toParent * renderer->GetNode()->LocalToWorld()});
        }
        if (keepsShadow || own.empty() || renderer->Shadows != ShadowMode::On) continue;
        if (!surface) surface = renderer->GetMaterial(own.front().SubMeshIndex);
        parts.insert(parts.end(), own.begin(), own.end());
        renderer->Shadows = ShadowMode::Off;
    }
    if (parts.empty()) return nullptr;

    return NewShadowCaster(std::move(name), parent, ShadowShape(CombineMeshes(parts)), std::move(surface));
}

}  // namespace OstrelKethra::Client
