// The client's copy of the island: terrain, collision, monuments, resource nodes and structures.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "base/Event.h"
#include "net/protocol/ToClientFwd.h"
#include "shared/core/Vec3.h"
#include "shared/world/nodes/NodeSpawn.h"

namespace OstrelKethra::Shared {

class CollisionWorld;
class HeightField;
class MonumentLayout;
class Session;
class StructureTable;
struct Solid;
struct Structure;
struct WorldModel;

// Where on a node a hit gathers more.
struct NodeSpotInfo {
    int Seq = 0;
    float Angle = 0.0f;   // Radians.
    float Height = 0.0f;  // Above the node's base.
};

struct WeakSpotPoint {
    Vec3 Pos;
    float Angle = 0.0f;
};

class ClientWorld {
public:
    // Null when there is none, and before the world is built.
    const Structure* FindStructure(int id) const;

    // A node that the client never heard of counts as alive.
    bool IsNodeAlive(int id) const { return !_deadNodes.contains(id); }
    std::optional<WeakSpotPoint> WeakSpotOf(int nodeId) const;

    // While this is above 0 the hammer may turn or demolish the piece.
    float EditSecondsLeft(const Structure& structure) const;
    bool MayPassDoor(const Structure& door) const;

    // Makes the terrain of a welcome's seed, on any thread. A test that enters many worlds of a few seeds may hand
    // out copies of islands that it made once.
    using TerrainMaker = std::unique_ptr<HeightField> (*)(std::int32_t seed);
    static std::unique_ptr<HeightField> GenerateTerrain(std::int32_t seed);
    TerrainMaker MakeTerrain = &GenerateTerrain;

    // Null until the welcome, and replaced by every welcome.
    std::unique_ptr<HeightField> Field;
    std::unique_ptr<CollisionWorld> World;
    std::unique_ptr<StructureTable> Structures;

    std::vector<MonumentLayout> Monuments;
    std::map<int, NodeSpawn> Nodes;  // Dead ones too.
    std::map<int, NodeSpotInfo> NodeSpots;
    std::set<int> DoorAuth;  // Doors whose code the player knows.
    float DayTime = 0.0f;    // A fraction of the day.

    Event<const Structure&> StructureAdded;  // Not for those of the welcome.
    Event<const Structure&> StructureChanged;
    Event<int> StructureRemoved;  // Once it has left the table; also for an id that was never in it.
    Event<const Structure&, std::uint8_t> SackMoved;  // With the message's flags.
    Event<int, bool> NodeChanged;                     // The id, and whether it is alive now.
    Event<int, std::uint8_t> NodeLayerChanged;
    Event<int> NodeSpotChanged;
    Event<int, std::uint8_t, float> DoorLock;  // The door, the answer's flags and the seconds of lockout.

protected:
    explicit ClientWorld(const Session& session);
    ~ClientWorld();

    // The model of a welcome's world: terrain, collision and what stands in it. It reads only the message and the
    // clock, so any thread may build it.
    static std::shared_ptr<WorldModel> BuildModel(const ToClient::Welcome& welcome, double clock,
                                                  TerrainMaker makeTerrain);
    // Puts a built model in place. Returns a keeper of the world that was replaced.
    std::shared_ptr<void> Install(WorldModel&& model);

    void SetNode(const ToClient::NodeState& state);
    void SetNodeLayer(const ToClient::NodeLayer& change);
    void ReadNodeSpot(const ToClient::NodeSpot& spot);
    void ReadStructure(const ToClient::StructureAdd& message);
    void ReadStructureUpdate(const ToClient::StructureUpdate& update);
    void ReadSackMove(const ToClient::SackMove& move);
    void ReadDoorLock(const ToClient::DoorLock& answer);

private:
    // Refuse what would crowd one place beyond what the client keeps there.
    static void AddStructure(const CollisionWorld& world, StructureTable& table,
                             const std::shared_ptr<Structure>& structure);
    static void RequireRoomAt(const CollisionWorld& world, const Structure& structure);

    const Session& _session;
    std::map<int, std::shared_ptr<Solid>> _nodeSolids;  // A dead node's is kept out of the world.
    std::set<int> _deadNodes;
};

}  // namespace OstrelKethra::Shared
