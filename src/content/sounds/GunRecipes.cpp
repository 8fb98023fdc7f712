// The guns' sounds: one row a gun, from which its report, far report, mechanism and reload are made.
#include <array>
#include <string>
#include <utility>

#include "content/sounds/RecipeRows.h"

namespace OstrelKethra::Client::Sounds {
namespace {

// How each gun's report differs: a pistol cracks short and high, a rifle booms long, the pipe gun is a dull blast.
struct GunVoice {
    const char* Key;
    float Crack;     // Gain of the supersonic crack.
    float BodyHz;    // Top of the muzzle blast's band.
    float Boom;      // Gain of the low thump.
    float Decay;     // Seconds of the blast's fall.
    float Tail;      // Wet share of the room.
    bool Mechanism;  // Whether the action is heard cycling after the shot.
};

constexpr std::array<GunVoice, 12> GunVoices = {{
    {"pistol", 0.9f, 9000, 0.5f, 0.035f, 0.25f, true},
    {"hpistol", 1.0f, 7000, 0.8f, 0.05f, 0.3f, false},
    {"smg", 0.8f, 8000, 0.5f, 0.03f, 0.22f, true},
    {"ar", 1.0f, 10000, 0.8f, 0.05f, 0.3f, true},
    {"mg", 1.0f, 9000, 1.0f, 0.06f, 0.32f, true},
    {"rifle", 1.2f, 12000, 1.2f, 0.08f, 0.4f, false},
    {"pipe", 0.3f, 4000, 1.1f, 0.07f, 0.3f, false},
    {"rocket", 0.2f, 3000, 1.2f, 0.25f, 0.35f, false},
    {"xbow", 0.0f, 3000, 0.0f, 0.05f, 0.05f, false},
    {"bow", 0.0f, 2000, 0.0f, 0.05f, 0.05f, false},
    {"guard", 1.0f, 9500, 0.8f, 0.05f, 0.3f, true},
    {"flare", 0.2f, 5000, 0.4f, 0.12f, 0.2f, false},
}};

bool ShootsStrings(const std::string& key) {
    return key == "bow" || key == "xbow";
}

// A bow's or crossbow's release: the string's twang and the rush of the limbs.
Recipe StringShot(const std::string& key) {
    const float twangHz = key == "bow" ? 110.0f : 170.0f;
    return {.Group = "shot_" + key,
            .Variants = 3,
            .Seconds = 0.5f,
            .Rate = Sharp,
            .Peak = 0.8f,
            .Room = 0.05f,
            .RoomSeconds = 0.3f,
            .Layers = {T(0, 0.4f, 0.001f, 0.08f, 0.8f, twangHz * 1.3f, twangHz, 6),
                       N(0, 0.12f, 0.001f, 0.03f, 0.7f, 300, 3000), N(0.01f, 0.3f, 0.005f, 0.08f, 0.3f, 150, 900)}};
}

// Near the gun: the supersonic crack, the muzzle blast and a low thump.
Recipe Report(const std::string& key, const GunVoice& gun) {
    return {.Group = "shot_" + key,
            .Variants = 4,
            .Seconds = 0.9f,
            .Rate = Sharp,
            .Peak = 0.9f,
            .Room = gun.Tail,
            .RoomSeconds = 0.9f,
            .Layers = {N(0, 0.05f, 0.0003f, 0.006f, gun.Crack, 2500, 15000),
                       N(0, 0.5f, 0.0006f, gun.Decay, 1.0f, 90, gun.BodyHz, 600),
                       T(0, 0.3f, 0.001f, gun.Decay * 1.5f, gun.Boom, 110, 45, 2)}};
}

// Far off the crack is gone and the blast is a low roll that echoes from the hills.
Recipe FarReport(const std::string& key, const GunVoice& gun) {
    return {.Group = "shotfar_" + key,
            .Variants = 3,
            .Seconds = 2.0f,
            .Rate = Soft,
            .Peak = 0.8f,
            .Room = 0.6f,
            .RoomSeconds = 1.6f,
            .Layers = {N(0, 1.6f, 0.01f, 0.35f + gun.Decay, 1.0f, 60, 1400, 300),
                       N(0.35f, 1.2f, 0.05f, 0.4f, 0.4f, 60, 700)}};
}

Recipe Mechanism(const std::string& key) {
    return {
        .Group = "mech_" + key,
        .Variants = 3,
        .Seconds = 0.2f,
        .Rate = Sharp,
        .Peak = 0.7f,
        .Room = 0.0f,
        .RoomSeconds = 0.3f,
        .Layers = {M(0.005f, 0.12f, 0.04f, 0.8f, Material::Metal, 1800), N(0, 0.05f, 0.0005f, 0.01f, 0.5f, 2000, 9000),
                   M(0.05f, 0.1f, 0.03f, 0.5f, Material::Metal, 2400)}};
}

// The three steps of a reload share their room and rate.
Recipe ReloadStep(std::string group, float seconds, float peak, std::vector<Layer> layers) {
    return {.Group = std::move(group),
            .Variants = 2,
            .Seconds = seconds,
            .Rate = Sharp,
            .Peak = peak,
            .Room = 0.05f,
            .RoomSeconds = 0.3f,
            .Layers = std::move(layers)};
}

void AddReload(std::vector<Recipe>& out, const std::string& key) {
    using enum Material;
    out.push_back(ReloadStep("rlout_" + key, 0.35f, 0.7f,
                             {M(0, 0.15f, 0.05f, 0.8f, Metal, 900), N(0, 0.25f, 0.01f, 0.06f, 0.4f, 600, 5000)}));
    out.push_back(ReloadStep("rlin_" + key, 0.35f, 0.75f,
                             {N(0, 0.1f, 0.003f, 0.03f, 0.5f, 500, 4000), M(0.06f, 0.2f, 0.06f, 1.0f, Metal, 1200)}));
    out.push_back(ReloadStep("rack_" + key, 0.45f, 0.75f,
                             {M(0, 0.15f, 0.04f, 0.8f, Metal, 1500), N(0.02f, 0.1f, 0.003f, 0.03f, 0.5f, 1000, 8000),
                              M(0.18f, 0.2f, 0.05f, 1.0f, Metal, 1100)}));
}

void AddGun(std::vector<Recipe>& out, const GunVoice& gun) {
    const std::string key = gun.Key;
    if (ShootsStrings(key)) {
        out.push_back(StringShot(key));
    } else {
        out.push_back(Report(key, gun));
        out.push_back(FarReport(key, gun));
        if (gun.Mechanism) out.push_back(Mechanism(key));
    }
    AddReload(out, key);
}

}  // namespace

void AddGunRecipes(std::vector<Recipe>& out) {
    for (const GunVoice& gun : GunVoices) AddGun(out, gun);
}

}  // namespace OstrelKethra::Client::Sounds
