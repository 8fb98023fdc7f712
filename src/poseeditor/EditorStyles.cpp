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
    Label = GuiSkin::Label();
    Label.FontSize = FontSize;
    Label.RichText = Label.WordWrap = true;
    Label.TextColor = {0.9f, 0.91f, 0.92f};
    Small = Label;
    Small.FontSize = SmallFontSize;
    Small.TextColor = {0.7f, 0.72f, 0.75f};
    Shadow = Label;
    Shadow.Bold = true;
    Shadow.WordWrap = false;
    Title = Shadow;
    Title.FontSize = TitleFontSize;
    Button = GuiSkin::Button();
    Button.FontSize = FontSize;
    Button.WordWrap = true;
    Row = GuiSkin::Button();
    Row.FontSize = FontSize;
    Row.Alignment = GuiAlign::MiddleLeft;
    Row.Padding = {48.0f, 6.0f, 4.0f, 4.0f};
    Rich = Button;
    Rich.RichText = true;
    // A long toggle takes a second line rather than run on under the scroll bar.
    Toggle = GuiSkin::Toggle();
    Toggle.WordWrap = true;
}

}  // namespace OstrelKethra::Client
