// One connection to a game server, and the hub that every view and screen reads.
//
// Each base class is one concern, with its own state, queries and events, and is handed only the concerns that it
// needs: look there for what the client offers. This class adds the order of a frame and sends each message to the
// concerns that it touches. Public fields are the client's to write, unless their comment says otherwise; events are
// raised inside Update. Main thread only.
#pragma once

#include "net/client/AirdropTracker.h"
#include "net/client/BuildPrivilege.h"
#include "net/client/ChatFeed.h"
#include "net/client/ClientWorld.h"
#include "net/client/CombatFeed.h"
#include "net/client/Groups.h"
#include "net/client/OwnStatus.h"
#include "net/client/Prediction.h"
#include "net/client/Requests.h"
#include "net/client/Session.h"
#include "net/client/WorldMap.h"
#include "net/client/remote/RemoteAnimals.h"
#include "net/client/remote/RemoteBodies.h"
#include "net/client/vehicles/SeatedPrediction.h"
#include "net/client/vehicles/VehicleTable.h"

namespace OstrelKethra::Shared {

class ArrivingWorld;

class GameClient final : public Session,
                         public OwnStatus,
                         public ClientWorld,
                         public Prediction,
                         public RemoteBodies,
                         public RemoteAnimals,
                         public VehicleTable,
                         public SeatedPrediction,
                         public CombatFeed,
                         public AirdropTracker,
                         public BuildPrivilege,
                         public Groups,
                         public WorldMap,
                         public ChatFeed,
                         public Requests {
public:
    // Over UDP, or over the given transport. Connects nothing yet.
    GameClient();
    explicit GameClient(std::unique_ptr<ClientTransport> transport);
    ~GameClient();

    // The whole work of one frame. Give the frame's input first.
    void Update(float dt);

    // Handles one packet from the server, as Update does with each that has arrived. A malformed one changes nothing.
    // A welcome's world is built on the worker pool; what comes after the welcome is read once it is in place.
    void OnReceive(Packet packet);
    // Blocks until the world of a welcome that has been read is in place and what waited for it has been read, as
    // later updates would do.
    void WaitForWorld();

    // The longest that one frame spends on reading messages, and on what the views do as they are read; the rest waits
    // for the next frame. A quarter of a frame at 60 a second: what a flood has read costs as much again later in the
    // same frame (the pieces that pop in, the bounds measured anew, the vehicles placed), and the whole must leave room
    // for the rest of the frame even on a slow or busy machine.
    static constexpr std::chrono::milliseconds MessageTime{4};

    // The welcome has been read and the world is built. Any earlier world dies only after this event.
    Event<> WorldReady;

    // Is it an animal, its id, the direction's x and z, and the seconds that it stays down.
    Event<bool, int, float, float, float> KnockedDown;

    // The animal's id, the direction's x and z, and the seconds that it lies, gets up and limps.
    Event<int, float, float, float, float, float> AnimalKnocked;

private:
    class Inbox;

    void Apply(Packet packet) override { Read(packet); }
    bool Holding() const override;
    void StepPrediction();
    void Read(Packet packet);
    void Dispatch(S2C type);
    void ReadWelcome(const ToClient::Welcome& welcome);
    void Arrive();
    void ReadSnapshot(const ToClient::Snapshot& snapshot);
    void ReadVehicleSnapshot(const ToClient::VehicleSnapshot& snapshot);
    void ReadDied(const ToClient::Died& message);
    void ReadRespawned(const ToClient::Respawned& message);
    void ReadKnockdown(const ToClient::Knockdown& knockdown);
    void RemoveStructure(int id);

    std::unique_ptr<Inbox> _inbox;
    std::unique_ptr<ArrivingWorld> _arriving;
    bool _welcomed = false;
};

}  // namespace OstrelKethra::Shared
