// The words that test the bow in the player's own hands and in the test bot's: the held attack, the nock, the
// first-person and hip poses, the bot's draw, release and walk, a hillside to shoot across, and the bow and hunt
// checks.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class BowCommands final : public CommandFamily {
public:
    BowCommands(Stage& stage, CommandTable& table);

private:
    void AddBotWords(CommandTable& table);
    void AddPoseWords(CommandTable& table);
    void BotAim(const ScriptLine& line);
    void BotLoose();
    void BotBowMove(const ScriptLine& line);
    void GoHill(float slope, const std::string& face);
    Routine BotBow();
    // After the bot's own step has chosen its input for the frame.
    void BotBowInput(GameClient& bot) const;

    bool _botBow = false;  // From the first "botbow" on, the bot's input is the fields below.
    bool _botBowAim = false;
    float _botPitch = 0.0f;
    float _botBowFwd = 0.0f;  // Above 1: sprinting.
    float _botBowYaw = 0.0f;
    int _botBowSlot = -1;
    float _hillYaw = 0.0f;  // Uphill on the last hillside found.
};

}  // namespace OstrelKethra::Client
