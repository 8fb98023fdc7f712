// The scenario runner: connects by itself, plays a script line by line, writes a report and quits.
// docs/scenarios.md describes the language.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "runner/script/CommandTable.h"
#include "runner/stage/EntryWatch.h"
#include "runner/stage/Stage.h"

namespace OstrelKethra::Client {

class ShotRunner final : public Component {
public:
    static constexpr std::string_view Usage =
        "  -shots FILE           play a scenario script and quit\n"
        "  -shotdir DIR          where its report and pictures go (default: beside the script)\n"
        "  -connect ADDRESS      the server a script plays on (default: loopback)\n"
        "  -usbrelay PORT        reach that server through a forwarded TCP port\n";

    // Does nothing unless the command line names a script that exists.
    static void TryStart(GameRoot& root);

    ShotRunner(GameRoot& root, std::string script, std::string outputFolder);

    void Start() override;
    void Update() override;

private:
    template <typename... Families>
    void AddFamilies() {
        (_families.push_back(std::make_unique<Families>(_stage, _commands)), ...);
    }

    Routine Run();
    Routine EnterWorld();
    Routine Play();

    std::string _script;
    Stage _stage;
    CommandTable _commands;
    std::vector<std::unique_ptr<CommandFamily>> _families;
    EntryWatch _entry;
    std::string _position;  // Where in the script it is, for the report of a failure.
};

}  // namespace OstrelKethra::Client
