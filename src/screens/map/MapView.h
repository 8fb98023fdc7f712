// The full map's view and input: the baked picture of the island, the centre and zoom, panning and zooming by mouse
// and fingers, and the tap that sets or clears the player's mark for the team. The minimap shares the picture.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "base/Tasks.h"

#include "platform/gui/GuiEvent.h"
#include "platform/gui/GuiStyle.h"
#include "platform/render/Fwd.h"
#include "screens/HudPart.h"
#include "screens/map/MapProj.h"
#include "screens/widgets/CanvasGestures.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class MapView final : public HudPart, public PanZoomCanvas {
public:
    static constexpr float MapMaxZoom = 10.0f;
    static constexpr float MiniRadiusMetres = 80.0f;

    explicit MapView(const HudContext& context) : HudPart(context) {}
    ~MapView();

    // Bakes the picture once for each connection, on the worker pool: it shows once a later call finds it done.
    void PrepareMap();
    // Forgets the picture of a connection that has ended.
    void Forget();
    const Texture* Picture() const { return _mapTex.get(); }
    // While the picture is still being made on the pool, whether or not anything has asked to show it yet.
    bool Baking() const { return _mapBake && !_mapBake.IsDone(); }

    void Open();
    void Close();
    void Toggle();
    // The scenario runner's: the zoom and the centre are kept within their bounds.
    void SetMapView(float cx, float cz, float zoom);
    float Zoom() const { return _mapZoom; }

    Rect MapArea() const;
    float MapPpm(const Rect& area) const;
    MapProj FullProj() const;

    void MapZoomAt(Vector2 point, float factor);
    void MapPan(Vector2 delta);
    bool InMapUi(Vector2 point) const;
    // Sets the player's mark there, or clears it where the tap lands on it.
    void MapTap(Vector2 point);
    void MapMouse(GuiEvent& event);
    void MapTouches();

    // The map screen's own panels, laid anew in every interface pass; what starts inside them is no map input.
    void ClearMapUi() { _mapUi.clear(); }
    void AddMapUi(const Rect& panel) { _mapUi.push_back(panel); }

    void EnsureMapStyles();
    const GuiStyle& LabelStyle() const { return _mapLabel; }
    const GuiStyle& GridStyle() const { return _mapGrid; }
    const GuiStyle& MiniNameStyle() const { return _miniName; }
    const GuiStyle& TitleStyle() const { return _mapTitle; }

private:
    // Turns a finished bake into the picture; `wait` waits for one that is still running.
    void FinishMap(bool wait);
    void LetGoOfBake();
    void ClampMapCentre();
    // Any finger or pinch off the map's panels is the map's; its mouse presses are sorted out in MapMouse.
    bool TakesFinger(Vector2 point) const override { return !InMapUi(point); }
    bool TakesPinch(Vector2) const override { return true; }
    void Pan(Vector2 delta) override { MapPan(delta); }
    void ZoomAt(Vector2 point, float factor) override { MapZoomAt(point, factor); }
    void Tap(Vector2 point) override { MapTap(point); }

    TexturePtr _mapTex;
    Task<TexturePtr> _mapBake;
    int _mapBakeSize = 0;
    std::chrono::steady_clock::time_point _mapBakeStart;
    const GameClient* _mapFor = nullptr;
    float _mapCx = 0.0f, _mapCz = 0.0f;
    float _mapZoom = 1.0f;
    // What the gestures follow, each field as CanvasPointer tells.
    bool _mapDrag = false, _mapMoved = false;
    Vector2 _mapFrom{}, _mapLast{};
    int _mapFinger = -1;
    int _mapTouchFrame = -1;
    bool _mapPinch = false;
    float _mapPinchDist = 0.0f;
    Vector2 _mapPinchMid{};
    float _mapTapTime = 0.0f;
    CanvasGestures _gestures{{.Drag = _mapDrag,
                              .Moved = _mapMoved,
                              .Pinch = _mapPinch,
                              .From = _mapFrom,
                              .Last = _mapLast,
                              .PinchMid = _mapPinchMid,
                              .PinchDist = _mapPinchDist,
                              .TapTime = _mapTapTime,
                              .Finger = _mapFinger,
                              .TouchFrame = _mapTouchFrame}};
    std::vector<Rect> _mapUi;
    GuiStyle _mapLabel, _mapGrid, _mapTitle;
    GuiStyle _miniName;  // The grid's small type, centred over the marker it names.
    int _mapStyleSize = 0;
};

}  // namespace OstrelKethra::Client
