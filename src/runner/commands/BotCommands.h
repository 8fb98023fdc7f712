// The words that start and steer the test bot. Without a bot they send nothing.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class BotCommands final : public CommandFamily {
public:
    BotCommands(Stage& stage, CommandTable& table);

    void Update() override;

private:
    void AddSettings(CommandTable& table);
    void AddRequests(CommandTable& table);
    // Starts the bot and waits until it is in the world.
    Routine Join(const ScriptLine& line);
    // What the bot's avatar holds and wears, as the player sees it.
    void LogHeld() const;
    void Equip(const ScriptLine& line);
    Routine Give(const ScriptLine& line);
    Routine Burst(const ScriptLine& line);
    Routine Board(const ScriptLine& line);
    Routine WaitKnocked(const ScriptLine& line);
    // 0 when there is none.
    int VehicleToBoard(const ScriptLine& line) const;
};

}  // namespace OstrelKethra::Client
