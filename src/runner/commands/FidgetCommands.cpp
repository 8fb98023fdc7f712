/*
 * Turns each "fidget" line into values of IdleFidget's static switches, or logs the list of
 * fidgets.
 */
#include "runner/commands/FidgetCommands.h"

#include "firstperson/fidget/IdleFidget.h"
#include "runner/stage/Stage.h"

namespace OstrelKethra::Client {

FidgetCommands::FidgetCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("fidget", this, &FidgetCommands::Fidget);
}

void FidgetCommands::Fidget(const ScriptLine& line) {
    if (!line.Has(1)) return;
    if (line.Is(1, "off")) {
        // The forced name and the share are cleared before the stop. AllowInShots keeps its value,
        // since only "auto" changes it.
        IdleFidget::Force.clear();
        IdleFidget::FreezeShare = -1.0f;
        IdleFidget::Stop();
    } else if (line.Is(1, "auto")) {
        IdleFidget::AllowInShots = line.Is(2, "1");
    } else if (line.Is(1, "list")) {
        for (const IdleFidgets::Fidget* fidget : IdleFidgets::All()) {
            _stage.Log("fidget {0}: {1} {2} {3:.1f} s ({4})", fidget->Name, IdleFidgets::NameOf(fidget->Class),
                       IdleFidgets::NameOf(fidget->Kind), fidget->Length, fidget->Source);
        }
    } else {
        IdleFidget::Force = line.Word(1);
        // The count includes the command word, so three words mean a share was given; -1 means
        // none, as after "off".
        IdleFidget::FreezeShare = line.Count() >= 3 ? line.Number(2) : -1.0f;
    }
}

}  // namespace OstrelKethra::Client
