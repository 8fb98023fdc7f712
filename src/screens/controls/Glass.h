// The look that the on-screen controls share: dark glass with a light edge, and white icons.
#pragma once

#include "screens/widgets/HudIcons.h"
#include "screens/widgets/Ui.h"

namespace OstrelKethra::Client::Glass {

inline constexpr float IconShadow = 0.5f;

constexpr Color White(float alpha) {
    return Color::White.WithAlpha(alpha);
}

constexpr Color Dark(float alpha) {
    return Palette::GlassCol.WithAlpha(alpha);
}

constexpr Color Lit(float alpha) {
    return {0.62f, 0.42f, 0.12f, alpha};
}

constexpr Rect SquareAt(Vector2 centre, float side) {
    return Rect::Centered(centre, side, side);
}

// The width of a control's edge.
inline float Edge(const Ui& ui) {
    return Max(1.6f * ui.U, 1.2f);
}

// Without a radius the ends are fully round.
inline void Shape(const Rect& rect, Color fill, Color edge, float stroke, float radius = MaxFloat) {
    Paint::Round(rect, fill, radius);
    Paint::Ring(rect, edge, stroke, radius);
}

// The same, with a faint light over its upper half.
inline void Glossy(const Rect& rect, Color fill, Color edge, float stroke, float radius = MaxFloat,
                   float sheen = 0.045f) {
    Paint::Round(rect, fill, radius);
    Gui::BeginGroup(rect.WithHeight(rect.Height * 0.5f));
    Paint::Round({Vector2::Zero, rect.Size()}, White(sheen), radius);
    Gui::EndGroup();
    Paint::Ring(rect, edge, stroke, radius);
}

inline void Icon(Vector2 centre, float side, HudIcon icon) {
    HudIcons::Draw(SquareAt(centre, side), icon, Color::White, IconShadow);
}

// The text on controls, which follows the player's button size a little.
GuiStyle Tiny(const Ui& ui);

}  // namespace OstrelKethra::Client::Glass
