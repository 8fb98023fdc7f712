// Everything of one world that nobody built: the sky, the ground, the sea, the grass and the scenery.
#pragma once

#include <optional>
#include <vector>

#include "base/Event.h"
#include "platform/render/Fwd.h"
#include "platform/render/pipeline/GroundOcclusion.h"
#include "platform/scene/Handle.h"
#include "worldview/landscape/DayNight.h"
#include "worldview/landscape/Decor.h"
#include "worldview/landscape/GrassField.h"
#include "worldview/landscape/GroundMap.h"
#include "worldview/landscape/GroundShapes.h"
#include "worldview/landscape/TerrainLevels.h"

namespace OstrelKethra::Client {

struct ViewContext;

class Landscape {
public:
    // From the ground of the context's world, made for the context's tier.
    Landscape(const ViewContext& context, GroundShapes ground);
    Landscape(const Landscape&) = delete;
    ~Landscape();

    void ApplySky(float dayTime);
    // Keeps the grass out from under foundations and floors as they come and go.
    void RenderGrass(Vector3 eye);
    // On the low tier, far ground is drawn coarser; through a sight it counts as nearer.
    void ShowTerrainFrom(Vector3 eye);

    // Where no grass grows: under foundations, floors and the ruins' concrete pads. `into` keeps its room.
    void Footprints(std::vector<Rect>& into) const;

    DayNight Sky;
    const GroundMap Ground;
    Client::Decor Decor;

private:
    const ViewContext& _context;
    TerrainLevels _terrain;
    GroundOcclusion _occlusion;  // Of the camera's view by the ground.
    Handle<Camera> _camera;      // Which may go first.
    std::optional<GrassField> _grass;
    bool _grassDirty = true;
    const std::vector<Rect> _pads;  // Of the ruins, which never move.
    // The footprints that the grass keeps clear, and the scratch of those found again after a change, which the grass
    // is given only where they differ: most pieces that come and go are not floors.
    std::vector<Rect> _footprints, _foundAgain;
    Subscription _structureAdded, _structureRemoved;
};

}  // namespace OstrelKethra::Client
