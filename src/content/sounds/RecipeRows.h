// What the tables of generated sounds are written with: one short maker per
// instrument layer, and the families of recipes that each table file adds.
#pragma once

#include <vector>

#include "content/sounds/Recipes.h"

namespace OstrelKethra::Client::Sounds {

// The tables hold hundreds of layers, so each instrument's maker is one letter: N noise, M struck modes, V a voice,
// T a tone. Their arguments follow `Envelope` (start, length, attack, decay, gain), then the instrument's own.
inline Layer N(float at, float len, float attack, float decay, float gain, float low, float high, float sweep = 0.0f,
               float crackle = 0.0f) {
    return {Instrument::Noise, {at, len, attack, decay, gain}, low, high, sweep, crackle};
}
inline Layer M(float at, float len, float decay, float gain, Material mat, float hz) {
    return {Instrument::Modes, {at, len, 0.0008f, decay, gain}, hz, 0.0f, 0.0f, 0.0f, mat};
}
inline Layer V(float at, float len, float attack, float decay, float gain, Vowel vowel, float from, float to,
               float rough) {
    return {Instrument::Voice, {at, len, attack, decay, gain}, from, to, rough, 0.0f, Material::Flesh, vowel};
}
inline Layer T(float at, float len, float attack, float decay, float gain, float from, float to, int harmonics,
               float wobble = 0.0f) {
    return {Instrument::Tone, {at, len, attack, decay, gain}, from, to, static_cast<float>(harmonics), wobble};
}

// Each gun's report, far report, mechanism and reload.
void AddGunRecipes(std::vector<Recipe>& out);
// Each surface's footstep, bullet hit and melee blow.
void AddSurfaceRecipes(std::vector<Recipe>& out);
// Everything else: handling, actions, blasts, structures, bodies, creatures, vehicles and ambient loops.
void AddEffectRecipes(std::vector<Recipe>& out);

}  // namespace OstrelKethra::Client::Sounds
