/*
 * Supplies the default looks of the controls. Each style is built on its first use and shared from
 * then on, so the references stay valid and can serve as default arguments; a caller who wants a
 * variation changes a copy.
 */
#include "platform/gui/GuiStyle.h"

namespace OstrelKethra::Platform::GuiSkin {

const GuiStyle& Label() {
    static const GuiStyle style{.WordWrap = true, .Padding = {.Top = 3.0f, .Bottom = 3.0f}};
    return style;
}

const GuiStyle& Box() {
    // The three states share one shade, so a scroll bar's track does not react to the pointer.
    static const GuiStyle style{
        .Alignment = GuiAlign::UpperCenter,
        .Padding = {4.0f, 4.0f, 4.0f, 4.0f},
        .Background = GuiBackground{Color::Shade(0.08f, 0.9f), Color::Shade(0.08f, 0.9f), Color::Shade(0.08f, 0.9f)}};
    return style;
}

const GuiStyle& Button() {
    static const GuiStyle style{
        .Alignment = GuiAlign::MiddleCenter,
        .Padding = {6.0f, 6.0f, 3.0f, 3.0f},
        .Background = GuiBackground{Color::Shade(0.26f), Color::Shade(0.34f), Color::Shade(0.18f)}};
    return style;
}

const GuiStyle& Toggle() {
    // The left padding clears the 14 pixel check box and leaves a gap of 6 before the text.
    static const GuiStyle style{.Alignment = GuiAlign::MiddleLeft, .Padding = {.Left = 20.0f}};
    return style;
}

const GuiStyle& TextField() {
    static const GuiStyle style{
        .Alignment = GuiAlign::MiddleLeft,
        .RichText = false,
        .Padding = {4.0f, 4.0f, 2.0f, 2.0f},
        .Background = GuiBackground{Color::Shade(0.06f), Color::Shade(0.09f), Color::Shade(0.02f)}};
    return style;
}

const GuiStyle& SliderTrack() {
    static const GuiStyle style{
        .Background = GuiBackground{Color::Shade(0.3f), Color::Shade(0.3f), Color::Shade(0.3f), 2.0f},
        .FixedHeight = 4.0f};
    return style;
}

const GuiStyle& SliderThumb() {
    // A radius of half the 12 pixel side makes the thumb round. Scroll bars borrow the background
    // but set their own size.
    static const GuiStyle style{
        .Background = GuiBackground{Color::Shade(0.75f), Color::Shade(0.9f), Color::Shade(1.0f), 6.0f},
        .FixedWidth = 12.0f,
        .FixedHeight = 12.0f};
    return style;
}

}  // namespace OstrelKethra::Platform::GuiSkin
