// The text styles that all screens share, sized for one interface unit.
#pragma once

#include "platform/gui/GuiStyle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct HudStyles {
    static constexpr float LabelSize = 22.0f;  // In units.
    static constexpr int MinFontSize = 8;

    explicit HudStyles(float unit);

    // White rich text without padding that is never clipped: the base of every style here.
    static GuiStyle Make(float fontPixels, GuiAlign alignment, bool bold = false, bool wrap = false);

    GuiStyle Label;
    GuiStyle Center;
    GuiStyle Small;
    GuiStyle Rich;
    GuiStyle RichSmall;
    GuiStyle Title;
    GuiStyle Heading;
    GuiStyle BtnText;
    GuiStyle BtnSmall;
    GuiStyle SlotName;
    GuiStyle Count;
    GuiStyle KeyCap;
    GuiStyle StatNum;
    GuiStyle PromptVerb;
    GuiStyle PromptName;
    GuiStyle TileKey;
    GuiStyle Badge;
    GuiStyle FeedStyle;
    GuiStyle AmmoBig;
    GuiStyle AmmoSpare;
    GuiStyle DeathTitle;
    GuiStyle PauseTitle;
    GuiStyle SmallL;
    GuiStyle SmallR;
    GuiStyle Note;
    GuiStyle NoteR;
    GuiStyle NoteC;
    GuiStyle KeyHint;
    GuiStyle Field;
};

}  // namespace OstrelKethra::Client
