// The "social" word: makes a team with the bot, founds a clan, writes in chat for the player or the bot, reports the
// last chat line that came back, and opens the chat line, the chat panel and the social screen's tabs.
#pragma once

#include "runner/script/CommandTable.h"
#include "shared/social/SocialRules.h"

namespace OstrelKethra::Client {

class SocialCommands final : public CommandFamily {
public:
    SocialCommands(Stage& stage, CommandTable& table);

    // "team" and "clan" name their channels; any other word is the global one.
    static ChatChannel ChannelArg(std::string_view word);

private:
    Routine Social(const ScriptLine& line);
    Routine MakeTeam();
    void LogHeard() const;
};

}  // namespace OstrelKethra::Client
