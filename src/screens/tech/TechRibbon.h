// Soft strokes for the tech tree's links: a bezier ribbon that leaves and enters horizontally, and a short dash,
// both drawn with a texture whose profile fades across the stroke.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::TechRibbon {

inline constexpr int Segments = 22;

// The point at t along the curve from a to b.
Vector2 Bez(Vector2 a, Vector2 b, float t);
// The part of the curve between t0 and t1. Repaint only.
void Curve(Vector2 a, Vector2 b, float width, Color color, float t0, float t1);
// A dash twice as wide as it is high, centred on p.
void Dot(Vector2 p, float size, Color color);

}  // namespace OstrelKethra::Client::TechRibbon
