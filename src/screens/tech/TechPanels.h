// The tech tree's remaining panels: the header bar with its title, mode line, "Назад", the scrap counter and the
// tier tabs; the zoom box; the legend of node looks; and the tooltip beside the hovered node.
#pragma once

#include <array>
#include <climits>
#include <string>

#include "screens/tech/TechView.h"

namespace OstrelKethra::Client {

class TechPanels : public HudPart {
public:
    TechPanels(const HudContext& context, TechView& view) : HudPart(context), _view(view) {}

    // The tier tabs go in `tiers` when it is not empty, else in the bar.
    void DrawTechBar(const Rect& bar, const Rect& tiers, const Blueprints& known, int scrap);
    void DrawTechZoom(const Rect& box);
    // Its entries stay left of `reach`, short of the card or the window's edge.
    void DrawTechLegend(const Rect& rect, float reach, const Blueprints& known) const;
    void DrawTechTooltip(const TechNode* node, const Blueprints& known, int scrap);
    void Reset();

    // A thin divider; the vehicle tank panel draws it too.
    static void HeaderRuleAt(float x, float y, float w, float unit);

private:
    struct TabRow {
        float Left = 0.0f;   // Pixels, of the first tab.
        float Width = 0.0f;  // Pixels, of each tab.
    };
    // The three tier tabs between `start` and `right`; narrow ones begin 100u sooner.
    TabRow TierTabRow(float start, float right) const;
    void DrawTierTabs(const TabRow& row, float y, float h, const Blueprints& known);

    TechView& _view;

    std::array<std::string, 4> _techTabText{};
    int _techTabKey = INT_MIN;
    std::string _techTipText;
    int _techTipKey = INT_MIN;
};

}  // namespace OstrelKethra::Client
