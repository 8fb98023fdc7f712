// The left panel of the inventory screen: the character's picture with the worn-gear cells around it, the protection
// they give, and the item in hand. A drag across the picture turns it.
#pragma once

#include <string>

#include "screens/items/SlotCells.h"
#include "screens/overlay/ProgressChips.h"

namespace OstrelKethra::Client {

class CharacterPanel : public HudPart {
public:
    CharacterPanel(const HudContext& context, SlotCells& cells, const ProgressChips& chips)
        : HudPart(context), _cells(cells), _chips(chips) {}

    // `side` and `gap` are the backpack's.
    void Draw(const Rect& panel, float side, float gap);

    // Where the look preview is drawn and turned; the avatar's preview renders only while the frame matches.
    Rect PreviewRect;
    int PreviewFrame = -1;
    float PreviewYaw = 0.0f;   // Degrees.
    float PreviewSpin = 0.0f;  // Degrees a second of the last drag, for coasting.
    bool PreviewDragging = false;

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
    std::string _protectionText;
};

}  // namespace OstrelKethra::Client
