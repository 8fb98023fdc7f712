// How the application is to run: what the platform's own command-line switches ask for, and what tests set directly.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace OstrelKethra::Platform {

// Headless, with every frame a 60th of a second on the game's clocks, however long it really takes.
inline constexpr std::string_view SteadySwitch = "-steady";

struct LaunchOptions {
    std::string Title;
    int Width = 1280;
    int Height = 720;
    bool Headless = false;
    bool Uncapped = false;  // Headless without the pacing.
    bool Phone = false;
    bool Help = false;

    // Empty keeps the preferences in memory.
    std::filesystem::path PreferencesFile;

    // When set, every frame lasts this long on the game's clocks, however long it really takes.
    std::optional<float> FixedFrameSeconds;

    // Switches that the platform does not know are left to the game. Throws std::invalid_argument.
    static LaunchOptions Parse(std::span<const std::string> arguments);

    // Headless, unpaced, at exactly 60 frames a game second, and with no preference file.
    static LaunchOptions ForTests(int width = 1280, int height = 720);

    // The lines of the help text for the switches that Parse reads.
    static std::string_view Usage();
};

}  // namespace OstrelKethra::Platform
