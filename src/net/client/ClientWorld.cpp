/*
 * Builds the client's copy of the world from a welcome and keeps it in step with the messages that
 * follow. BuildModel fills a separate WorldModel, and Install swaps it in whole and hands back the
 * old one. After that each message changes the tables and the collision world together and then
 * raises an event, so listeners see the finished state. Messages about unknown pieces or nodes are
 * mostly ignored, while those that would overfill a table or a place throw OverLimit.
 */
#include "net/client/ClientWorld.h"

#include <utility>

#include "net/client/ClientLimits.h"
#include "net/client/Session.h"
#include "net/protocol/toclient/WorldMessages.h"
#include "shared/world/building/DoorLocks.h"
#include "shared/world/building/StructureSolids.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/monuments/Monuments.h"
#include "shared/world/nodes/WeakSpot.h"
#include "shared/world/ruins/Ruins.h"
#include "shared/world/scenery/Scenery.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared {
namespace {

// Room made with each world for the pieces that the server adds later, so that they arrive without allocating.
constexpr int PiecesAhead = 256;

// Members are destroyed from the last to the first, so the structure table goes before the
// collision world that it was made on, and that world before its height field.
struct RetiredWorld {
    std::unique_ptr<HeightField> Field;
    std::unique_ptr<CollisionWorld> World;
    std::unique_ptr<StructureTable> Structures;
    std::vector<MonumentLayout> Monuments;
};

// Only a change from one door kind to another counts; any other difference in kind is ignored by
// the update.
bool BecomesAnotherDoor(const Structure& piece, const ToClient::StructureUpdate& update) {
    return update.Kind != piece.Kind && StructureDefs::IsDoor(update.Kind) && StructureDefs::IsDoor(piece.Kind);
}

// A gable keeps its flip in its lock byte, and a foundation's grade decides its legs.
bool ChangesSolids(const Structure& piece, const ToClient::StructureUpdate& update) {
    const bool flips = piece.Kind == StructureKind::GableWall && update.Lock != piece.Lock;
    const bool changesLegs = StructureDefs::IsFoundation(piece.Kind) && update.Grade != piece.Grade;
    // Answers whether the collision solids must be rebuilt, so that a mere change of health or
    // code leaves them alone.
    return update.Edge != piece.Edge || flips || changesLegs || BecomesAnotherDoor(piece, update);
}

}  // namespace

ClientWorld::ClientWorld(const Session& session) : _session(session) {}

std::unique_ptr<HeightField> ClientWorld::GenerateTerrain(std::int32_t seed) {
    return std::make_unique<HeightField>(seed);
}

// Destroying the owned field, world and table needs their complete types, which this file
// includes.
ClientWorld::~ClientWorld() = default;

// The bare pointer does not keep the piece alive, so it should not be held across messages that
// may remove the piece.
const Structure* ClientWorld::FindStructure(int id) const {
    return Structures ? Structures->Get(id).get() : nullptr;
}

std::optional<WeakSpotPoint> ClientWorld::WeakSpotOf(int nodeId) const {
    const auto node = Nodes.find(nodeId);
    const auto spot = NodeSpots.find(nodeId);
    // A spot may be stored for a node that is unknown, dead or of a kind without weak spots, as
    // ReadNodeSpot checks none of this.
    if (node == Nodes.end() || spot == NodeSpots.end() || !WeakSpot::Has(node->second.Kind) || !IsNodeAlive(nodeId))
        return std::nullopt;
    return WeakSpotPoint{WeakSpot::Position(node->second, {spot->second.Angle, spot->second.Height}),
                         spot->second.Angle};
}

float ClientWorld::EditSecondsLeft(const Structure& structure) const {
    return static_cast<float>(Max(0.0, structure.EditUntil - _session.Clock));
}

bool ClientWorld::MayPassDoor(const Structure& door) const {
    // A door is open to the player if it has no code, is the player's own, or has accepted the
    // player's code as ReadDoorLock noted.
    return (door.Lock & DoorLocks::HasCode) == 0 || door.Owner == _session.MyId || DoorAuth.contains(door.Id);
}

// What a welcome builds, before it is put in place.
struct WorldModel {
    float DayTime = 0.0f;
    std::unique_ptr<HeightField> Field;
    std::unique_ptr<CollisionWorld> World;
    std::unique_ptr<StructureTable> Structures;
    std::vector<MonumentLayout> Monuments;
    std::map<int, NodeSpawn> Nodes;
    // Holds the solids of dead nodes as well, which are not in the collision world; SetNode relies
    // on finding one for every node.
    std::map<int, std::shared_ptr<Solid>> NodeSolids;
    std::set<int> DeadNodes;

    void AddNodes(const ToClient::Welcome& welcome) {
        for (const ToClient::NodeEntry& entry : welcome.Nodes) {
            const NodeSpawn node{entry.Id, entry.Kind, entry.Pos.X, entry.Pos.Y, entry.Pos.Z};
            // The first entry of an id wins. A second solid under the same id would push the first
            // out of NodeSolids, and nothing could then take it out of the world.
            if (Nodes.contains(node.Id)) continue;
            const SolidPtr solid = Build::MakeNodeSolid(node);
            const SolidPtr solids[] = {solid};
            // Checked before anything is stored, and for dead nodes too, since SetNode later
            // revives them without asking again.
            ClientLimits::RequireFits(World->FullestWith(solids, SolidKind::Node), ClientLimits::NodesInOneCell,
                                      "resource nodes in one place");
            Nodes.emplace(node.Id, node);
            NodeSolids[node.Id] = solid;
            if (entry.Alive) {
                World->Add(solid);
            } else {
                DeadNodes.insert(node.Id);
            }
        }
    }

    void ReadMonuments(const ToClient::Welcome& welcome) {
        for (const MonumentPlacement& placement : welcome.Monuments) {
            // The index passed is the monument's place in the list: 0 for the first, 1 for the
            // next.
            Monuments.push_back(
                Shared::Monuments::Install(placement, static_cast<int>(Monuments.size()), *Field, *World));
        }
    }
};

// The server builds its world in this very order, and prediction needs the two to match.
std::shared_ptr<WorldModel> ClientWorld::BuildModel(const ToClient::Welcome& welcome, double clock,
                                                    TerrainMaker makeTerrain) {
    // Everything goes into this new model and not into the live world, so that frames can go on
    // with the old one meanwhile. If a limit throws on the way, the half-built model is simply
    // dropped.
    auto model = std::make_shared<WorldModel>();
    model->DayTime = welcome.DayTime;
    model->Field = makeTerrain(welcome.Seed);
    model->World = std::make_unique<CollisionWorld>(*model->Field);
    Ruins::AddSolids(*model->Field, *model->World);
    Scenery::AddSolids(*model->Field, *model->World);
    model->Structures = std::make_unique<StructureTable>(*model->World);

    model->AddNodes(welcome);
    for (const ToClient::StructureRecord& record : welcome.Structures)
        AddStructure(*model->World, *model->Structures, MakeStructure(record.ToStructure(clock)));
    model->ReadMonuments(welcome);
    StructureTable::MakeRoom(PiecesAhead);
    return model;
}

std::shared_ptr<void> ClientWorld::Install(WorldModel&& model) {
    // The old world is moved out before the new one takes its place. The caller decides when it is
    // torn down by letting go of the pointer, which still destroys it as a RetiredWorld although
    // its type is void.
    auto retired = std::make_shared<RetiredWorld>(
        RetiredWorld{std::move(Field), std::move(World), std::move(Structures), std::move(Monuments)});
    DayTime = model.DayTime;
    // Moving the owning pointers leaves the objects at their addresses, so the table and the world
    // built on one another still fit together.
    Field = std::move(model.Field);
    World = std::move(model.World);
    Structures = std::move(model.Structures);
    Monuments = std::move(model.Monuments);
    Nodes = std::move(model.Nodes);
    _nodeSolids = std::move(model.NodeSolids);
    _deadNodes = std::move(model.DeadNodes);
    return retired;
}

void ClientWorld::SetNode(const ToClient::NodeState& state) {
    // A repeated state must stop here, or a living node's solid would be added to the world a
    // second time.
    if (!Nodes.contains(state.Id) || IsNodeAlive(state.Id) == state.Alive) return;
    SolidPtr& solid = _nodeSolids.at(state.Id);
    if (state.Alive) {
        _deadNodes.erase(state.Id);
        // A node that comes back starts at layer 0 again. Its old solid is already out of the
        // world, so it can just be replaced.
        if (NodeSpawn& node = Nodes.at(state.Id); node.Layer != 0) {
            node.Layer = 0;
            solid = Build::MakeNodeSolid(node);
        }
        World->Add(solid);
    } else {
        _deadNodes.insert(state.Id);
        World->Remove(solid);
    }
    // A weak spot does not outlive a change between dead and alive; listeners hear of it only if
    // there was one.
    if (NodeSpots.erase(state.Id) > 0) NodeSpotChanged.Raise(state.Id);
    NodeChanged.Raise(state.Id, state.Alive);
}

void ClientWorld::SetNodeLayer(const ToClient::NodeLayer& change) {
    const auto node = Nodes.find(change.Id);
    if (node == Nodes.end() || node->second.Layer == change.Layer) return;
    node->second.Layer = change.Layer;

    SolidPtr& solid = _nodeSolids.at(change.Id);
    // The old solid is kept at hand because the world must be given that very one to remove.
    const SolidPtr previous = std::exchange(solid, Build::MakeNodeSolid(node->second));
    // A dead node only has its stored solid replaced, and SetNode adds a solid once the node lives
    // again.
    if (IsNodeAlive(change.Id)) {
        World->Remove(previous);
        World->Add(solid);
    }
    NodeLayerChanged.Raise(change.Id, change.Layer);
}

void ClientWorld::ReadNodeSpot(const ToClient::NodeSpot& spot) {
    ClientLimits::RequireRoom(NodeSpots, spot.Id, ClientLimits::NodeSpots, "weak spots");
    NodeSpots[spot.Id] = {spot.Seq, spot.Angle, spot.Height};
    NodeSpotChanged.Raise(spot.Id);
}

void ClientWorld::ReadStructure(const ToClient::StructureAdd& message) {
    // Before the first world is installed there is no table to add to.
    if (!Structures) return;
    ClientLimits::RequireRoom(Structures->All, message.Record.Id, ClientLimits::Structures, "structures");
    const auto structure = MakeStructure(message.Record.ToStructure(_session.Clock));
    AddStructure(*World, *Structures, structure);
    StructureAdded.Raise(*structure);
}

void ClientWorld::AddStructure(const CollisionWorld& world, StructureTable& table, const StructurePtr& structure) {
    // Comes before the table is touched, so that a refused piece leaves no trace in it.
    RequireRoomAt(world, *structure);
    table.Add(structure);
}

// A place already full refuses one more, even where the piece would replace itself.
void ClientWorld::RequireRoomAt(const CollisionWorld& world, const Structure& structure) {
    // These solids serve only to count how full the place would become, and are then discarded.
    const Build::SolidList solids = Build::MakeSolids(structure, &world.Field);
    ClientLimits::RequireFits(world.FullestWith(solids, SolidKind::Structure), ClientLimits::StructureSolidsInOneCell,
                              "structure solids in one place");
}

void ClientWorld::ReadStructureUpdate(const ToClient::StructureUpdate& update) {
    const StructurePtr piece = Structures ? Structures->Get(update.Id) : nullptr;
    if (!piece) return;
    // Must be worked out before the fields below are overwritten, since it compares the old piece
    // with the update.
    const bool changesSolids = ChangesSolids(*piece, update);

    piece->Hp = update.Hp;
    piece->Lock = update.Lock;
    piece->EditUntil = _session.Clock + update.EditSecondsLeft;
    Structures->SetOpen(*piece, update.Open);
    piece->Grade = update.Grade;
    if (BecomesAnotherDoor(*piece, update)) piece->Kind = update.Kind;
    piece->Edge = update.Edge;
    // Comes after all fields are set, so that the solids are made from the new edge, grade and
    // kind.
    if (changesSolids) Structures->Refresh(*piece);
    StructureChanged.Raise(*piece);
}

void ClientWorld::ReadSackMove(const ToClient::SackMove& move) {
    const StructurePtr sack = Structures ? Structures->Get(move.Id) : nullptr;
    if (!sack) return;
    // The room is checked with a moved copy, so that a refusal leaves the real sack where it was.
    Structure moved = *sack;
    moved.X = move.Pos.X;
    moved.Y = move.Pos.Y;
    moved.Z = move.Pos.Z;
    RequireRoomAt(*World, moved);
    Structures->MoveLoose(*sack, move.Pos);
    SackMoved.Raise(*sack, move.Flags);
}

void ClientWorld::ReadDoorLock(const ToClient::DoorLock& answer) {
    if (answer.Flags & DoorLocks::FlagAuthorized) {
        ClientLimits::RequireRoom(DoorAuth, answer.Door, ClientLimits::DoorCodes, "door codes");
        DoorAuth.insert(answer.Door);
    } else {
        DoorAuth.erase(answer.Door);
    }
    // Raised for refusals as well, so that listeners also learn of a wrong code or a lockout.
    DoorLock.Raise(answer.Door, answer.Flags, answer.LockoutSeconds);
}

}  // namespace OstrelKethra::Shared
