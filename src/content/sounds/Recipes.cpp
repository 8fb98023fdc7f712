#include "content/sounds/Recipes.h"

#include <algorithm>
#include <array>

#include "base/Fnv.h"

namespace OstrelKethra::Client::Sounds {
namespace {

constexpr int Sharp = 32000;  // Hz, for sounds with a bright attack.
constexpr int Soft = 22050;   // Hz, for low and long ones.
constexpr int Full = 48000;   // Hz, for high tones that would leave images when resampled.

Layer N(float at, float len, float attack, float decay, float gain, float low, float high, float sweep = 0.0f,
        float crackle = 0.0f) {
    return {Instrument::Noise, {at, len, attack, decay, gain}, low, high, sweep, crackle};
}
Layer M(float at, float len, float decay, float gain, Material mat, float hz) {
    return {Instrument::Modes, {at, len, 0.0008f, decay, gain}, hz, 0.0f, 0.0f, 0.0f, mat};
}
Layer V(float at, float len, float attack, float decay, float gain, Vowel vowel, float from, float to, float rough) {
    return {Instrument::Voice, {at, len, attack, decay, gain}, from, to, rough, 0.0f, Material::Flesh, vowel};
}
Layer T(float at, float len, float attack, float decay, float gain, float from, float to, int harmonics,
        float wobble = 0.0f) {
    return {Instrument::Tone, {at, len, attack, decay, gain}, from, to, static_cast<float>(harmonics), wobble};
}

// How each gun's report differs: a pistol cracks short and high, a rifle booms long, the pipe gun is a dull blast.
struct GunVoice {
    const char* Key;
    float Crack;   // Gain of the supersonic crack.
    float BodyHz;  // Top of the muzzle blast's band.
    float Boom;    // Gain of the low thump.
    float Decay;   // Seconds of the blast's fall.
    float Tail;    // Wet share of the room.
};

constexpr std::array<GunVoice, 12> GunVoices = {{
    {"pistol", 0.9f, 9000, 0.5f, 0.035f, 0.25f},
    {"hpistol", 1.0f, 7000, 0.8f, 0.05f, 0.3f},
    {"smg", 0.8f, 8000, 0.5f, 0.03f, 0.22f},
    {"ar", 1.0f, 10000, 0.8f, 0.05f, 0.3f},
    {"mg", 1.0f, 9000, 1.0f, 0.06f, 0.32f},
    {"rifle", 1.2f, 12000, 1.2f, 0.08f, 0.4f},
    {"pipe", 0.3f, 4000, 1.1f, 0.07f, 0.3f},
    {"rocket", 0.2f, 3000, 1.2f, 0.25f, 0.35f},
    {"xbow", 0.0f, 3000, 0.0f, 0.05f, 0.05f},
    {"bow", 0.0f, 2000, 0.0f, 0.05f, 0.05f},
    {"guard", 1.0f, 9500, 0.8f, 0.05f, 0.3f},
    {"flare", 0.2f, 5000, 0.4f, 0.12f, 0.2f},
}};

void AddGun(std::vector<Recipe>& out, const GunVoice& gun) {
    const std::string key = gun.Key;
    const bool string = key == "bow" || key == "xbow";
    if (string) {
        const float twang = key == "bow" ? 110.0f : 170.0f;
        out.push_back({"shot_" + key,
                       3,
                       0.5f,
                       Sharp,
                       false,
                       0.8f,
                       0.05f,
                       0.3f,
                       {T(0, 0.4f, 0.001f, 0.08f, 0.8f, twang * 1.3f, twang, 6),
                        N(0, 0.12f, 0.001f, 0.03f, 0.7f, 300, 3000), N(0.01f, 0.3f, 0.005f, 0.08f, 0.3f, 150, 900)}});
    } else {
        out.push_back({"shot_" + key,
                       4,
                       0.9f,
                       Sharp,
                       false,
                       0.9f,
                       gun.Tail,
                       0.9f,
                       {N(0, 0.05f, 0.0003f, 0.006f, gun.Crack, 2500, 15000),
                        N(0, 0.5f, 0.0006f, gun.Decay, 1.0f, 90, gun.BodyHz, 600),
                        T(0, 0.3f, 0.001f, gun.Decay * 1.5f, gun.Boom, 110, 45, 2)}});
        // Far off the crack is gone and the blast is a low roll that echoes from the hills.
        out.push_back(
            {"shotfar_" + key,
             3,
             2.0f,
             Soft,
             false,
             0.8f,
             0.6f,
             1.6f,
             {N(0, 1.6f, 0.01f, 0.35f + gun.Decay, 1.0f, 60, 1400, 300), N(0.35f, 1.2f, 0.05f, 0.4f, 0.4f, 60, 700)}});
        if (key == "pistol" || key == "smg" || key == "ar" || key == "mg" || key == "guard") {
            out.push_back(
                {"mech_" + key,
                 3,
                 0.2f,
                 Sharp,
                 false,
                 0.7f,
                 0.0f,
                 0.3f,
                 {M(0.005f, 0.12f, 0.04f, 0.8f, Material::Metal, 1800), N(0, 0.05f, 0.0005f, 0.01f, 0.5f, 2000, 9000),
                  M(0.05f, 0.1f, 0.03f, 0.5f, Material::Metal, 2400)}});
        }
    }
    out.push_back({"rlout_" + key,
                   2,
                   0.35f,
                   Sharp,
                   false,
                   0.7f,
                   0.05f,
                   0.3f,
                   {M(0, 0.15f, 0.05f, 0.8f, Material::Metal, 900), N(0, 0.25f, 0.01f, 0.06f, 0.4f, 600, 5000)}});
    out.push_back({"rlin_" + key,
                   2,
                   0.35f,
                   Sharp,
                   false,
                   0.75f,
                   0.05f,
                   0.3f,
                   {N(0, 0.1f, 0.003f, 0.03f, 0.5f, 500, 4000), M(0.06f, 0.2f, 0.06f, 1.0f, Material::Metal, 1200)}});
    out.push_back({"rack_" + key,
                   2,
                   0.45f,
                   Sharp,
                   false,
                   0.75f,
                   0.05f,
                   0.3f,
                   {M(0, 0.15f, 0.04f, 0.8f, Material::Metal, 1500), N(0.02f, 0.1f, 0.003f, 0.03f, 0.5f, 1000, 8000),
                    M(0.18f, 0.2f, 0.05f, 1.0f, Material::Metal, 1100)}});
}

// Footsteps, bullet hits and melee blows of one surface.
struct SurfaceVoice {
    const char* Name;
    Material Mat;
    float BodyHz;  // Of the struck modes; 0 for none.
    float NoiseLo, NoiseHi;
    float NoiseDecay;
    float Crackle;  // Grit and rustle.
};

constexpr std::array<SurfaceVoice, 8> SurfaceVoices = {{
    {"dirt", Material::Stone, 0, 80, 1800, 0.035f, 0.02f},
    {"grass", Material::Wood, 0, 1500, 7000, 0.05f, 0.08f},
    {"sand", Material::Stone, 0, 400, 4500, 0.06f, 0.12f},
    {"wood", Material::Wood, 160, 100, 2500, 0.02f, 0.0f},
    {"stone", Material::Stone, 700, 400, 6000, 0.015f, 0.01f},
    {"metal", Material::Metal, 420, 600, 8000, 0.02f, 0.0f},
    {"water", Material::Flesh, 0, 300, 3500, 0.09f, 0.15f},
    {"flesh", Material::Flesh, 140, 80, 1500, 0.03f, 0.0f},
}};

void AddSurface(std::vector<Recipe>& out, const SurfaceVoice& s) {
    const std::string name = s.Name;
    std::vector<Layer> step = {N(0, 0.18f, 0.004f, s.NoiseDecay, 0.8f, s.NoiseLo, s.NoiseHi, 0, s.Crackle),
                               N(0.0f, 0.08f, 0.002f, 0.02f, 0.5f, 50, 400)};
    if (s.BodyHz > 0) step.push_back(M(0, 0.2f, 0.05f, 0.7f, s.Mat, s.BodyHz * 0.5f));
    if (name == "water") step.push_back(T(0.02f, 0.12f, 0.005f, 0.04f, 0.3f, 500, 1200, 1));
    if (name != "flesh") out.push_back({"step_" + name, 4, 0.25f, Sharp, false, 0.7f, 0.02f, 0.3f, step});

    std::vector<Layer> bullet = {
        N(0, 0.2f, 0.0004f, s.NoiseDecay * 0.7f, 1.0f, s.NoiseLo, s.NoiseHi * 1.5f, 0, s.Crackle)};
    if (s.BodyHz > 0) bullet.push_back(M(0, 0.3f, 0.06f, 0.8f, s.Mat, s.BodyHz));
    out.push_back({"bullet_" + name, 3, 0.35f, Sharp, false, 0.8f, 0.1f, 0.4f, bullet});

    if (name == "wood" || name == "stone" || name == "metal" || name == "flesh") {
        out.push_back({"melee_" + name,
                       3,
                       0.45f,
                       Sharp,
                       false,
                       0.85f,
                       0.1f,
                       0.4f,
                       {M(0, 0.4f, 0.1f, 1.0f, s.Mat, s.BodyHz * 0.7f), N(0, 0.1f, 0.001f, 0.025f, 0.6f, 150, 5000)}});
    }
}

void AddRest(std::vector<Recipe>& out) {
    const auto add = [&out](std::string group, int variants, float seconds, int rate, float room,
                            std::vector<Layer> layers, float peak = 0.8f) {
        out.push_back({std::move(group), variants, seconds, rate, false, peak, room, 0.6f, std::move(layers)});
    };
    const auto loop = [&out](std::string group, float seconds, int rate, std::vector<Layer> layers) {
        out.push_back({std::move(group), 1, seconds, rate, true, 0.7f, 0.0f, 0.5f, std::move(layers)});
    };
    using enum Material;
    using enum Vowel;

    // Handling.
    add("casing", 3, 0.4f, Sharp, 0.05f,
        {M(0, 0.1f, 0.05f, 1.0f, Glass, 3200), M(0.12f, 0.2f, 0.04f, 0.5f, Glass, 3400)});
    add("dry", 2, 0.15f, Sharp, 0.0f,
        {M(0, 0.1f, 0.02f, 1.0f, Metal, 2500), N(0, 0.03f, 0.0005f, 0.006f, 0.6f, 2000, 10000)});
    add("draw_cloth", 3, 0.3f, Sharp, 0.0f, {N(0, 0.25f, 0.03f, 0.08f, 0.8f, 800, 6000, 3000, 0.05f)});
    add("draw_gun", 3, 0.35f, Sharp, 0.03f,
        {M(0, 0.25f, 0.08f, 0.8f, Metal, 1300), N(0, 0.1f, 0.003f, 0.03f, 0.5f, 1500, 8000)});
    add("draw_blade", 2, 0.7f, Sharp, 0.05f,
        {N(0, 0.4f, 0.05f, 0.12f, 0.6f, 3000, 12000), M(0.05f, 0.6f, 0.5f, 0.7f, Metal, 2100)});
    add("draw_heavy", 2, 0.4f, Sharp, 0.05f,
        {N(0, 0.2f, 0.02f, 0.05f, 0.6f, 200, 2500), M(0.03f, 0.3f, 0.08f, 0.8f, Wood, 180)});
    add("draw_wood", 2, 0.3f, Sharp, 0.03f,
        {N(0, 0.15f, 0.02f, 0.04f, 0.6f, 300, 3000), M(0.02f, 0.25f, 0.06f, 0.7f, Wood, 260)});
    add("draw_bow", 2, 0.4f, Sharp, 0.03f,
        {N(0, 0.3f, 0.04f, 0.08f, 0.6f, 400, 3500), T(0.05f, 0.3f, 0.005f, 0.1f, 0.3f, 180, 175, 4)});
    add("draw_saw", 2, 0.5f, Sharp, 0.03f,
        {M(0, 0.4f, 0.1f, 0.8f, Metal, 700), T(0.1f, 0.35f, 0.01f, 0.1f, 0.4f, 60, 90, 8)});
    add("draw_light", 3, 0.25f, Sharp, 0.0f, {N(0, 0.2f, 0.02f, 0.05f, 0.7f, 600, 5000, 0, 0.05f)});
    add("holster_cloth", 3, 0.3f, Sharp, 0.0f, {N(0, 0.25f, 0.02f, 0.07f, 0.8f, 500, 4500, 1500, 0.05f)});
    add("holster_blade", 2, 0.5f, Sharp, 0.03f,
        {N(0, 0.3f, 0.03f, 0.1f, 0.6f, 2500, 10000), M(0.25f, 0.2f, 0.05f, 0.6f, Metal, 1900)});
    add("holster_gun", 2, 0.3f, Sharp, 0.02f,
        {M(0, 0.2f, 0.05f, 0.7f, Metal, 1100), N(0, 0.15f, 0.01f, 0.04f, 0.5f, 400, 4000)});

    // Actions and interface.
    add("swing", 4, 0.35f, Sharp, 0.0f, {N(0, 0.3f, 0.08f, 0.06f, 1.0f, 200, 900, 2500)});
    add("tree_thud", 2, 1.6f, Soft, 0.3f,
        {T(0, 0.8f, 0.002f, 0.25f, 1.0f, 70, 40, 3), N(0, 1.2f, 0.005f, 0.3f, 0.8f, 60, 1500, 400, 0.05f),
         M(0, 0.6f, 0.2f, 0.6f, Wood, 90)});
    add("beep", 1, 0.12f, Sharp, 0.0f, {T(0, 0.1f, 0.002f, 0.0f, 0.7f, 2000, 2000, 2)});
    add("beep_ok", 1, 0.3f, Sharp, 0.0f,
        {T(0, 0.1f, 0.002f, 0.0f, 0.7f, 1400, 1400, 2), T(0.12f, 0.15f, 0.002f, 0.0f, 0.7f, 2100, 2100, 2)});
    add("beep_bad", 1, 0.4f, Sharp, 0.0f, {T(0, 0.35f, 0.002f, 0.0f, 0.7f, 300, 260, 5)});
    add("click", 2, 0.06f, Sharp, 0.0f,
        {M(0, 0.05f, 0.008f, 1.0f, Wood, 1800), N(0, 0.02f, 0.0005f, 0.004f, 0.4f, 2000, 9000)});
    add("craft_done", 1, 0.6f, Sharp, 0.1f,
        {M(0, 0.5f, 0.3f, 0.7f, Glass, 1320), M(0.12f, 0.45f, 0.3f, 0.7f, Glass, 1760)});
    add("ui_open", 1, 0.25f, Sharp, 0.0f,
        {N(0, 0.2f, 0.01f, 0.05f, 0.7f, 500, 5000, 2000, 0.05f), M(0.05f, 0.1f, 0.02f, 0.3f, Wood, 600)});
    add("ui_close", 1, 0.25f, Sharp, 0.0f,
        {N(0, 0.2f, 0.01f, 0.04f, 0.7f, 400, 2000, 4500, 0.05f), M(0.1f, 0.1f, 0.02f, 0.3f, Wood, 500)});
    add("pickup", 3, 0.2f, Sharp, 0.0f, {N(0, 0.15f, 0.005f, 0.04f, 0.7f, 500, 6000, 0, 0.08f)});
    add("land", 3, 0.35f, Sharp, 0.05f,
        {N(0, 0.25f, 0.002f, 0.05f, 1.0f, 60, 1500, 0, 0.03f), T(0, 0.2f, 0.002f, 0.05f, 0.7f, 80, 50, 2)});
    add("heal", 2, 0.6f, Sharp, 0.0f,
        {N(0, 0.5f, 0.05f, 0.15f, 0.7f, 1000, 8000, 0, 0.02f), N(0.2f, 0.3f, 0.02f, 0.08f, 0.5f, 2000, 6000)});
    add("drink", 2, 0.7f, Soft, 0.0f,
        {T(0, 0.15f, 0.01f, 0.05f, 0.4f, 300, 500, 1), T(0.25f, 0.15f, 0.01f, 0.05f, 0.4f, 320, 520, 1),
         N(0, 0.6f, 0.02f, 0.2f, 0.4f, 200, 2000, 0, 0.05f)});
    add("build", 4, 0.5f, Sharp, 0.15f,
        {M(0, 0.4f, 0.1f, 1.0f, Wood, 240), N(0, 0.15f, 0.001f, 0.03f, 0.6f, 200, 4000)});
    add("upgrade_wood", 2, 0.9f, Sharp, 0.2f,
        {M(0, 0.5f, 0.1f, 1.0f, Wood, 200), M(0.2f, 0.5f, 0.1f, 0.8f, Wood, 230),
         N(0, 0.7f, 0.01f, 0.2f, 0.4f, 300, 3000, 0, 0.05f)});
    add("upgrade_stone", 2, 0.9f, Sharp, 0.2f,
        {M(0, 0.4f, 0.1f, 1.0f, Stone, 500), N(0, 0.8f, 0.005f, 0.25f, 0.7f, 200, 5000, 0, 0.1f)});
    add("upgrade_metal", 2, 1.2f, Sharp, 0.25f,
        {M(0, 1.0f, 0.3f, 1.0f, Metal, 330), M(0.2f, 0.9f, 0.25f, 0.8f, Metal, 410)});
    add("chop_tree", 4, 0.5f, Sharp, 0.2f,
        {M(0, 0.4f, 0.12f, 1.0f, Wood, 190), N(0, 0.1f, 0.0005f, 0.015f, 0.8f, 300, 6000)});
    add("mine_rock", 4, 0.5f, Sharp, 0.2f,
        {M(0, 0.4f, 0.12f, 1.0f, Stone, 900), N(0, 0.25f, 0.0005f, 0.04f, 0.7f, 500, 9000, 0, 0.1f)});
    add("skin", 3, 0.5f, Soft, 0.0f,
        {N(0, 0.4f, 0.02f, 0.1f, 0.8f, 300, 3000, 1200, 0.1f), M(0, 0.2f, 0.05f, 0.4f, Flesh, 150)});
    add("ricochet_stone", 3, 0.6f, Sharp, 0.1f,
        {T(0, 0.5f, 0.002f, 0.15f, 0.6f, 3500, 1800, 2), N(0, 0.06f, 0.0005f, 0.01f, 0.6f, 1000, 9000)});
    add("ricochet_metal", 3, 0.7f, Sharp, 0.1f,
        {T(0, 0.6f, 0.002f, 0.2f, 0.6f, 4200, 2000, 3), M(0, 0.5f, 0.3f, 0.6f, Metal, 1600)});

    // Blasts.
    add("explosion", 3, 3.0f, Soft, 0.6f,
        {N(0, 0.08f, 0.0005f, 0.02f, 1.0f, 300, 10000), N(0, 2.6f, 0.003f, 0.5f, 1.0f, 30, 3000, 300, 0.02f),
         T(0, 1.0f, 0.003f, 0.3f, 0.9f, 70, 28, 2)},
        0.9f);
    add("explosionfar", 2, 3.5f, Soft, 0.7f,
        {N(0, 3.2f, 0.05f, 0.8f, 1.0f, 25, 600, 150), T(0, 1.5f, 0.05f, 0.5f, 0.5f, 45, 25, 2)}, 0.85f);
    add("debris", 3, 1.8f, Sharp, 0.2f,
        {N(0, 1.6f, 0.02f, 0.5f, 0.7f, 500, 8000, 0, 0.25f), M(0.2f, 0.3f, 0.06f, 0.4f, Stone, 800),
         M(0.5f, 0.3f, 0.05f, 0.3f, Wood, 400)});

    // Structures and nodes.
    add("barrel_break", 2, 1.0f, Sharp, 0.2f,
        {M(0, 0.9f, 0.25f, 1.0f, Metal, 240), N(0, 0.5f, 0.001f, 0.1f, 0.7f, 300, 6000, 0, 0.1f)});
    add("crate_break", 2, 0.9f, Sharp, 0.2f,
        {M(0, 0.5f, 0.1f, 1.0f, Wood, 220), N(0, 0.7f, 0.001f, 0.15f, 0.8f, 300, 6000, 0, 0.2f),
         M(0.15f, 0.4f, 0.08f, 0.6f, Wood, 340)});
    add("demolish", 2, 1.8f, Soft, 0.4f,
        {N(0, 1.6f, 0.005f, 0.45f, 1.0f, 60, 4000, 0, 0.2f), M(0, 0.8f, 0.2f, 0.7f, Stone, 200),
         T(0, 0.6f, 0.003f, 0.2f, 0.6f, 60, 35, 2)});
    add("unlock", 2, 0.3f, Sharp, 0.02f,
        {M(0, 0.1f, 0.03f, 0.8f, Metal, 2200), M(0.08f, 0.15f, 0.04f, 1.0f, Metal, 1500)});
    add("door_open", 2, 0.9f, Soft, 0.15f,
        {T(0, 0.6f, 0.05f, 0.0f, 0.3f, 320, 380, 6, 15), M(0.6f, 0.3f, 0.06f, 0.5f, Wood, 200),
         N(0, 0.7f, 0.05f, 0.0f, 0.2f, 300, 2000)});
    add("door_close", 2, 0.6f, Soft, 0.2f,
        {N(0, 0.2f, 0.03f, 0.06f, 0.4f, 200, 1500), M(0.15f, 0.4f, 0.1f, 1.0f, Wood, 150)});
    add("mdoor_open", 2, 1.0f, Sharp, 0.2f,
        {T(0, 0.7f, 0.05f, 0.0f, 0.25f, 500, 620, 6, 20), M(0.7f, 0.3f, 0.15f, 0.6f, Metal, 500)});
    add("mdoor_close", 2, 0.8f, Sharp, 0.25f,
        {N(0, 0.2f, 0.03f, 0.05f, 0.4f, 300, 2500), M(0.15f, 0.6f, 0.2f, 1.0f, Metal, 280)});
    add("car_door", 2, 0.6f, Sharp, 0.1f,
        {M(0, 0.5f, 0.12f, 1.0f, Metal, 180), N(0, 0.15f, 0.001f, 0.03f, 0.6f, 100, 3000)});
    add("tree_crack", 2, 1.4f, Sharp, 0.3f,
        {N(0, 1.2f, 0.001f, 0.3f, 1.0f, 200, 7000, 1500, 0.3f), M(0, 0.4f, 0.1f, 0.6f, Wood, 140)});
    add("tree_creak", 2, 2.2f, Soft, 0.2f,
        {V(0, 2.0f, 0.3f, 0.0f, 0.6f, R, 70, 45, 0.6f), N(0, 2.0f, 0.3f, 0.0f, 0.3f, 200, 1500, 0, 0.1f)});
    add("rock_break", 2, 1.3f, Sharp, 0.3f,
        {M(0, 0.5f, 0.1f, 1.0f, Stone, 500), N(0, 1.1f, 0.001f, 0.3f, 0.9f, 150, 7000, 0, 0.3f)});
    add("crate_land", 1, 2.0f, Soft, 0.5f,
        {T(0, 0.6f, 0.002f, 0.18f, 1.0f, 60, 35, 3), M(0, 0.6f, 0.12f, 0.8f, Wood, 110),
         N(0, 1.5f, 0.004f, 0.3f, 0.7f, 60, 2500, 0, 0.1f)});
    add("crash", 3, 1.2f, Sharp, 0.3f,
        {M(0, 1.0f, 0.2f, 1.0f, Metal, 190), N(0, 0.8f, 0.001f, 0.15f, 0.9f, 150, 7000, 0, 0.2f),
         T(0, 0.3f, 0.002f, 0.08f, 0.6f, 80, 40, 2)});
    add("crash_heavy", 2, 2.0f, Soft, 0.4f,
        {M(0, 1.6f, 0.35f, 1.0f, Metal, 120), N(0, 1.6f, 0.001f, 0.35f, 1.0f, 80, 6000, 0, 0.3f),
         T(0, 0.5f, 0.002f, 0.15f, 0.8f, 60, 30, 2)},
        0.9f);

    // Own body.
    add("death", 1, 1.2f, Soft, 0.05f, {V(0, 1.0f, 0.02f, 0.3f, 0.9f, A, 220, 110, 0.3f)});
    add("hurt", 3, 0.4f, Soft, 0.02f, {V(0, 0.3f, 0.01f, 0.1f, 0.9f, E, 260, 200, 0.25f)});
    add("jump", 2, 0.25f, Soft, 0.0f,
        {V(0, 0.15f, 0.01f, 0.05f, 0.4f, U, 180, 200, 0.6f), N(0, 0.2f, 0.01f, 0.05f, 0.4f, 300, 3000, 0, 0.05f)});
    add("splash", 2, 1.0f, Sharp, 0.05f,
        {N(0, 0.9f, 0.002f, 0.2f, 1.0f, 300, 8000, 1500, 0.2f), T(0.05f, 0.2f, 0.005f, 0.05f, 0.3f, 400, 1300, 1)});
    add("swim", 4, 0.7f, Sharp, 0.0f,
        {N(0, 0.6f, 0.08f, 0.15f, 0.8f, 300, 4000, 1200, 0.15f), T(0.2f, 0.1f, 0.005f, 0.03f, 0.2f, 600, 1100, 1)});

    // Animals and guards.
    add("animal_hurt", 3, 0.8f, Soft, 0.05f, {V(0, 0.6f, 0.01f, 0.2f, 1.0f, I, 520, 380, 0.5f)});
    add("boar", 3, 0.7f, Soft, 0.05f,
        {V(0, 0.6f, 0.02f, 0.2f, 1.0f, O, 130, 110, 0.8f), N(0, 0.4f, 0.02f, 0.1f, 0.3f, 300, 2000)});
    add("deer_call", 2, 0.9f, Soft, 0.1f, {V(0, 0.8f, 0.05f, 0.3f, 0.9f, E, 700, 450, 0.15f)});
    add("deer_snort", 2, 0.4f, Soft, 0.05f, {N(0, 0.35f, 0.01f, 0.08f, 1.0f, 400, 4000, 0, 0.05f)});
    add("wolf_howl", 2, 3.0f, Soft, 0.5f, {V(0, 2.8f, 0.3f, 0.0f, 0.9f, U, 380, 520, 0.05f)});
    add("wolf_growl", 3, 0.9f, Soft, 0.05f, {V(0, 0.8f, 0.05f, 0.0f, 0.9f, R, 90, 80, 0.9f)});
    add("bear", 2, 1.4f, Soft, 0.15f, {V(0, 1.2f, 0.05f, 0.4f, 1.0f, A, 140, 90, 0.7f)});
    add("bear_growl", 2, 1.2f, Soft, 0.1f, {V(0, 1.1f, 0.1f, 0.0f, 0.9f, O, 70, 60, 0.9f)});
    add("radio_static", 2, 0.6f, Sharp, 0.0f, {N(0, 0.55f, 0.01f, 0.0f, 0.6f, 800, 5000, 0, 0.3f)});
    add("radio", 3, 1.0f, Sharp, 0.0f,
        {V(0, 0.9f, 0.02f, 0.0f, 0.8f, E, 150, 130, 0.4f), N(0, 0.9f, 0.01f, 0.0f, 0.15f, 1500, 4000)});

    // Vehicles.
    add("engine_start", 2, 1.4f, Soft, 0.05f,
        {T(0, 0.5f, 0.01f, 0.0f, 0.5f, 12, 15, 10, 1), T(0.5f, 0.9f, 0.02f, 0.5f, 0.8f, 30, 45, 10)});
    add("engine_stop", 2, 0.9f, Soft, 0.05f, {T(0, 0.8f, 0.005f, 0.25f, 0.8f, 40, 15, 10)});

    // Loops and beds.
    loop("fire_loop", 4.0f, Soft,
         {N(0, 4.3f, 0.0f, 0.0f, 0.7f, 100, 2500, 0, 0.02f), N(0, 4.3f, 0.0f, 0.0f, 0.4f, 40, 300)});
    loop("engine_idle", 2.0f, Soft,
         {T(0, 2.3f, 0.0f, 0.0f, 0.8f, 32, 32, 12, 0.5f), N(0, 2.3f, 0.0f, 0.0f, 0.2f, 50, 600)});
    loop("engine_drive", 2.0f, Soft,
         {T(0, 2.3f, 0.0f, 0.0f, 0.8f, 55, 55, 14, 0.8f), N(0, 2.3f, 0.0f, 0.0f, 0.3f, 80, 1500)});
    loop("rotor_loop", 2.0f, Soft,
         {N(0, 2.3f, 0.0f, 0.0f, 0.6f, 60, 900), T(0, 2.3f, 0.0f, 0.0f, 0.6f, 22, 22, 6),
          T(0, 2.3f, 0.0f, 0.0f, 0.3f, 90, 90, 8, 0.5f)});
    loop("plane_loop", 4.0f, Soft,
         {T(0, 4.3f, 0.0f, 0.0f, 0.6f, 75, 75, 10, 1.5f), N(0, 4.3f, 0.0f, 0.0f, 0.5f, 60, 1200)});
    loop("smoke_hiss", 3.0f, Sharp, {N(0, 3.3f, 0.0f, 0.0f, 0.8f, 2000, 12000)});
    loop("flare_burn", 3.0f, Sharp, {N(0, 3.3f, 0.0f, 0.0f, 0.8f, 600, 9000, 0, 0.2f)});
    loop("amb_wind", 8.0f, Soft,
         {N(0, 8.5f, 0.0f, 0.0f, 0.8f, 80, 700, 1400), N(0, 8.5f, 0.0f, 0.0f, 0.3f, 300, 2500)});
    loop("amb_birds", 8.0f, Full,
         {T(0.5f, 0.25f, 0.02f, 0.08f, 0.4f, 3200, 2600, 1), T(0.8f, 0.2f, 0.02f, 0.06f, 0.35f, 3400, 3000, 1),
          T(2.9f, 0.3f, 0.03f, 0.1f, 0.4f, 2500, 3300, 1), T(4.6f, 0.2f, 0.02f, 0.06f, 0.35f, 3600, 2900, 1),
          T(5.0f, 0.2f, 0.02f, 0.06f, 0.35f, 3300, 2800, 1), T(6.7f, 0.35f, 0.03f, 0.1f, 0.4f, 2400, 3100, 1),
          N(0, 8.5f, 0.0f, 0.0f, 0.05f, 300, 2000)});
    loop("amb_crickets", 6.0f, Full,
         {T(0, 6.5f, 0.0f, 0.0f, 0.3f, 4400, 4400, 1, 30), N(0, 6.5f, 0.0f, 0.0f, 0.05f, 3000, 6000, 0, 0.2f)});
    loop("amb_surf", 8.0f, Soft,
         {N(0, 3.0f, 1.2f, 0.8f, 0.9f, 100, 2500, 800), N(3.5f, 3.5f, 1.4f, 0.9f, 0.9f, 100, 2600, 700),
          N(0, 8.5f, 0.0f, 0.0f, 0.25f, 60, 900)});
}

std::vector<Recipe> BuildAll() {
    std::vector<Recipe> all;
    for (const GunVoice& gun : GunVoices) AddGun(all, gun);
    for (const SurfaceVoice& surface : SurfaceVoices) AddSurface(all, surface);
    AddRest(all);
    return all;
}

}  // namespace

const std::vector<Recipe>& AllRecipes() {
    static const std::vector<Recipe> all = BuildAll();
    return all;
}

Signal Render(const Recipe& recipe, int variant) {
    Rng rng(Fnv1a32(recipe.Group) * 31ull + static_cast<std::uint64_t>(variant));
    const float loopFold = recipe.Loop ? 0.3f : 0.0f;  // Seconds synthesised beyond the loop, folded over its start.
    Signal out;
    out.Rate = recipe.Rate;
    out.Samples.assign(static_cast<std::size_t>((recipe.Seconds + loopFold) * static_cast<float>(recipe.Rate)), 0.0f);
    // Each variant is the same sound struck a little differently.
    const float pitch = variant == 0 ? 1.0f : 1.0f + 0.06f * rng.Signed();
    for (const Layer& layer : recipe.Layers) {
        Envelope env = layer.Env;
        if (variant > 0 && !recipe.Loop) env.Gain *= 1.0f + 0.15f * rng.Signed();
        switch (layer.Kind) {
            case Instrument::Noise:
                AddNoise(out, rng, env, layer.A * pitch, layer.B * pitch, layer.C * pitch, layer.D);
                break;
            case Instrument::Modes: AddModes(out, rng, env, layer.Mat, layer.A * pitch); break;
            case Instrument::Voice:
                AddVoice(out, rng, env, layer.Throat, layer.A * pitch, layer.B * pitch, layer.C);
                break;
            case Instrument::Tone:
                AddTone(out, env, layer.A * pitch, layer.B * pitch, static_cast<int>(layer.C), layer.D);
                break;
        }
    }
    AddRoom(out, recipe.Room, recipe.RoomSeconds);
    if (recipe.Loop) MakeSeamless(out, loopFold);
    Finish(out, recipe.Peak, !recipe.Loop);
    return out;
}

}  // namespace OstrelKethra::Client::Sounds
