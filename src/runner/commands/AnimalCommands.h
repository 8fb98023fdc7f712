// The words that spawn animals and show their clips and hit capsules.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class AnimalCommands final : public CommandFamily {
public:
    AnimalCommands(Stage& stage, CommandTable& table);
};

}  // namespace OstrelKethra::Client
