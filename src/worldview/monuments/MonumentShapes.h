// The monuments shaped from their layouts, as data for the main thread to put into the scene: the meshes of each
// material and square, the lamps' lights and the materials they are drawn with. Shaping is most of what the
// monuments cost, and once their materials come from the art alone it can run on another thread.
#pragma once

#include <span>
#include <vector>

#include "base/JoinedTask.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "worldview/monuments/MonumentGeometry.h"
#include "worldview/monuments/MonumentLights.h"
#include "worldview/monuments/MonumentMaterials.h"

namespace OstrelKethra::Client {

struct MonumentShapes {
    MonumentMaterials Materials;
    MonumentLights Lights;
    std::vector<MonumentGeometry::Group> Groups;
};

// With `separateDetail` the small pieces are shaped into meshes of their own, which the weakest devices draw only near.
MonumentShapes MakeMonumentShapes(std::span<const MonumentLayout> monuments, MonumentMaterials materials, bool mobile,
                                  bool separateDetail);

// The shaping on the worker pool, ahead of what waits there: begun as the world view starts, taken by its monuments'
// step. `materials` must have been prepared, all from the art.
class MonumentsAhead {
public:
    MonumentsAhead(std::vector<MonumentLayout> monuments, MonumentMaterials materials, bool mobile,
                   bool separateDetail);

    bool SeparateDetail() const { return _separateDetail; }
    // Waits for the work, and hands over what it made. Once only.
    MonumentShapes Take() { return _work.Take(); }

private:
    bool _separateDetail;
    JoinedTask<MonumentShapes> _work;
};

}  // namespace OstrelKethra::Client
