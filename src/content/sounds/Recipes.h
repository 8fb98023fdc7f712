// The table of every generated sound: each row names a clip group, how many variants it has, and the instrument
// layers that make it.
#pragma once

#include <string>
#include <vector>

#include "content/sounds/Instruments.h"

namespace OstrelKethra::Client::Sounds {

enum class Instrument : std::uint8_t { Noise, Modes, Voice, Tone };

struct Layer {
    Instrument Kind = Instrument::Noise;
    Envelope Env;
    float A = 0.0f;  // Noise: the band's bottom; modes: the base; voice and tone: the start pitch (Hz).
    float B = 0.0f;  // Noise: the band's top; voice and tone: the end pitch (Hz).
    float C = 0.0f;  // Noise: the top's sweep target; voice: roughness; tone: harmonics.
    float D = 0.0f;  // Noise: crackle; tone: wobble (Hz).
    Material Mat = Material::Wood;
    Vowel Throat = Vowel::A;
};

struct Recipe {
    std::string Group;
    int Variants = 1;
    float Seconds = 0.5f;
    SoundKind Kind = SoundKind::Handling;
    bool Loop = false;
    float Room = 0.0f;  // Wet share of the room tail.
    float RoomSeconds = 0.6f;
    std::vector<Layer> Layers;
};

// Every group that the game plays.
const std::vector<Recipe>& AllRecipes();
// One variant, from its own seed: the same every time.
Signal Render(const Recipe& recipe, int variant);

}  // namespace OstrelKethra::Client::Sounds
