/*
 * Builds a deployable's models, then runs its fire, lid or smelter until the id is forgotten.
 * Fires and smelters send their puffs to one shared pool.
 */
#include "worldview/structures/deployables/DeployableViews.h"

#include "meshes/props/PropModels.h"
#include "worldview/ViewContext.h"
#include "worldview/structures/deployables/DeployableModels.h"

namespace OstrelKethra::Client {

DeployableViews::DeployableViews(const ViewContext& context, const StructureMaterials& materials)
    : _context(context), _materials(materials), _fires(context.Art), _smoke(context.Root, context.Art) {}

bool DeployableViews::BuildModels(StructVis& vis) {
    // Has to go before each build: the old view belongs to the models just destroyed, and
    // try_emplace would keep an entry that is still there.
    _smelters.erase(vis.Piece->Id);
    if (!_context.Art) return false;
    if (vis.Kind != StructureKind::Smelter) return BuildStructureModels(vis, *_context.Art, _context.Materials.Lit);
    if (!PropModels::Build(vis.Holder(), vis.Kind, _context.Art)) return false;
    _smelters.try_emplace(vis.Piece->Id, vis, _materials);
    return true;
}

void DeployableViews::Fit(StructVis& vis) {
    _fires.Fit(vis);
    _lids.Fit(vis);
}

void DeployableViews::Forget(int id) {
    _fires.Forget(id);
    _lids.Forget(id);
    _smelters.erase(id);
}

void DeployableViews::Update(float dt) {
    const Vector3 eye = _context.CameraPosition();
    _lids.Update(dt);
    _fires.Update(dt, eye, _smoke);
    for (auto& [id, smelter] : _smelters) smelter.Update(dt, eye, _smoke);
    // Moved on last, after the fires and smelters have added this frame's puffs.
    _smoke.Update(dt);
}

}  // namespace OstrelKethra::Client
