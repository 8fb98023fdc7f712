// What a client sends about teams, clans, chat, voice and the map.
#pragma once

#include "net/protocol/Protocol.h"
#include "net/protocol/Wire.h"
#include "shared/social/MapMarks.h"
#include "shared/social/SocialRules.h"

namespace OstrelKethra::Shared::ToServer {

// Travels only inside a Group request that founds a clan.
struct ClanForm {
    std::string Name{}, Tag{};

    void Transfer(Wire& wire) { wire(Name, Tag); }
};

// Takes one of three shapes after Op: a clan form, a target id, or nothing.
struct Group {
    static constexpr C2S Type = C2S::Group;
    GroupOp Op = GroupOp::TeamCreate;
    int Target = 0;                     // A player; to accept or decline, the group.
    std::optional<ClanForm> NewClan{};  // With ClanCreate.

    void Transfer(Wire& wire) {
        wire(Op);
        if (Op == GroupOp::ClanCreate) {
            wire.Tail(NewClan);
        } else if (Op != GroupOp::TeamCreate && Op != GroupOp::TeamLeave && Op != GroupOp::ClanLeave) {
            wire(Target);
        }
    }
};

struct Chat {
    static constexpr C2S Type = C2S::Chat;
    ChatChannel Channel = ChatChannel::Global;
    std::string Text{};

    void Transfer(Wire& wire) { wire(Channel, Text); }
};

// Unreliable.
struct Voice {
    static constexpr C2S Type = C2S::Voice;
    VoiceChannel Channel = VoiceChannel::Proximity;
    std::uint16_t Seq = 0;
    // A view that does not own its bytes, so the buffer behind it must outlive the message.
    std::span<const std::uint8_t> Frame{};

    void Transfer(Wire& wire) {
        wire(Channel, Seq);
        // Takes the rest of the message without a length, so nothing can follow it.
        wire.Rest(Frame);
    }
};

struct MapMark {
    static constexpr C2S Type = C2S::MapMark;
    MapMarkOp Op = MapMarkOp::Set;
    float X = 0.0f, Z = 0.0f;

    void Transfer(Wire& wire) {
        wire(Op);
        // Other operations carry no point, and X and Z then keep their values.
        if (Op == MapMarkOp::Set) wire(X, Z);
    }
};

}  // namespace OstrelKethra::Shared::ToServer
