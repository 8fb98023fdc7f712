// The noise and small shapes that the stone and scrap surfaces are drawn with. Points and lengths are in metres.
#pragma once

#include <optional>

#include "platform/math/Vector2.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::Ornaments {

inline constexpr float Tile = 3.0f;  // The repeat of the flagstones and the scrap.

// In 0..1; it repeats every `period`.
float TiledNoise(Vector2 at, float cellsPerMetre, float period = Tile);
// Three octaves of it.
float Fbm(Vector2 at, float cellsPerMetre, float period = Tile);
// To the nearest repeat of a line.
float DistanceToLine(float at, float line);

// A dome of height 1.
float Rivet(Vector2 at, Vector2 centre, float radius);
// The bumps of diamond plate, 0..1.
float Tread(Vector2 at, float pitch);

struct RivetRow {
    float Inset;
    float Step;
    float Radius;
};

// A point on a rectangular panel.
struct PanelPoint {
    Vector2 Local;  // From the lower left corner.
    Vector2 Size;

    float ToTopOrBottom() const { return Min(Local.Y, Size.Y - Local.Y); }
    float ToEdge() const { return Min(Local.X, Size.X - Local.X, ToTopOrBottom()); }
    // The height of the rivets that run along all four edges.
    float EdgeRivets(RivetRow row) const;
};

struct Box {
    float X0, Y0, W, H;

    // The box repeats with the tile.
    std::optional<PanelPoint> In(Vector2 at) const;
};

}  // namespace OstrelKethra::Client::Ornaments
