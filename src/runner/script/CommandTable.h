// The words of the script language, and the families of commands that supply them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "platform/scene/Routine.h"
#include "runner/script/ScriptLine.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class Stage;

class CommandTable {
public:
    // An action takes the line and returns nothing, or a routine for the script to wait on. The table keeps the action
    // and the interpreter keeps the line until that routine ends, so a capturing lambda may be the routine itself.
    // `word` may be two words, as in "airdrop wait". The first family to add a word has it.
    template <typename Action>
    void Add(std::string word, Action action) {
        if constexpr (std::is_void_v<std::invoke_result_t<Action, const ScriptLine&>>) {
            _actions.emplace(std::move(word), [action](const ScriptLine& line) {
                action(line);
                return Routine();
            });
        } else {
            _actions.emplace(std::move(word), std::move(action));
        }
    }

    // The same for a member function of a family.
    template <typename Family, typename Result>
    void Add(std::string word, Family* family, Result (Family::*method)(const ScriptLine&)) {
        Add(std::move(word), [family, method](const ScriptLine& line) { return (family->*method)(line); });
    }

    // A word that nobody knows does nothing.
    Routine Run(const ScriptLine& line) const;

private:
    std::map<std::string, std::function<Routine(const ScriptLine&)>> _actions;
};

// A group of words with the state they share. Its constructor adds the words to the table.
class CommandFamily {
public:
    explicit CommandFamily(Stage& stage) : _stage(stage) {}
    CommandFamily(const CommandFamily&) = delete;
    virtual ~CommandFamily() = default;

    // Every frame.
    virtual void Update() {}
    // After the last line, before the run ends: what the family still has to finish and report.
    virtual Routine Finish() { return {}; }

protected:
    Stage& _stage;
};

}  // namespace OstrelKethra::Client
