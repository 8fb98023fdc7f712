#include "platform/render/gl/DriverHelpers.h"

#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/Log.h"
#include "base/Math.h"
#include "platform/render/gl/DrawRecipeFile.h"
#include "platform/render/gl/DriverCache.h"
#include "platform/render/gl/Gl.h"
#include "platform/system/HelperProcesses.h"
#include "platform/system/Window.h"

namespace OstrelKethra::Platform::DriverHelpers {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Switch = "--ready-driver-code";
constexpr std::string_view OwnExecutable = "/proc/self/exe";
// The main process keeps a processor of its own for the loading screen; more helpers than this gained nothing, the
// driver's fill threads wanting processors too.
constexpr int MostHelpers = 4;
// Long enough for a first launch's code on a busy machine; a helper still at work then is ended, and the main context
// makes the rest.
constexpr double HelperSeconds = 30.0;
// Reading the driver's state for a texture's levels needs a newer context than the renderer asks for.
constexpr int LeastVersion = 31;

// The draws handed over and the helpers started on them, on the main thread.
class Helpers {
public:
    Helpers() {
        if (Window::IsHeadless() || Gl::DriverCacheStamp().empty() || epoxy_gl_version() < LeastVersion) return;
        std::error_code error;
        if (!fs::exists(OwnExecutable, error)) return;
        _count = Clamp(Gl::UsableProcessors() - 1, 1, MostHelpers);
    }

    ~Helpers() { Forget(); }

    bool Available() const { return _count > 0; }

    bool Take(std::uint64_t draw, DrawRecipe recipe) {
        if (!Available() || _processes) return false;
        _draws.push_back(draw);
        _recipes.push_back(std::move(recipe));
        return true;
    }

    bool Done() {
        if (_recipes.empty()) return true;
        if (!_processes) Start();
        if (!_processes->Done()) return false;
        if (!_file.empty()) {
            Log::Info("Driver helpers done after {:.2f} s", _processes->Seconds());
            RemoveFile();
        }
        return true;
    }

    std::unordered_set<std::uint64_t> Made() const {
        std::unordered_set<std::uint64_t> made;
        std::unordered_set<std::uint64_t> unmade;
        for (std::size_t index = 0; index < _draws.size(); ++index) {
            (ShareMade(index % Shares()) ? made : unmade).insert(_draws[index]);
        }
        // A draw told by the same number as one that was not made may stand for that one.
        for (const std::uint64_t draw : unmade) made.erase(draw);
        return made;
    }

    void Forget() {
        _processes.reset();
        RemoveFile();
        _draws.clear();
        _recipes.clear();
    }

private:
    std::size_t Shares() const { return static_cast<std::size_t>(Min(_count, static_cast<int>(_recipes.size()))); }

    bool ShareMade(std::size_t share) const {
        return _processes && share < _processes->Count() &&
               _processes->OutcomeOf(share) == HelperProcesses::Outcome::Succeeded;
    }

    void Start() {
        _processes.emplace(HelperSeconds);
        if (!WriteFile()) {
            Log::Warning("The draws for the driver's helpers could not be written");
            RemoveFile();
            return;
        }
        const std::size_t shares = Shares();
        for (std::size_t share = 0; share < shares; ++share) {
            _processes->Start(std::string(OwnExecutable),
                              {std::string(Switch), _file.string(), std::to_string(share), std::to_string(shares)});
        }
        Log::Info("Driver helpers: {} for {} draws", shares, _recipes.size());
    }

    // A file of its own, made anew where no one else can have put one first.
    bool WriteFile() {
        std::string path = (fs::temp_directory_path() / "ostrel-draws-XXXXXX").string();
        const int descriptor = mkstemp(path.data());
        if (descriptor < 0) return false;
        close(descriptor);
        _file = path;
        std::ofstream out(_file, std::ios::binary | std::ios::trunc);
        WriteRecipes(out, _recipes);
        return static_cast<bool>(out.flush());
    }

    void RemoveFile() {
        if (_file.empty()) return;
        std::error_code error;
        fs::remove(_file, error);
        _file.clear();
    }

    int _count = 0;
    std::vector<std::uint64_t> _draws;  // Each recipe's, by the number the rehearsal tells it by.
    std::vector<DrawRecipe> _recipes;
    std::optional<HelperProcesses> _processes;  // Once started.
    fs::path _file;
};

Helpers& TheHelpers() {
    static Helpers helpers;
    return helpers;
}

// -1 for anything but a whole number.
int Number(std::string_view text) {
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : -1;
}

// The share's draws in rounds, each round in a context of its own that makes at most one draw of each program: the
// first draw of every program, then the second, and so on.
std::vector<std::vector<const DrawRecipe*>> Rounds(const std::vector<DrawRecipe>& recipes, int share, int shares) {
    std::vector<std::vector<const DrawRecipe*>> rounds;
    std::map<std::pair<std::string_view, std::string_view>, std::size_t> drawsOfProgram;
    for (std::size_t index = static_cast<std::size_t>(share); index < recipes.size();
         index += static_cast<std::size_t>(shares)) {
        const DrawRecipe& recipe = recipes[index];
        const std::size_t round = drawsOfProgram[{recipe.VertexCode, recipe.FragmentCode}]++;
        if (round == rounds.size()) rounds.emplace_back();
        rounds[round].push_back(&recipe);
    }
    return rounds;
}

int Serve(const char* file, int share, int shares) {
    std::ifstream in(file, std::ios::binary);
    const std::optional<std::vector<DrawRecipe>> recipes = ReadRecipes(in);
    if (!recipes) return EXIT_FAILURE;
    if (!Window::StartHiddenVideo()) return EXIT_FAILURE;
    bool made = true;
    for (const std::vector<const DrawRecipe*>& round : Rounds(*recipes, share, shares)) {
        const std::optional<Window::HelperContext> context = Window::OpenHiddenContext();
        if (!context) return EXIT_FAILURE;
        for (const DrawRecipe* recipe : round) made = recipe->Make() && made;
        Window::CloseHelperContext(*context);
    }
    // A draw it could not make is not in the driver's cache: the share then does not count as made.
    return made ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

bool Available() {
    return TheHelpers().Available();
}

bool Take(std::uint64_t draw, DrawRecipe recipe) {
    return TheHelpers().Take(draw, std::move(recipe));
}

bool Done() {
    return TheHelpers().Done();
}

std::unordered_set<std::uint64_t> Made() {
    return TheHelpers().Made();
}

void Forget() {
    TheHelpers().Forget();
}

std::optional<int> ServeIfAsked(int argumentCount, char** arguments) {
    if (argumentCount != 5 || arguments[1] != Switch) return std::nullopt;
    const int share = Number(arguments[3]);
    const int shares = Number(arguments[4]);
    if (share < 0 || shares <= share) return EXIT_FAILURE;
    return Serve(arguments[2], share, shares);
}

}  // namespace OstrelKethra::Platform::DriverHelpers
