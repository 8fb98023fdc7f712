// The tech tree's canvas: the backdrop and its grid, the links from parent to child as soft ribbons, the chip that
// leads from a tier's root down to the node it hangs on, and the nodes with their looks, hover and pick rings,
// reveal, unlock pop and burst, and names.
#pragma once

#include <string_view>
#include <vector>

#include "screens/tech/TechView.h"

namespace OstrelKethra::Client {

class TechCanvas : public HudPart {
public:
    TechCanvas(const HudContext& context, TechView& view) : HudPart(context), _view(view) {}

    // Repaint only.
    void DrawTechBackground(float fade) const;
    void DrawTechEdges(const Blueprints& known, float fade) const;
    void DrawTechEntry(const Rect& chip, const TechNode& from, const TechNode& root, const Blueprints& known);
    void DrawTechNodes(const Blueprints& known, int scrap);

    // A check mark in the rectangle; the toasts draw it too.
    static void CheckMark(const Rect& rect, Color color);

    static constexpr float CostTextShrink =
        0.6f;  // The smallest share of its size that a cost is drawn at, zoomed out.
    // The room a cost's figure takes in its pill at a zoom: it grows and shrinks with the zoom, and never leaves the
    // figure too little room at the whole font size the zoom gives it.
    static float CostTextWidth(const GuiStyle& style, std::string_view cost, float zoom);

private:
    // Each node is drawn in three passes, so that its shapes and icons, its padlocks and its words lie in a batch
    // with those of every other node.
    enum class NodeLayer { Body, Marks, Words };

    struct ShownNode {
        const TechNode* Node = nullptr;
        Vector2 C{};
        float S = 0.0f, Reveal = 0.0f, Hover = 0.0f;
        float Since = -1.0f;  // Seconds since its unlock while the burst plays, else -1.
        TechLook Look = TechLook::Locked;
    };

    void DrawShown(const ShownNode& shown, int scrap) const;
    void DrawTechRoot(const TechNode& node, Vector2 c, float s, TechLook look, float hk) const;
    void DrawTechTile(const TechNode& node, Vector2 c, float s, TechLook look, int scrap, float hk) const;
    void DrawCostPill(const TechNode& node, Vector2 c, float s, float m, int scrap) const;
    void DrawTechBurst(Vector2 c, float s, float since) const;
    void DrawTechName(const TechNode& node, Vector2 c, float s, TechLook look) const;
    void DrawLink(const TechNode& node, const TechNode& parent, const Blueprints& known, float width, float pulse,
                  float fade) const;

    TechView& _view;
    std::vector<ShownNode> _shown;
    NodeLayer _layer = NodeLayer::Body;
};

}  // namespace OstrelKethra::Client
