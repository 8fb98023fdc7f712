/*
 * Gives a node its look: a library model under the node's root, or a generated mesh where none was
 * placed. BuildNodeVisual chooses the path by kind, and Place records the chosen model and its fit
 * in the node, where the companions, the berries and the tree's height read them back. Choices
 * come from the node's id, hashes and position instead of a random generator, so a rebuilt node
 * looks the same. SetStump works apart from this and builds the stump when it is first shown.
 */
#include "worldview/nodes/NodeModels.h"

#include <cmath>

#include "meshes/Models.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/art/ModelSpawn.h"
#include "meshes/props/PropMaterials.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "shared/world/monuments/showcase/ShowcaseLayout.h"
#include "worldview/landscape/Decor.h"

namespace OstrelKethra::Client {
namespace {

// What each of a node's hashes decides.
constexpr int StretchSalt = 1;
constexpr int BushSizeSalt = 2;
constexpr int BirchVariantSalt = 4;
constexpr int SpeciesSalt = 7;
// This salt and the three below have an index added, so each needs free numbers after it: 10 to
// 15, 20 to 25, 30 to 32 and 40 to 41. If they overlapped, two traits would vary in step.
constexpr int BerryAngleSalt = 10;
constexpr int BerryHeightSalt = 20;
constexpr int CompanionAngleSalt = 30;
constexpr int CompanionSizeSalt = 40;

constexpr int CompanionBushes = 2;
constexpr int BerryClusters = 6;
constexpr float StumpScale = 0.38f;
constexpr float StumpSink = 0.06f;

// An exhibit of the showcase has its model by number, any other node by seed.
const ModelEntry* Choose(const NodeVis& node, const ModelList& list, int seed) {
    const Exhibit* exhibit = ShowcaseLayout::ByNodeId(node.Id);
    return exhibit ? Decor::Nth(list, exhibit->B) : ArtLibrary::Pick(list, seed);
}

const ModelList& RockSet(const ArtLibrary& art, NodeKind kind) {
    const ModelList& own = art.Closed(kind == NodeKind::Metal    ? art.MetalRocks
                                      : kind == NodeKind::Sulfur ? art.SulfurRocks
                                                                 : art.Rocks);
    // An ore without models of its own borrows the plain rocks; PlaceRock swaps the materials in
    // either case.
    return own.empty() ? art.Closed(art.Rocks) : own;
}

// Birches gather in broad bands across the island.
bool IsBirch(const NodeVis& tree) {
    // The threshold drifts with position between 0.05 and 0.55, so neighbouring trees have nearly
    // the same chance of being birches. The waves repeat about every 571 units in X and 483 in Z.
    return tree.Hash(SpeciesSalt) <
           0.3f + 0.25f * std::sin(0.011f * tree.Pos.X + 1.7f) * std::cos(0.013f * tree.Pos.Z - 0.6f);
}

// Empty means the tree is no birch, and PlaceTree goes on to the conifers. An exhibit's own flag
// and number overrule the hashes.
std::optional<int> BirchVariant(const NodeVis& tree) {
    if (const Exhibit* exhibit = ShowcaseLayout::ByNodeId(tree.Id))
        return exhibit->Birch ? std::optional(exhibit->B) : std::nullopt;
    return IsBirch(tree) ? std::optional(FloorToInt(TreeKit::Variants * tree.Hash(BirchVariantSalt))) : std::nullopt;
}

Node* Place(NodeVis& node, const ModelEntry& entry, const ModelFit& fit, ModelSpawn::Lods lods) {
    // The address is kept, so `entry` must outlive the node and can't be a temporary.
    node.Model = &entry;
    node.Fit = fit;
    return ModelSpawn::Place(entry, node.Root, fit.Offset, Quaternion::Identity, fit.Scale, lods, true);
}

}  // namespace

NodeModels::NodeModels(const ViewContext& context) : _context(context), _art(context.Art) {
    // Without art this stays empty. PlaceTree uses it unchecked, which holds because
    // BuildNodeVisual calls it only when there is art.
    if (_art) _birches.emplace(context.Root, *_art, context.Materials.Lit);
}

void NodeModels::BuildNodeVisual(NodeVis& node) {
    if (_art && IsRock(node.Kind)) PlaceRock(node);
    if (_art && node.Kind == NodeKind::Bush) PlaceBush(node);
    if (_art && node.Kind == NodeKind::Tree) PlaceTree(node);
    // Covers both cases: no library at all, and a library with no entry for this node.
    if (!node.Model) MeshRenderer::Create("Mesh", node.Root, Models::Node(node.Kind, node.Id), _context.Materials.Lit);
}

void NodeModels::PlaceRock(NodeVis& node) const {
    const ModelEntry* entry =
        Choose(node, RockSet(*_art, node.Kind), WrapAdd(WrapMul(3, node.Id), static_cast<int>(node.Kind)));
    if (!entry) return;
    const Node* model = Place(node, *entry, RockFit::Fit(*entry), ModelSpawn::RockLods);
    // Plain stone keeps the model's materials; the ores get theirs replaced by a variant, with the
    // flag telling sulfur from metal.
    if (node.Kind == NodeKind::Stone) return;
    model->ForEachComponent<Renderer>([&](Renderer& renderer) {
        ReplaceMaterials(
            renderer, [&](const MaterialPtr& rock) { return _art->OreVariant(rock, node.Kind == NodeKind::Sulfur); });
    });
}

void NodeModels::PlaceBush(NodeVis& node) const {
    const ModelEntry* entry = Choose(node, _art->Bushes, node.Id);
    if (!entry) return;
    const float scale = ModelSpawn::ToHeight(*entry, 1.1f + 0.35f * node.Hash(BushSizeSalt));
    // Has to come before the companions and the berries, which read the Fit and Model it stores.
    Place(node, *entry, {Vector3::Uniform(scale), {}}, ModelSpawn::PropLods);
    AddCompanions(node);
    if (_art->Berry) AddBerries(node);
}

// Two smaller bushes and a fern thicken the bush.
void NodeModels::AddCompanions(const NodeVis& bush) const {
    const auto add = [&](int index, const ModelEntry* entry, float radius, float scale) {
        if (!entry) return;
        // The base directions are 2.1 radians apart, about a third of a turn, and the hash turns
        // each by up to 2 more.
        const float angle = 2.1f * index + 2 * bush.Hash(CompanionAngleSalt + index);
        ModelSpawn::Place(*entry, bush.Root, Vector3::FromYaw(angle * RadToDeg) * radius,
                          Quaternion::FromYaw(57 * angle), Vector3::Uniform(scale), ModelSpawn::SmallLods, false);
    };
    for (int index = 0; index < CompanionBushes; ++index) {
        add(index, ArtLibrary::Pick(_art->Bushes, WrapAdd(bush.Id, 7 + 13 * index)), 0.3f,
            bush.Fit.Scale.X * (0.7f + 0.25f * bush.Hash(CompanionSizeSalt + index)));
    }
    // The fern takes the index after the last bush, and with it the next direction and hash.
    add(CompanionBushes, ArtLibrary::Pick(_art->Ferns, bush.Id), 0.15f, 1.5f);
}

void NodeModels::AddBerries(const NodeVis& bush) const {
    // One axis of the scale serves for all three, because PlaceBush scales the bush evenly.
    const Vector3 size = bush.Model->Bounds.Size() * bush.Fit.Scale.X;
    for (int cluster = 0; cluster < BerryClusters; ++cluster) {
        // In turns: clusters are a sixth, or 60 degrees, apart and shift by up to 0.15, or 54
        // degrees, so none overtakes the next.
        const float turn = static_cast<float>(cluster) / BerryClusters + 0.15f * bush.Hash(BerryAngleSalt + cluster);
        const float height = size.Y * (0.45f + 0.35f * bush.Hash(BerryHeightSalt + cluster));
        Renderer* berries = MeshRenderer::Create("Berries", bush.Root, Models::Berries(cluster), _art->Berry);
        berries->SetShadows(false, false);
        berries->GetNode()->SetLocalPosition(
            (Vector3::FromYaw(360 * turn) * 0.38f * Max(size.X, size.Z)).WithY(height));
    }
}

void NodeModels::PlaceTree(NodeVis& node) {
    const float stretch = node.Hash(StretchSalt);
    if (const std::optional<int> variant = BirchVariant(node)) {
        // Stretches the height alone, from 0.9 to 1.15, so the trunk keeps its thickness.
        Place(node, _birches->Entry(*variant), {{1, 0.9f + 0.25f * stretch, 1}, {}}, ModelSpawn::TreeLods);
    } else if (const ModelEntry* source = Choose(node, _art->Trees, node.Id)) {
        const auto& [entry, scale] = _birches->Conifer(*source);
        const Vector3 trunk{entry.TrunkAxis.X, 0, entry.TrunkAxis.Y};
        // The offset brings a trunk that stands off the model's origin back to the node's
        // position. With the trunk at x = 0.4 and a scale of 0.5, the model moves by -0.2. The
        // stretch can be left out because the offset has no height.
        Place(node, entry, {Vector3{1, 0.85f + 0.3f * stretch, 1} * scale, -trunk * scale}, ModelSpawn::TreeLods);
    }
    // NodeEffects::FellTree and the shed leaves use this height. Without a model it keeps its
    // earlier value.
    if (node.Model) node.Height = node.Fit.Scale.Y * node.Model->Bounds.Size().Y;
}

Node* NodeModels::NewStump() const {
    if (!_art || !_art->Stump.Valid())
        return MeshRenderer::Create("Stump", _context.Root, Models::Stump(), _context.Materials.Lit)->GetNode();
    // Hangs from the world's root and not the tree's, so hiding the tree leaves the stump
    // standing.
    Node* stump = Node::Create("Stump", _context.Root);
    ModelSpawn::Place(_art->Stump, stump, Vector3::Down * StumpSink, Quaternion::Identity, Vector3::Uniform(StumpScale),
                      ModelSpawn::PropLods, true);
    return stump;
}

void NodeModels::SetStump(NodeVis& node, bool on) const {
    if (node.Kind != NodeKind::Tree) return;
    // Built once and posed once, then switched on and off. Switching off a stump that was never
    // shown builds nothing.
    if (on && !node.Stump) {
        node.Stump = NewStump();
        node.Stump->SetPose(node.Pos, Quaternion::FromYaw(node.Yaw));
    }
    if (node.Stump) node.Stump->SetActive(on);
}

}  // namespace OstrelKethra::Client
