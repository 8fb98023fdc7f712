// Processes of the client's own executable that make the driver's code for the draws a loading hands them. A software
// driver makes the code for each program and render state at its first draw, on the thread that draws, for a few
// hundred milliseconds each, and its code generation is not safe on two threads of one process at once; made in
// processes of their own, several at once, it lands in the driver's disk cache, where the main context's own first
// draw of the same finds it, while the main process goes on with a loading screen that keeps moving.
//
// The driver files the code of a program's state under a name that depends on what that context made for the program
// before: the first code a context makes for a program is filed as the main context looks for it, but a second
// state's code made in the same context is filed otherwise. So a helper makes each draw in a context of its own.
//
// A helper that cannot be started, fails, dies, falls silent or does not end in time holds nothing up: the main context
// then makes what it left itself, and only the draws of helpers that ended of themselves and well are taken as made. A
// helper that sees it has no time left for its next draw ends of itself, and the draws it told of are taken as made.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/render/gl/DrawRecipe.h"

namespace OstrelKethra::Platform {
class HelperProcesses;
}  // namespace OstrelKethra::Platform

namespace OstrelKethra::Platform::DriverHelpers {

// The draws of one loading and the helpers started on them, on the main thread. Held by what owns the loading, so that
// the helpers end with it however it ends, and a later loading has helpers of its own.
class Batch {
public:
    // Helpers of the client's own executable, where there are to be any.
    Batch();
    // `count` helpers started as `executable`, wherever this runs.
    Batch(std::string executable, int count);
    // Ends the helpers still at work.
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // Whether there are to be helpers: in a window only, where the driver keeps a cache that the main context can find
    // their code in. Known at the first call, which needs the context.
    bool Available();
    // Hands over a draw, told by the number that the rehearsal tells it by. False where there are no helpers, or they
    // have been started: then draw it here. A draw whose recipe is like one handed over already is made with that
    // one: the driver keys its code on what the recipe holds, and most of a loading's draws are like another.
    bool Take(std::uint64_t draw, DrawRecipe recipe);
    // Every helper has ended, or has been ended; the first call starts them on what was handed over.
    bool Done();
    // Once done, the draws that helpers made, each in a context that had made nothing else of its program: those of
    // helpers that ended of themselves and well, and of one that ran out of time those it told of, but for a number
    // that also tells a draw that was not made.
    std::unordered_set<std::uint64_t> Made() const;
    // Once done, lets go of what was handed over, so that the next draw handed over starts helpers anew.
    void Forget();

private:
    std::size_t Shares() const;
    std::vector<bool> RecipesMade() const;
    void Start();

    std::string _executable;
    std::optional<int> _count;  // Of helpers to start; 0 for none.
    // Each draw handed over, by the number the rehearsal tells it by, with the index of its recipe.
    std::vector<std::pair<std::uint64_t, std::size_t>> _draws;
    std::vector<DrawRecipe> _recipes;                            // Each unlike the others.
    std::unordered_map<std::string, std::size_t> _recipeByText;  // As written for the helpers.
    std::unique_ptr<HelperProcesses> _processes;                 // Once started.
    bool _toldDone = false;
};

}  // namespace OstrelKethra::Platform::DriverHelpers
