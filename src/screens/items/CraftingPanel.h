// Crafting: the recipes of one category as a scrolling grid of tiles, the chosen recipe with its costs and the craft
// buttons, and the craft queue along the bottom. The server owns the queue; the panel only asks.
#pragma once

#include <string>
#include <vector>

#include "screens/items/ItemPick.h"
#include "screens/items/RecipeTile.h"
#include "screens/items/TextHeights.h"
#include "screens/widgets/ScrollBox.h"

namespace OstrelKethra::Client {

class SlotCells;
struct TileGrid;

class CraftingPanel : public HudPart {
public:
    static constexpr int QueueLimit = 10;

    CraftingPanel(const HudContext& context, ItemPick& pick, SlotCells& cells)
        : HudPart(context), _pick(pick), _cells(cells) {}

    // `titleY` and `headH` place the title in the panel's header row; `bottom` is the lowest usable y.
    void Draw(float x, float y, float w, bool bench, float titleY, float headH, float bottom);

    RecipeState StateOf(const Recipe& recipe, bool bench) const;
    static bool HasTimes(const Inventory& inventory, CostList costs, int times);

    // For a new connection.
    void Reset();

private:
    float CategoryTabs(float x, float y, float w);
    void ListShown();
    void DrawTiles(const Rect& list, const TileGrid& grid, bool bench);
    void DrawDetail(const Recipe& recipe, bool bench, const Rect& area);
    float DrawCostChips(const Recipe& recipe, float x, float y, float w);
    void DrawDetailButtons(const Recipe& recipe, RecipeState state, const Rect& row);
    const std::string& DetailText(const Recipe& recipe, RecipeState state);
    void DrawQueue(const Rect& strip);

    ItemPick& _pick;
    TextHeights _heights;
    SlotCells& _cells;
    std::vector<const Recipe*> _shown;
    ScrollBox _detailBox;
    float _craftFlash = -10.0f;
    std::string _detailText;
    std::string _detailNote;  // The result's description, under the chips.
    int _detailKey = std::numeric_limits<int>::min();
};

// The crafting detail's cache key: the seed folded with the own count of every cost item.
int CostKey(const Inventory& inventory, int seed, CostList costs);

}  // namespace OstrelKethra::Client
