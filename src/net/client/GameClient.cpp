/*
 * Joins the client's concerns into one object and drives them, frame by frame and message by
 * message. Update advances the clock, polls the transport, puts a finished world in place,
 * predicts the own player's steps and then updates what is shown of everything else. Packets go
 * from OnReceive to Read, and from there through Dispatch to the concern that handles them. A
 * welcome starts a build that may run on another thread; packets that come meanwhile are held, in
 * order, until Arrive has installed the world.
 */
#include "net/client/GameClient.h"

#include <set>
#include <tuple>

#include "base/Log.h"
#include "net/client/ArrivingWorld.h"
#include "net/client/ClientLimits.h"
#include "net/protocol/ToClient.h"
#include "net/transport/UdpTransport.h"
#include "shared/social/RateLimiter.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Shared {
namespace {

// Shown both for a welcome that is refused on reading and for one whose model fails to build.
constexpr const char* BadWorldText = "Сервер прислал повреждённые данные мира";

// Handed to the rate limiter: 0.2 a second is one complaint every 5 seconds once the burst of 5 is
// spent.
constexpr float ComplaintBurst = 5.0f, ComplaintsPerSecond = 0.2f;

// The longest times that a server's message can impose, whatever it asks for.
constexpr float MaxKnockSeconds = 6.0f, MaxGetUpSeconds = 6.0f, MaxLimpSeconds = 12.0f;
constexpr float DefaultGetUpSeconds = 1.5f, DefaultLimpSeconds = 3.0f;

// These types are dropped by Read while there is no world for them to act on. A new type that
// relies on the world being in place belongs in this list.
bool NeedsWorld(S2C type) {
    using enum S2C;
    return type == Snapshot || type == Animals || type == Guards || type == Turrets || type == VehicleSnapshot ||
           type == Crash || type == Knockdown;
}

// A knock of no known length is none; an animal that cannot tell how long it stays down takes the usual time.
float KnockSeconds(float seconds) {
    // NaN is tested first, since a clamp does not reliably remove it. An infinite knock passes the
    // test and is cut to 6 seconds.
    return std::isnan(seconds) ? 0.0f : Clamp(seconds, 0.0f, MaxKnockSeconds);
}

// Unlike a knock, an infinite time counts as unknown here. For getting up, 20 seconds becomes 6,
// while NaN or infinity becomes 1.5.
float ClampSeconds(float seconds, float longest, float fallback) {
    return std::isfinite(seconds) ? Clamp(seconds, 0.0f, longest) : fallback;
}

}  // namespace

// Decodes the packet at hand, whole, before any of it is applied.
class GameClient::Inbox {
public:
    explicit Inbox(const Session& session) : _session(session) {}

    // The first byte is the type and the message starts after it. The packet must not be empty,
    // which Read checks before it calls this.
    void Open(Packet packet) {
        _type = static_cast<S2C>(packet.front());
        _reader = ByteReader(packet.subspan(1));
    }

    template <typename Message>
    Message Read() {
        Message message;
        ReadInto(message);
        return message;
    }

    // For the messages that come many times a second: their lists keep their storage.
    template <typename Message>
    const Message& ReadFrequent() {
        // The slot is used again by the next message of the same type, so a handler has to copy
        // whatever it wants to keep beyond its call.
        ReadInto(std::get<Message>(_frequent));
        return std::get<Message>(_frequent);
    }

    void Complain(std::string_view message, std::string_view fault) {
        if (_complaints.Take(_session.Clock, ComplaintBurst, ComplaintsPerSecond))
            Log::Warning("Bad {} from the server: {}", message, fault);
    }

    // Once for each bound that the server goes past.
    void ComplainOfExcess(std::string_view message, const ClientLimits::OverLimit& excess) {
        // The set holds views and not copies, so the names must outlive the inbox, as string
        // literals do.
        if (_excesses.insert(excess.What).second)
            Log::Warning("Bad {} from the server: more {} than the client keeps; refused", message, excess.What);
    }

private:
    template <typename Message>
    void ReadInto(Message& message) {
        // Records left out do not fail the message: what remains of it is still applied. Damage
        // that makes the decoder throw ends up in Read's handler instead.
        if (DecodeInto(_reader, message) > 0) Complain(NameOf(_type), "records with impossible values were left out");
    }

    const Session& _session;
    S2C _type{};
    ByteReader _reader{{}};
    // One slot for each type, found by the type itself. A message read with ReadFrequent must be
    // listed here exactly once, or std::get does not compile.
    std::tuple<ToClient::Snapshot, ToClient::Animals, ToClient::Guards, ToClient::Turrets, ToClient::VehicleSnapshot,
               ToClient::Mates, ToClient::VehicleStatus>
        _frequent;
    RateLimiter _complaints;
    std::set<std::string_view> _excesses;
};

GameClient::GameClient() : GameClient(MakeUdpClient()) {}

// Each `*this` is one of the concerns, and each concern is handed only those listed before it.
GameClient::GameClient(std::unique_ptr<ClientTransport> transport)
    : Session(std::move(transport)),
      OwnStatus(static_cast<Session&>(*this)),
      ClientWorld(static_cast<Session&>(*this)),
      Prediction(*this, *this, *this),
      RemoteBodies(static_cast<Session&>(*this)),
      RemoteAnimals(*this, *this),
      VehicleTable(*this, *this, *this),
      SeatedPrediction(*this, *this, *this, *this, *this, *this),
      CombatFeed(*this, *this, *this, *this),
      AirdropTracker(*this, *this),
      BuildPrivilege(static_cast<Session&>(*this)),
      Groups(*this, *this),
      WorldMap(*this, *this),
      ChatFeed(static_cast<Session&>(*this)),
      Requests(*this, *this, *this, *this, *this),
      _inbox(std::make_unique<Inbox>(*this)),
      _arriving(std::make_unique<ArrivingWorld>()) {}

// Defined here because Inbox is a complete type at this point, which deleting it requires.
GameClient::~GameClient() = default;

// The clock moves first, so that messages handled in this frame are stamped with its new time.
void GameClient::Update(float dt) {
    Clock += dt;
    const Deadline until = std::chrono::steady_clock::now() + MessageTime;
    Poll(until);
    if (_arriving->IsDue(Clock)) {
        Arrive();
        // The deadline is taken anew, because polling and installing the world may have used up
        // the first one. A frame in which a world arrives can therefore spend MessageTime twice on
        // messages.
        Deliver(std::chrono::steady_clock::now() + MessageTime, false);  // What waited for the world, at once.
    }
    if (InWorld()) {
        // TakeSteps is called for a dead player too, and the steps it returns are then dropped.
        // Death is tested again before each step.
        for (int steps = TakeSteps(dt); steps > 0 && !Dead; --steps) StepPrediction();
        const float alpha = BlendRenderPos(dt);
        UpdateRemotes();
        UpdateAnimals();
        UpdateGuards();
        ShowDrivenVehicle(dt, alpha);
        UpdateVehicles();
        PlaceSeatedPlayer();
    }
    // Outside the world check, so it also runs while the client is still joining.
    Flush();
}

// On foot or seated, one command goes through the whole step, and both ways share the same begin
// and end.
void GameClient::StepPrediction() {
    InputCmd command = BeginStep();
    if (InVehicle()) {
        PredictSeated(command);
    } else {
        StepOnFoot(command);
    }
    EndStep(command);
}

void GameClient::OnReceive(Packet packet) {
    // Packets still waiting after the build is done also hold back new ones. If Deliver reaches
    // its deadline with three left, a fourth must queue behind them, or it would be applied before
    // older messages.
    if (Holding() || HasWaiting()) return Hold(packet);
    Read(packet);
}

bool GameClient::Holding() const {
    return _arriving->IsBuilding();
}

// For a caller that cannot go on without the world. Arrive is called here without asking IsDue, so
// this may block until the build is done, and the held messages are then delivered with no time
// limit.
void GameClient::WaitForWorld() {
    while (Holding()) {
        Arrive();
        Deliver(Deadline::max(), false);
    }
}

void GameClient::Read(Packet packet) {
    // Tested before anything else, since reading the first byte of an empty packet is undefined.
    if (packet.empty()) return _inbox->Complain("packet", "empty");
    // Counted before the checks below, so the totals include packets that are then dropped or
    // refused.
    BytesIn += std::ssize(packet);
    BytesInByType[packet.front()] += std::ssize(packet);

    const auto type = static_cast<S2C>(packet.front());
    if (NeedsWorld(type) && !InWorld()) return;
    _inbox->Open(packet);
    try {
        Dispatch(type);
    } catch (const MalformedData& fault) {
        // OverLimit is a kind of MalformedData, and is told apart because it is logged once per
        // bound and not by rate.
        if (const auto* excess = dynamic_cast<const ClientLimits::OverLimit*>(&fault)) {
            _inbox->ComplainOfExcess(NameOf(type), *excess);
        } else {
            _inbox->Complain(NameOf(type), fault.what());
        }
        // Other damaged messages are skipped and the connection goes on, but without its world the
        // client cannot play. A rejection that cannot be read still counts as one, with an empty
        // reason.
        if (type == S2C::Welcome) Fail(BadWorldText);
        if (type == S2C::Rejected) Reject({});
    }
}

// There is no default case: a type byte that matches none of these is ignored without a complaint.
void GameClient::Dispatch(S2C type) {
    Inbox& inbox = *_inbox;
    // clang-format off
    switch (type) {
        case S2C::Welcome:         return ReadWelcome(inbox.Read<ToClient::Welcome>());
        case S2C::Rejected:        return Reject(inbox.Read<ToClient::Rejected>().Reason);
        case S2C::Snapshot:        return ReadSnapshot(inbox.ReadFrequent<ToClient::Snapshot>());

        case S2C::Inventory:       return ReadInventory(inbox.Read<ToClient::Inventory>());
        case S2C::Stats:           return ReadStats(inbox.Read<ToClient::Stats>());
        case S2C::Container:       return ReadContainer(inbox.Read<ToClient::Container>());
        case S2C::Blueprints:      return ReadBlueprints(inbox.Read<ToClient::Blueprints>());
        case S2C::Admin:           return ReadAdmin(inbox.Read<ToClient::Admin>());
        case S2C::Gained:          return ReadGained(inbox.Read<ToClient::Gained>());
        case S2C::Toast:           return Toast.Raise(inbox.Read<ToClient::Toast>().Text);
        case S2C::Died:            return ReadDied(inbox.Read<ToClient::Died>());
        case S2C::Respawned:       return ReadRespawned(inbox.Read<ToClient::Respawned>());

        case S2C::PlayerJoin:      return ReadPlayerJoin(inbox.Read<ToClient::PlayerJoin>());
        case S2C::PlayerLeave:     return RemovePlayer(inbox.Read<ToClient::PlayerLeave>().Id);
        case S2C::Gear:            return ReadGear(inbox.Read<ToClient::Gear>());
        case S2C::Animals:         return ReadAnimals(inbox.ReadFrequent<ToClient::Animals>());
        case S2C::Guards:          return ReadGuards(inbox.ReadFrequent<ToClient::Guards>());
        case S2C::Turrets:         return ReadTurrets(inbox.ReadFrequent<ToClient::Turrets>());

        case S2C::NodeState:       return SetNode(inbox.Read<ToClient::NodeState>());
        case S2C::NodeLayer:       return SetNodeLayer(inbox.Read<ToClient::NodeLayer>());
        case S2C::NodeSpot:        return ReadNodeSpot(inbox.Read<ToClient::NodeSpot>());
        case S2C::StructureAdd:    return ReadStructure(inbox.Read<ToClient::StructureAdd>());
        case S2C::StructureRemove: return RemoveStructure(inbox.Read<ToClient::StructureRemove>().Id);
        case S2C::StructureUpdate: return ReadStructureUpdate(inbox.Read<ToClient::StructureUpdate>());
        case S2C::SackMove:        return ReadSackMove(inbox.Read<ToClient::SackMove>());
        case S2C::DoorLock:        return ReadDoorLock(inbox.Read<ToClient::DoorLock>());
        case S2C::Cupboard:        return ReadCupboard(inbox.Read<ToClient::Cupboard>());
        case S2C::Privilege:       return ReadPrivilege(inbox.Read<ToClient::Privilege>());

        case S2C::Fx:              return ReadFx(inbox.Read<ToClient::Fx>());
        // Goes straight to the listeners; no table here keeps projectiles in flight.
        case S2C::Projectile:      return Projectile.Raise(inbox.Read<ToClient::Projectile>().Info);
        case S2C::ProjectileEnd:   return ReadProjectileEnd(inbox.Read<ToClient::ProjectileEnd>());
        case S2C::StuckAdd:        return ReadStuckAdd(inbox.Read<ToClient::StuckAdd>().Info);
        case S2C::StuckRemove:     return ReadStuckRemove(inbox.Read<ToClient::StuckRemove>().Id);
        case S2C::ChargeAdd:       return ReadChargeAdd(inbox.Read<ToClient::ChargeAdd>());
        case S2C::ChargeRemove:    return ReadChargeRemove(inbox.Read<ToClient::ChargeRemove>());
        case S2C::Flare:           return ReadFlare(inbox.Read<ToClient::Flare>());
        case S2C::Airdrop:         return ReadAirdrop(inbox.Read<ToClient::Airdrop>());

        case S2C::VehicleAdd:      return ReadVehicleAdd(inbox.Read<ToClient::VehicleAdd>());
        case S2C::VehicleRemove:   return RemoveVehicle(inbox.Read<ToClient::VehicleRemove>().Id);
        case S2C::VehicleSnapshot: return ReadVehicleSnapshot(inbox.ReadFrequent<ToClient::VehicleSnapshot>());
        case S2C::VehicleStatus:   return ReadVehicleStatus(inbox.ReadFrequent<ToClient::VehicleStatus>());
        case S2C::Seat:            return ReadSeat(inbox.Read<ToClient::Seat>());
        case S2C::Crash:           return ReadCrash(inbox.Read<ToClient::Crash>());
        case S2C::Knockdown:       return ReadKnockdown(inbox.Read<ToClient::Knockdown>());

        case S2C::Group:           return ReadGroups(inbox.Read<ToClient::Group>());
        case S2C::Mates:           return ReadMates(inbox.ReadFrequent<ToClient::Mates>());
        case S2C::MapMarks:        return ReadMapMarks(inbox.Read<ToClient::MapMarks>());
        case S2C::Chat:            return ReadChat(inbox.Read<ToClient::Chat>());
        case S2C::Voice:           return ReadVoice(inbox.Read<ToClient::Voice>());
    }
    // clang-format on
}

// A connection has one world. A server that welcomes again would have the client tear down and build anew all it shows,
// in one frame, as often as it likes.
void GameClient::ReadWelcome(const ToClient::Welcome& welcome) {
    // The flag is set before the welcome is checked, so a refused one uses up the only chance. A
    // repeat returns instead of throwing, because a throw would make Read fail the connection,
    // while this way the present world stays.
    if (std::exchange(_welcomed, true))
        return _inbox->ComplainOfExcess(NameOf(S2C::Welcome), ClientLimits::OverLimit("welcomes"));
    Welcomed();
    // The sizes are checked before the build starts, so an oversized welcome costs no building. A
    // throw here reaches Read, which fails the connection.
    ClientLimits::RequireFits(welcome.Nodes.size(), ClientLimits::Nodes, "resource nodes");
    ClientLimits::RequireFits(welcome.Structures.size(), ClientLimits::Structures, "structures");
    ClientLimits::RequireFits(welcome.Players.size(), ClientLimits::Players, "players");
    ClientLimits::RequireFits(welcome.Monuments.size(), ClientLimits::Monuments, "monuments");
    // The terrain maker and the clock are handed over by value and BuildModel is static, so the
    // builder needs nothing from this object while the main thread goes on using it.
    _arriving->Start(welcome, Clock, [makeTerrain = MakeTerrain](const ToClient::Welcome& message, double clock) {
        return BuildModel(message, clock, makeTerrain);
    });
}

void GameClient::Arrive() {
    std::optional<ArrivingWorld::Arrived> arrived;
    try {
        // Take passes on what the builder threw. That happens outside Read, so the failure has to
        // be handled here in the same way.
        arrived.emplace(_arriving->Take());
    } catch (const MalformedData& fault) {
        _inbox->Complain(NameOf(S2C::Welcome), fault.what());
        return Fail(BadWorldText);
    }
    const ToClient::Welcome& welcome = arrived->Welcome;
    MyId = welcome.MyId;
    Spawn(welcome.Spawn, welcome.Ack);
    Revive();
    // Set after Revive, so that a player who joins dead stays dead.
    if (welcome.Dead) {
        Dead = true;
        DeathMessage = "Вы погибли";
    }

    // Everything that belonged to an earlier world is emptied before the new one goes in. The
    // welcome's players are read after that, or they would be cleared as well.
    Players.clear();
    ResetGuards();
    ResetAnimals();
    ResetVehicles();
    // Held until this method returns, so the replaced world outlives WorldReady and listeners can
    // let go of what they still refer to in it.
    const std::shared_ptr<void> earlierWorld = Install(std::move(*arrived->Model));
    for (const ToClient::PlayerJoin& player : welcome.Players) ReadPlayerJoin(player);

    // Set before the event, so that listeners already find the client in the world.
    State = ClientState::InWorld;
    WorldReady.Raise();
}

void GameClient::ReadSnapshot(const ToClient::Snapshot& snapshot) {
    DayTime = snapshot.DayTime;
    ReadPlayerEntries(snapshot);
    // The time of day and the other players are taken from every snapshot; a stale ack or death
    // rules out just the correction of the own player.
    if (IsStale(snapshot.Ack) || Dead) return;
    if (!InVehicle()) {
        Reconcile(snapshot.Ack, snapshot.Own);
    } else if (MySeat > 0) {
        DropAcked(snapshot.Ack);
    }
}

void GameClient::ReadVehicleSnapshot(const ToClient::VehicleSnapshot& snapshot) {
    ReadVehicleEntries(snapshot);
    // The id must match, or a snapshot made for a vehicle that the player has since left would
    // correct the present one.
    if (Driving() && snapshot.OwnId == MyVehicleId && !IsStale(snapshot.Ack) && !Dead) ReconcileVehicle(snapshot);
}

void GameClient::ReadDied(const ToClient::Died& message) {
    Die(message.Text);
    RememberDeath(Motor.Feet());
}

void GameClient::ReadRespawned(const ToClient::Respawned& message) {
    Revive();
    Restart({message.Pos.X, message.Pos.Y, message.Pos.Z}, message.Ack);
}

void GameClient::ReadKnockdown(const ToClient::Knockdown& knockdown) {
    // One bad component discards both, so that no half of a broken direction is used: NaN and 0.5
    // become 0 and 1.
    const bool hasDirection = Wire::IsNear(knockdown.DirX) && Wire::IsNear(knockdown.DirZ);
    const float directionX = hasDirection ? knockdown.DirX : 0.0f;
    const float directionZ = hasDirection ? knockdown.DirZ : 1.0f;
    const float seconds = KnockSeconds(knockdown.Seconds);

    // The Animal flag is tested along with the id, so an animal whose number equals MyId does not
    // knock the player down.
    if (!knockdown.Animal && knockdown.Id == MyId) {
        KnockDown(directionX, directionZ, seconds);
    } else if (const auto player = Players.find(knockdown.Id); !knockdown.Animal && player != Players.end()) {
        // Another player keeps just the direction; the length of the knock reaches listeners
        // through the event, which is raised even for an unknown id.
        player->second->KnockDirX = directionX;
        player->second->KnockDirZ = directionZ;
    }

    KnockedDown.Raise(knockdown.Animal, knockdown.Id, directionX, directionZ, seconds);
    if (!knockdown.Animal) return;
    // Raised in addition to KnockedDown, with the two times that apply to animals alone.
    AnimalKnocked.Raise(knockdown.Id, directionX, directionZ, seconds,
                        ClampSeconds(knockdown.GetUpSeconds, MaxGetUpSeconds, DefaultGetUpSeconds),
                        ClampSeconds(knockdown.LimpSeconds, MaxLimpSeconds, DefaultLimpSeconds));
}

void GameClient::RemoveStructure(int id) {
    // Before the first world there is no table, and nothing to remove.
    if (!Structures) return;
    Structures->Remove(id);
    // The id may also stand for a turret, a crate or a container. Each is told without looking
    // which it was, and the event comes last, when the id is gone from all of them.
    Turrets.erase(id);
    ForgetCrate(id);
    ForgetContainer(id);
    StructureRemoved.Raise(id);
}

}  // namespace OstrelKethra::Shared
