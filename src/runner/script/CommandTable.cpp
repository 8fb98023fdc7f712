/*
 * Runs a script line through the action stored under its first two words, or else under the first
 * alone.
 */
#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

Routine CommandTable::Run(const ScriptLine& line) const {
    auto action = _actions.find(line.Word(0) + " " + line.Name(1));
    if (action == _actions.end()) action = _actions.find(line.Word(0));
    return action == _actions.end() ? Routine() : action->second(line);
}

}  // namespace OstrelKethra::Client
