// The limits and vocabulary of teams, clans, chat and voice.
#pragma once

#include <cstdint>
#include <string>

#include "base/EnumNames.h"

namespace OstrelKethra::Shared {

OSTREL_ENUM(ChatChannel, std::uint8_t, Global, Clan, Team, System);
OSTREL_ENUM(VoiceChannel, std::uint8_t, Proximity, Team, Clan);

OSTREL_ENUM(GroupOp, std::uint8_t, TeamCreate, TeamInvite, TeamAccept, TeamDecline, TeamLeave, TeamKick, TeamPromote,
            ClanCreate, ClanInvite, ClanAccept, ClanDecline, ClanLeave, ClanKick, ClanPromote);

OSTREL_ENUM(GroupResult, std::uint8_t, Ok, NotFound, AlreadyMember, NotMember, NotLeader, Full, NoInvite, Self, Offline,
            AlreadyInvited, TargetInGroup, BadName, BadTag, NameTaken, TagTaken, TooManyInvites);

namespace SocialRules {

inline constexpr int MaxTeam = 4;
inline constexpr int MaxClan = 20;
inline constexpr int MinClanName = 3, MaxClanName = 20;
inline constexpr int MinTag = 2, MaxTag = 5;
inline constexpr float MatesInterval = 0.5f;  // Seconds between reports of the teammates' positions.

inline constexpr int MaxChatLength = 160;
inline constexpr float ChatBurst = 4.0f;
inline constexpr float ChatRefillSeconds = 1.5f;
inline constexpr int ChatHistory = 30;

// The refusal in the wording of a clan or of a team; empty for Ok.
std::string ResultText(GroupResult result, bool clan);

}  // namespace SocialRules
}  // namespace OstrelKethra::Shared
