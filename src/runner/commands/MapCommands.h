// The words that put the map and the minimap into a state for a picture, and set marks for the player or the bot:
// "minimap", "map"; and the marks family: "marks", "killanimals", "botnear".
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class MapCommands final : public CommandFamily {
public:
    MapCommands(Stage& stage, CommandTable& table);

private:
    void Map(const ScriptLine& line);
    void View(const ScriptLine& line);
    // A word that starts with "~" counts from the player: from x at an even position, from z at an odd one.
    float Coordinate(const ScriptLine& line, int index) const;
};

class MarksCommands final : public CommandFamily {
public:
    MarksCommands(Stage& stage, CommandTable& table);

private:
    void Marks(const ScriptLine& line);
    void BotNear(const ScriptLine& line);
};

}  // namespace OstrelKethra::Client
