// What a server sends about the world: the welcome, resource nodes, structures and building rights.
#pragma once

#include <array>

#include "net/protocol/toclient/BodyMessages.h"
#include "shared/world/building/BuildGrade.h"
#include "shared/world/building/StructureKind.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "shared/world/nodes/NodeSpawn.h"

namespace OstrelKethra::Shared {
// Declared only, which is enough for a reference and for the return type of a declaration. Code
// that calls ToStructure needs the full definition from Structure.h.
struct Structure;
}

namespace OstrelKethra::Shared::ToClient {

struct NodeEntry {
    // Id 4, kind 1, position 12 and alive 1. Welcome hands this size to its list, so it must
    // change along with Transfer.
    static constexpr std::size_t Bytes = 18;
    int Id = 0;
    NodeKind Kind = NodeKind::Tree;
    Vec3 Pos{};
    bool Alive = true;

    void Transfer(Wire& wire) { wire(Id, Kind, Pos, Alive); }
};

// The complete network form of a structure, used both in Welcome and in StructureAdd. A new field
// has to be added to Of, ToStructure, Transfer and Bytes together.
struct StructureRecord {
    // Four ints and six single bytes make 22, the position 12 and the two floats 8, which is 42,
    // and Open adds the last 1.
    static constexpr std::size_t Bytes = 43;
    int Id = 0;
    StructureKind Kind = StructureKind::None;
    int Cx = 0, Cz = 0;
    std::uint8_t Edge = 0, Level = 0;
    BuildGrade Grade = BuildGrade::Straw;
    Vec3 Pos{};
    float Hp = 0.0f;
    int Owner = 0;
    bool Open = false;
    // A duration rather than a moment, so it means the same on either clock. It is counted from
    // when the record was made.
    float EditSecondsLeft = 0.0f;
    std::uint8_t Lock = 0, Variant = 0;

    static StructureRecord Of(const Structure& structure, float editSecondsLeft);
    // `now` is the receiver's own time in seconds, to which the time left is added.
    Structure ToStructure(double now) const;
    void Transfer(Wire& wire);
};

struct Welcome {
    static constexpr S2C Type = S2C::Welcome;
    int MyId = 0;
    int Seed = 0;
    float DayTime = 0.0f;
    Vec3 Spawn{};
    std::uint32_t Ack = 0;  // The last command that the server has seen from this player.
    bool Dead = false;
    std::vector<NodeEntry> Nodes{};
    std::vector<StructureRecord> Structures{};
    std::vector<PlayerJoin> Players{};
    // Must stay the last field on the wire, because the reader takes the end of the message here
    // as no monuments.
    std::vector<MonumentPlacement> Monuments{};

    void Transfer(Wire& wire);
};

struct Rejected {
    static constexpr S2C Type = S2C::Rejected;
    std::string Reason{};

    void Transfer(Wire& wire) { wire(Reason); }
};

struct NodeState {
    static constexpr S2C Type = S2C::NodeState;
    int Id = 0;
    bool Alive = false;

    void Transfer(Wire& wire) { wire(Id, Alive); }
};

struct NodeLayer {
    static constexpr S2C Type = S2C::NodeLayer;
    int Id = 0;
    std::uint8_t Layer = 0;

    void Transfer(Wire& wire) { wire(Id, Layer); }
};

struct NodeSpot {
    static constexpr S2C Type = S2C::NodeSpot;
    int Id = 0;
    int Seq = 0;
    float Angle = 0.0f, Height = 0.0f;

    void Transfer(Wire& wire) {
        wire(Id, Seq, Angle);
        // Height goes through the check for nearby values, while the angle before it travels as an
        // ordinary float.
        wire.Near(Height);
    }
};

struct StructureAdd {
    static constexpr S2C Type = S2C::StructureAdd;
    StructureRecord Record{};

    void Transfer(Wire& wire) { wire(Record); }
};

using StructureRemove = IdMessage<S2C::StructureRemove>;

// Carries what can change on a standing structure. Cell, level, position, owner and variant are
// absent, so a receiver must keep those from the StructureAdd or Welcome that brought the piece.
struct StructureUpdate {
    static constexpr S2C Type = S2C::StructureUpdate;
    int Id = 0;
    float Hp = 0.0f;
    bool Open = false;
    BuildGrade Grade = BuildGrade::Straw;
    std::uint8_t Edge = 0;
    float EditSecondsLeft = 0.0f;
    std::uint8_t Lock = 0;
    StructureKind Kind = StructureKind::None;  // Only a door can become another kind.

    static StructureUpdate Of(const Structure& structure, float editSecondsLeft);

    void Transfer(Wire& wire) {
        wire(Id, Hp, Open, Grade, Edge, EditSecondsLeft, Lock);
        wire.Raw(Kind);
    }
};

struct SackMove {
    static constexpr S2C Type = S2C::SackMove;
    int Id = 0;
    Vec3 Pos{};
    std::uint8_t Flags = 0;

    void Transfer(Wire& wire) { wire(Id, Pos, Flags); }
};

struct DoorLock {
    static constexpr S2C Type = S2C::DoorLock;
    int Door = 0;
    std::uint8_t Flags = 0;  // The answer flags of DoorLocks.
    float LockoutSeconds = 0.0f;

    void Transfer(Wire& wire) { wire(Door, Flags, LockoutSeconds); }
};

// An entry of the cupboard's list, which pairs the id with a name so that the receiver can show
// the player without looking the id up.
struct ListedPlayer {
    int Id = 0;
    std::string Name{};

    void Transfer(Wire& wire) {
        wire(Id);
        wire.Words(Name);
    }
};

struct Cupboard {
    static constexpr S2C Type = S2C::Cupboard;
    int Id = 0;
    bool Authorized = false;
    int ProtectedSeconds = -1;  // Negative is unlimited.
    int Pieces = 0;
    // The length is fixed, so no count is sent. Changing the number of resources changes the
    // message format on both ends.
    std::array<int, 4> Daily{};  // In the order of Upkeep::Resources.
    std::vector<ListedPlayer> Authed{};

    void Transfer(Wire& wire) {
        wire(Id, Authorized, ProtectedSeconds);
        // Sent in two bytes, so the count has to stay within 0 to 65535.
        wire.As<std::uint16_t>(Pieces);
        for (int& count : Daily) wire(count);
        wire.List(Authed);
    }
};

struct Privilege {
    static constexpr S2C Type = S2C::Privilege;
    // The name is qualified because inside this struct a plain `Privilege` means the struct
    // itself.
    std::uint8_t Zone = Shared::Privilege::ZoneNone;
    int ProtectedSeconds = -1;  // Negative is unlimited.
    std::uint8_t Flags = 0;

    void Transfer(Wire& wire) {
        wire(Zone, ProtectedSeconds, Flags);
        // Zone is a plain byte, so a value beyond the last known zone has to be refused here.
        // Being unsigned, it needs no lower bound.
        wire.Require(Zone <= Shared::Privilege::ZoneForeign);
    }
    // Compares all three fields, so two equal messages would tell the receiver the same thing.
    bool operator==(const Privilege&) const = default;
};

}  // namespace OstrelKethra::Shared::ToClient
