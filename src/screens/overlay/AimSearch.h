// Decides every frame what the player is looking at, for the prompt, the use button and the outline, and what the use
// action will act on when the aimed thing, the loot strip's bag and a nearby vehicle compete for it.
#pragma once

#include <vector>

#include "app/PlayState.h"
#include "screens/HudPart.h"
#include "shared/core/UsePick.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Client {

class VehicleHud;

class AimSearch : public HudPart {
public:
    AimSearch(const HudContext& context, const VehicleHud& vehicles) : HudPart(context), _vehicles(vehicles) {}

    // Fills the state's target and use choice. In the world only.
    void Update();

    // Fills `target` in place, reusing the storage of its texts.
    void FindTarget(HudTarget& target) const;
    void PickUse();

    // The name, icon, verb, key and health of a structure.
    void Describe(const Structure& piece, HudTarget& target) const;
    static UseTarget UseOf(StructureKind kind);
    // What the use button does to water, and the verb and name of it, by whether it is fresh and what is held.
    static void DescribeWater(bool fresh, const ItemStack& held, HudTarget& target);
    UseTarget UseKind(const HudTarget& target) const;

private:
    void Reset(HudTarget& target) const;
    bool FindStuck(HudTarget& target) const;
    bool FindCarcass(const AimRay& ray, HudTarget& target) const;
    // False when the search ends here with the default.
    bool FindWorld(const AimRay& ray, bool hammer, HudTarget& target, bool& done) const;
    bool FindWater(const AimRay& ray, HudTarget& target) const;
    bool FindNear(const AimRay& ray, HudTarget& target) const;
    bool InSight(const AimRay& ray, Vec3 point, const Structure& piece) const;
    // The loot strip's bag; when it is also the aimed thing, it takes the place of the aimed candidate.
    void AddStripBag(const AimRay& ray, const Structure& bag);
    void AddVehicles(const AimRay& ray);
    // The strip's bag, chosen, becomes the target that the prompt names.
    void TargetStripBag(const Structure& bag);

    const VehicleHud& _vehicles;
    std::vector<UseCandidate> _useCands;
};

}  // namespace OstrelKethra::Client
