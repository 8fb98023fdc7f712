// The fittings of one large smelter: its glow, its heat gauge, the smoke of its stacks and the cloud that bursts out
// when the crate inside breaks open.
#pragma once

#include "worldview/structures/StructVis.h"

namespace OstrelKethra::Client {

class ChimneySmoke;
class StructureMaterials;

class SmelterView {
public:
    // Adds the fittings to the piece's model.
    SmelterView(StructVis& vis, const StructureMaterials& materials);

    void Update(float dt, Vector3 eye, ChimneySmoke& smoke);

private:
    void SetGauge(float level);
    void SetGlow(float heat);
    void SmokeFromStacks(float dt, float heat, ChimneySmoke& smoke);
    void Burst(ChimneySmoke& smoke) const;

    std::shared_ptr<const Structure> _smelter;
    Handle<Node> _root;
    Handle<Light> _glow;
    Handle<Node> _fill;
    MaterialPtr _fillMaterial;
    float _puffsOwed = 0.0f;
    float _burstAt = -10.0f;
    std::uint8_t _lastHeat;
};

}  // namespace OstrelKethra::Client
