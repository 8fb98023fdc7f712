// The animals near the player: drawn from the server's samples, solid where they were last reported, and open to aim.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/BlockPool.h"
#include "net/client/Crowding.h"
#include "net/client/remote/ViewClock.h"
#include "net/protocol/Protocol.h"
#include "net/protocol/ToClientFwd.h"
#include "shared/combat/animals/AnimalKind.h"
#include "shared/combat/hits/HitCapsule.h"

namespace OstrelKethra::Shared {

class ClientWorld;
class Session;
struct Solid;

struct RemoteAnimal {
    struct Sample {
        double Time = 0.0;
        Vec3 Pos;
        float Yaw = 0.0f;
        AnimalState State = AnimalState::Idle;
        std::uint8_t Flags = 0;
    };

    int Id = 0;
    AnimalKind Kind = AnimalKind::Boar;
    bool Visible = false;
    double LastSeen = 0.0;
    std::vector<Sample> Samples{};

    // This frame's pose. The yaw is not wrapped.
    float X = 0.0f, Y = 0.0f, Z = 0.0f;
    float Yaw = 0.0f;

    // The newest that is known, ahead of the pose.
    AnimalState State = AnimalState::Idle;
    std::uint8_t Flags = 0;  // AnimalFlags.
    float Health = 1.0f;     // 0..1.

    std::array<std::shared_ptr<Solid>, 2> Solids{};  // Null until first needed.
    bool SolidsIn = false;

    Vec3 Position() const { return {X, Y, Z}; }
    bool Male() const { return (Flags & AnimalFlags::Male) != 0; }
    bool Dead() const { return (Flags & AnimalFlags::Dead) != 0; }
    bool Knocked() const { return (Flags & AnimalFlags::Knocked) != 0; }
    bool Limping() const { return (Flags & AnimalFlags::Limping) != 0; }
};

using RemoteAnimalPtr = std::shared_ptr<RemoteAnimal>;

struct AnimalRayHit {
    const RemoteAnimal* Animal = nullptr;
    float Distance = 0.0f;
    AnimalHitPart Part = AnimalHitPart::None;
};

class RemoteAnimals {
public:
    using AnimalTable =
        std::map<int, RemoteAnimalPtr, std::less<int>, PoolAllocator<std::pair<const int, RemoteAnimalPtr>>>;

    // Records made with each world for animals that come near later: beyond these, an animal takes the record of one
    // that has been forgotten, or has one made in the frame it arrives in.
    static constexpr int AnimalsAhead = 64;

    // Null when unknown.
    const RemoteAnimal* FindAnimal(int id) const;

    // The nearest visible animal that the ray meets, with every hit shape widened by `pad`.
    std::optional<AnimalRayHit> RaycastAnimal(Vec3 origin, Vec3 direction, float maxDistance, float pad = 0.0f) const;

    // The server's time of the animals as they are drawn now.
    double AnimalViewTime() const;

    AnimalTable Animals;  // An id that comes back as another kind gets a new record.

protected:
    RemoteAnimals(const Session& session, const ClientWorld& world) : _session(session), _world(world) {}

    void ReadAnimals(const ToClient::Animals& message);
    void UpdateAnimals();
    // Forgets every animal, keeping the records for the world that comes next, with room for more.
    void ResetAnimals();

private:
    void RequireRoomFor(const ToClient::Animals& message);
    RemoteAnimal& GetAnimal(int id, AnimalKind kind);
    void ShowAnimal(RemoteAnimal& animal);
    void DropAnimalSolids(RemoteAnimal& animal);
    RemoteAnimalPtr TakeAnimalRecord(int id, AnimalKind kind);
    void KeepAnimalRecord(RemoteAnimalPtr record);

    const Session& _session;
    const ClientWorld& _world;
    ViewClock _animalClock;
    Crowding _crowding;
    std::vector<RemoteAnimalPtr> _keptAnimalRecords;  // Held by nothing else.
};

}  // namespace OstrelKethra::Shared
