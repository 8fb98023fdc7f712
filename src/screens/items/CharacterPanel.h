// The left panel of the inventory screen: the character's picture with the worn-gear cells around it, the protection
// they give, and the item in hand. A drag across the picture turns it.
#pragma once

#include <string>

#include "screens/items/LookPreview.h"
#include "screens/items/SlotCells.h"
#include "screens/overlay/ProgressChips.h"

namespace OstrelKethra::Client {

class CharacterPanel : public HudPart {
public:
    CharacterPanel(const HudContext& context, SlotCells& cells, const ProgressChips& chips, LookPreview& look)
        : HudPart(context), _cells(cells), _chips(chips), _look(look) {}

    // `side` and `gap` are the backpack's.
    void Draw(const Rect& panel, float side, float gap);

private:
    void DrawPreview(const Rect& preview, float cell) const;
    void DrawWearCells(const Rect& preview, float cell, float gap, Rect& hands);
    void DrawHeldCell(const Rect& preview, const Rect& hands, float cell);
    void Turn(const Rect& preview, float cell);
    void DrawHint(const Rect& preview) const;
    // True when it stood in the header row; otherwise it is to be drawn inside the preview.
    bool PlaceProtection(const Rect& panel, const Rect& preview, float cell, Rect& chip, std::string& text) const;

    SlotCells& _cells;
    const ProgressChips& _chips;
    LookPreview& _look;
    std::string _protectionText;
};

}  // namespace OstrelKethra::Client
