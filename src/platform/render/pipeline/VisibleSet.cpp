#include "platform/render/pipeline/VisibleSet.h"

#include <algorithm>
#include <optional>

#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/pipeline/ImmediateDraws.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Platform {
namespace {

constexpr float FullyShown = 1.0f;
// How many candidates ahead a level-of-detail group's handle, the group itself, a renderer, and then its node and
// materials are fetched from memory.
constexpr std::size_t HandleAhead = 8;
constexpr std::size_t GroupAhead = 4;
constexpr std::size_t RendererAhead = 16;
constexpr std::size_t NodeAhead = 8;
constexpr float FaintestFade = 0.001f;  // The sign of a fade carries meaning, so it is never 0.

// A renderer's mask bit for a level; none for -1, the level that is not fading.
unsigned BitOf(int level) {
    return level >= 0 ? 1u << level : 0u;
}

// Above 0 while coming in, below 0 while going out; nothing when none of these levels shows. The levels are tested by
// mask: GCC 12 at -O1 turns the comparison of two shifted-out bits upside down, so that a sanitized build drew the
// incoming level whole.
std::optional<float> FadeOf(const LodGroup::Choice& choice, unsigned levels) {
    const bool incoming = (levels & BitOf(choice.Level)) != 0;
    const bool outgoing = (levels & BitOf(choice.FadingLevel)) != 0;
    if (incoming == outgoing) return incoming ? std::optional(FullyShown) : std::nullopt;
    return Max(choice.Fade, FaintestFade) * (incoming ? 1.0f : -1.0f);
}

// Asking for the node's matrix brings its world transform up to date a few steps early, which changes nothing, and
// leaves the read of its flag in flight while the loop goes on.
void PrefetchNodeAndMaterials(const Renderer& renderer) {
    const Matrix4& toWorld = renderer.GetNode()->LocalToWorld();
    __builtin_prefetch(&toWorld.Columns[0]);
    __builtin_prefetch(&toWorld.Columns[3]);
    __builtin_prefetch(renderer.Materials().data());
}

const PropertyBlock* OrNull(const PropertyBlock& block) {
    return block.IsEmpty() ? nullptr : &block;
}

// How many submeshes from `slot` on one call can draw: those that follow with the same material and topology.
int RunOf(const std::vector<MaterialPtr>& materials, const Mesh& mesh, int slot) {
    int end = slot + 1;
    while (end < Min<int>(std::ssize(materials), mesh.SubMeshCount()) && materials[end] == materials[slot] &&
           materials[slot] && mesh.Topology(end) == mesh.Topology(slot)) {
        ++end;
    }
    return slot < mesh.SubMeshCount() ? end - slot : 1;
}

}  // namespace

void VisibleSet::Gather(const View& view, int uniformAlignment) {
    Lights.Gather(view);
    Cascades.Fit(view, Lights.Main());
    Rows.Reset(uniformAlignment);
    _sharedBones.Clear();
    MainPass.Clear();
    for (DrawList& pass : ShadowPasses) pass.Clear();

    AddCandidates(view);
    for (const ImmediateDraw& draw : ImmediateDraws::Instance().Draws()) AddImmediate(view, draw);

    MainPass.Build(Rows);
    for (DrawList& pass : ShadowPasses) pass.Build(Rows);
}

// The bounds and level-of-detail tags lie in flat arrays, so the tests run from cache. Most renderers that some pass
// sees belong to a detail level that is not shown, so the levels are chosen before any renderer is read; what culling
// waits for then is the first read of each group and each renderer, so those are fetched a few steps ahead.
void VisibleSet::AddCandidates(const View& view) {
    RendererRegistry& registry = RendererRegistry::Instance();
    registry.Refresh();
    const std::span<const CullVolume> volumes = registry.Volumes();
    const std::span<const LodTag> tags = registry.LodTags();
    const std::span<Renderer* const> renderers = registry.Renderers();
    _candidates.clear();
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        if (!tags[i].HasMesh) continue;
        const Passes passes = PassesOf(view, volumes[i]);
        if (passes.Any()) _candidates.push_back({static_cast<int>(i), passes});
    }
    KeepShownLevels(view, tags);
    for (std::size_t i = 0; i < _candidates.size(); ++i) {
        if (i + RendererAhead < _candidates.size()) {
            const Renderer& ahead = *renderers[_candidates[i + RendererAhead].Slot];
            __builtin_prefetch(&ahead.ForceRenderingOff);
            __builtin_prefetch(&ahead._materials);
        }
        if (i + NodeAhead < _candidates.size()) PrefetchNodeAndMaterials(*renderers[_candidates[i + NodeAhead].Slot]);
        const Candidate& candidate = _candidates[i];
        AddRenderer(*renderers[candidate.Slot], candidate, volumes[candidate.Slot]);
    }
}

// Drops the candidates whose group shows none of their levels, and notes the fade of the others.
void VisibleSet::KeepShownLevels(const View& view, std::span<const LodTag> tags) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _candidates.size(); ++i) {
        if (i + HandleAhead < _candidates.size()) tags[_candidates[i + HandleAhead].Slot].Group.Prefetch();
        if (i + GroupAhead < _candidates.size()) {
            if (const LodGroup* ahead = tags[_candidates[i + GroupAhead].Slot].Group) ahead->Prefetch();
        }
        Candidate candidate = _candidates[i];
        const LodTag& tag = tags[candidate.Slot];
        LodGroup* group = tag.Group;
        const std::optional<float> fade =
            group && group->Enabled() ? FadeOf(group->Choose(view), tag.Levels) : FullyShown;
        if (!fade) continue;
        candidate.Fade = *fade;
        _candidates[kept++] = candidate;
    }
    _candidates.resize(kept);
}

VisibleSet::Passes VisibleSet::PassesOf(const View& view, const CullVolume& volume) const {
    if (!view.Admits(volume)) return {};
    return {view.Sees(volume), Cascades.CascadesOf(volume), Vector3::DistanceSq(volume.Box.Center, view.Eye.Position)};
}

void VisibleSet::AddRenderer(Renderer& renderer, const Candidate& candidate, const CullVolume& volume) {
    if (renderer.ForceRenderingOff || !renderer._mesh) return;
    const float fade = candidate.Fade;
    Passes passes = candidate.Takes;
    if (renderer.Shadows == ShadowMode::ShadowsOnly) passes.Main = false;
    if (renderer.Shadows == ShadowMode::Off || fade < 0.0f) passes.Cascades = 0;
    if (!passes.Any()) return;
    renderer._lastSeenFrame = Time::FrameCount();

    const Node& node = *renderer.GetNode();
    const std::uint32_t lights = passes.Main ? Lights.BitsFor(volume, renderer.ReceiveShadows) : 0;
    DrawItem item{.State = {.Geometry = renderer._mesh.get(),
                            .Overrides = OrNull(renderer.Properties),
                            .Mirrored = node.IsMirrored(),
                            .Fading = fade != FullyShown},
                  .Instances = {&node.LocalToWorld(), 1},
                  .Parameters = {static_cast<float>(lights), fade}};
    if (SkinnedMeshRenderer* skinned = renderer.AsSkinned()) AddSkin(*skinned, item);

    const std::vector<MaterialPtr>& materials = renderer._materials;
    const Mesh& mesh = *renderer._mesh;
    const int lastSubMesh = mesh.SubMeshCount() - 1;
    bool casts = false;
    for (int slot = 0; slot < std::ssize(materials);) {
        const int subMeshes = RunOf(materials, mesh, slot);
        casts |= AddPart(item, materials[slot].get(), Min(slot, lastSubMesh), passes, subMeshes);
        slot += subMeshes;
    }
    RenderStats::ThisFrame().ShadowCasters += casts;
}

void VisibleSet::AddSkin(SkinnedMeshRenderer& renderer, DrawItem& item) {
    item.State.Geometry = &renderer.ShapedMesh();
    if (!renderer.HasSkin()) return;
    item.State.Skinned = true;
    const int boneCount = Min<int>(item.State.Geometry->Data().BindPoses.size(), SkinnedMeshRenderer::MaxBones);
    if (const std::optional<SharedBones::Window> shared = _sharedBones.Find(renderer, boneCount, item.Parameters)) {
        item.State.Mirrored = shared->Mirrored;
        item.BoneWindow = shared->First;
        return;
    }
    const std::span<const Matrix4> bones = renderer.MatricesForRender(boneCount);
    item.State.Mirrored = bones[0].Determinant3() < 0.0f;
    item.BoneWindow = Rows.BeginWindow();
    for (const Matrix4& bone : bones) Rows.Add(bone, item.Parameters);
    _sharedBones.Remember(renderer, boneCount, item.Parameters, {item.BoneWindow, item.State.Mirrored});
}

void VisibleSet::AddImmediate(const View& view, const ImmediateDraw& draw) {
    if (draw.Options.OnlyFor && draw.Options.OnlyFor != &view.Source) return;
    Passes passes = PassesOf(view, draw.Volume);
    if (!draw.Options.CastShadows) passes.Cascades = 0;
    if (!passes.Any()) return;

    const std::span<const Matrix4> instances = ImmediateDraws::Instance().MatricesOf(draw);
    const std::uint32_t lights = Lights.BitsFor(draw.Volume, draw.Options.ReceiveShadows);
    const DrawItem item{.State = {.Geometry = draw.Geometry.get(),
                                  .Overrides = OrNull(draw.Overrides),
                                  .Mirrored = instances[0].Determinant3() < 0.0f},
                        .Instances = instances,
                        .Parameters = {static_cast<float>(lights), FullyShown}};
    RenderStats::ThisFrame().ShadowCasters += AddPart(item, draw.Surface.get(), draw.Options.SubMesh, passes);
}

bool VisibleSet::AddPart(DrawItem item, const Material* material, int subMesh, Passes passes, int subMeshes) {
    const Mesh& mesh = *item.State.Geometry;
    if (!material || !material->GetShader()) return false;
    if (subMesh < 0 || subMesh + subMeshes > mesh.SubMeshCount()) return false;
    int indices = 0;
    int triangles = 0;
    for (int part = subMesh; part < subMesh + subMeshes; ++part) {
        const int count = mesh.IndexCount(part);
        indices += count;
        if (mesh.Topology(part) == MeshTopology::Triangles) triangles += count / 3;
    }
    if (indices == 0) return false;

    item.State.Surface = material;
    item.State.SubMesh = subMesh;
    item.State.SubMeshes = subMeshes;
    item.State.Triangles = triangles;
    if (passes.Main) MainPass.Add(item, passes.DistanceSq);
    if (passes.Cascades == 0 || !material->CastsShadows()) return false;
    item.State.Fading = false;
    for (int cascade = 0; cascade < Cascades.Count(); ++cascade) {
        if (passes.Cascades >> cascade & 1) ShadowPasses[cascade].Add(item, 0.0f);
    }
    return true;
}

}  // namespace OstrelKethra::Platform
