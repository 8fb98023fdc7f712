// What a server sends about everything that moves on its own: players, animals, guards and turrets.
#pragma once

#include "net/protocol/Protocol.h"
#include "net/protocol/Wire.h"
#include "shared/combat/animals/AnimalKind.h"
#include "shared/defenders/GuardRules.h"
#include "shared/world/motion/MotorState.h"

namespace OstrelKethra::Shared::ToClient {

// The shape of the messages that only say what is gone.
template <S2C Kind>
struct IdMessage {
    static constexpr S2C Type = Kind;
    int Id = 0;

    void Transfer(Wire& wire) { wire(Id); }
};

struct PlayerJoin {
    static constexpr S2C Type = S2C::PlayerJoin;
    int Id = 0;
    std::string Name{};
    bool Bot = false;

    void Transfer(Wire& wire);
};

using PlayerLeave = IdMessage<S2C::PlayerLeave>;

struct Gear {
    static constexpr S2C Type = S2C::Gear;
    int Id = 0;
    std::vector<ItemId> Wear{};  // From the first slot on; slots left out keep their items.

    void Transfer(Wire& wire);
};

struct PlayerEntry {
    int Id = 0;
    Vec3 Pos{};
    float Yaw = 0.0f, Pitch = 0.0f;
    ItemId Held = ItemId::None;
    std::uint8_t Flags = 0;  // SnapFlags.

    void Transfer(Wire& wire);
};

struct Snapshot {
    static constexpr S2C Type = S2C::Snapshot;
    float DayTime = 0.0f;
    double ServerTime = 0.0;
    std::uint32_t Ack = 0;  // The receiver's last command that the server has applied...
    MotorState Own{};       // ...and where it left the player. `Fly` does not travel.
    std::vector<PlayerEntry> Players{};

    void Transfer(Wire& wire);
};

inline constexpr int AnimalEntryBytes = 14;

struct AnimalEntry {
    int Id = 0;
    AnimalKind Kind = AnimalKind::Boar;
    Vec3 Pos{};
    float Yaw = 0.0f;
    AnimalState State = AnimalState::Idle;
    std::uint8_t Flags = 0;  // AnimalFlags.
    float Health = 1.0f;     // 0..1.

    void Transfer(Wire& wire);
};

struct Animals {
    static constexpr S2C Type = S2C::Animals;
    double ServerTime = 0.0;
    std::vector<AnimalEntry> Entries{};

    void Transfer(Wire& wire);
};

struct GuardEntry {
    int Id = 0;
    Vec3 Pos{};
    float Yaw = 0.0f, Pitch = 0.0f;
    GuardState State = GuardState::Patrol;
    std::uint8_t Flags = 0;  // GuardFlags.
    float Health = 1.0f;     // 0..1.

    void Transfer(Wire& wire);
};

struct Guards {
    static constexpr S2C Type = S2C::Guards;
    double ServerTime = 0.0;
    std::vector<GuardEntry> Entries{};

    void Transfer(Wire& wire);
};

struct TurretEntry {
    int Id = 0;  // Of its structure.
    float Yaw = 0.0f, Pitch = 0.0f;
    std::uint8_t Flags = 0;  // The Net bits of TurretRules.

    void Transfer(Wire& wire);
};

// A list that is cut short ends at its last whole entry.
struct Turrets {
    static constexpr S2C Type = S2C::Turrets;
    std::vector<TurretEntry> Entries{};

    void Transfer(Wire& wire);
};

}  // namespace OstrelKethra::Shared::ToClient
