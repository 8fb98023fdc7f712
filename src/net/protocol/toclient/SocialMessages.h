// What a server sends about teams, clans, chat, voice and the map.
#pragma once

#include "net/protocol/Protocol.h"
#include "net/protocol/Wire.h"
#include "shared/social/GroupView.h"
#include "shared/social/MapMarks.h"
#include "shared/social/SocialRules.h"

namespace OstrelKethra::Shared::ToClient {

struct InviteEntry {
    bool Clan = false;
    int Group = 0;
    int From = 0;
    std::string FromName{}, Label{};
    float SecondsLeft = 0.0f;

    void Transfer(Wire& wire);
    bool operator==(const InviteEntry&) const = default;
};

// All that the player belongs and is invited to.
struct Group {
    static constexpr S2C Type = S2C::Group;
    std::optional<GroupView> Team{}, Clan{};
    std::vector<InviteEntry> Invites{};

    void Transfer(Wire& wire);
    bool operator==(const Group&) const = default;
};

struct MateEntry {
    int Id = 0;
    Vec3 Pos{};
    bool Dead = false;
    float Yaw = 0.0f;
};

struct Mates {
    static constexpr S2C Type = S2C::Mates;
    std::vector<MateEntry> Entries{};
    bool HasYaws = true;  // An older server leaves them out.

    void Transfer(Wire& wire);
};

struct Chat {
    static constexpr S2C Type = S2C::Chat;
    ChatChannel Channel = ChatChannel::Global;
    int Sender = 0;
    std::string Name{}, Tag{};
    std::int64_t Unix = 0;
    std::string Text{};

    void Transfer(Wire& wire);
};

struct Voice {
    static constexpr S2C Type = S2C::Voice;
    int Speaker = 0;
    VoiceChannel Channel = VoiceChannel::Proximity;
    std::uint16_t Seq = 0;
    std::span<const std::uint8_t> Frame{};

    void Transfer(Wire& wire) {
        wire(Speaker, Channel, Seq);
        wire.Rest(Frame);
    }
};

// All the marks that the player may see.
struct MapMarks {
    static constexpr S2C Type = S2C::MapMarks;
    std::vector<MapMark> Marks{};

    void Transfer(Wire& wire);
    bool operator==(const MapMarks&) const = default;
};

}  // namespace OstrelKethra::Shared::ToClient
