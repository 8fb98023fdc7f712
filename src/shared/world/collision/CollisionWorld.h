// The one collision model of a world: the terrain and every solid, with the movement, support, overlap and ray
// queries on them. Prediction relies on the server getting the same answers, to the bit.
//
// Its queries change nothing, so any number of threads may ask at once, and a query's callback may ask again. Adding,
// removing or changing a solid must wait until no query is running.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "shared/core/Vec3.h"
#include "shared/world/collision/SolidGrid.h"

namespace OstrelKethra::Shared {

class HeightField;

struct RayHit {
    const Shared::Solid* Solid = nullptr;  // Null for the terrain. Good while the solid stays in the world.
    float Distance = 0.0f;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    Vec3 Point() const { return {X, Y, Z}; }
};

// Which solids a ray can hit. Animals never count.
enum class RayFilter : uint8_t {
    Enabled,
    TouchOpenDoors,  // Disabled solids too, so that an open door can be aimed at.
    BlockersOnly,    // Only what stops both movement and sight.
};

// An upright cylinder for PushCircle to keep out of the solids.
struct CircleProbe {
    float Y0 = 0.0f;
    float Y1 = 0.0f;
    float Radius = 0.0f;
    int32_t IgnoreEntity = 0;  // The EntityId of a vehicle solid to pass through.
    float DomeLift = 0.0f;     // Rocks are met this far above Y0.
    bool SkipBodies = false;   // Pass through animals and boxed vehicles.
};

struct CirclePush {
    bool Moved = false;
    PlanVec Normal;            // The unit direction of the whole push.
    Solid* Movable = nullptr;  // The heaviest body touched, unless something fixed was touched too.

    explicit operator bool() const { return Moved; }
};

class CollisionWorld {
public:
    static constexpr float CellSize = SolidGrid::CellSize;
    static constexpr float DomeStep = 0.5f;        // The step onto a rock from the ground,
    static constexpr float DomeJumpStep = 0.9f;    // and from the air.
    static constexpr float SteepSlope = 1.11f;     // Rise per metre above which ground can't be walked,
    static constexpr float RockSteepSlope = 1.4f;  // and the same for rocks.

    // The field must outlive the world.
    explicit CollisionWorld(const HeightField& field) : Field(field) {}

    // The world shares ownership of a solid until it is removed.
    void Add(const SolidPtr& solid) { _grid.Add(solid); }
    void Remove(const SolidPtr& solid) { _grid.Remove(*solid); }
    size_t FullestWith(std::span<const SolidPtr> solids, SolidKind kind) const {
        return _grid.FullestWith(solids, kind);
    }

    // Pushes a player whose feet are at y out of everything too high to step onto.
    void ResolveMove(float& x, float& z, float y, float height, float rockStep) const;
    CirclePush PushCircle(float& x, float& z, const CircleProbe& probe) const;
    // Whether the head of a player rising from oldY to newY crosses the underside of a solid.
    bool HeadBlocked(float x, float oldY, float newY, float z, float height) const;
    bool CanStand(float x, float y, float z) const;
    bool FitsPlayer(float x, float y, float z) const;
    bool BandBlocked(float x, float z, float y0, float y1) const;

    // The support of feet at height y: the terrain, a platform within a step or, unless footR is negative, a rock.
    SurfacePoint Ground(float x, float z, float y, float footR, float rockStep) const;
    // Terrain and platforms only.
    float GroundHeight(float x, float z, float y) const;
    // The highest rock surface up to maxY under a foot circle, however steep; the lowest float when there is none.
    SurfacePoint RockUnder(float x, float z, float footR, float maxY) const;

    // Writes as many of the boxed bodies that touch `box` as fit, and returns how many it wrote.
    int Bodies(const Aabb& box, int32_t ignoreEntity, std::span<Solid*> into) const;
    bool AnyOverlap(const Solid& probe, const std::function<bool(const Solid&)>& filter) const;
    // Counts the solids whose plan circle, grown by `pad` (negative to leave one out), touches a plan segment.
    int CountAlong(PlanVec from, PlanVec to, const std::function<float(const Solid&)>& pad, float maxPad) const;

    // The direction must have unit length. The terrain is found only to the next half metre.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                  RayFilter filter = RayFilter::Enabled) const;
    // Whether a blocking solid lies between two points, short of the last `margin`. Ignores the terrain.
    bool SegmentBlocked(Vec3 origin, Vec3 target, float margin) const;
    // Hitting `targetSolid` counts as seeing the target; when that is null, so does hitting the terrain.
    bool LineOfSight(Vec3 origin, Vec3 target, const Solid* targetSolid) const;

    // Tests against one solid (SolidContacts.cpp). `roundR` is a round solid's radius at the height of the test.
    static float Clearance(const Solid& solid, float rockStep = DomeStep);
    static float ContactTop(const Solid& hull, float x, float z);
    static void PushOut(const Solid& solid, float& x, float& z, float radius, float roundR);
    static bool FootprintOverlaps(const Solid& solid, float x, float z, float radius, float roundR);
    static PlanVec NearOnCapsule(const PlanCapsule& capsule, float x, float z);
    // Whether a player standing at (x, y, z) overlaps the probe.
    static bool Overlaps(const Solid& probe, float x, float y, float z);
    static bool Contains(const Solid& solid, Vec3 point);

    // The distance at which a ray enters one shape (SolidRays.cpp).
    static std::optional<float> RaySolid(const Solid& solid, Vec3 origin, Vec3 direction);
    static std::optional<float> RayBox(const Solid& solid, Vec3 origin, Vec3 direction);
    static std::optional<float> RayAabb(const Aabb& box, Vec3 origin, Vec3 direction);
    static std::optional<float> RayHull(const Solid& solid, Vec3 origin, Vec3 direction);
    static std::optional<float> RayCircles(const Solid& solid, Vec3 origin, Vec3 direction);

    const HeightField& Field;

private:
    // The highest platform top within a step of y that rises above `support`, else `support`.
    SurfacePoint OnPlatforms(float x, float z, float y, SurfacePoint support) const;

    SolidGrid _grid;
};

}  // namespace OstrelKethra::Shared
