// The words that open a screen or show a piece of the interface for a picture.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class InterfaceCommands final : public CommandFamily {
public:
    InterfaceCommands(Stage& stage, CommandTable& table);
};

}  // namespace OstrelKethra::Client
