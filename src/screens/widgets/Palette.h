// The colours that all screens share.
#pragma once

#include <array>

#include "platform/math/Color.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::Palette {

// Panels and item slots.
inline constexpr Color PanelCol{0.05f, 0.058f, 0.072f, 0.9f};
// White at low alpha instead of a fixed grey, so the edge lightens whatever colour lies under it.
inline constexpr Color PanelEdge{1.0f, 1.0f, 1.0f, 0.075f};
inline constexpr Color SlotCol{0.15f, 0.165f, 0.185f, 0.86f};
// Darker than SlotCol and more transparent, 0.66 against 0.86, so empty slots stand back from
// filled ones.
inline constexpr Color SlotEmptyCol{0.11f, 0.12f, 0.137f, 0.66f};
inline constexpr Color SlotEdge{1.0f, 1.0f, 1.0f, 0.09f};

// Highlights and text.
inline constexpr Color Accent{1.0f, 0.71f, 0.26f};
// The RGB of Accent at 0.32 alpha. The numbers are repeated, not derived, so a new accent must be
// entered in both places.
inline constexpr Color AccentDim{1.0f, 0.71f, 0.26f, 0.32f};
inline constexpr Color GoodCol{0.56f, 0.84f, 0.42f};
inline constexpr Color BadCol{1.0f, 0.45f, 0.38f};
inline constexpr Color MutedCol{0.62f, 0.65f, 0.68f};

// Buttons and on-screen controls.
inline constexpr Color ButtonCol{0.2f, 0.22f, 0.24f, 0.9f};
inline constexpr Color ButtonHot{0.27f, 0.29f, 0.31f, 0.95f};
inline constexpr Color ButtonDown{0.36f, 0.38f, 0.4f, 0.98f};
inline constexpr Color DangerTint{0.35f, 0.12f, 0.1f, 0.9f};
inline constexpr Color GlassCol{0.03f, 0.04f, 0.05f, 0.36f};
inline constexpr Color OnAirCol{0.78f, 0.16f, 0.12f, 0.62f};

// The reticle.
inline constexpr Color CrossCol{1.0f, 1.0f, 1.0f, 0.8f};
inline constexpr Color ReticleCol{1.0f, 1.0f, 1.0f, 0.85f};
// Black against the white of ReticleCol, which gives contrast over bright ground.
inline constexpr Color ReticleShade{0.0f, 0.0f, 0.0f, 0.35f};

// The zone plaque.
inline constexpr Color PlaqueGood{0.3f, 0.62f, 0.26f, 0.92f};
inline constexpr Color PlaqueWarn{0.86f, 0.48f, 0.12f, 0.94f};
inline constexpr Color PlaqueBad{0.72f, 0.16f, 0.13f, 0.94f};

// Cards, the map and groups.
inline constexpr Color CardHead{1.0f, 0.74f, 0.32f};
// Differs from CardHead only in blue, 0.3 against 0.32, but is a constant of its own, so changing
// one leaves the other.
inline constexpr Color MeCol{1.0f, 0.74f, 0.3f};
inline constexpr Color MapSea{0.11f, 0.25f, 0.38f};
inline constexpr Color LockColor{1.0f, 0.75f, 0.4f};
inline constexpr Color TeamCol{0.6f, 0.9f, 0.48f};
inline constexpr Color ClanCol{0.56f, 0.78f, 1.0f};

// The stat bars.
inline constexpr Color HealthCol{0.86f, 0.25f, 0.22f};
inline constexpr Color FoodCol{0.93f, 0.62f, 0.22f};
inline constexpr Color WaterCol{0.3f, 0.66f, 0.96f};

// The tech tree.
inline constexpr Color TechOpenFill{0.1f, 0.19f, 0.1f, 0.94f};
inline constexpr Color TechAvailFill{0.22f, 0.15f, 0.06f, 0.94f};
// Nearly neutral, while TechOpenFill leans to green and TechAvailFill to amber. All three are
// dark, so hue more than brightness tells them apart.
inline constexpr Color TechLockFill{0.075f, 0.082f, 0.095f, 0.9f};
inline constexpr Color TechEdgeOff{1.0f, 1.0f, 1.0f, 0.13f};

// Team mates on the map, in turn.
inline constexpr std::array<Color, 4> MateCols{
    {{0.56f, 0.92f, 0.45f}, {0.42f, 0.84f, 1.0f}, {1.0f, 0.52f, 0.76f}, {0.76f, 0.62f, 1.0f}}};

}  // namespace OstrelKethra::Client::Palette
