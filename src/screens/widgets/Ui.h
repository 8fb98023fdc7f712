// The drawing context that the HUD hands to every screen: the unit, the safe area, the styles, and the widgets whose
// size depends on the unit. Including it brings the rest of what a screen draws with.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "platform/gui/Gui.h"
#include "screens/widgets/HudStyles.h"
#include "screens/widgets/Paint.h"
#include "screens/widgets/Palette.h"
#include "screens/widgets/ScreenFade.h"
#include "screens/widgets/TextFit.h"

namespace OstrelKethra::Client {

// The rectangle of a control that does not apply.
inline constexpr Rect Hidden{-1000.0f, -1000.0f, 0.0f, 0.0f};

// One of `count` equal columns of a row, with a gap between neighbours.
constexpr Rect ColumnOf(const Rect& row, int index, int count, float gap) {
    const float pitch = (row.Width + gap) / static_cast<float>(count);
    return {row.X + pitch * static_cast<float>(index), row.Y, pitch - gap, row.Height};
}

struct ButtonLook {
    bool Enabled = true;
    bool Picked = false;              // The current choice of its group. Overrules the tint.
    const GuiStyle* Style = nullptr;  // BtnText when null.
    std::optional<Color> Tint;
};

class Ui {
public:
    // Every length on screen is a multiple of this: the shorter side of the screen over 720.
    float U = 1.0f;

    // The screen, and how far its safe area lies from each edge, in pixels.
    float Width = 0.0f, Height = 0.0f;
    float Left = 0.0f, Right = 0.0f, Top = 0.0f, Bottom = 0.0f;

    HudStyles Styles{1.0f};

    // Raised by every button that is clicked; the HUD plays the click on it.
    Event<> Clicked;

    Ui();

    // Takes the unit and the insets from the screen, and rebuilds the styles if their size changed. Also works outside
    // the interface passes.
    void Measure();

    Rect ScreenRect() const { return {0.0f, 0.0f, Width, Height}; }
    Rect SafeRect() const { return Rect::FromEdges(Left, Top, Width - Right, Height - Bottom); }

    void BeginScreenFade(std::string_view key) { _fade.Begin(key, U); }
    void EndScreenFade() const { _fade.End(); }

    void Panel(const Rect& rect, float alpha = 1.0f) const;
    // The divider under a panel's title.
    void HeaderRule(const Rect& panel, float y, float padding) const;
    bool Btn(const Rect& rect, std::string_view text, const ButtonLook& look = {});
    // Whether tabs of this width, in the small button style, hold the widest of their names with 3u clear each side.
    bool TabsHoldNames(std::span<const std::string_view> names, float tabWidth) const;

    // True when the text changed. A name lets Gui::Focus and Gui::IsFocused find the field.
    bool TextField(const Rect& rect, std::string& text, int maxLength, std::string_view name = {}) const;

    [[nodiscard]] float Slider(const Rect& rect, float value, float minimum, float maximum) const;

private:
    void EnsureStyles();
    void DrawButton(const Rect& rect, std::string_view text, const ButtonLook& look) const;

    int _styleSize = 0;
    ScreenFade _fade;
};

}  // namespace OstrelKethra::Client
