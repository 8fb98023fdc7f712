// How a label or a control looks. Styles are plain values: copy one of the skin's and change it.
#pragma once

#include <optional>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace OstrelKethra::Platform {

enum class GuiAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// From (0, 0) for the upper left to (1, 1) for the lower right.
constexpr Vector2 FractionsOf(GuiAlign alignment) {
    const int index = static_cast<int>(alignment);
    const int column = index % 3, row = index / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

struct GuiPadding {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;

    Rect Inside(const Rect& rect) const {
        return {rect.X + Left, rect.Y + Top, rect.Width - Left - Right, rect.Height - Top - Bottom};
    }
};

struct GuiBackground {
    Color Normal;
    Color Hover;
    Color Active;  // Held down, or with the keyboard focus.
    float Radius = 4.0f;
};

struct GuiStyle {
    int FontSize = 13;  // Pixels.
    GuiAlign Alignment = GuiAlign::UpperLeft;
    bool Bold = false;
    bool Italic = false;
    bool WordWrap = false;
    bool RichText = true;
    bool ClipText = false;
    Color TextColor = Color::White;
    GuiPadding Padding;
    std::optional<GuiBackground> Background;

    // The size of a slider's thumb and the thickness of its track; 0 fills the slider's height.
    float FixedWidth = 0.0f;
    float FixedHeight = 0.0f;
};

// The toolkit's plain grey look.
namespace GuiSkin {

const GuiStyle& Label();
const GuiStyle& Box();
const GuiStyle& Button();
const GuiStyle& Toggle();
const GuiStyle& TextField();
const GuiStyle& SliderTrack();
const GuiStyle& SliderThumb();

}  // namespace GuiSkin
}  // namespace OstrelKethra::Platform
