// A monument: a large fixed site. The server sends only its placement, from which both sides build the same layout
// of boxes, dressing, guard routes and loot spots. Everything is in world metres.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "shared/world/building/StructureKind.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra {
class ByteReader;
class ByteWriter;
}  // namespace OstrelKethra

namespace OstrelKethra::Shared {

OSTREL_ENUM(MonumentKind, uint8_t, Warehouse, Showcase);

OSTREL_ENUM(MonMat, uint8_t, Concrete, Floor, Asphalt, Cladding, Roof, Shutter, Steel, Grate, Rail, Fence, ContainerRed,
            ContainerBlue, ContainerGreen, ContainerGrey, Wood, Cardboard, Rubber, Glass, Plaster, Sandbag, Paint,
            Barrier);

OSTREL_ENUM(MonFeatureKind, uint8_t, Stairs, Rack, Container, Railing, Fence, Lamp, Forklift, PalletStack, Barrels,
            Spool, Barrier, Sandbags, Trailer, Desk, Locker, Roof, RollerDoor, Tower, Window, HangLamp, Tires, Bumper,
            Gate, Debris, BoxPile, Car, Truck, WallLamp);

struct MonumentPlacement {
    MonumentKind Kind = MonumentKind::Warehouse;
    float X = 0.0f, Y = 0.0f, Z = 0.0f;  // The centre of the site, at its ground height.

    bool operator==(const MonumentPlacement&) const = default;
};

struct MonBox : Aabb {
    MonMat Mat = MonMat::Concrete;
    bool Visual = false;      // Only drawn; has no solid.
    bool Platform = false;    // Meant to be walked on.
    bool LowStep = false;     // A platform that only the low step climbs onto.
    bool Hidden = false;      // Only collides; a feature gives it its look.
    bool SeeThrough = false;  // Stops no sight line.
};

// Dressing for the view to draw. It never collides; what should, has a box of its own.
struct MonFeature : Aabb {
    MonFeatureKind Kind = MonFeatureKind::Stairs;
    int Dir = 0;    // Quarter turns from +z towards +x. Long things lie along x for 1 and along z for 0.
    int Seed = 0;   // Varies the look; for stairs, the number of steps.
    int Count = 0;  // Barrels in a group; 1 for a lit wall lamp.
    MonMat Mat = MonMat::Steel;
    float A = 0.0f;  // How far a roller door is open, 0..1; the Dir of a container's open end, or -1.
};

struct NavNode {
    std::string Name;
    float X = 0.0f, Y = 0.0f, Z = 0.0f;
    bool Cover = false;
};

// The beat of one guard.
struct GuardPost {
    std::vector<int> Route;  // Node indexes.
    bool Sentry = false;     // Keeps watch rather than patrols.
};

struct MonumentCrate {
    float X = 0.0f, Y = 0.0f, Z = 0.0f;
    bool Military = false;
    uint8_t Facing = 0;
};

struct MonumentSmelter {
    float X = 0.0f, Y = 0.0f, Z = 0.0f;
    uint8_t Facing = 0;
    uint8_t Profile = 0;
};

struct MonumentPickup {
    StructureKind Kind = StructureKind::None;
    float X = 0.0f, Y = 0.0f, Z = 0.0f;
    uint8_t Facing = 0;
};

class MonumentLayout {
public:
    // An unknown kind reads as a warehouse, which is what it builds. Throws MalformedData.
    static MonumentPlacement Read(ByteReader& reader);
    static void Write(ByteWriter& writer, const MonumentPlacement& placement);

    bool Contains(float x, float z, float margin) const { return PlanRect{X0, X1, Z0, Z1}.Contains(x, z, margin); }
    std::vector<SolidPtr> MakeSolids(int32_t entityId) const;

    // The index of the node of that name. Throws std::invalid_argument when there is none.
    int Node(std::string_view name) const;
    // The neighbours of every node, worked out on first use.
    const std::vector<std::vector<int>>& Links() const;
    // Height counts double.
    float Dist(int from, int to) const;
    // The shortest way, both ends included; nothing when there is none.
    std::optional<std::vector<int>> Path(int from, int to) const;
    // Height counts threefold, so that a node on the same floor wins.
    int Nearest(float x, float y, float z) const;

    MonumentPlacement Place;
    std::string Name;
    float X0 = 0.0f, X1 = 0.0f, Z0 = 0.0f, Z1 = 0.0f;
    std::vector<MonBox> Boxes;
    std::vector<MonFeature> Features;
    std::vector<NavNode> Nodes;
    std::vector<std::pair<int, int>> Edges;  // Undirected.
    std::vector<GuardPost> Posts;
    std::vector<MonumentCrate> Loot;
    std::vector<MonumentSmelter> Smelters;
    std::vector<MonumentPickup> Pickups;
    float ApproachX = 0.0f, ApproachZ = 0.0f;  // Where a visitor comes from.

private:
    mutable std::vector<std::vector<int>> _links;
};

}  // namespace OstrelKethra::Shared
