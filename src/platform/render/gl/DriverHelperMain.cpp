#include "platform/render/gl/DriverHelperMain.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "base/Math.h"
#include "platform/render/RenderStats.h"
#include "platform/render/gl/DrawRecipeFile.h"
#include "platform/render/gl/HelperShares.h"
#include "platform/system/HelperProcesses.h"
#include "platform/system/Window.h"

namespace OstrelKethra::Platform::DriverHelpers {
namespace {

// Far more than the draws of any launch take; a larger file is not the one that the client wrote.
constexpr std::size_t MostFileBytes = std::size_t{1} << 28;
// A helper ends of itself this long before it would be stopped, for the time it took to start, and for its parent to
// hear of its end; and it takes its next draw as lasting up to this many of its longest so far.
constexpr double OwnMarginSeconds = 2.0;
constexpr double LongestDrawsAhead = 2.0;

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

// Keeps the time of the helper's draws from its start, so that it begins none that would run past its time.
class DrawClock {
public:
    bool TimeForAnother() const { return TimeForAnotherDraw(MonotonicSeconds() - _began, _longest); }
    // The first draw's time is counted from here.
    void Ready() { _lastEnded = MonotonicSeconds(); }
    // A draw's time holds opening its round's context, where it was the round's first.
    void Drew() {
        const double now = MonotonicSeconds();
        _longest = Max(_longest, now - _lastEnded);
        _lastEnded = now;
    }

private:
    double _began = MonotonicSeconds();
    double _lastEnded = _began;
    double _longest = 0.0;
};

enum class RoundEnd { Made, OutOfTime, NoContext };

// The round's draws, in a context of its own that is closed again, while there is time for each; `made` is set false
// where the driver could not make one.
RoundEnd MakeRound(const std::vector<DrawRecipe>& recipes, const std::vector<std::size_t>& round, DrawClock& clock,
                   bool& made) {
    const std::optional<Window::HelperContext> context = Window::OpenHiddenContext();
    if (!context) return RoundEnd::NoContext;
    RoundEnd end = RoundEnd::Made;
    for (const std::size_t index : round) {
        if (!clock.TimeForAnother()) {
            end = RoundEnd::OutOfTime;
            break;
        }
        made = recipes[index].Make() && made;
        HelperProcesses::TellProgress();
        clock.Drew();
    }
    Window::CloseHelperContext(*context);
    return end;
}

int Serve(int share, int shares) {
    DrawClock clock;
    const std::optional<std::vector<DrawRecipe>> recipes = HandedRecipes();
    if (!recipes) return EXIT_FAILURE;
    HelperProcesses::TellProgress();
    if (!Window::StartHiddenVideo()) return EXIT_FAILURE;
    HelperProcesses::TellProgress();
    clock.Ready();
    bool made = true;
    RoundEnd end = RoundEnd::Made;
    for (const std::vector<std::size_t>& round :
         ShareRounds(*recipes, static_cast<std::size_t>(share), static_cast<std::size_t>(shares))) {
        end = MakeRound(*recipes, round, clock, made);
        if (end != RoundEnd::Made) break;
    }
    // A draw it could not make is not in the driver's cache: the share then does not count as made.
    if (!made || end == RoundEnd::NoContext) return EXIT_FAILURE;
    return end == RoundEnd::OutOfTime ? HelperProcesses::PartlyDoneStatus : EXIT_SUCCESS;
}

}  // namespace

bool TimeForAnotherDraw(double elapsed, double longestDraw) {
    return elapsed + LongestDrawsAhead * longestDraw < HelperSeconds - OwnMarginSeconds;
}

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
