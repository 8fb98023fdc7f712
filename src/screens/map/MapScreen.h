// The full-screen map: the island on the sea, the grid, places and people, a title bar with the player's cell and
// the zoom and mark buttons, a help line and the legend. It replaces the overlay while the map is open.
#pragma once

#include <string>

#include "screens/map/MapLayers.h"

namespace OstrelKethra::Client {

class MapScreen : public HudPart {
public:
    MapScreen(const HudContext& context, MapView& view, MapLayers& layers)
        : HudPart(context), _view(view), _layers(layers) {}

    // In every pass while the map is open.
    void DrawMap();

private:
    // False when the screen closed.
    bool DrawTitleBar();
    // From the right: close, to me, clear the mark, zoom in and out. False when the screen closed.
    bool DrawBarButtons(const Rect& bar);
    void DrawHelpLine();

    MapView& _view;
    MapLayers& _layers;
    // The title bar's texts, made again only when the square or the key changes.
    std::string _square, _title, _closeKey, _closeLabel;
};

}  // namespace OstrelKethra::Client
