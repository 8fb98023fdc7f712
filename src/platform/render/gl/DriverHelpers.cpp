#include "platform/render/gl/DriverHelpers.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "base/Log.h"
#include "base/Math.h"
#include "base/UsableCores.h"
#include "platform/render/gl/DrawRecipeFile.h"
#include "platform/render/gl/DriverCache.h"
#include "platform/render/gl/DriverHelperMain.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/HelperShares.h"
#include "platform/system/HelperProcesses.h"
#include "platform/system/Window.h"

namespace OstrelKethra::Platform::DriverHelpers {
namespace {

constexpr std::string_view OwnExecutable = "/proc/self/exe";
// The main process keeps a processor of its own for the loading screen; more helpers than this gained nothing, the
// driver's fill threads wanting processors too.
constexpr int MostHelpers = 4;
// On this many processors or fewer a helper is started for each, the loading screen taking the main process only a
// twentieth of one: kept for the loading screen, the one processor of two stood idle while the lone helper made the
// whole launch's code on the other.
constexpr int FewCores = 3;
// A helper tells of each draw it makes, and the longest draw takes about half a second; one that tells of nothing for
// this long is taken to hang.
constexpr double SilentSeconds = 5.0;
// Reading the driver's state for a texture's levels needs OpenGL 3.1, which epoxy counts as 31.
constexpr int LeastGlVersion = 31;

// None where there are to be no helpers. One is started even on a single processor: only the draws that helpers made,
// each in a context of its own, are where the next launch looks, so that it can pass over them.
int HelperCount() {
    if (Window::IsHeadless() || Gl::DriverCacheStamp().empty() || epoxy_gl_version() < LeastGlVersion) return 0;
    std::error_code error;
    if (!std::filesystem::exists(OwnExecutable, error)) return 0;
    const int cores = UsableCores();
    return Clamp(cores > FewCores ? cores - 1 : cores, 1, MostHelpers);
}

// A file in memory that no other process can name, and that goes once the last of its holders closes it: the helpers
// each read their own copy of its descriptor.
int FileOfRecipes(const std::vector<DrawRecipe>& recipes) {
    const int file = memfd_create("ostrel-draws", MFD_CLOEXEC);
    if (file < 0) return -1;
    std::ostringstream out;
    WriteRecipes(out, recipes);
    const std::string written = out.str();
    for (std::size_t done = 0; done < written.size();) {
        const ssize_t wrote = write(file, written.data() + done, written.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            close(file);
            return -1;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return file;
}

}  // namespace

Batch::Batch() : _executable(OwnExecutable) {}
Batch::Batch(std::string executable, int count) : _executable(std::move(executable)), _count(count) {}
Batch::~Batch() = default;

bool Batch::Available() {
    if (!_count) _count = HelperCount();
    return *_count > 0;
}

bool Batch::Take(std::uint64_t draw, DrawRecipe recipe) {
    if (!Available() || _processes) return false;
    std::ostringstream text;
    WriteRecipes(text, std::span(&recipe, 1));
    const auto [found, added] = _recipeByText.try_emplace(text.str(), _recipes.size());
    if (added) _recipes.push_back(std::move(recipe));
    _draws.push_back({draw, found->second});
    return true;
}

bool Batch::Done() {
    if (_recipes.empty()) return true;
    if (!_processes) Start();
    if (!_processes->Done()) return false;
    if (_processes->Count() > 0 && !std::exchange(_toldDone, true)) {
        Log::Info("Driver helpers done after {:.2f} s", _processes->Seconds());
        for (std::size_t share = 0; share < _processes->Count(); ++share) {
            if (_processes->OutcomeOf(share) != HelperProcesses::Outcome::PartlyDone) continue;
            Log::Info("A driver's helper ran out of time after {} of its steps", _processes->ToldOf(share));
        }
    }
    return true;
}

std::unordered_set<std::uint64_t> Batch::Made() const {
    const std::vector<bool> recipesMade = RecipesMade();
    std::unordered_set<std::uint64_t> made;
    std::unordered_set<std::uint64_t> unmade;
    for (const auto& [draw, recipe] : _draws) (recipesMade[recipe] ? made : unmade).insert(draw);
    // A draw told by the same number as one that was not made may stand for that one.
    for (const std::uint64_t draw : unmade) made.erase(draw);
    return made;
}

void Batch::Forget() {
    _processes.reset();
    _toldDone = false;
    _draws.clear();
    _recipes.clear();
    _recipeByText.clear();
}

std::size_t Batch::Shares() const {
    return static_cast<std::size_t>(Min(_count.value_or(0), static_cast<int>(_recipes.size())));
}

// By recipe: every one of a share whose helper ended well, and of a share whose helper ran out of time the first, in
// the order it made them, as many as it told of.
std::vector<bool> Batch::RecipesMade() const {
    std::vector<bool> made(_recipes.size(), false);
    const std::size_t started = _processes ? Min(Shares(), _processes->Count()) : 0;
    for (std::size_t share = 0; share < started; ++share) {
        const std::vector<std::size_t> order = ShareInOrder(_recipes, share, Shares());
        std::size_t count = 0;
        if (_processes->OutcomeOf(share) == HelperProcesses::Outcome::Succeeded) {
            count = order.size();
        } else if (_processes->OutcomeOf(share) == HelperProcesses::Outcome::PartlyDone) {
            const std::size_t told = _processes->ToldOf(share);
            count = Min(order.size(), told > StepsBeforeDraws ? told - StepsBeforeDraws : 0);
        }
        for (std::size_t index = 0; index < count; ++index) made[order[index]] = true;
    }
    return made;
}

void Batch::Start() {
    _processes = std::make_unique<HelperProcesses>(HelperSeconds, SilentSeconds);
    const int file = FileOfRecipes(_recipes);
    if (file < 0) {
        Log::Warning("The draws for the driver's helpers could not be written");
        return;
    }
    const std::size_t shares = Shares();
    const std::string parent = std::to_string(getpid());
    for (std::size_t share = 0; share < shares; ++share) {
        _processes->Start(_executable,
                          {std::string(HelperSwitch), parent, std::to_string(share), std::to_string(shares)}, file);
    }
    close(file);
    Log::Info("Driver helpers: {} for {} draws, {} of them alike", shares, _draws.size(),
              _draws.size() - _recipes.size());
}

}  // namespace OstrelKethra::Platform::DriverHelpers
