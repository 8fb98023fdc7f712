/*
 * Chooses which level of a group's renderers a view shows, and ties the renderers to their group.
 * SetLevels and RemapReferences mark each renderer with its group and a mask of its levels. A move
 * of the node only marks the placement stale and lists the group with the registry, whose refresh
 * before culling lets Choose work from the group's own data. Choose lets one thread per view pick
 * a level by screen height, with a cross-fade for screen views if asked for, while the others wait
 * for its result.
 */
#include "platform/render/LodGroup.h"

#include <optional>
#include <thread>
#include <utility>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/pipeline/RendererRegistry.h"
#include "platform/render/pipeline/SpinPause.h"
#include "platform/render/pipeline/View.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Platform {
namespace {

constexpr float FadeSeconds = 0.4f;
constexpr int SpinsBeforeYielding = 1000;  // Some tens of microseconds.

template <typename Visitor>
void ForEachRenderer(const std::vector<LodLevel>& levels, Visitor&& visit) {
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (Renderer* renderer : levels[level].Renderers) {
            if (renderer) visit(*renderer, level);
        }
    }
}

}  // namespace

void LodGroup::SetLevels(std::vector<LodLevel> levels) {
    // Letting go of the old renderers first makes ClaimRenderers start their masks from zero;
    // otherwise bits of the old levels would linger. One that another group has claimed since
    // stays with that group.
    ForEachRenderer(_levels, [&](Renderer& renderer, std::size_t) {
        if (renderer._lodGroup == this) renderer._lodGroup = nullptr;
        renderer.MarkStale();
    });
    _levels = std::move(levels);
    if (LevelCount() > MaxLevels) _levels.resize(MaxLevels);
    for (int level = 0; level < LevelCount(); ++level) _screenHeights[level] = _levels[level].ScreenHeight;
    ClaimRenderers();
    RecalculateBounds();
}

void LodGroup::SetScreenHeight(int level, float screenHeight) {
    // An index out of range throws here, before the copy in _screenHeights is touched. The two
    // must agree, as LevelFor reads only the copy.
    _levels.at(level).ScreenHeight = screenHeight;
    _screenHeights[level] = screenHeight;
}

void LodGroup::ClaimRenderers() {
    MarkPlacementStale();
    ForEachRenderer(_levels, [&](Renderer& renderer, std::size_t level) {
        if (renderer._lodGroup != this) renderer._lodLevels = 0;
        renderer._lodGroup = this;
        // One bit a level, so a renderer listed in levels 0 and 2 ends up with 1 | 4 = 5.
        renderer._lodLevels |= 1 << level;
        renderer.MarkStale();
    });
}

void LodGroup::RecalculateBounds() {
    const Matrix4 worldToLocal = GetNode()->WorldToLocal();
    std::optional<Bounds> all;
    ForEachRenderer(_levels, [&](const Renderer& renderer, std::size_t) {
        if (!renderer.GetMesh()) return;
        // From the renderer's space through the world into the group's, so the result does not
        // depend on where the group stands.
        const Bounds own =
            renderer.GetMesh()->LocalBounds().Transformed(worldToLocal * renderer.GetNode()->LocalToWorld());
        if (!all) all = own;
        all->Encapsulate(own);
    });
    // A group made while its node is scaled to nothing keeps the size it had.
    if (!all || !(all->Extents.MaxComponent() > 0.0f)) return;
    LocalCenter = all->Center;
    Size = all->Size().MaxComponent();
}

void LodGroup::OnEnable() {
    MarkPlacementStale();
}

void LodGroup::OnNodeChanged() {
    MarkPlacementStale();
}

void LodGroup::MarkPlacementStale() {
    _placement.Stale = true;
    // Listed once until the registry places it: a body moved many times a frame, or in a scene that is never culled,
    // does not fill the list.
    if (!std::exchange(_placement.Listed, true)) RendererRegistry::Instance().MarkStale(*this);
}

const LodGroup::Placement& LodGroup::PlacementNow() {
    if (!_placement.Stale) return _placement;
    const Matrix4& toWorld = GetNode()->LocalToWorld();
    _placement.ToWorld = toWorld;
    // Compares squared lengths, so that one root is enough.
    _placement.Scale =
        std::sqrt(Max(toWorld.Axis(0).LengthSq(), toWorld.Axis(1).LengthSq(), toWorld.Axis(2).LengthSq()));
    _placement.Stale = false;
    return _placement;
}

int LodGroup::LevelFor(const View& view) {
    if (_forcedLevel >= 0) return Min(_forcedLevel, LevelCount() - 1);
    const Placement& placement = PlacementNow();
    const float height = view.BiasedScreenHeight(placement.ToWorld.MultiplyPoint(LocalCenter), Size * placement.Scale);
    // With heights 0.5, 0.2 and 0.05, a height of 0.3 gives level 1 and 0.03 gives 3, which is
    // none. A height equal to a level's own still shows that level.
    int level = 0;
    while (level < LevelCount() && height < _screenHeights[level]) ++level;
    return level;
}

LodGroup::Choice LodGroup::FadeTo(int level) {
    const int framesUnseen = Time::FrameCount() - std::exchange(_lastScreenFrame, Time::FrameCount());
    // After a frame or more out of sight the level is taken at once. The initial -2 makes the
    // first sight count as such, even in frame 0.
    if (framesUnseen > 1) return _onScreen = {.Level = level};
    // A change during a fade waits until that fade has ended.
    if (_onScreen.FadingLevel < 0 && level != _onScreen.Level) _onScreen = {level, _onScreen.Level, 0.0f};
    // Advances once a frame, however many screen views ask: a second one in the same frame finds 0
    // frames unseen. Frames of 0.1 s add 0.25 each.
    if (framesUnseen == 1) _onScreen.Fade += Time::UnscaledDeltaTime() / FadeSeconds;
    if (_onScreen.Fade >= 1.0f) _onScreen = {.Level = _onScreen.Level};
    return _onScreen;
}

const LodGroup::Choice& LodGroup::Choose(const View& view) {
    if (_claim.Chosen.load(std::memory_order_acquire) == view.Number) return _choice;
    // The exchange lets exactly one thread see an older number, and that one chooses. Threads that
    // ask at the same time must ask for the same view, since there is only one _choice; and no
    // view may be numbered -1, which stands for none.
    if (_claim.Claimed.exchange(view.Number, std::memory_order_acq_rel) != view.Number) {
        const int level = LevelFor(view);
        _choice = CrossFade && view.ToScreen ? FadeTo(level) : Choice{.Level = level};
        // Stored after _choice, with release, so that a thread which reads this number with
        // acquire also sees the finished choice.
        _claim.Chosen.store(view.Number, std::memory_order_release);
    }
    // Choosing takes a few reads, so another thread's choice is waited for on the processor, unless that thread has
    // lost its own meanwhile.
    for (int spins = 0; _claim.Chosen.load(std::memory_order_acquire) != view.Number; ++spins) {
        if (spins < SpinsBeforeYielding) {
            SpinPause();
        } else {
            std::this_thread::yield();
        }
    }
    return _choice;
}

Component* LodGroup::CloneOnto(Node& node) const {
    return node.AddComponent<LodGroup>(*this);
}

void LodGroup::RemapReferences(const CloneMap& map) {
    for (LodLevel& level : _levels) {
        for (Handle<Renderer>& renderer : level.Renderers) {
            // A renderer outside the cloned hierarchy stays with the original group.
            Renderer* copy = map.CopyOf(renderer.Get());
            renderer = copy == renderer.Get() ? nullptr : copy;
        }
    }
    // Keeps the clone from carrying on a fade copied from the original.
    _lastScreenFrame = -2;
    ClaimRenderers();
}

}  // namespace OstrelKethra::Platform
