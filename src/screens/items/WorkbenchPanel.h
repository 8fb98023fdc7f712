// The inventory's third panel when no container is open: crafting by hand away from a workbench, and at one the tabs
// of crafting, the tech tree and research.
#pragma once

#include "screens/items/CraftingPanel.h"
#include "screens/items/ResearchTab.h"

namespace OstrelKethra::Client {

class WorkbenchPanel : public HudPart {
public:
    WorkbenchPanel(const HudContext& context, ItemPick& pick, SlotCells& cells)
        : HudPart(context), _pick(pick), _crafting(context, pick, cells), _research(context, pick, cells) {}

    void Draw(float x, float y, float w, float titleY, float headH, float bottom);
    void Reset();

private:
    void DrawTabs(float x, float y, float w);

    ItemPick& _pick;
    CraftingPanel _crafting;
    ResearchTab _research;
};

}  // namespace OstrelKethra::Client
