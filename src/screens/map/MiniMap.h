// The minimap: a disc under the clock that shows 80 m around the player, north up or turning with the view.
#pragma once

#include "screens/map/MapLayers.h"

namespace OstrelKethra::Client {

class MiniMap : public HudPart {
public:
    MiniMap(const HudContext& context, MapView& view, MapLayers& layers)
        : HudPart(context), _view(view), _layers(layers) {}

    void Draw();

private:
    Rect GridLabelRect(const Rect& disc) const;

    MapView& _view;
    MapLayers& _layers;
};

}  // namespace OstrelKethra::Client
