// The surfaces' sounds: one row a surface, from which its footstep, bullet hit and melee blow are made.
#include <array>
#include <string>
#include <utility>

#include "content/sounds/RecipeRows.h"

namespace OstrelKethra::Client::Sounds {
namespace {

struct SurfaceVoice {
    const char* Name;
    Material Mat;
    float BodyHz;  // Of the struck modes; 0 for none.
    float NoiseLo, NoiseHi;
    float NoiseDecay;
    float Crackle;  // Grit and rustle.
    bool Melee;     // Whether a blade or a tool has a blow of its own on it.
};

constexpr std::array<SurfaceVoice, 8> SurfaceVoices = {{
    {"dirt", Material::Stone, 0, 80, 1800, 0.035f, 0.02f, false},
    {"grass", Material::Wood, 0, 1500, 7000, 0.05f, 0.08f, false},
    {"sand", Material::Stone, 0, 400, 4500, 0.06f, 0.12f, false},
    {"wood", Material::Wood, 160, 100, 2500, 0.02f, 0.0f, true},
    {"stone", Material::Stone, 700, 400, 6000, 0.015f, 0.01f, true},
    {"metal", Material::Metal, 420, 600, 8000, 0.02f, 0.0f, true},
    {"water", Material::Flesh, 0, 300, 3500, 0.09f, 0.15f, false},
    {"flesh", Material::Flesh, 140, 80, 1500, 0.03f, 0.0f, true},
}};

Recipe Step(const std::string& name, const SurfaceVoice& s) {
    std::vector<Layer> layers = {N(0, 0.18f, 0.004f, s.NoiseDecay, 0.8f, s.NoiseLo, s.NoiseHi, 0, s.Crackle),
                                 N(0.0f, 0.08f, 0.002f, 0.02f, 0.5f, 50, 400)};
    if (s.BodyHz > 0) layers.push_back(M(0, 0.2f, 0.05f, 0.7f, s.Mat, s.BodyHz * 0.5f));
    if (name == "water") layers.push_back(T(0.02f, 0.12f, 0.005f, 0.04f, 0.3f, 500, 1200, 1));
    return {"step_" + name, 4, 0.25f, Sharp, false, 0.7f, 0.02f, 0.3f, std::move(layers)};
}

Recipe BulletHit(const std::string& name, const SurfaceVoice& s) {
    std::vector<Layer> layers = {
        N(0, 0.2f, 0.0004f, s.NoiseDecay * 0.7f, 1.0f, s.NoiseLo, s.NoiseHi * 1.5f, 0, s.Crackle)};
    if (s.BodyHz > 0) layers.push_back(M(0, 0.3f, 0.06f, 0.8f, s.Mat, s.BodyHz));
    return {"bullet_" + name, 3, 0.35f, Sharp, false, 0.8f, 0.1f, 0.4f, std::move(layers)};
}

Recipe MeleeBlow(const std::string& name, const SurfaceVoice& s) {
    return {.Group = "melee_" + name,
            .Variants = 3,
            .Seconds = 0.45f,
            .Rate = Sharp,
            .Peak = 0.85f,
            .Room = 0.1f,
            .RoomSeconds = 0.4f,
            .Layers = {M(0, 0.4f, 0.1f, 1.0f, s.Mat, s.BodyHz * 0.7f), N(0, 0.1f, 0.001f, 0.025f, 0.6f, 150, 5000)}};
}

void AddSurface(std::vector<Recipe>& out, const SurfaceVoice& s) {
    const std::string name = s.Name;
    if (name != "flesh") out.push_back(Step(name, s));  // Nobody walks on bodies.
    out.push_back(BulletHit(name, s));
    if (s.Melee) out.push_back(MeleeBlow(name, s));
}

}  // namespace

void AddSurfaceRecipes(std::vector<Recipe>& out) {
    for (const SurfaceVoice& surface : SurfaceVoices) AddSurface(out, surface);
}

}  // namespace OstrelKethra::Client::Sounds
