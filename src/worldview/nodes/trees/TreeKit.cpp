/*
 * Builds tree templates on inactive shelf nodes and hands out references to them. The constructor
 * makes the birch materials first, then one birch for each variant, since the birches take those
 * materials as they are built. Conifers wait for their first request: Conifer clones the library's
 * model, adds a bark sleeve to the nearer levels of detail and keeps the result under the model's
 * address. Both kinds take their trunk radius from NodeShapes, so that the models agree with the
 * rules.
 */
#include "worldview/nodes/trees/TreeKit.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "base/Utf8.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/art/ModelSpawn.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "shared/world/nodes/NodeShapes.h"
#include "worldview/nodes/trees/TreeMeshes.h"
#include "worldview/nodes/trees/TreeTextures.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ShortestBirch = 8.5f;
constexpr float BirchHeightStep = 1.6f;
constexpr float BirchScreenHeights[TreeMeshes::BirchLevels] = {0.3f, 0.1f, 0.01f};
constexpr int SleevedLevels = 2;

// The first material of the library's saplings that has one of these lower-case words in its name.
MaterialPtr ArtMaterial(const ArtLibrary& art, std::initializer_list<std::string_view> words,
                        const MaterialPtr& fallback) {
    // The words are tried last, so an earlier material wins whichever word it matches. A null
    // material gets an empty name, which holds none of the words.
    for (const ModelEntry& sapling : art.Saplings) {
        if (!sapling.Valid()) continue;
        for (const Renderer* renderer : sapling.Template->GetComponentsInChildren<Renderer>()) {
            for (const MaterialPtr& material : renderer->Materials()) {
                const std::string name = material ? Utf8::ToLower(material->Name) : "";
                for (const std::string_view word : words) {
                    if (name.find(word) != std::string::npos) return material;
                }
            }
        }
    }
    return fallback;
}

MaterialPtr BirchMaterial(const Material& source, std::string name, TexturePtr albedo, TexturePtr normal,
                          float smoothness) {
    MaterialPtr material = source.Clone(std::move(name));
    material->SetTexture("_BaseMap", std::move(albedo));
    material->SetTexture("_BumpMap", std::move(normal));
    material->SetTexture("_MaskMap", Texture::White());
    material->SetColor("_BaseColor", Color::White);
    material->SetFloat("_VertexColor", 1);
    material->SetFloat("_Smoothness", smoothness);
    // Leaf cards are single quads, so neither side may be culled.
    material->SetFloat("_Cull", 0);
    return material;
}

Node* CreateShelf(std::string name, Node* parent) {
    Node* shelf = Node::Create(std::move(name), parent);
    shelf->SetActive(false);
    return shelf;
}

// Without a LodGroup the renderer joins no level. The Min covers a model with a single level,
// where writing to a second would run past the vector.
void ShowOnNearLevels(Node& model, Renderer* renderer) {
    auto* group = model.GetComponentInChildren<LodGroup>();
    if (!group) return;
    std::vector<LodLevel> levels = group->Levels();
    for (int level = 0; level < Min(SleevedLevels, group->LevelCount()); ++level)
        levels[level].Renderers.push_back(renderer);
    group->SetLevels(std::move(levels));
}

}  // namespace

// The fallback is dereferenced when no sapling material matches, so it must not be null then.
TreeKit::TreeKit(Node* parent, const ArtLibrary& art, const MaterialPtr& fallback)
    : _parent(parent), _pineBarkTemplate(art.PineBark) {
    const TreeTextures::Bark bark = TreeTextures::BirchBark();
    _bark =
        BirchMaterial(*ArtMaterial(art, {"bark", "branches"}, fallback), "Birch bark", bark.Albedo, bark.Normal, 0.35f);
    _bark->SetFloat("_BumpScale", 1);
    _leaves = BirchMaterial(*ArtMaterial(art, {"canopy"}, fallback), "Birch leaves", TreeTextures::LeafTexture(),
                            Texture::FlatNormal(), 0.25f);
    _leaves->SetFloat("_AlphaClip", 1);  // The fallback is opaque, and would draw whole cards.

    Node* templates = CreateShelf("Birch templates", parent);
    for (int variant = 0; variant < Variants; ++variant) _entries[variant] = MakeBirch(templates, variant);
}

ModelEntry TreeKit::MakeBirch(Node* templates, int variant) const {
    Node* birch = Node::Create(fmt::format("Birch {}", variant), templates);
    std::vector<LodLevel> levels;
    for (int lod = 0; lod < TreeMeshes::BirchLevels; ++lod) {
        // Each variant has its own height: 8.5, 10.1, 11.7 and 13.3.
        const MeshPtr mesh = TreeMeshes::Birch(variant, ShortestBirch + BirchHeightStep * variant, lod);
        Renderer* renderer =
            MeshRenderer::Create(fmt::format("Birch {}_LOD{}", variant, lod), birch, mesh, {_bark, _leaves});
        levels.push_back({BirchScreenHeights[lod], {renderer}});
    }
    // Read before the levels are moved into the group. The finest mesh gives the bounds for the
    // whole model.
    const Bounds bounds = levels.front().Renderers.front()->GetMesh()->LocalBounds();
    birch->AddComponent<LodGroup>(std::move(levels));
    return {.Template = birch, .Bounds = bounds, .TrunkRadius = NodeShapes::TrunkRadius};
}

const ModelEntry& TreeKit::Entry(int variant) const {
    // The second modulo brings negative numbers into range: -1 % 4 is -1, adding 4 gives 3, so -1
    // picks the last variant.
    return _entries[(variant % Variants + Variants) % Variants];
}

// Without a library bark this copies the birch's, so the constructor must have set _bark, and both
// textures and the smoothness have to be replaced.
MaterialPtr TreeKit::MakePineBark() const {
    MaterialPtr bark = (_pineBarkTemplate ? _pineBarkTemplate : _bark)->Clone("Pine bark");
    bark->SetFloat("_VertexColor", _pineBarkTemplate ? 1 : 0);
    if (_pineBarkTemplate) return bark;
    bark->SetTexture("_BaseMap", TreeTextures::PineBarkTexture());
    bark->SetTexture("_BumpMap", Texture::FlatNormal());
    bark->SetFloat("_Smoothness", 0.2f);
    return bark;
}

// The key is the model's address, so `source` must stay in place while the kit is used. Map
// entries don't move, so references returned earlier survive later insertions.
const TreeKit::FittedConifer& TreeKit::Conifer(const ModelEntry& source) {
    if (const auto found = _conifers.find(&source); found != _conifers.end()) return found->second;
    if (!_coniferRoot) {
        _coniferRoot = CreateShelf("Conifer templates", _parent);
        _pineBark = MakePineBark();
    }

    const float scale = ModelSpawn::ToHeight(source, ConiferHeight);
    Node* copy = source.Template->Clone(_coniferRoot);
    copy->SetName(source.Template->Name() + " + trunk");
    Renderer* sleeve = MeshRenderer::Create(
        "Trunk sleeve", copy, TreeMeshes::SleeveMesh(scale, static_cast<int>(_conifers.size())), _pineBark);
    // TrunkAxis is a pair on the ground plane, so its Y goes into the node's Z.
    sleeve->GetNode()->SetLocalPosition({source.TrunkAxis.X, source.Bounds.Min().Y, source.TrunkAxis.Y});
    ShowOnNearLevels(*copy, sleeve);

    const ModelEntry fitted{.Template = copy,
                            .Bounds = source.Bounds,
                            .TrunkRadius = NodeShapes::TrunkRadius / scale,
                            .TrunkAxis = source.TrunkAxis};
    return _conifers[&source] = {fitted, scale};
}

}  // namespace OstrelKethra::Client
