// Renders the generated sound bank clip by clip, exactly as the game holds it, into WAV files, and prints how far
// apart its groups sound: the closest pairs of groups, each group's spread between its own variations, and the level
// of each kind of sound. Usage: render-sound-bank OUTPUT_FOLDER
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "BankReport.h"
#include "WavFile.h"
#include "content/sounds/Recipes.h"

using namespace OstrelKethra::Client::Sounds;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: render-sound-bank OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder / "wav");
    for (const Recipe& recipe : AllRecipes()) {
        for (int variant = 0; variant < recipe.Variants; ++variant)
            WriteWav(folder / "wav" / fmt::format("{}_{}.wav", recipe.Group, variant + 1), Render(recipe, variant));
    }
    const std::string report = BankReport();
    std::cout << report;
    if (std::FILE* file = std::fopen((folder / "report.txt").c_str(), "w")) {
        std::fputs(report.c_str(), file);
        std::fclose(file);
    }
    return 0;
}
