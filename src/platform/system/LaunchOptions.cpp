/*
 * Builds LaunchOptions either from the command line, in one pass where a later -size replaces an
 * earlier one, or ready-made for tests. Arguments that match no switch are passed over without an
 * error; only a bad -size throws.
 */
#include "platform/system/LaunchOptions.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "platform/system/Preferences.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int MinSide = 64;
constexpr int MaxSide = 8192;
// A frame of the 60 a second that a headless run is paced at.
constexpr float SteadyFrameSeconds = 1.0f / 60.0f;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The end check refuses trailing characters, as in "800px". Empty text, or a number too large
    // for an int, leaves side at 0, which the MinSide check refuses.
    if (std::from_chars(text.data(), end, side).ptr != end || side < MinSide || side > MaxSide) return std::nullopt;
    return side;
}

void ParseSize(std::string_view text, LaunchOptions& options) {
    const size_t cross = text.find('x');
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    // Without an 'x', cross + 1 would wrap round to 0 and "800" would be read as 800x800, so the
    // height is left empty instead.
    const std::optional<int> height = cross == text.npos ? std::nullopt : ParseSide(text.substr(cross + 1));
    if (!width || !height) {
        throw std::invalid_argument(fmt::format("-size takes WIDTHxHEIGHT, each from {} to {}", MinSide, MaxSide));
    }
    options.Width = *width;
    options.Height = *height;
}

}  // namespace

LaunchOptions LaunchOptions::Parse(std::span<const std::string> arguments) {
    LaunchOptions options;
    options.PreferencesFile = Preferences::DefaultFile();
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "-headless") options.Headless = true;
        if (argument == "-uncapped") options.Headless = options.Uncapped = true;
        if (argument == SteadySwitch) {
            options.Headless = true;
            options.FixedFrameSeconds = SteadyFrameSeconds;
        }
        if (argument == "-phone") options.Phone = true;
        if (argument == "-help" || argument == "--help") options.Help = true;
        // Stepping index here consumes the size, so it is not then compared with the switches. A
        // -size that comes last passes empty text, which ParseSize refuses by throwing.
        if (argument == "-size") ParseSize(++index < arguments.size() ? arguments[index] : "", options);
    }
    return options;
}

LaunchOptions LaunchOptions::ForTests(int width, int height) {
    LaunchOptions options;
    options.Width = width;
    options.Height = height;
    // Uncapped removes the waiting, while the fixed frame time keeps the game's clocks independent
    // of how fast frames are really made.
    options.Headless = options.Uncapped = true;
    options.FixedFrameSeconds = SteadyFrameSeconds;
    return options;
}

std::string_view LaunchOptions::Usage() {
    return "  -size WxH             size of the window in pixels (default 1280x720)\n"
           "  -phone                behave as on a phone, with a phone's density and safe area (a tablet's\n"
           "                        in a window about as square as one)\n"
           "  -headless             no window or devices; 60 frames a second, drawn only when read back\n"
           "  -uncapped             headless, as fast as the frames can be made\n"
           "  -steady               headless, every frame a 60th of a second on the game's clocks, however long it\n"
           "                        really takes\n"
           "  -help                 show this text\n";
}

}  // namespace OstrelKethra::Platform
