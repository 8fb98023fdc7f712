// Processes of the client's own executable that make the driver's code for the draws the loading hands them. A
// software driver makes the code for each program and render state at its first draw, on the thread that draws, for a
// few hundred milliseconds each, and its code generation is not safe on two threads of one process at once; made in
// processes of their own, several at once, it lands in the driver's disk cache, where the main context's own first
// draw of the same finds it, while the main process goes on with a loading screen that keeps moving.
//
// The driver files the code of a program's state under a name that depends on what that context made for the program
// before: the first code a context makes for a program is filed as the main context looks for it, but a second
// state's code made in the same context is filed otherwise. So a helper makes each draw in a context of its own.
//
// A helper that cannot be started, fails, dies or does not end in time holds nothing up: the main context then makes
// what it left itself, and only the draws of helpers that ended of themselves and well are taken as made.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "platform/render/gl/DrawRecipe.h"

namespace OstrelKethra::Platform::DriverHelpers {

// Whether there are to be helpers: in a window only, where the driver keeps a cache that the main context can find
// their code in.
bool Available();
// Hands over a draw, told by the number that the rehearsal tells it by. False where there are no helpers: then draw it
// here.
bool Take(std::uint64_t draw, DrawRecipe recipe);
// Every helper has ended, or the time they were given is over; the first call starts them on what was handed over.
bool Done();
// Once done, the draws that helpers made, each in a context that had made nothing else of its program: those of
// helpers that ended of themselves and well, but for a number that also tells a draw of one that did not.
std::unordered_set<std::uint64_t> Made();
// Once done, lets go of what was handed over, so that the next draw handed over starts helpers anew.
void Forget();

// In a helper process: the switch it is started with, followed by the file of draws, its share and how many shares
// there are. Returns its exit status, or none where the arguments are not a helper's.
std::optional<int> ServeIfAsked(int argumentCount, char** arguments);

}  // namespace OstrelKethra::Platform::DriverHelpers
