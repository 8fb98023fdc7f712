#include "worldview/ShadowCaster.h"

#include <vector>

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

// The shadow needs the shape alone.
void KeepShape(MeshData& data) {
    data.Tangents.clear();
    data.Colors.clear();
    data.Colors32.clear();
    data.Uv0.clear();
    data.Uv3.clear();
}

}  // namespace

bool SharesShadow(const Material& surface, const Material* caster) {
    if (!surface.CastsShadows()) return false;
    if (surface.GetFloat(AlphaClipId) > 0.0f || surface.IsKeywordEnabled(WindKeyword)) return false;
    return !caster ||
           (surface.GetShader() == caster->GetShader() && surface.GetFloat(CullId) == caster->GetFloat(CullId));
}

MeshRenderer* NewShadowCaster(std::string name, Node* parent, MeshData shape, MaterialPtr surface) {
    KeepShape(shape);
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

    return NewShadowCaster(std::move(name), parent, CombineMeshes(parts), std::move(surface));
}

}  // namespace OstrelKethra::Client
