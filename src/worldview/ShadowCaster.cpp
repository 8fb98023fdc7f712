/*
 * Replaces the shadows of several renderers by one shadows-only renderer whose mesh holds nothing
 * but welded points and triangles. A gathering takes the renderers one by one, and the first that
 * is accepted settles the surface that the later ones must match. Each accepted renderer stops
 * casting its own shadow, and its triangles are moved into the parent's space and welded. Finish
 * must follow the last Take, for only then does the gathered shadow exist again.
 */
#include "worldview/ShadowCaster.h"

#include <array>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <utility>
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

}  // namespace

// Points are matched by their bits, without tolerance, so 0 and -0 stay two points.
std::size_t PointWeld::Hash::operator()(const Bits& bits) const {
    return static_cast<std::size_t>(Fnv1a64({reinterpret_cast<const std::uint8_t*>(bits.data()), sizeof bits}));
}

// Returns the index in Points for each vertex given. On an empty weld, points A, B, A give 0, 1, 0
// and leave two Points. Later calls also weld against the points of earlier ones.
std::vector<int> PointWeld::Add(std::span<const Vector3> positions) {
    _places.reserve(_places.size() + positions.size());
    std::vector<int> places(positions.size());
    for (std::size_t vertex = 0; vertex < places.size(); ++vertex) {
        const Vector3 point = positions[vertex];
        // The current size is the index that the point gets if it is new, so the push must follow
        // at once to keep map and list in step.
        const auto [found, isNew] = _places.try_emplace(std::bit_cast<Bits>(point), static_cast<int>(Points.size()));
        if (isNew) Points.push_back(point);
        places[vertex] = found->second;
    }
    return places;
}

MeshData ShadowShape(MeshData shape) {
    // Corners of flat faces repeat a point once for each face, to give each its own normal; the shadow passes read
    // nothing but the point, so each point is kept once.
    PointWeld weld;
    const std::vector<int> welded = weld.Add(shape.Positions.Values());
    MeshData result;
    // Only positions and submeshes are carried over; any other vertex data is left behind, and
    // would no longer fit the welded indices.
    result.Positions = std::move(weld.Points);
    result.SubMeshes = std::move(shape.SubMeshes);
    for (SubMesh& subMesh : result.SubMeshes) {
        for (int& index : subMesh.Indices.Own()) index = welded.at(static_cast<std::size_t>(index));
    }
    return result;
}

bool SharesShadow(const Material& surface, const Material* caster) {
    if (!surface.CastsShadows()) return false;
    // Alpha clipping and wind need more than a position to shape the shadow, and a merged caster
    // has nothing else.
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
    ShadowGathering gathering(parent);
    for (MeshRenderer* renderer : renderers) gathering.Take(*renderer);
    return gathering.Finish(std::move(name));
}

// The parent's transform is read once, so the parent must not move between here and the last Take.
// Without a shadow distance nothing is taken: the renderers stay as they are and Finish returns
// null.
ShadowGathering::ShadowGathering(Node* parent)
    : _parent(parent),
      _toParent(parent->WorldToLocal()),
      _shadowsDrawn(QualitySettings::Current().ShadowDistance > 0.0f) {}

void ShadowGathering::Take(MeshRenderer& renderer) {
    const std::vector<CombinePart> own = Choose(renderer);
    if (own.empty()) return;
    // This also makes a second Take of the same renderer harmless, since Choose accepts only those
    // whose shadows are On.
    renderer.Shadows = ShadowMode::Off;
    _welding.Add(own);
}

std::vector<CombinePart> ShadowGathering::Choose(const MeshRenderer& renderer) {
    const MeshPtr& mesh = renderer.GetMesh();
    if (!_shadowsDrawn || !mesh || renderer.Shadows != ShadowMode::On) return {};
    const MeshData& data = mesh->Data();
    // Only a renderer all of whose shadow can be taken gives it up.
    std::vector<CombinePart> own;
    for (int slot = 0; slot < data.SubMeshCount(); ++slot) {
        const MaterialPtr material = renderer.GetMaterial(slot);
        if (!material || !material->CastsShadows() || data.SubMeshes[slot].Topology != MeshTopology::Triangles)
            continue;
        if (!SharesShadow(*material, _surface.get())) return {};
        // The matrix leads from the mesh through the world into the parent's space. The part only
        // points at the mesh data, which Take welds before it returns.
        own.push_back({&data, slot, _toParent * renderer.GetNode()->LocalToWorld()});
    }
    if (!own.empty() && !_surface) _surface = renderer.GetMaterial(own.front().SubMeshIndex);
    return own;
}

MeshRenderer* ShadowGathering::Finish(std::string name) {
    return Finish(std::move(name), _welding.Take());
}

MeshRenderer* ShadowGathering::Finish(std::string name, MeshData shape) {
    // No surface means that nothing was accepted. The surface is moved out below, so a second
    // Finish gives null as well.
    if (!_surface) return nullptr;
    return NewShadowCaster(std::move(name), _parent, std::move(shape), std::move(_surface));
}

void ShadowWelding::Add(std::span<const CombinePart> parts) {
    // The combined vertices come in the order of their first use, so each point keeps the place that it would have
    // had with every renderer's parts combined at once.
    const MeshData combined = CombineMeshes(parts);
    const std::vector<int> welded = _points.Add(combined.Positions.Values());
    // CombineMeshes is read through its first submesh alone, and its indices are mapped from the
    // combined vertices to the welded points.
    for (const int index : combined.SubMeshes.front().Indices) _triangles.push_back(welded[index]);
}

MeshData ShadowWelding::Take() {
    MeshData shape;
    shape.Positions = std::exchange(_points.Points, {});
    shape.SubMeshes.push_back({.Indices = std::exchange(_triangles, {})});
    // The map must go with the points: its entries are indices into the list just given away, and
    // would send later triangles to points that are no longer there.
    _points = {};
    return shape;
}

}  // namespace OstrelKethra::Client
