/*
 * Derives the card's styles as altered copies of the interface's own, scaled by the unit, with the
 * last mark size kept to tell when they must be rebuilt.
 */
#include "screens/items/InfoStyles.h"

#include "screens/widgets/Ui.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float MarkSize = 15.0f, BodySize = 16.0f, TitleSize = 22.0f;

// At a unit of 2, 15 units give 30 pixels; a very small unit gives MinFontSize.
int SizeOf(float units, float unit) {
    return Max(HudStyles::MinFontSize, RoundToInt(units * unit));
}

}  // namespace

void InfoStyles::Ensure(const Ui& ui) {
    const int markSize = SizeOf(MarkSize, ui.U);
    if (markSize == _markSize) return;
    _markSize = markSize;
    Mark = ui.Styles.Label;
    Mark.Alignment = GuiAlign::MiddleCenter;
    Mark.Bold = true;
    Mark.FontSize = markSize;
    Body = ui.Styles.RichSmall;
    Body.FontSize = SizeOf(BodySize, ui.U);
    Body.WordWrap = Body.RichText = true;
    Title = ui.Styles.Heading;
    Title.FontSize = SizeOf(TitleSize, ui.U);
}

}  // namespace OstrelKethra::Client
