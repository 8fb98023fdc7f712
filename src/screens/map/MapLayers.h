// What the map and the minimap show, layer by layer, through a projection: the picture, the 100 m grid, the places,
// the player's people and points, and the legend. `mini` switches a layer to the minimap's disc: it clips to the
// rim, pins some markers onto it and writes fewer labels.
#pragma once

#include <string>
#include <vector>

#include "screens/map/MapIcons.h"
#include "screens/map/MapView.h"

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

class MapLayers : public HudPart {
public:
    MapLayers(const HudContext& context, MapView& view) : HudPart(context), _view(view) {}

    void DrawPicture(const MapProj& proj, const Rect& area) const;
    void DrawGrid(const MapProj& proj, const Rect& area) const;
    void DrawPlaces(const MapProj& proj, const Rect& clip, bool mini) const;
    void DrawPeople(const MapProj& proj, const Rect& clip, bool mini, float iconScale);
    // Lays out in every pass, so that taps on the legend are no map input; draws in the repaint pass.
    void DrawMapLegend(Vector2 lowerRight);

    Color MateColor(int id) const;
    // From the player, as "640 м" or "1.2 км".
    std::string Dist(float x, float z) const;

    Rect MiniMapRect() const;
    // Repaint only. False when there is no picture to draw.
    bool DrawMiniDisc(const MapProj& proj, const Rect& rect) const;

private:
    struct Placed {
        bool Shown = false;
        Vector2 At{};
    };

    void RefreshBags();
    Placed Place(const MapProj& proj, const Rect& clip, bool mini, float x, float z, bool keepOnRim) const;
    void DrawMarks(const MapProj& proj, const Rect& clip, bool mini, float s) const;
    // Draws `_caption` below its point, `below` units down, or wherever round its icon it covers nothing drawn before
    // it; it then counts as drawn itself.
    void CaptionClear(Vector2 at, const Rect& icon, float below, float widest, float alpha) const;
    void DrawMates(const MapProj& proj, const Rect& clip, bool mini, float s) const;
    void Caption(Vector2 at, float dx, float dy, float width, float height, const std::string& text,
                 const GuiStyle& style, float alpha) const;

    MapView& _view;
    std::vector<const Structure*> _mapBags;
    mutable std::string
        _caption;  // Scratch for a mark's or the death point's caption, kept so that its room is reused.
    mutable std::vector<Rect> _taken;  // What the full map has drawn so far in this pass, which captions keep clear of.
    float _mapBagsAt = -10.0f;
};

}  // namespace OstrelKethra::Client
