#include "runner/commands/RoundCommands.h"

#include <optional>

#include "app/GameRoot.h"
#include "runner/checks/LiveCounts.h"
#include "runner/stage/PlayerActions.h"
#include "runner/stage/Stage.h"

namespace OstrelKethra::Client {
namespace {

// The first visit fills the caches that every later one shares, so the second is the one to compare with.
constexpr int BaselineRound = 2;
constexpr double Tolerance = 0.05;
constexpr float MenuSettleSeconds = 0.5f;
constexpr float WorldSeconds = 2.0f;

}  // namespace

RoundCommands::RoundCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("rounds", this, &RoundCommands::Rounds);
}

// Each round leaves the world, lets the menu settle, counts, and enters again; the script goes on in the world.
Routine RoundCommands::Rounds(const ScriptLine& line) {
    const int rounds = line.Integer(1);
    if (rounds <= BaselineRound) throw ScriptError("rounds: at least three are needed to compare with the second");
    std::optional<LiveCounts> baseline;
    LiveCounts last;
    for (int round = 1; round <= rounds; ++round) {
        _stage.Root.Disconnect();
        co_await WaitSeconds(MenuSettleSeconds);
        last = LiveCounts::Now();
        _stage.Log("round {}: {}", round, last.Text());
        if (round == BaselineRound) baseline = last;
        co_await PlayerActions::Join(_stage);
        co_await WaitSeconds(WorldSeconds);
    }
    const std::vector<std::string> departures = last.Departures(*baseline, Tolerance);
    if (departures.empty()) co_return _stage.Log("rounds: round {} within 5 % of round {}", rounds, BaselineRound);
    for (const std::string& departure : departures) _stage.Log("FAIL rounds: {}", departure);
}

}  // namespace OstrelKethra::Client
