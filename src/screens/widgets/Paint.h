// The shapes and labels that screens are made of, in pixels. They draw in the repaint pass and do nothing in the
// others.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/GuiStyle.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {
namespace Paint {

// The dark ground of bars and text fields.
inline constexpr Color Well{0.0f, 0.0f, 0.0f, 0.45f};

// A radius stops at half the shorter side.
void Round(const Rect& rect, Color color, float radius);
void RoundTop(const Rect& rect, Color color, float radius);
// The stroke lies inside the rectangle.
void Ring(const Rect& rect, Color color, float stroke, float radius);

// These three put their colour in place of the current tint instead of multiplying it.
void Fill(const Rect& rect, Color color);
void Backdrop(Color color);
void Glow(const Rect& rect, Color color);

// A label with a drop shadow.
void Shadowed(const Rect& rect, std::string_view text, const GuiStyle& style, float alpha = 1.0f);

// The fill is never thinner than the bar is high.
void ProgressBar(const Rect& rect, float fraction, Color fill, Color background = Well);

// A soft white spot, opaque at the centre.
const Texture& Radial();
// Clear in the middle, nearly black in the corners.
const Texture& Vignette();

}  // namespace Paint

// On one line.
float TextW(const GuiStyle& style, std::string_view text);

// 999, 1.5к, 12к. Short enough never to leave the string's own buffer.
std::string CountText(int count);

}  // namespace OstrelKethra::Client
