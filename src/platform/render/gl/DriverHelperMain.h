// What a process of the client's own executable does when started as one of the driver's helpers (see DriverHelpers):
// it reads its share of the draws from the file it is handed, makes them in hidden contexts of its own, telling its
// parent of each, and ends.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace OstrelKethra::Platform::DriverHelpers {

// A helper is started with this switch, followed by its parent's process number, its share and how many shares there
// are; its draws are on HelperProcesses::SharedDescriptor.
inline constexpr std::string_view HelperSwitch = "--ready-driver-code";

// A helper still at work this long after it was started is stopped, and none of its draws count as made: long enough
// for a first launch's code on a busy machine, and the main context makes what a helper left.
inline constexpr double HelperSeconds = 30.0;
// What a helper tells of before its first draw: that it has read its draws, and that it has opened the display. Then it
// tells of each draw made; one that ran out of time before the rest of its share ends with PartlyDoneStatus, its
// share's first draws in the order it makes them made, as many as it told of.
inline constexpr std::size_t StepsBeforeDraws = 2;

// Whether a helper has time for another draw before it would be stopped, `elapsed` seconds after it began: a draw is
// taken as lasting up to twice the longest so far, and the helper keeps a margin of its own for the time it took to
// start and to be heard.
bool TimeForAnotherDraw(double elapsed, double longestDraw);

// Returns the helper's exit status, or none where the arguments are not a helper's.
std::optional<int> ServeIfAsked(int argumentCount, char** arguments);

}  // namespace OstrelKethra::Platform::DriverHelpers
