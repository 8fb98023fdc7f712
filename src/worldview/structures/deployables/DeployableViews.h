// The models of deployables and what is alive on them: fires, chest lids and the large smelter.
#pragma once

#include <map>

#include "worldview/structures/deployables/ChestLids.h"
#include "worldview/structures/deployables/ChimneySmoke.h"
#include "worldview/structures/deployables/OvenFires.h"
#include "worldview/structures/deployables/SmelterView.h"

namespace OstrelKethra::Client {

struct ViewContext;

class DeployableViews {
public:
    DeployableViews(const ViewContext& context, const StructureMaterials& materials);

    // False when there is no art for the piece.
    bool BuildModels(StructVis& vis);
    // Adds the fire or registers the lid, once the piece has its models or its mesh.
    void Fit(StructVis& vis);
    void ShowLitState(const StructVis& vis) { _fires.ShowLitState(vis); }
    void Forget(int id);

    void Update(float dt);

private:
    const ViewContext& _context;
    const StructureMaterials& _materials;
    OvenFires _fires;
    ChestLids _lids;
    std::map<int, SmelterView> _smelters;
    ChimneySmoke _smoke;
};

}  // namespace OstrelKethra::Client
