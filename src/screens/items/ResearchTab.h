// The workbench's research tab: every researchable recipe as a tile, the player's scrap and progress in the title, and
// for the chosen recipe what researching it costs, with the buttons to start or cancel, to craft it, or to find it in
// the tech tree. The server runs the research and reports it through the blueprints.
#pragma once

#include <string>

#include "screens/items/ItemPick.h"
#include "screens/items/TextHeights.h"
#include "screens/widgets/ScrollBox.h"

namespace OstrelKethra::Client {

class CraftingPanel;
class SlotCells;
struct TileGrid;

class ResearchTab : public HudPart {
public:
    ResearchTab(const HudContext& context, ItemPick& pick, SlotCells& cells)
        : HudPart(context), _pick(pick), _cells(cells) {}

    void Draw(float x, float y, float w, float titleY, float headH, float bottom);

    // For a new connection, whose blueprint versions start again.
    void Reset();

private:
    const std::string& Title(int scrap);
    void ChooseDefault();
    void DrawGrid(const Rect& grid, const TileGrid& tiles);
    // Scrolls by the pointer, or to the chosen recipe when asked to, and returns the scroll kept within the content.
    float Scroll(const Rect& grid, const TileGrid& tiles, float content);
    void DrawDetail(const Recipe& recipe, int scrap, const Rect& area);
    float DrawDetailText(const Recipe& recipe, int scrap, int have, bool learned, float top, float tile, float width);
    void DrawBar(const Recipe& recipe, int scrap, int have, bool learned, const Rect& area, float barY,
                 float barHeight);
    const std::string& DetailText(const Recipe& recipe, int scrap, int have, bool learned);

    ItemPick& _pick;
    TextHeights _heights;
    SlotCells& _cells;
    ScrollBox _detailBox;
    std::string _title, _detailText;
    std::string _detailNote;  // The result's description, under the costs.
    int _titleKey = std::numeric_limits<int>::min(), _detailKey = std::numeric_limits<int>::min();
};

}  // namespace OstrelKethra::Client
