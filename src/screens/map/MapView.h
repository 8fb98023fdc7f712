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
    void SetView(float cx, float cz, float zoom);
    float Zoom() const { return _mapZoom; }

    Rect Area() const;
    float Ppm(const Rect& area) const;
    MapProj FullProj() const;

    void ZoomAt(Vector2 point, float factor) override;
    void Pan(Vector2 delta) override;
    bool InMapUi(Vector2 point) const;
    bool TakesFinger(Vector2 point) const override { return !InMapUi(point); }
    bool TakesPinch(Vector2) const override { return true; }
    void Tap(Vector2 point) override;
    void Mouse(GuiEvent& event);
    void Touches();

    // Rectangles of the map screen's own panels; what starts inside them is no map input.
    std::vector<Rect> MapUi;

    void EnsureStyles();
    const GuiStyle& LabelStyle() const { return _mapLabel; }
    const GuiStyle& GridStyle() const { return _mapGrid; }
    const GuiStyle& MiniNameStyle() const { return _miniName; }
    const GuiStyle& TitleStyle() const { return _mapTitle; }

private:
    // Turns a finished bake into the picture; `wait` waits for one that is still running.
    void FinishMap(bool wait);
    void LetGoOfBake();
    void ClampCentre();

    TexturePtr _mapTex;
    Task<TexturePtr> _mapBake;
    int _mapBakeSize = 0;
    std::chrono::steady_clock::time_point _mapBakeStart;
    const GameClient* _mapFor = nullptr;
    float _mapCx = 0.0f, _mapCz = 0.0f;
    float _mapZoom = 1.0f;
    CanvasGestures _gestures;
    GuiStyle _mapLabel, _mapGrid, _mapTitle;
    GuiStyle _miniName;  // The grid's small type, centred over the marker it names.
    int _mapStyleSize = 0;
};

}  // namespace OstrelKethra::Client
