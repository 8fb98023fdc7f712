// The words that film a stuck charge, wait for its light or its blast, and report on throwing one.
#pragma once

#include <optional>
#include <string_view>

#include "effects/charges/ChargeView.h"
#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class ChargeCommands final : public CommandFamily {
public:
    ChargeCommands(Stage& stage, CommandTable& table);

private:
    void Film(const ScriptLine& line);
    Routine WaitFor(const ScriptLine& line);
    bool Reached(std::string_view moment) const;
    std::optional<ChargeView::StuckCharge> FirstCharge() const;
    void LogThrowState() const;
    void LogCharges(const std::string& name) const;
};

}  // namespace OstrelKethra::Client
