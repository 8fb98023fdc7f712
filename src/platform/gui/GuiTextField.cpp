// Single-line text fields and the keyboard focus.
#include <algorithm>
#include <limits>

#include "base/Fnv.h"
#include "base/Utf8.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiContext.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Platform::Gui {
namespace {

constexpr float BlinkSeconds = 1.0f;
constexpr float CaretWidthPerFontSize = 0.06f;
constexpr Color SelectionColor{0.3f, 0.55f, 1.0f, 0.45f};

// The set top bit makes each named id negative as an int, so no name can hash to 0, the id that
// stands for no focus.
int ControlNamed(std::string_view name) {
    return static_cast<int>(Fnv1a32(name) | 0x80000000u);
}

// A field that already has the focus keeps its caret, selection and scroll. Any other starts
// afresh with the caret past every possible end, because the text is not known here; FitTo pulls
// it back when TextField next runs for that control.
void TakeFocus(FieldFocus& focus, int control) {
    if (focus.Control != control) {
        focus = {.Control = control};
        focus.Editor.MoveTo(std::numeric_limits<int>::max(), false);
    }
    focus.SeenThisFrame = true;
}

// A field's text as it lies in its box.
class FieldView {
public:
    // Lays the text out in the context's one shared layout, so a view holds only until the next
    // LayOut. Markup and wrapping are off because XOf takes glyph n for character n, and only the
    // first line is read.
    FieldView(GuiContext& context, const Rect& rect, std::string_view text, GuiStyle style)
        : _context(context), _box(style.Padding.Inside(rect)), _rect(rect) {
        style.RichText = style.WordWrap = false;
        context.LayOut(text, style);
        _glyphs = context.Layout.GlyphsOf(context.Layout.Lines().front());
        _caretWidth = Max(1.0f, RoundHalfEven(static_cast<float>(style.FontSize) * CaretWidthPerFontSize));
        _ink = style.TextColor;
        const Vector2 alignment = FractionsOf(style.Alignment);
        // Room for the caret is set aside first: centred text 59 wide in a box of 100 with a caret
        // of 1 starts at 20. Text too wide for the box starts at 0 and is scrolled instead.
        _indent = Max(0.0f, _box.Width - _caretWidth - context.Layout.Width()) * alignment.X;
        // Measured from the top of the whole rectangle, not of the padded box, to match the group
        // that Draw opens.
        _top = style.Padding.Top + (_box.Height - context.Layout.Height()) * alignment.Y;
    }

    // Where the caret goes for a pointer at this x: the nearer edge of the character under it, a letter with its
    // marks or an emoji sequence taken whole.
    int PositionAt(std::string_view text, float pointerX, float scroll) const {
        const float x = pointerX - _box.X - _indent + scroll;
        const auto isBefore = [x](const PlacedGlyph& glyph) { return (glyph.X + glyph.End()) * 0.5f < x; };
        // With middles at 5, 15 and 25, an x of 17 has two characters before it, which gives
        // position 2.
        const auto stops = Utf8::GraphemeStopsAround(text, static_cast<int>(std::ranges::count_if(_glyphs, isBefore)));
        return x - XOf(stops.Before) <= XOf(stops.After) - x ? stops.Before : stops.After;
    }

    float ScrollToShow(int caret, float scroll) const {
        const float room = Max(0.0f, _box.Width - _caretWidth);
        // Moves the scroll no further than the caret needs: with room for 99 and the caret at 150,
        // a scroll of 0 becomes 51. The second clamp takes back empty space left after the text
        // has become shorter.
        scroll = Clamp(scroll, XOf(caret) - room, XOf(caret));
        return Clamp(scroll, 0.0f, Max(0.0f, _context.Layout.Width() - room));
    }

    // `focus` is null for a field that does not have it.
    void Draw(const FieldFocus* focus) const {
        const float left = _indent - (focus ? focus->Scroll : 0.0f);
        const float height = _context.Layout.Height();
        _context.Canvas.PushGroup({_box.X, _rect.Y, _box.Width, _rect.Height});
        if (focus) {
            const float from = XOf(focus->Editor.SelectionStart());
            Fill({left + from, _top, XOf(focus->Editor.SelectionEnd()) - from, height}, SelectionColor);
        }
        _context.Canvas.AddText(_context.Layout, {left, _top, 0.0f, 0.0f}, {});
        // Counted from the last key or pointer action, so the caret shows at once, goes at half a
        // second and is back at one.
        if (focus && std::fmod(Time::UnscaledNow() - focus->TouchedAt, BlinkSeconds) < BlinkSeconds * 0.5f) {
            Fill({left + XOf(focus->Editor.Caret()), _top, _caretWidth, height}, _ink);
        }
        _context.Canvas.PopGroup();
    }

private:
    float XOf(int position) const {
        // A position past the last glyph counts as the end of the text.
        const size_t before = std::min(static_cast<size_t>(position), _glyphs.size());
        return before == 0 ? 0.0f : _glyphs[before - 1].End();
    }

    GuiContext& _context;
    Rect _box;
    Rect _rect;
    std::span<const PlacedGlyph> _glyphs;
    Color _ink;
    float _caretWidth = 1.0f;
    float _indent = 0.0f;
    float _top = 0.0f;
};

// A key can be handled without changing the text, such as an arrow, hence the comparison. A key
// the editor refuses is left unused in the event.
bool Edit(GuiContext& context, std::string& text, int maxLength) {
    const std::string before = text;
    if (!context.Focus.Editor.HandleKey(context.Event, text, maxLength)) return false;
    context.Event.Use();
    context.Focus.TouchedAt = Time::UnscaledNow();
    return text != before;
}

}  // namespace

bool TextField(const Rect& rect, std::string& text, int maxLength, const GuiStyle& style, std::string_view name) {
    GuiContext& context = GuiContext::Get();
    FieldFocus& focus = context.Focus;
    const int control = name.empty() ? context.NextControlId(ControlKind::TextField) : ControlNamed(name);
    const bool pressed = context.TryGrab(control, rect);
    if (pressed) TakeFocus(focus, control);
    context.TryRelease(control);

    // Read after TakeFocus, so the press that gives the focus already counts. A disabled field may
    // keep the focus but gets no keys and shows no caret.
    const bool focused = focus.Control == control && context.Enabled;
    if (focused) {
        focus.SeenThisFrame = true;
        // Must come before any key or Shift-click, which both rely on positions that lie inside
        // the text.
        focus.Editor.FitTo(text);
        if (context.Event.Type == GuiEventType::KeyDown) return Edit(context, text, maxLength);
    }
    if (pressed || context.IsDragged(control)) {
        const int position =
            FieldView(context, rect, text, style).PositionAt(text, context.Event.MousePosition.X, focus.Scroll);
        // A plain press sets both ends of the selection; a drag or a Shift-click moves the caret
        // and leaves the anchor.
        focus.Editor.MoveTo(position, !pressed || context.Event.Shift);
        focus.TouchedAt = Time::UnscaledNow();
        context.Event.Use();
    }
    if (IsRepaint()) {
        context.DrawBackground(rect, style, focused);
        const FieldView view(context, rect, text, style);
        // Draw reads the scroll from the focus, so it is brought up to date first.
        if (focused) focus.Scroll = view.ScrollToShow(focus.Editor.Caret(), focus.Scroll);
        view.Draw(focused ? &focus : nullptr);
    }
    return false;
}

void Focus(std::string_view name) {
    TakeFocus(GuiContext::Get().Focus, ControlNamed(name));
}
bool IsFocused(std::string_view name) {
    return GuiContext::Get().Focus.Control == ControlNamed(name);
}
bool AnyFieldFocused() {
    return GuiContext::Get().Focus.Control != 0;
}
void ClearFocus() {
    GuiContext::Get().Focus = {};
}

}  // namespace OstrelKethra::Platform::Gui
