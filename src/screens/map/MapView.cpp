#include "screens/map/MapView.h"

#include <chrono>
#include <utility>

#include "app/GameRoot.h"
#include "base/Log.h"
#include "net/client/GameClient.h"
#include "platform/render/Texture.h"
#include "screens/map/MapPicture.h"
#include "settings/Settings.h"
#include "shared/social/MapMarks.h"
#include "shared/world/map/MapBake.h"
#include "shared/world/terrain/HeightField.h"
#include "worldview/WorldView.h"
#include "worldview/landscape/GroundMap.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HalfWorld = 400.0f;
constexpr float IslandShare = 0.94f;  // Of the area's shorter side that the island fills at zoom 1.
constexpr int PhoneMapSize = 1024, DesktopMapSize = 2048;

constexpr float MarkHitRadius = 26.0f;  // Units around the own mark within which a tap clears it.
constexpr float WheelStep = 1.18f;

float ClampWorld(float metres) {
    return Clamp(metres, -HalfWorld, HalfWorld);
}

}  // namespace

// The bake reads the client's heights and the world view's ground cover, so it may not outlive them.
MapView::~MapView() {
    LetGoOfBake();
}

// Waits for a bake still running, whose picture is no longer wanted, and drops it. Its failure is logged here once, and
// thrown to no one: a quit that leaves the world on its way out must still get to what follows.
void MapView::LetGoOfBake() {
    if (!_mapBake) return;
    try {
        _mapBake.Get();
    } catch (const WorkStopped&) {
        // The program is ending, and the pool gave up the bake's rows: nobody will see this picture.
    } catch (const std::exception& error) {
        Log::Error("map: the bake failed: {}", error.what());
    }
    _mapBake = {};
}

void MapView::PrepareMap() {
    const GameClient* client = _root.Client.get();
    // The bake takes the worker pool for a third of a second, which the world's first frame shares with the driver's
    // fill threads: it waits for that frame, as the minimap shows nothing until the bake is done anyway.
    if (!client || !_root.WorldDrawn() || !client->Field) return;
    const GroundMap* cover = _root.View->GroundCover();
    if (!cover) return;
    if (_mapFor == client) return FinishMap(false);

    LetGoOfBake();  // One that another connection started still reads its heights.
    _mapTex.reset();
    _mapFor = client;
    _mapBakeSize = Settings::IsMobile() ? PhoneMapSize : DesktopMapSize;
    _mapBakeStart = std::chrono::steady_clock::now();
    _mapBake = Task<TexturePtr>([source = MapSource{*client->Field, MapBake::Layers::Of(*cover), client->Monuments,
                                                    _mapBakeSize}] { return MapPicture::Make(source); });

    _state.MapOpen = false;
    _mapZoom = 1.0f;
    _mapCx = _mapCz = 0.0f;
}

void MapView::FinishMap(bool wait) {
    if (!_mapBake || (!wait && !_mapBake.IsDone())) return;
    _mapTex = std::move(_mapBake.Get());
    _mapBake = {};
    _mapTex->SendToGpu();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _mapBakeStart);
    Log::Info("map: baked {} px in {} ms", _mapBakeSize, elapsed.count());
}

void MapView::Forget() {
    Close();
    LetGoOfBake();
    _mapTex.reset();
    _mapFor = nullptr;
    _mapZoom = 1.0f;
    _mapCx = _mapCz = 0.0f;
}

void MapView::Open() {
    PrepareMap();
    FinishMap(true);
    if (!_mapTex) return;
    _mapDrag = _mapPinch = false;
    _mapFinger = -1;
    _state.MapOpen = true;
    _mapCx = ClampWorld(_root.Client->RenderX);
    _mapCz = ClampWorld(_root.Client->RenderZ);
}

void MapView::Close() {
    _state.MapOpen = _mapDrag = _mapPinch = false;
    _mapFinger = -1;
}

void MapView::Toggle() {
    if (_state.MapOpen) return Close();
    Open();
}

void MapView::SetMapView(float cx, float cz, float zoom) {
    _mapZoom = Clamp(zoom, 1.0f, MapMaxZoom);
    _mapCx = ClampWorld(cx);
    _mapCz = ClampWorld(cz);
}

void MapView::ClampMapCentre() {
    _mapCx = ClampWorld(_mapCx);
    _mapCz = ClampWorld(_mapCz);
}

Rect MapView::MapArea() const {
    return _ui.SafeRect();
}

float MapView::MapPpm(const Rect& area) const {
    return Min(area.Width, area.Height) / 800.0f * IslandShare * _mapZoom;
}

MapProj MapView::FullProj() const {
    const Rect area = MapArea();
    return {.C = area.Center(), .Cx = _mapCx, .Cz = _mapCz, .Ppm = MapPpm(area)};
}

void MapView::MapZoomAt(Vector2 point, float factor) {
    const WorldXZ under = FullProj().ToWorld(point);
    _mapZoom = Clamp(_mapZoom * factor, 1.0f, MapMaxZoom);
    const Rect area = MapArea();
    const float ppm = MapPpm(area);
    _mapCx = ClampWorld(under.X - (point.X - area.CenterX()) / ppm);
    _mapCz = ClampWorld(under.Z + (point.Y - area.CenterY()) / ppm);
}

void MapView::MapPan(Vector2 delta) {
    const float ppm = MapPpm(MapArea());
    _mapCx = ClampWorld(_mapCx - delta.X / ppm);
    _mapCz = ClampWorld(_mapCz + delta.Y / ppm);
}

bool MapView::InMapUi(Vector2 point) const {
    return std::ranges::any_of(_mapUi, [&](const Rect& rect) { return rect.Contains(point); });
}

void MapView::MapTap(Vector2 point) {
    GameClient& client = *_root.Client;
    const MapProj proj = FullProj();
    if (const std::optional<MapMark> own = client.TryOwnMark()) {
        if (Vector2::Distance(proj.ToScreen(own->X, own->Z), point) < MarkHitRadius * _ui.U) {
            return client.SendClearMapMark();
        }
    }
    const WorldXZ at = proj.ToWorld(point);
    if (MapRules::ValidPoint(at.X, at.Z)) client.SendMapMark(at.X, at.Z);
}

void MapView::MapMouse(GuiEvent& event) {
    const Vector2 point = event.MousePosition;
    switch (event.Type) {
        case GuiEventType::MouseDown:
            if (InMapUi(point) || event.Button > 1) return;
            if (event.Button == 1) {
                _root.Client->SendClearMapMark();
            } else {
                _gestures.Press(point);
            }
            break;
        case GuiEventType::MouseDrag:
        case GuiEventType::MouseUp:
            if (!_gestures.FollowPress(*this, event, _ui.U, /*releaseTaps=*/true)) return;
            break;
        case GuiEventType::ScrollWheel: MapZoomAt(point, std::pow(WheelStep, event.Delta.Y / -3.0f)); break;
        default: return;
    }
    event.Use();
}

void MapView::MapTouches() {
    _gestures.Touches(*this, _ui.U);
}

void MapView::EnsureMapStyles() {
    const float u = _ui.U;
    const int key = RoundToInt(16.0f * u);
    if (_mapStyleSize == key) return;
    _mapStyleSize = key;
    _mapLabel = HudStyles::Make(static_cast<float>(Max(9, RoundToInt(15.0f * u))), GuiAlign::MiddleCenter, true);
    _mapGrid = _mapLabel;
    _mapGrid.FontSize = Max(8, RoundToInt(13.0f * u));
    _mapGrid.Alignment = GuiAlign::UpperLeft;
    _mapGrid.Bold = false;
    _mapGrid.TextColor = Color::White.WithAlpha(0.75f);
    _miniName = _mapGrid;
    _miniName.Alignment = GuiAlign::MiddleCenter;
    _mapTitle = _mapLabel;
    _mapTitle.FontSize = Max(10, RoundToInt(20.0f * u));
    _mapTitle.Alignment = GuiAlign::MiddleLeft;
}

}  // namespace OstrelKethra::Client
