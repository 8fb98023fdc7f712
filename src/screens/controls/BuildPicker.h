// The choice of what to build: a row of category tabs over a row of tiles. Each tab remembers its last piece.
#pragma once

#include <vector>

#include "app/input/ControlButton.h"
#include "screens/HudPart.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Client {

class HudButtons;

class BuildPicker : public HudPart {
public:
    explicit BuildPicker(const HudContext& context);

    // The category of the piece in hand.
    int BuildTab() const;
    // An index that names no tab changes nothing.
    void SelectBuildTab(int tab);

    void LayoutPicker(HudButtons& buttons);
    void DrawPicker(const HudButtons& buttons) const;

    // What the tabs and tiles cover; hidden outside build mode.
    const Rect& Area() const { return _area; }

    static std::string_view ShortName(StructureKind kind);

private:
    float TabW(std::string_view name) const;
    float TabsWidth(bool shortNames) const;
    // Where the tabs must end on a desktop screen so as not to reach the minimap.
    float DesktopRight() const;
    float TouchRight(float top) const;
    void LayoutTabs(HudButtons& buttons, Vector2 origin, bool shortNames) const;
    void LayoutTiles(HudButtons& buttons, Vector2 origin) const;

    void DrawTab(const ControlButton& tab) const;
    void DrawTile(const ControlButton& tile, StructureKind kind, int key) const;
    void DrawTooltip(const Rect& tile, StructureKind kind) const;
    static bool NeedsTwoLines(const GuiStyle& style, std::string_view text, float width);

    std::vector<StructureKind> _tabPick;
    Rect _area = Hidden;
    float _fit = 1.0f;  // The share of the full size that the tabs and tiles are drawn at.
};

}  // namespace OstrelKethra::Client
