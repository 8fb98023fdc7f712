#include "platform/render/pipeline/GatherSlice.h"

#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Platform {
namespace {

constexpr float FullyShown = 1.0f;
// How many candidates ahead a level-of-detail group's handle, the group itself, a renderer, and then its node, mesh
// and materials are fetched from memory.
constexpr std::size_t HandleAhead = 8;
constexpr std::size_t GroupAhead = 4;
constexpr std::size_t RendererAhead = 16;
constexpr std::size_t NodeAhead = 8;
constexpr std::size_t CacheLine = 64;
constexpr float FaintestFade = 0.001f;  // The sign of a fade carries meaning, so it is never 0.
// Room for skinned renderers that a slice has before it first needs more: a guard or a player coming into range
// brings a handful, which then take no room in the frame they arrive in.
constexpr std::size_t SkinsAhead = 16;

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

template <typename Object>
void PrefetchWhole(const Object& object) {
    const auto* bytes = reinterpret_cast<const char*>(&object);
    for (std::size_t offset = 0; offset < sizeof(Object); offset += CacheLine) __builtin_prefetch(bytes + offset);
    __builtin_prefetch(bytes + sizeof(Object) - 1);
}

void PrefetchNodeMeshAndMaterials(const Renderer& renderer) {
    renderer.GetNode()->PrefetchWorld();
    if (const Mesh* mesh = renderer.GetMesh().get()) mesh->Prefetch();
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

// How many submeshes from `slot` on one shadow call can draw: those that follow with materials that cast alike.
int ShadowRunOf(const std::vector<MaterialPtr>& materials, const Mesh& mesh, int slot, const PropertyBlock* overrides) {
    const int end = Min<int>(std::ssize(materials), mesh.SubMeshCount());
    if (slot >= end || !materials[slot]) return 1;
    const Material& first = *materials[slot];
    int last = slot + 1;
    while (last < end && materials[last] && materials[last]->CastsLike(first, overrides) &&
           mesh.Topology(last) == mesh.Topology(slot)) {
        ++last;
    }
    return last - slot;
}

}  // namespace

std::optional<RendererDraw> RendererDraw::Of(Renderer& renderer, const Candidate& candidate, const GatherScene& scene) {
    if (renderer.ForceRenderingOff || !renderer._mesh) return std::nullopt;
    const float fade = candidate.Fade;
    Passes passes = candidate.Takes;
    if (renderer.Shadows == ShadowMode::ShadowsOnly) passes.Main = false;
    if (renderer.Shadows == ShadowMode::Off || fade < 0.0f) passes.Cascades = 0;
    if (!passes.Any()) return std::nullopt;
    renderer._lastSeenFrame = Time::FrameCount();

    const Node& node = *renderer.GetNode();
    const CullVolume& volume = scene.Volumes[candidate.Slot];
    const std::uint32_t lights = passes.Main ? scene.Lights.BitsFor(volume, renderer.ReceiveShadows) : 0;
    const DrawItem item{.State = {.Geometry = renderer._mesh.get(),
                                  .Overrides = OrNull(renderer.Properties),
                                  .Mirrored = node.IsMirrored(),
                                  .Fading = fade != FullyShown},
                        .Instances = {&node.LocalToWorld(), 1},
                        .Parameters = {static_cast<float>(lights), fade}};
    return RendererDraw{item, passes};
}

// The shadow of submeshes whose materials cast alike is drawn in one call, however many calls their colours take.
bool RendererDraw::AddTo(PassLists& lists, const Renderer& renderer) const {
    const std::vector<MaterialPtr>& materials = renderer._materials;
    const Mesh& mesh = *renderer._mesh;
    const int lastSubMesh = mesh.SubMeshCount() - 1;
    const bool joinsShadows = Takes.Cascades != 0;
    bool casts = false;
    int shadowsDrawnTo = 0;  // The slots before it have their shadow in a call of its own.
    for (int slot = 0; slot < std::ssize(materials);) {
        const int subMeshes = RunOf(materials, mesh, slot);
        Passes passes = Takes;
        if (slot < shadowsDrawnTo) {
            passes.Cascades = 0;
        } else if (const int shadowed = joinsShadows ? ShadowRunOf(materials, mesh, slot, Item.State.Overrides) : 1;
                   shadowed > subMeshes) {
            const Passes shadowOnly{.Cascades = Takes.Cascades, .DistanceSq = Takes.DistanceSq};
            casts |= lists.AddPart(Item, materials[slot].get(), slot, shadowOnly, shadowed);
            shadowsDrawnTo = slot + shadowed;
            passes.Cascades = 0;
        }
        if (passes.Any())
            casts |= lists.AddPart(Item, materials[slot].get(), Min(slot, lastSubMesh), passes, subMeshes);
        slot += subMeshes;
    }
    return casts;
}

std::size_t GatherSlice::Reserve(std::span<const LodTag> tags, std::size_t first, std::size_t end, int cascades) {
    std::size_t parts = 0, skins = 0;
    for (std::size_t i = first; i < end; ++i) {
        parts += tags[i].Parts;
        skins += tags[i].Skinned;
    }
    Lists.MakeRoom(parts, cascades);
    _candidates.reserve(end - first);
    if (Max(skins, SkinsAhead) > Skins.capacity()) Skins.reserve(Max(skins + skins / 2, SkinsAhead));
    return parts;
}

void GatherSlice::Gather(const GatherScene& scene, std::size_t first, std::size_t end) {
    Lists.Clear();
    Skins.clear();
    Casters = 0;
    AddCandidates(scene, first, end);
    KeepShownLevels(scene);
    AddRenderers(scene);
}

// The bounds and level-of-detail tags lie in flat arrays, so the tests run from cache. Most renderers that some pass
// sees belong to a detail level that is not shown, so the levels are chosen before any renderer is read; what culling
// waits for then is the first read of each group and each renderer, so those are fetched a few steps ahead.
void GatherSlice::AddCandidates(const GatherScene& scene, std::size_t first, std::size_t end) {
    _candidates.clear();
    for (std::size_t i = first; i < end; ++i) {
        if (!scene.Tags[i].HasMesh) continue;
        const Passes passes = Passes::Seen(scene.Eye, scene.Cascades, scene.Volumes[i]);
        if (passes.Any()) _candidates.push_back({static_cast<int>(i), passes});
    }
}

// Drops the candidates whose group shows none of their levels or that the ground hides and cast no shadow, and notes
// the fade of the others.
void GatherSlice::KeepShownLevels(const GatherScene& scene) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _candidates.size(); ++i) {
        if (i + HandleAhead < _candidates.size()) scene.Tags[_candidates[i + HandleAhead].Slot].Group.Prefetch();
        if (i + GroupAhead < _candidates.size()) {
            if (const LodGroup* ahead = scene.Tags[_candidates[i + GroupAhead].Slot].Group) ahead->Prefetch();
        }
        Candidate candidate = _candidates[i];
        const LodTag& tag = scene.Tags[candidate.Slot];
        LodGroup* group = tag.Group;
        const std::optional<float> fade =
            group && group->Enabled() ? FadeOf(group->Choose(scene.Eye), tag.Levels) : FullyShown;
        if (!fade) continue;
        candidate.Takes = candidate.Takes.WithoutHidden(scene.Eye, scene.Volumes[candidate.Slot]);
        if (!candidate.Takes.Any()) continue;
        candidate.Fade = *fade;
        _candidates[kept++] = candidate;
    }
    _candidates.resize(kept);
}

void GatherSlice::AddRenderers(const GatherScene& scene) {
    for (std::size_t i = 0; i < _candidates.size(); ++i) {
        if (i + RendererAhead < _candidates.size())
            PrefetchWhole(*scene.Renderers[_candidates[i + RendererAhead].Slot]);
        if (i + NodeAhead < _candidates.size()) {
            PrefetchNodeMeshAndMaterials(*scene.Renderers[_candidates[i + NodeAhead].Slot]);
        }
        const Candidate& candidate = _candidates[i];
        if (scene.Tags[candidate.Slot].Skinned) {
            Skins.push_back({candidate, Lists.Marks()});
            continue;
        }
        Renderer& renderer = *scene.Renderers[candidate.Slot];
        if (const std::optional<RendererDraw> draw = RendererDraw::Of(renderer, candidate, scene)) {
            Casters += draw->AddTo(Lists, renderer);
        }
    }
}

}  // namespace OstrelKethra::Platform
