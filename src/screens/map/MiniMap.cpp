/*
 * Draws the minimap on the repaint pass and publishes the box it takes up in the shared interface
 * state. It also drives the baking of the island's picture through MapView, and draws nothing
 * until that picture is ready. One projection, centred on the player, places the disc, the names
 * and the north badge, so they must agree on whether the map is turned.
 */
#include "screens/map/MiniMap.h"

#include <algorithm>

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "platform/math/Scalar.h"
#include "settings/Settings.h"
#include "shared/social/MapMarks.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HalfWorld = 400.0f;
constexpr Color Backing{0.03f, 0.04f, 0.05f, 0.6f};
constexpr Color Outline{1.0f, 1.0f, 1.0f, 0.22f};
constexpr Color BadgeCol{0.05f, 0.06f, 0.07f, 0.85f};
constexpr float GridLabelHeight = 24.0f;  // Units, from the disc's bottom edge.
constexpr float CornerLabelWidth = 44.0f;

}  // namespace

void MiniMap::Draw() {
    const MiniMapMode mode = Settings::Hud.MiniMapFor(Settings::IsMobile());
    const GameClient& client = *_root.Client;
    // Reset before the early returns, so that a minimap that is off or has no picture yet leaves
    // no box behind. Other passes keep the box of the last repaint.
    if (Gui::IsRepaint()) _state.MiniMapBox = Hidden;
    if (mode == MiniMapMode::Off || client.StripOpen()) return;
    // Asked before the repaint test, so that any pass can start the bake or pick up its result.
    _view.PrepareMap();
    const Texture* picture = _view.Picture();
    if (!picture || !Gui::IsRepaint()) return;
    _view.EnsureMapStyles();

    const float u = _ui.U;
    const Rect r = _layers.MiniMapRect();
    _state.MiniMapBox =
        Rect::FromEdges(r.X - 3.0f * u, r.Y - 3.0f * u, r.XMax() + 3.0f * u, r.YMax() + GridLabelHeight * u);
    const Vector2 c = r.Center();
    const float radius = r.Width / 2.0f;
    const float yaw = _root.Controls.Yaw;
    // The disc's radius stands for 80 m: at 120 pixels the scale is 1.5 pixels a metre.
    MapProj proj = MapProj::Turned(c, {client.RenderX, client.RenderZ}, radius / MapView::MiniRadiusMetres, yaw,
                                   mode == MiniMapMode::Rotating);

    Paint::Round(r.Grown(3.0f * u), Backing, radius + 3.0f * u);
    if (!_layers.DrawMiniDisc(proj, r)) {
        // The fallback cuts a square out of the picture, which spans 800 m from -400. A player at
        // 0 gets a source from 0.4 with a span of 0.2, which is 80 m to either side.
        const float span = 2.0f * MapView::MiniRadiusMetres / 800.0f;
        const Rect source{(client.RenderX - MapView::MiniRadiusMetres + HalfWorld) / 800.0f,
                          (client.RenderZ - MapView::MiniRadiusMetres + HalfWorld) / 800.0f, span, span};
        Gui::DrawTexture(r, *picture, {.Source = source});
        // That square is drawn north up, so the names and the badge below must not turn either.
        proj.Rot = false;
    }
    Paint::Ring(r, Outline, Max(1.5f, 2.0f * u), radius);
    // What is drawn on the disc is clipped to its square, so that a name beside the rim does not run off the window.
    Gui::BeginGroup(r);
    const Rect local{0.0f, 0.0f, r.Width, r.Height};
    const MapProj inside = proj.Within(r);
    _layers.DrawPlaces(inside, local, true);
    _layers.DrawPeople(inside, local, true, 0.8f);
    Gui::EndGroup();

    const float badgeDistance = radius - 10.0f * u;
    // On a turning map the badge runs round the rim against the yaw: at 0 it is at the top, at 90
    // on the left.
    const Vector2 badge = proj.Rot ? Vector2{c.X - badgeDistance * SinDeg(yaw), c.Y - badgeDistance * CosDeg(yaw)}
                                   : Vector2{c.X, c.Y - badgeDistance};
    const Rect badgeRect = Rect::Centered(badge, 20.0f * u, 20.0f * u);
    Paint::Round(badgeRect, BadgeCol, 10.0f * u);
    Paint::Shadowed(badgeRect, "<color=#ffc060>С</color>", _view.LabelStyle());
    Paint::Shadowed(GridLabelRect(r), MapGrid::Label(client.RenderX, client.RenderZ), _view.LabelStyle(), 0.9f);
}

// Under the disc, unless a touch control sits there: then in the disc's empty lower left corner, where the square
// around it is clear of the picture.
Rect MiniMap::GridLabelRect(const Rect& disc) const {
    const float u = _ui.U;
    const Rect below{disc.X, disc.YMax() + 2.0f * u, disc.Width, GridLabelHeight * u - 2.0f * u};
    const bool covered = std::ranges::any_of(_root.Controls.Buttons, [&](const ControlButton& button) {
        return button.Shown() && button.Kind == ControlKind::Press && _root.Controls.PlacedRect(button).Overlaps(below);
    });
    if (!covered) return below;
    // Centred on the square's left edge, with its bottom level with the disc's.
    return {disc.X - CornerLabelWidth * 0.5f * u, disc.YMax() - below.Height, CornerLabelWidth * u, below.Height};
}

}  // namespace OstrelKethra::Client
