// Sixteen-bit mono WAV files, for listening to a clip outside the game.
#pragma once

#include <filesystem>

#include "content/sounds/Instruments.h"

// Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const OstrelKethra::Client::Sounds::Signal& signal);
