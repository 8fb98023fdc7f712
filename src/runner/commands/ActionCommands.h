// The words that press the player's buttons, or play an animation alone.
#pragma once

#include "base/Event.h"
#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class ActionCommands final : public CommandFamily {
public:
    ActionCommands(Stage& stage, CommandTable& table);

private:
    Routine Fire(const ScriptLine& line);
    Routine Burst(const ScriptLine& line);
    bool MagazineEmpty();
    Routine Swing(const ScriptLine& line);
    Routine SwingToContact(const ScriptLine& line);
    Routine SwingUntilDown(const ScriptLine& line);
    Routine Respawn(const ScriptLine& line);
    void HoldSwing(const ScriptLine& line);
    void ShowHeld(const ScriptLine& line);

    Subscription _lines;
};

}  // namespace OstrelKethra::Client
