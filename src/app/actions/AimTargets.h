// What the crosshair points at in this frame: the place of the build ghost, the piece for the hammer, a door, a
// workbench or loot, and the hint that says so.
#pragma once

#include <optional>
#include <string>

#include "app/PlayState.h"
#include "shared/world/building/Placement.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Client {

class AimTargets {
public:
    bool HasGhost = false;
    BuildResult GhostResult = BuildResult::Ok;
    int GhostStability = 0;
    std::string_view GhostNote;
    Vec3 GhostHit;  // The point and the facing that the ghost was resolved from.
    std::uint8_t GhostFacing = 0;

    StructurePtr HammerTarget, AimedDoor, AimedWorkbench, AimedLoot;
    std::string AimHint;

    bool AimedOwnDoor() const;

    // A building piece under the crosshair, within sight of the ghost but beyond the hammer's reach.
    bool PieceBeyondHammer() const;

    // To the first solid, animal or player that the crosshair meets.
    std::optional<float> AimTargetDistance(float maxDistance) const;

protected:
    explicit AimTargets(const PlayState& play) : _play(play) {}

    void UpdateAim();
    void ClearAim();

private:
    void PlaceGhost(const AimRay& ray);
    bool AimAtCarcass(const AimRay& ray);
    void AimAtWorld(const AimRay& ray);
    void AimAtStructure(const StructurePtr& piece, float distance);
    void AimHammerAt(const StructurePtr& piece, float distance);
    void NoteDoorOrWorkbench(const StructurePtr& piece);

    const PlayState& _play;
};

}  // namespace OstrelKethra::Client
