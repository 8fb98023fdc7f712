// Shows one of several sets of renderers, by how tall the thing looks. While it is disabled, all of them show.
#pragma once

#include <array>
#include <atomic>
#include <vector>

#include "platform/math/Matrix4.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Component.h"

namespace OstrelKethra::Platform {

struct View;

struct LodLevel {
    float ScreenHeight = 0.0f;  // Shown down to this share of the screen's height.
    std::vector<Handle<Renderer>> Renderers;
};

class LodGroup : public Component {
public:
    static constexpr int MaxLevels = 8;

    // What a camera shows. A level equal to the number of levels is none at all.
    struct Choice {
        int Level = 0;
        int FadingLevel = -1;  // The level on its way out, if any.
        float Fade = 1.0f;     // How far Level has come in.
    };

    LodGroup() = default;
    explicit LodGroup(std::vector<LodLevel> levels) { SetLevels(std::move(levels)); }

    bool CrossFade = false;  // Dissolves from level to level over a moment.
    Vector3 LocalCenter;
    float Size = 1.0f;  // The longest side of the thing, before its node's scale.

    // The most detailed first; below the last one's height nothing is drawn. Setting them recalculates the bounds.
    const std::vector<LodLevel>& Levels() const { return _levels; }
    int LevelCount() const { return static_cast<int>(_levels.size()); }
    void SetLevels(std::vector<LodLevel> levels);
    void SetScreenHeight(int level, float screenHeight);
    void RecalculateBounds();
    void ForceLevel(int level) { _forcedLevel = level; }  // Below 0 leaves it to the cameras again.

    // For the renderer. Asking again for the same view costs nothing. Culling asks from several threads at once: one
    // of them chooses and the others wait for it, which needs the placement to be fresh (see RefreshPlacement).
    const Choice& Choose(const View& view);
    // Takes the node's world matrix again if it has moved. The renderer registry calls it before culling, on the main
    // thread, since placing a node may place its parents.
    void RefreshPlacement() {
        _placement.Listed = false;
        PlacementNow();
    }
    // Asks the memory for what Choose reads, ahead of a loop's reaching it.
    void Prefetch() const {
        const auto* bytes = reinterpret_cast<const char*>(this);
        for (std::size_t offset = 0; offset < sizeof(LodGroup); offset += CacheLine) __builtin_prefetch(bytes + offset);
    }

    Component* CloneOnto(Node& node) const override;
    void RemapReferences(const CloneMap& map) override;
    void OnEnable() override;
    void OnNodeChanged() override;

private:
    static constexpr std::size_t CacheLine = 64;

    // The node's world matrix as of its last move, so that choosing a level reads nothing outside the group. A copy
    // belongs to another node, so it starts stale, and unlisted.
    struct Placement {
        Matrix4 ToWorld;
        float Scale = 1.0f;  // The longest of its axes.
        bool Stale = true;
        bool Listed = false;  // Among the registry's groups to place again.

        Placement() = default;
        Placement(const Placement&) {}
        Placement& operator=(const Placement&) {
            Stale = true;
            return *this;
        }
    };

    // The view being chosen for, and the one chosen for: the first thread to claim a view chooses. A copy has chosen
    // for none.
    struct ViewClaim {
        std::atomic<int> Claimed = -1;
        std::atomic<int> Chosen = -1;

        ViewClaim() = default;
        ViewClaim(const ViewClaim&) {}
        ViewClaim& operator=(const ViewClaim&) {
            Claimed = -1;
            Chosen = -1;
            return *this;
        }
    };

    void ClaimRenderers();
    void MarkPlacementStale();
    const Placement& PlacementNow();
    int LevelFor(const View& view);
    Choice FadeTo(int level);

    std::vector<LodLevel> _levels;
    std::array<float, MaxLevels> _screenHeights{};  // The levels' own, kept here beside the rest of the choice.
    Placement _placement;
    int _forcedLevel = -1;
    ViewClaim _claim;
    Choice _choice;
    Choice _onScreen;
    int _lastScreenFrame = -2;
};

}  // namespace OstrelKethra::Platform
