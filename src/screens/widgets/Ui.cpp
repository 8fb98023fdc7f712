/*
 * Draws panels, buttons, text fields and sliders in units that follow the screen's shorter side.
 * Measure sets the unit U, the safe margins and the styles, which the drawing methods then read,
 * so it has to run again after the screen changes and before anything is drawn. Button looks are
 * painted apart from the invisible control that takes the click.
 */
#include "screens/widgets/Ui.h"

#include "platform/input/Input.h"
#include "platform/system/Screen.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

using namespace Palette;

constexpr float UnitsOnShortSide = 720.0f;

// In units.
constexpr float PanelRadius = 16.0f;
constexpr float PanelSheenHeight = 58.0f;
constexpr float ControlRadius = 10.0f;
constexpr float SliderTrackHeight = 8.0f;
constexpr float SliderKnob = 30.0f;
constexpr float SliderGrip = 36.0f;

constexpr float DisabledAlpha = 0.45f;
constexpr float TabNameRoom = 6.0f;     // Units that a tab keeps clear of its name, both sides together.
constexpr float CaptionShrink = 0.65f;  // The smallest a caption gets, of its style's size, to keep its words whole.
constexpr Color PickedBody{0.55f * Accent.R, 0.42f * Accent.G, 0.2f * Accent.B, 0.95f};
constexpr Color Outline = Color::White.WithAlpha(0.12f);
constexpr Color DisabledOutline = Color::White.WithAlpha(0.05f);

// A caption too wide for one line wraps between its words on as many lines as the button holds at the size tried,
// and shrinks until its longest word fits and its lines stay inside the button rather than break a word.
void Caption(const Rect& rect, std::string_view text, const GuiStyle& style) {
    // A style without word wrap is drawn as it is, neither shrunk nor cut.
    if (!style.WordWrap) return Gui::Label(rect, text, style);
    TextFit::BoxedLabel(rect, text, style, CaptionShrink);
}

bool IsUnderPointer(const Rect& rect) {
    return rect.Contains(Gui::Current().MousePosition);
}

// The first match wins: a picked or tinted button keeps its colour under the pointer and while
// pressed.
Color BodyColor(const Rect& rect, const ButtonLook& look) {
    if (look.Picked) return PickedBody;
    if (look.Tint) return *look.Tint;
    if (!look.Enabled || !IsUnderPointer(rect)) return ButtonCol;
    if (Gui::HotControl() != 0 && Input::Held(KeyCode::Mouse0)) return ButtonDown;
    // A finger does not hover, so touch mode has no hot colour.
    return Settings::TouchMode() ? ButtonCol : ButtonHot;
}

}  // namespace

Ui::Ui() {
    Measure();
}

void Ui::Measure() {
    Width = Screen::Size().X;
    Height = Screen::Size().Y;
    // On a 1920 by 1080 screen U is 1080 / 720 = 1.5 pixels.
    U = Min(Width, Height) / UnitsOnShortSide;
    const Rect safe = Screen::SafeArea();  // Counted from the bottom left.
    // The four sides are margins, not coordinates. With a height of 1080 and a safe area from 40
    // to 1050, Bottom is 40 and Top is 30. EnsureStyles comes last because it reads U.
    Left = safe.X;
    Bottom = safe.Y;
    Right = Width - safe.XMax();
    Top = Height - safe.YMax();
    EnsureStyles();
}

void Ui::EnsureStyles() {
    const int size = RoundToInt(HudStyles::LabelSize * U);
    // Styles are rebuilt only when the rounded label size changes, so calling Measure again on an
    // unchanged screen costs little.
    if (size == _styleSize) return;
    _styleSize = size;
    Styles = HudStyles(U);
}

void Ui::Panel(const Rect& rect, float alpha) const {
    // The shadow reaches 3 units past each side and 9 below (2 down plus 7 taller). It is painted
    // first so that the body covers its middle.
    const Rect shadow{rect.X - 3.0f * U, rect.Y + 2.0f * U, rect.Width + 6.0f * U, rect.Height + 7.0f * U};
    // A panel lower than the sheen gets a sheen of its own height, which would otherwise spill out
    // below.
    const Rect sheen = rect.WithHeight(Min(rect.Height, PanelSheenHeight * U));
    Paint::Round(shadow, Color::Black.WithAlpha(0.26f * alpha), 20.0f * U);
    Paint::Round(rect, PanelCol.ScaledAlpha(alpha), PanelRadius * U);
    Paint::RoundTop(sheen, Color::White.WithAlpha(0.028f * alpha), PanelRadius * U);
    Paint::Ring(rect, PanelEdge.ScaledAlpha(alpha), Max(1.0f, U), PanelRadius * U);
}

void Ui::HeaderRule(const Rect& panel, float y, float padding) const {
    const float thickness = Max(1.0f, U);
    const float x = panel.X + padding;
    Paint::Round({x, y, panel.Width - 2.0f * padding, thickness}, Color::White.WithAlpha(0.07f), thickness);
    // Twice as thick and raised by half a thickness, the accent is centred on the thin rule: at
    // thickness 2 the rule covers y to y + 2 and the accent y - 1 to y + 3.
    Paint::Round({x, y - thickness * 0.5f, 34.0f * U, 2.0f * thickness}, Accent.WithAlpha(0.8f), thickness);
}

bool Ui::Btn(const Rect& rect, std::string_view text, const ButtonLook& look) {
    if (Gui::IsRepaint()) DrawButton(rect, text, look);
    const bool wasEnabled = Gui::Enabled();
    Gui::SetEnabled(look.Enabled);
    const bool clicked = Gui::InvisibleButton(rect);
    // The enabled state is shared by the controls that follow, so it is put back before listeners
    // of Clicked run. They run before the caller sees the result.
    Gui::SetEnabled(wasEnabled);
    if (clicked) Clicked.Raise();
    return clicked;
}

bool Ui::TabsHoldNames(std::span<const std::string_view> names, float tabWidth) const {
    float widest = 0.0f;
    for (const std::string_view name : names) widest = Max(widest, TextW(Styles.BtnSmall, name));
    // Names are measured at the full size of BtnSmall. At U = 1.5, a widest name of 90 pixels
    // needs a tab of 99.
    return tabWidth >= widest + TabNameRoom * U;
}

void Ui::DrawButton(const Rect& rect, std::string_view text, const ButtonLook& look) const {
    const float strength = look.Enabled ? 1.0f : DisabledAlpha;
    Paint::Round(rect, BodyColor(rect, look).ScaledAlpha(strength), ControlRadius * U);
    if (look.Picked) {
        Paint::Ring(rect, Accent, Max(1.5f, 2.0f * U), ControlRadius * U);
    } else {
        Paint::Ring(rect, look.Enabled ? Outline : DisabledOutline, Max(1.0f, U), ControlRadius * U);
    }
    // Holds the Gui state until the method returns, so that the faded tint reaches the caption but
    // not later widgets. The body has had its own fading above.
    const Gui::StateScope restore;
    Gui::SetTint(Gui::Tint().ScaledAlpha(strength));
    Caption(rect, text, look.Style ? *look.Style : Styles.BtnText);
}

bool Ui::TextField(const Rect& rect, std::string& text, int maxLength, std::string_view name) const {
    Paint::Round(rect, Paint::Well, ControlRadius * U);
    Paint::Ring(rect, IsUnderPointer(rect) ? AccentDim : Outline, Max(1.0f, 1.5f * U), ControlRadius * U);
    return Gui::TextField(rect, text, maxLength, Styles.Field, name);
}

float Ui::Slider(const Rect& rect, float value, float minimum, float maximum) const {
    const float fraction = InverseLerp(minimum, maximum, value);
    const float knob = SliderKnob * U;
    Paint::ProgressBar(Rect::Centered(rect.Center(), rect.Width, SliderTrackHeight * U), fraction, Accent);
    // The knob travels the width less its own size and so stays inside: in a rect 300 wide, a knob
    // of 30 at fraction 1 starts at 270.
    Paint::Round({rect.X + fraction * (rect.Width - knob), rect.CenterY() - knob * 0.5f, knob, knob}, Color::White,
                 knob * 0.5f);

    const float grip = RoundHalfEven(SliderGrip * U);
    const GuiStyle unseen{.FixedWidth = grip, .FixedHeight = grip};
    // The control draws nothing visible and only takes the input, with a grip larger than the
    // painted knob. The picture above shows the value passed in, so the caller must keep the
    // returned one for the knob to move.
    return Gui::HorizontalSlider(rect, value, minimum, maximum, unseen, unseen);
}

}  // namespace OstrelKethra::Client
