#include "platform/render/gl/DriverHelperMain.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "platform/render/gl/DrawRecipeFile.h"
#include "platform/system/HelperProcesses.h"
#include "platform/system/Window.h"

namespace OstrelKethra::Platform::DriverHelpers {
namespace {

// Far more than the draws of any launch take; a larger file is not the one that the client wrote.
constexpr std::size_t MostFileBytes = std::size_t{1} << 28;

// -1 for anything but a whole number.
int Number(std::string_view text) {
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : -1;
}

// Read through a name of its own, for an offset of its own: the other helpers read the same file.
std::optional<std::vector<DrawRecipe>> HandedRecipes() {
    const std::string name = "/proc/self/fd/" + std::to_string(HelperProcesses::SharedDescriptor);
    const BoundedRead file = ReadRegularFile(name, MostFileBytes);
    if (file.Result != BoundedRead::Outcome::Read) return std::nullopt;
    std::istringstream in(file.Content);
    return ReadRecipes(in);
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

int Serve(int share, int shares) {
    const std::optional<std::vector<DrawRecipe>> recipes = HandedRecipes();
    if (!recipes) return EXIT_FAILURE;
    HelperProcesses::TellProgress();
    if (!Window::StartHiddenVideo()) return EXIT_FAILURE;
    HelperProcesses::TellProgress();
    bool made = true;
    for (const std::vector<const DrawRecipe*>& round : Rounds(*recipes, share, shares)) {
        const std::optional<Window::HelperContext> context = Window::OpenHiddenContext();
        if (!context) return EXIT_FAILURE;
        for (const DrawRecipe* recipe : round) {
            made = recipe->Make() && made;
            HelperProcesses::TellProgress();
        }
        Window::CloseHelperContext(*context);
    }
    // A draw it could not make is not in the driver's cache: the share then does not count as made.
    return made ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

std::optional<int> ServeIfAsked(int argumentCount, char** arguments) {
    if (argumentCount != 5 || arguments[1] != HelperSwitch) return std::nullopt;
    const int parent = Number(arguments[2]);
    const int share = Number(arguments[3]);
    const int shares = Number(arguments[4]);
    if (parent <= 0 || share < 0 || shares <= share) return EXIT_FAILURE;
    // Ended with the client however it ends, rather than left at work for nobody.
    if (!HelperProcesses::FollowParent(parent)) return EXIT_FAILURE;
    return Serve(share, shares);
}

}  // namespace OstrelKethra::Platform::DriverHelpers
