// The words that spawn animals, show their clips and hit capsules, and turn the view to one of their parts.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class AnimalCommands final : public CommandFamily {
public:
    AnimalCommands(Stage& stage, CommandTable& table);

private:
    void AimAnimal(const ScriptLine& line);
};

}  // namespace OstrelKethra::Client
