// The auto-turrets: their rigs follow the replicated aim, show their state on the lamp and recoil when they fire.
#pragma once

#include <map>
#include <optional>

#include "effects/DrawnMuzzle.h"
#include "meshes/props/TurretModel.h"
#include "worldview/structures/StructVis.h"

namespace OstrelKethra::Client {

struct ViewContext;

class TurretViews {
public:
    explicit TurretViews(const ViewContext& context) : _context(context) {}

    void BuildModel(StructVis& vis);
    void Update(float dt);

    // Both take the source of an effect, not the structure's id.
    void OnShot(int source);
    std::optional<DrawnMuzzle> MuzzleOf(int source) const;

private:
    void Follow(TurretModel::Rig& rig, const Structure& turret, float dt);

    const ViewContext& _context;
    std::map<int, TurretModel::Rig> _rigs;
};

}  // namespace OstrelKethra::Client
