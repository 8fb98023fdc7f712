// Waiting, ending, screenshots and the plain status lines.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

// The handlers that return Routine can wait over several frames for the world, the server or the
// screen; IconPng returns void and so finishes within its call.
class FlowCommands final : public CommandFamily {
public:
    FlowCommands(Stage& stage, CommandTable& table);

private:
    Routine Shot(const ScriptLine& line);
    void IconPng(const ScriptLine& line);
    Routine Disconnect(const ScriptLine& line);
    Routine Join(const ScriptLine& line);
    Routine AwaitMenu(const ScriptLine& line);
    Routine Die(const ScriptLine& line);
};

}  // namespace OstrelKethra::Client
