// The tech tree's canvas: the backdrop and its grid, the links from parent to child as soft ribbons, the chip that
// leads from a tier's root down to the node it hangs on, and the nodes with their looks, hover and pick rings,
// reveal, unlock pop and burst, and names.
#pragma once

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

private:
    void DrawTechRoot(const TechNode& node, Vector2 c, float s, TechLook look, float hk) const;
    void DrawTechTile(const TechNode& node, Vector2 c, float s, TechLook look, int scrap, float hk) const;
    void DrawCostPill(const TechNode& node, Vector2 c, float s, float m, int scrap) const;
    void DrawTechBurst(Vector2 c, float s, float since) const;
    void DrawTechName(const TechNode& node, Vector2 c, float s, TechLook look) const;
    void DrawLink(const TechNode& node, const TechNode& parent, const Blueprints& known, float width, float pulse,
                  float fade) const;

    TechView& _view;
};

}  // namespace OstrelKethra::Client
