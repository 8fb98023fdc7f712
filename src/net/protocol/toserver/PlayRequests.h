// What a client sends to join, to move and to use its hands.
#pragma once

#include "net/protocol/Operations.h"
#include "net/protocol/Protocol.h"
#include "net/protocol/Wire.h"
#include "shared/core/GameConfig.h"
#include "shared/core/InputCmd.h"

namespace OstrelKethra::Shared::ToServer {

struct Hello {
    static constexpr C2S Type = C2S::Hello;
    int Version = GameConfig::ProtocolVersion;
    std::string Token{}, Name{};
    bool Bot = false;

    void Transfer(Wire& wire) { wire(Version, Token, Name, Bot); }
};

// Unreliable, so each command is repeated in the next few packets.
struct Input {
    static constexpr C2S Type = C2S::Input;
    std::vector<InputCmd> Commands{};  // Oldest first.

    void Transfer(Wire& wire);
};

// Where in its stride the player saw a body near the aim.
struct Gait {
    bool Guard = false;
    int Id = 0;
    float Phase = 0.0f;  // 0..1.

    void Transfer(Wire& wire);
};

// A swing, shot, draw or throw, with what the player saw, so that hits are judged against that picture.
struct Action {
    static constexpr C2S Type = C2S::Action;
    static constexpr int MaxGaits = 4;
    std::uint8_t Slot = 0;
    float Yaw = 0.0f, Pitch = 0.0f;
    std::uint8_t Flags = 0;  // ActionFlags.
    std::uint8_t Draw = 255;
    double AnimalViewTime = 0.0, PlayerViewTime = 0.0, GuardViewTime = 0.0;  // On the server's clock; 0 when unknown.
    std::vector<Gait> Gaits{};

    void Transfer(Wire& wire) {
        wire(Slot, Yaw, Pitch, Flags, Draw, AnimalViewTime, PlayerViewTime, GuardViewTime);
        wire.List(Gaits);
        wire.Require(std::ssize(Gaits) <= MaxGaits);
    }
};

struct Interact {
    static constexpr C2S Type = C2S::Interact;
    float Yaw = 0.0f, Pitch = 0.0f;

    void Transfer(Wire& wire) { wire(Yaw, Pitch); }
};

struct Respawn {
    static constexpr C2S Type = C2S::Respawn;
    bool AtBag = false;

    void Transfer(Wire& wire) { wire(AtBag); }
};

// The three shapes that many requests share.
template <C2S Kind>
struct BareRequest {
    static constexpr C2S Type = Kind;

    void Transfer(Wire&) {}
};

template <C2S Kind>
struct SlotRequest {
    static constexpr C2S Type = Kind;
    std::uint8_t Slot = 0;

    void Transfer(Wire& wire) { wire(Slot); }
};

template <C2S Kind>
struct IdRequest {
    static constexpr C2S Type = Kind;
    int Id = 0;

    void Transfer(Wire& wire) { wire(Id); }
};

using Reload = SlotRequest<C2S::Reload>;
using Equip = SlotRequest<C2S::Equip>;
using PickupStuck = IdRequest<C2S::PickupStuck>;

}  // namespace OstrelKethra::Shared::ToServer
