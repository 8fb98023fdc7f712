// The side card of the tech tree: with a node picked, its tile, text, costs, the nodes it leads to, a description
// and the one button that asks the server to unlock it; with none, a summary of the shown tier.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "screens/items/SlotCells.h"
#include "screens/tech/TechView.h"
#include "shared/core/ItemCost.h"

namespace OstrelKethra::Client {

class TechCard : public HudPart {
public:
    TechCard(const HudContext& context, TechView& view, ItemPick& pick)
        : HudPart(context), _view(view), _pick(pick), _cells(context, pick) {}

    void DrawTechCard(const Rect& card, const Blueprints& known, int scrap, bool bench);
    void Reset() { _techCardKey = _summaryKey = INT_MIN; }

    // A wrapping row of cost chips; gives the bottom of the last row.
    float WrapChips(float x, float y, float w, float chipHeight, const CostList* costs) const;

private:
    struct SummaryTexts {
        std::string Title, Progress, Help;
    };
    struct CardTexts {
        std::string Text;
        std::string Note;    // The description under the chips.
        std::string Action;  // The button's, while the node is shut.
        bool CanUnlock = false;
        std::vector<const TechNode*> Next;
        std::vector<std::string> NextLabels;  // Coloured by each one's state.
    };

    // Both are made again only when what they tell changes.
    const SummaryTexts& SummaryOf(int tier, const Blueprints& known);
    const CardTexts& CardOf(const TechNode& node, const Blueprints& known, int scrap, bool bench);
    void DrawPicked(const TechNode& node, const Rect& inner, float actionTop, const Blueprints& known, int scrap,
                    bool bench);
    float DrawCosts(const TechNode& node, float x, float y, float width) const;
    float DrawNextChips(const CardTexts& texts, float x, float y, float width, float actionTop,
                        const Blueprints& known);
    void DrawAction(const TechNode& node, const CardTexts& texts, const Rect& button, const Blueprints& known);
    void DrawSummary(const Rect& inner, const Blueprints& known);

    TechView& _view;
    ItemPick& _pick;
    SlotCells _cells;  // For the "¡" on the tile of a recipe.
    CardTexts _card;
    int _techCardKey = INT_MIN;
    SummaryTexts _summary;
    int _summaryKey = INT_MIN;
};

}  // namespace OstrelKethra::Client
