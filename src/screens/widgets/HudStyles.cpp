/*
 * Builds the HUD's text styles in pixels for one interface unit. The constructor walks the table,
 * has Make build each row's style and stores it in the member the row points to. The text field is
 * set up apart from the table, starting from the skin's own style.
 */
#include "screens/widgets/HudStyles.h"

namespace OstrelKethra::Client {
namespace {

using enum GuiAlign;

enum Weight { Regular, Bold };
enum Flow { OneLine, Wrapped };

// The member pointer ties a row to its style, so a new style in HudStyles needs a row here to get
// its size and alignment. If two rows named the same member, the later one would win.
struct StyleRow {
    GuiStyle HudStyles::*Style;
    float Size;
    GuiAlign Alignment;
    Weight Strokes;
    Flow Lines;
    Color Ink = Color::White;
};

// Sizes are in units: at 1.5 pixels a unit, Center's 22 becomes 33 pixels. Rows that give no ink
// are white.
constexpr StyleRow Rows[] = {
    {&HudStyles::Label, HudStyles::LabelSize, MiddleLeft, Regular, OneLine},
    {&HudStyles::Center, 22.0f, MiddleCenter, Regular, Wrapped},
    {&HudStyles::Small, 17.0f, MiddleCenter, Regular, Wrapped},
    {&HudStyles::Rich, 22.0f, UpperLeft, Regular, Wrapped},
    {&HudStyles::RichSmall, 17.0f, UpperLeft, Regular, Wrapped},
    {&HudStyles::Title, 60.0f, MiddleCenter, Bold, OneLine},
    {&HudStyles::Heading, 24.0f, MiddleLeft, Bold, OneLine},
    {&HudStyles::BtnText, 21.0f, MiddleCenter, Bold, Wrapped},
    {&HudStyles::BtnSmall, 16.0f, MiddleCenter, Bold, Wrapped},
    {&HudStyles::SlotName, 13.0f, MiddleCenter, Regular, Wrapped},
    {&HudStyles::Count, 18.0f, LowerRight, Bold, OneLine},
    {&HudStyles::KeyCap, 17.0f, MiddleCenter, Bold, OneLine, {0.12f, 0.12f, 0.12f}},
    {&HudStyles::StatNum, 18.0f, MiddleRight, Bold, OneLine},
    {&HudStyles::PromptVerb, 21.0f, MiddleLeft, Bold, OneLine},
    {&HudStyles::PromptName, 15.0f, MiddleLeft, Regular, OneLine, {0.75f, 0.77f, 0.8f}},
    {&HudStyles::TileKey, 13.0f, UpperLeft, Bold, OneLine, {1.0f, 1.0f, 1.0f, 0.65f}},
    {&HudStyles::Badge, 15.0f, LowerRight, Bold, OneLine},
    {&HudStyles::FeedStyle, 26.0f, MiddleLeft, Bold, OneLine},
    {&HudStyles::AmmoBig, 36.0f, MiddleRight, Bold, OneLine},
    {&HudStyles::AmmoSpare, 19.0f, MiddleLeft, Regular, OneLine, {0.8f, 0.82f, 0.85f}},
    {&HudStyles::DeathTitle, 44.0f, MiddleCenter, Bold, OneLine},
    {&HudStyles::PauseTitle, 36.0f, MiddleCenter, Bold, OneLine},
    {&HudStyles::SmallL, 17.0f, MiddleLeft, Regular, OneLine},
    {&HudStyles::SmallR, 17.0f, MiddleRight, Regular, OneLine},
    {&HudStyles::Note, 15.0f, MiddleLeft, Regular, Wrapped},
    {&HudStyles::NoteR, 14.0f, MiddleRight, Regular, OneLine},
    {&HudStyles::NoteC, 15.0f, MiddleCenter, Regular, Wrapped},
    {&HudStyles::KeyHint, 17.0f, MiddleCenter, Regular, OneLine},
};

constexpr float FieldSize = 28.0f;
constexpr float FieldPadding = 14.0f;

}  // namespace

HudStyles::HudStyles(float unit) : Field(GuiSkin::TextField()) {
    for (const StyleRow& row : Rows) {
        // Replaces the whole style, so the ink has to be set after it.
        GuiStyle& style = this->*row.Style =
                              Make(row.Size * unit, row.Alignment, row.Strokes == Bold, row.Lines == Wrapped);
        style.TextColor = row.Ink;
    }
    // Cut to whole pixels: 14 units at 1.3 make 18.2, so 18.
    const float padding = std::trunc(FieldPadding * unit);
    Field.FontSize = RoundToInt(FieldSize * unit);
    // Replaces the skin's padding altogether; the sides not named here take their defaults.
    Field.Padding = {.Left = padding, .Right = padding};
    // Drops the background that came with the skin's style.
    Field.Background.reset();
}

GuiStyle HudStyles::Make(float fontPixels, GuiAlign alignment, bool bold, bool wrap) {
    // Rounds first and then applies the floor, so small text on a small screen stops shrinking at
    // MinFontSize.
    return {
        .FontSize = Max(MinFontSize, RoundToInt(fontPixels)), .Alignment = alignment, .Bold = bold, .WordWrap = wrap};
}

}  // namespace OstrelKethra::Client
