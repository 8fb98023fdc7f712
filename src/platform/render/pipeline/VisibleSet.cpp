#include "platform/render/pipeline/VisibleSet.h"

#include "platform/render/Mesh.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/pipeline/ImmediateDraws.h"

namespace OstrelKethra::Platform {
namespace {

constexpr float FullyShown = 1.0f;
// Threads that gather slices, the caller's among them. Each further one is woken every view, and one that loses its
// processor in mid-slice holds the view up, so a few suffice.
constexpr int Lanes = 4;

const PropertyBlock* OrNull(const PropertyBlock& block) {
    return block.IsEmpty() ? nullptr : &block;
}

}  // namespace

// A slice of the default size is enough that claiming it costs little beside gathering it, and few enough that the
// threads end together.
VisibleSet::VisibleSet(std::size_t sliceSize)
    : _sliceSize(Max<std::size_t>(sliceSize, 1)), _lane([this](int) { GatherSlices(); }) {}

void VisibleSet::Gather(const View& view, int uniformAlignment) {
    Prepare(view, uniformAlignment);
    _nextSlice = 0;
    _lanes.Run(static_cast<int>(Min<std::size_t>(Lanes, SliceCount())), _lane);
    JoinSlices(*_scene);
    for (const ImmediateDraw& draw : ImmediateDraws::Instance().Draws()) AddImmediate(view, draw);
    Lists.Build(Rows);
    _scene.reset();
}

void VisibleSet::Prepare(const View& view, int uniformAlignment) {
    Lights.Gather(view);
    Cascades.Fit(view, Lights.Main());
    Rows.Reset(uniformAlignment);
    _sharedBones.Clear();
    Lists.Clear();

    RendererRegistry& registry = RendererRegistry::Instance();
    registry.Refresh();
    _scene.emplace(GatherScene{view, Lights, Cascades, registry.Volumes(), registry.LodTags(), registry.Renderers()});
    CutSlices(registry.LodTags());
    if (_slices.size() < SliceCount()) _slices.resize(SliceCount());
    MakeRoom(registry.LodTags());
}

// A slice whose work is far above the others' holds up whichever thread takes it, and the caller's share of the
// view swings by that much from frame to frame: the ground's tiles lie side by side in the registry, and a slice of
// them by count took ten times another.
void VisibleSet::CutSlices(std::span<const LodTag> tags) {
    _sliceEnds.clear();
    std::size_t work = 0;
    for (std::size_t slot = 0; slot < tags.size(); ++slot) {
        work += tags[slot].CullCost;
        if (work < _sliceSize) continue;
        _sliceEnds.push_back(slot + 1);
        work = 0;
    }
    if (work > 0) _sliceEnds.push_back(tags.size());
}

// Enough for every renderer to draw in every pass, so that a view that sees more than any before allocates nothing.
void VisibleSet::MakeRoom(std::span<const LodTag> tags) {
    std::size_t parts = ImmediateDraws::Instance().Draws().size();
    for (std::size_t slice = 0; slice < SliceCount(); ++slice) {
        parts += _slices[slice].Reserve(tags, SliceStart(slice), _sliceEnds[slice], Cascades.Count());
    }
    Lists.MakeRoom(parts, Cascades.Count());
    // Each draw of a pass opens at most one window; the immediate draws bring their own instances, to the shadow
    // passes only where they cast.
    const auto passes = static_cast<std::size_t>(1 + Cascades.Count());
    std::size_t instances = 0;
    for (const ImmediateDraw& draw : ImmediateDraws::Instance().Draws()) {
        const std::size_t drawn = ImmediateDraws::Instance().MatricesOf(draw).size();
        instances += draw.Options.CastShadows ? drawn * passes : drawn;
    }
    Rows.Reserve(passes * parts, passes * parts + instances);
}

void VisibleSet::GatherSlices() {
    for (std::size_t slice = _nextSlice++; slice < SliceCount(); slice = _nextSlice++) {
        _slices[slice].Gather(*_scene, SliceStart(slice), _sliceEnds[slice]);
    }
}

// In slot order, each skinned renderer where it stood among the others: the draws, rows and shared bones come out as
// one thread would have made them.
void VisibleSet::JoinSlices(const GatherScene& scene) {
    int casters = 0;
    for (std::size_t slice = 0; slice < SliceCount(); ++slice) {
        const GatherSlice& part = _slices[slice];
        PassMarks joined;
        for (const GatherSlice::Skin& skin : part.Skins) {
            Lists.Join(part.Lists, joined, skin.After);
            joined = skin.After;
            AddSkinned(skin.Which, scene);
        }
        Lists.Join(part.Lists, joined, part.Lists.Marks());
        casters += part.Casters;
    }
    RenderStats::ThisFrame().ShadowCasters += casters;
}

void VisibleSet::AddSkinned(const Candidate& candidate, const GatherScene& scene) {
    Renderer& renderer = *scene.Renderers[candidate.Slot];
    std::optional<RendererDraw> draw = RendererDraw::Of(renderer, candidate, scene);
    if (!draw) return;
    AddSkin(*renderer.AsSkinned(), draw->Item);
    RenderStats::ThisFrame().ShadowCasters += draw->AddTo(Lists, renderer);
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
    Passes passes = Passes::Of(view, Cascades, draw.Volume);
    if (!draw.Options.CastShadows) passes.Cascades = 0;
    if (!passes.Any()) return;

    const std::span<const Matrix4> instances = ImmediateDraws::Instance().MatricesOf(draw);
    const std::uint32_t lights = Lights.BitsFor(draw.Volume, draw.Options.ReceiveShadows);
    const DrawItem item{.State = {.Geometry = draw.Geometry.get(),
                                  .Overrides = OrNull(draw.Overrides),
                                  .Mirrored = instances[0].Determinant3() < 0.0f},
                        .Instances = instances,
                        .Parameters = {static_cast<float>(lights), FullyShown}};
    RenderStats::ThisFrame().ShadowCasters += Lists.AddPart(item, draw.Surface.get(), draw.Options.SubMesh, passes);
}

}  // namespace OstrelKethra::Platform
