/*
 * Derives the editor's text and button styles from the skin once; later calls to Build return at
 * once. The styles are copied from one another, so the order of the assignments matters: a change
 * to a base reaches only the copies made after it.
 */
#include "poseeditor/EditorStyles.h"

namespace OstrelKethra::Client {
namespace {

constexpr int FontSize = 13;
constexpr int SmallFontSize = 11;
constexpr int TitleFontSize = 16;

}  // namespace

void EditorStyles::Build() {
    if (_built) return;
    _built = true;
    _label = GuiSkin::Label();
    _label.FontSize = FontSize;
    _label.RichText = _label.WordWrap = true;
    _label.TextColor = {0.9f, 0.91f, 0.92f};
    _small = _label;
    _small.FontSize = SmallFontSize;
    _small.TextColor = {0.7f, 0.72f, 0.75f};
    _shadow = _label;
    _shadow.Bold = true;
    _shadow.WordWrap = false;
    _title = _shadow;
    _title.FontSize = TitleFontSize;
    _btn = GuiSkin::Button();
    _btn.FontSize = FontSize;
    _btn.WordWrap = true;
    _row = GuiSkin::Button();
    _row.FontSize = FontSize;
    _row.Alignment = GuiAlign::MiddleLeft;
    // The wide left padding leaves room for the item's icon.
    _row.Padding = {48.0f, 6.0f, 4.0f, 4.0f};
    _rich = _btn;
    _rich.RichText = true;
    // A long toggle takes a second line rather than run on under the scroll bar.
    _toggle = GuiSkin::Toggle();
    _toggle.WordWrap = true;
}

}  // namespace OstrelKethra::Client
