// The words that film a stuck charge, wait for its light or its blast, and report on throwing one.
#pragma once

#include <optional>
#include <string_view>

#include "platform/math/Vector3.h"
#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class ChargeCommands final : public CommandFamily {
public:
    ChargeCommands(Stage& stage, CommandTable& table);

private:
    void Film(const ScriptLine& line);
    Routine WaitFor(const ScriptLine& line);
    bool Reached(std::string_view moment) const;
    void LogThrowState() const;
    void LogCharges(const std::string& name) const;

    // Where the last charge filmed was stuck, and which way its surface faced: a blast is filmed from there.
    std::optional<Vector3> _filmedPoint;
    Vector3 _filmedNormal;
};

}  // namespace OstrelKethra::Client
