// The words that film a stuck charge and report on throwing one.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class ChargeCommands final : public CommandFamily {
public:
    ChargeCommands(Stage& stage, CommandTable& table);

private:
    void Film(const ScriptLine& line);
    void LogThrowState() const;
    void LogCharges(const std::string& name) const;
};

}  // namespace OstrelKethra::Client
