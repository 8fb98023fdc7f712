// The guns' sounds: one row a gun for its near and far report, one recipe a gun for the action heard cycling, and one
// set a family (pistols, rifles, the machine gun, break-open guns, the launcher, bows) for taking the magazine out,
// putting it in and chambering a round.
#include <array>
#include <string>
#include <utility>

#include "content/sounds/RecipeRows.h"
#include "content/sounds/SharedSounds.h"

namespace OstrelKethra::Client::Sounds {
namespace {

using enum Material;

// How each gun's report is made: the supersonic crack in front, the muzzle blast, the thump of the charge, what rings
// after it (slide, barrel or pipe), and how the shot is heard from afar: a duller band and an echo off the hills.
struct GunVoice {
    const char* Key;
    float CrackGain, CrackLowHz, CrackHighHz;
    float BodyLowHz, BodyHighHz, BodyDecay;  // Seconds of the blast's fall.
    float BoomHz, BoomGain;                  // The thump starts here and falls an octave.
    Material RingMaterial;
    float RingHz, RingGain;
    float Room, RoomSeconds;
    float FarLowHz, FarHighHz, FarDecay, EchoAt;  // Seconds.
    float FarCrack = 0.0f;  // What is left of the crack far off, for the guns whose bullets carry it.
};

constexpr std::array<GunVoice, 8> GunVoices = {{
    {"pistol", 0.7f, 3000, 12000, 600, 3000, 0.016f, 250, 0.4f, Metal, 3400, 0.5f, 0.15f, 0.4f, 700, 5000, 0.08f,
     0.25f},
    {"hpistol", 0.9f, 2000, 9000, 300, 2500, 0.06f, 140, 1.0f, Metal, 1500, 0.5f, 0.25f, 0.6f, 350, 2800, 0.2f, 0.4f},
    {"smg", 0.6f, 4500, 16000, 1500, 12000, 0.014f, 300, 0.2f, Metal, 2400, 0.35f, 0.15f, 0.4f, 1000, 9000, 0.04f,
     0.15f},
    {"ar", 1.2f, 2500, 16000, 300, 6000, 0.04f, 120, 0.4f, Metal, 900, 0.6f, 0.3f, 0.9f, 110, 1400, 0.4f, 0.6f},
    {"mg", 1.5f, 1800, 11000, 70, 3000, 0.12f, 50, 2.0f, Glass, 4200, 0.3f, 0.3f, 1.1f, 70, 800, 0.7f, 0.8f},
    {"rifle", 1.8f, 1500, 16000, 60, 14000, 0.16f, 45, 1.3f, Metal, 500, 0.1f, 0.6f, 2.2f, 40, 500, 1.0f, 0.9f, 0.3f},
    {"pipe", 0.0f, 1000, 4000, 150, 1200, 0.18f, 70, 1.0f, Glass, 650, 0.9f, 0.3f, 0.9f, 60, 300, 0.3f, 0.35f, 0.6f},
    {"guard", 0.8f, 3500, 8000, 500, 2500, 0.04f, 150, 0.4f, Metal, 2600, 0.4f, 0.45f, 1.3f, 250, 1800, 0.8f, 0.2f,
     0.8f},
}};

Recipe Made(std::string group, int variants, float seconds, SoundKind kind, float room, float roomSeconds,
            std::vector<Layer> layers) {
    return {.Group = std::move(group),
            .Variants = variants,
            .Seconds = seconds,
            .Kind = kind,
            .Room = room,
            .RoomSeconds = roomSeconds,
            .Layers = std::move(layers)};
}

Recipe Report(const GunVoice& gun) {
    std::vector<Layer> layers = {
        N(0, 0.6f, 0.0005f, gun.BodyDecay, 1.0f, gun.BodyLowHz, gun.BodyHighHz, gun.BodyHighHz * 0.25f),
        T(0, 0.4f, 0.001f, gun.BodyDecay * 2.0f, gun.BoomGain, gun.BoomHz, gun.BoomHz * 0.5f, 3),
        M(0.002f, 0.35f, 0.15f, gun.RingGain, gun.RingMaterial, gun.RingHz)};

    if (gun.CrackGain > 0.0f)
        layers.push_back(N(0, 0.012f, 0.0002f, 0.002f, gun.CrackGain, gun.CrackLowHz, gun.CrackHighHz));
    return Made(std::string("shot_") + gun.Key, 4, gun.RoomSeconds + 0.3f, SoundKind::Gun, gun.Room, gun.RoomSeconds,
                std::move(layers));
}

Recipe FarReport(const GunVoice& gun) {
    const float ring = 5.0f * gun.FarDecay;
    return Made(std::string("shotfar_") + gun.Key, 3, gun.EchoAt + ring + 0.2f, SoundKind::GunFar, 0.5f, 1.2f,
                {N(0, ring, 0.004f, gun.FarDecay, 1.0f, gun.FarLowHz, gun.FarHighHz, gun.FarLowHz * 2.0f),
                 N(gun.EchoAt, ring, 0.03f, gun.FarDecay * 1.3f, 0.45f, gun.FarLowHz, gun.FarHighHz * 0.6f),
                 N(0, 0.02f, 0.0005f, 0.005f, gun.FarCrack, 1500, 4000)});
}

// A rocket leaves with a pop and a rising rush; from afar only its roar is left.
void AddRocketShots(std::vector<Recipe>& out) {
    out.push_back(
        Made("shot_rocket", 3, 1.5f, SoundKind::Gun, 0.3f, 1.0f,
             {N(0, 0.03f, 0.0005f, 0.008f, 0.8f, 500, 6000), N(0.01f, 1.4f, 0.06f, 0.5f, 1.0f, 400, 2500, 6000, 0.05f),
              T(0, 1.0f, 0.02f, 0.4f, 0.8f, 90, 60, 6)}));
    out.push_back(Made("shotfar_rocket", 2, 2.4f, SoundKind::GunFar, 0.5f, 1.4f,
                       {N(0, 2.0f, 0.3f, 0.6f, 1.0f, 500, 3000, 1000), T(0, 1.6f, 0.25f, 0.6f, 0.3f, 60, 45, 4)}));
}

// A flare gun pops, and the flare hisses away.
void AddFlareShots(std::vector<Recipe>& out) {
    out.push_back(Made("shot_flare", 3, 1.4f, SoundKind::Gun, 0.2f, 0.6f,
                       {N(0, 0.02f, 0.0003f, 0.005f, 0.9f, 800, 5000), T(0, 0.1f, 0.001f, 0.02f, 0.4f, 250, 150, 2),
                        N(0.02f, 1.2f, 0.05f, 0.5f, 0.6f, 2500, 8000, 0, 0.3f)}));
    out.push_back(Made("shotfar_flare", 2, 1.8f, SoundKind::GunFar, 0.4f, 0.8f,
                       {N(0, 0.3f, 0.003f, 0.05f, 1.0f, 300, 1200), N(0.05f, 1.6f, 0.1f, 0.35f, 0.5f, 3000, 8000)}));
}

// A bow's string twangs and the limbs rush; a crossbow snaps and its stock clacks.
void AddStringShots(std::vector<Recipe>& out) {
    out.push_back(Made("shot_bow", 3, 0.9f, SoundKind::Gun, 0.05f, 0.3f,
                       {T(0, 0.8f, 0.001f, 0.25f, 0.8f, 440, 400, 16), T(0, 0.2f, 0.001f, 0.05f, 0.4f, 90, 80, 3),
                        N(0, 0.15f, 0.003f, 0.04f, 0.5f, 800, 4000), N(0.01f, 0.3f, 0.01f, 0.08f, 0.3f, 150, 700)}));
    out.push_back(Made("shot_xbow", 3, 0.45f, SoundKind::Gun, 0.05f, 0.3f,
                       {N(0, 0.015f, 0.0003f, 0.003f, 1.0f, 2000, 9000), T(0, 0.3f, 0.001f, 0.1f, 0.6f, 300, 250, 12),
                        M(0.004f, 0.2f, 0.06f, 0.7f, Metal, 1100)}));
}

// The action heard cycling after each shot, for the guns that have one.
void AddMechanisms(std::vector<Recipe>& out) {
    const auto mech = [&](const char* key, std::vector<Layer> layers) {
        out.push_back(Made(std::string("mech_") + key, 3, 0.35f, SoundKind::Handling, 0.0f, 0.3f, std::move(layers)));
    };
    // A slide: two quick bright clicks.
    mech("pistol", {M(0, 0.06f, 0.02f, 1.0f, Metal, 3400), M(0.045f, 0.06f, 0.02f, 0.8f, Metal, 2900),
                    N(0, 0.02f, 0.0003f, 0.004f, 0.5f, 4000, 12000)});
    // A light open bolt, rattling.
    mech("smg", {N(0, 0.07f, 0.002f, 0.03f, 0.8f, 1500, 6000, 0, 0.3f), M(0, 0.04f, 0.015f, 0.6f, Metal, 2000),
                 M(0.025f, 0.04f, 0.015f, 0.6f, Metal, 2300), M(0.05f, 0.04f, 0.015f, 0.5f, Metal, 2100)});
    // A bolt carrier's clack and its buffer spring.
    mech("ar", {M(0, 0.12f, 0.04f, 1.0f, Metal, 1200), M(0.01f, 0.3f, 0.15f, 0.35f, Metal, 3100),
                N(0, 0.03f, 0.001f, 0.008f, 0.4f, 1000, 5000)});
    // A heavy bolt and the belt's links clinking.
    mech("mg", {M(0, 0.2f, 0.06f, 1.0f, Metal, 650), N(0, 0.06f, 0.001f, 0.02f, 0.5f, 300, 3000),
                M(0.06f, 0.25f, 0.08f, 0.6f, Glass, 4200), M(0.1f, 0.2f, 0.06f, 0.4f, Glass, 4700)});
    // The guards' gun: a stiffer, higher double clack.
    mech("guard", {M(0, 0.1f, 0.03f, 1.0f, Metal, 1700), M(0.07f, 0.1f, 0.03f, 0.7f, Metal, 1400),
                   N(0, 0.03f, 0.001f, 0.006f, 0.5f, 2000, 7000)});
}

// One family's three reload sounds, with what each step does to the gun.
struct ReloadSet {
    std::vector<Layer> Out, In, Rack;
};

ReloadSet Pistols() {
    // A button, and a small magazine sliding out; a click home; a slide pulled and let fly.
    return {{M(0, 0.05f, 0.015f, 0.8f, Metal, 2800), N(0.02f, 0.1f, 0.005f, 0.03f, 0.6f, 2000, 8000)},
            {N(0, 0.06f, 0.003f, 0.02f, 0.5f, 1500, 6000), M(0.06f, 0.08f, 0.02f, 1.0f, Metal, 2200)},
            {M(0, 0.06f, 0.02f, 0.4f, Metal, 3000), N(0.01f, 0.08f, 0.005f, 0.02f, 0.25f, 3000, 10000),
             M(0.12f, 0.08f, 0.025f, 1.0f, Metal, 2400)}};
}

ReloadSet Rifles() {
    // A lever's clack and a long magazine dragged out; a seat and a second click; the charging handle and the bolt.
    return {{M(0, 0.1f, 0.03f, 1.0f, Metal, 1400), N(0.03f, 0.18f, 0.01f, 0.06f, 0.5f, 800, 4500)},
            {N(0, 0.08f, 0.005f, 0.03f, 0.5f, 700, 4000), M(0.05f, 0.1f, 0.03f, 1.0f, Metal, 1600),
             M(0.09f, 0.12f, 0.035f, 0.8f, Metal, 1200)},
            {N(0, 0.12f, 0.01f, 0.05f, 0.25f, 1500, 7000, 0, 0.2f), M(0.2f, 0.2f, 0.05f, 1.0f, Metal, 900),
             M(0.2f, 0.15f, 0.04f, 0.6f, Metal, 1300)}};
}

ReloadSet MachineGun() {
    // The feed cover's hinge and the belt rattling free; the belt laid in and the cover slammed; a heavy charge.
    return {{M(0, 0.2f, 0.06f, 1.0f, Metal, 500), M(0.1f, 0.05f, 0.02f, 0.4f, Glass, 3800),
             M(0.16f, 0.05f, 0.02f, 0.35f, Glass, 4100), M(0.23f, 0.05f, 0.02f, 0.3f, Glass, 3600)},
            {N(0, 0.2f, 0.01f, 0.08f, 0.3f, 3000, 9000, 0, 0.3f), M(0.25f, 0.3f, 0.08f, 1.0f, Metal, 380),
             T(0.25f, 0.12f, 0.001f, 0.04f, 0.6f, 120, 70, 2)},
            {M(0, 0.04f, 0.01f, 0.5f, Metal, 2200), M(0.04f, 0.04f, 0.01f, 0.5f, Metal, 2250),
             M(0.08f, 0.04f, 0.01f, 0.5f, Metal, 2150), M(0.12f, 0.04f, 0.01f, 0.5f, Metal, 2200),
             M(0.22f, 0.3f, 0.08f, 1.0f, Metal, 600), M(0.22f, 0.3f, 0.08f, 0.6f, Metal, 350)}};
}

ReloadSet BreakOpen() {
    // The barrel dropping on its hinge and the shell popping out; a shell slid in and the gun snapped shut; the hammer.
    return {{T(0, 0.12f, 0.01f, 0.05f, 0.4f, 300, 360, 4), M(0.1f, 0.15f, 0.04f, 1.0f, Wood, 900),
             N(0.1f, 0.08f, 0.003f, 0.02f, 0.4f, 400, 2500)},
            {N(0, 0.12f, 0.01f, 0.04f, 0.5f, 500, 3000), M(0.18f, 0.15f, 0.04f, 1.0f, Metal, 1800),
             T(0.18f, 0.08f, 0.001f, 0.03f, 0.5f, 200, 130, 2)},
            {M(0, 0.05f, 0.015f, 1.0f, Metal, 2600), T(0.01f, 0.15f, 0.005f, 0.05f, 0.3f, 1300, 1100, 3)}};
}

ReloadSet Launcher() {
    // The empty tube's hollow knock; the rocket scraping in and its latch; the safety lever.
    return {{M(0, 0.25f, 0.08f, 0.6f, Wood, 800), T(0, 0.3f, 0.002f, 0.12f, 1.0f, 330, 300, 3),
             N(0, 0.05f, 0.001f, 0.01f, 0.4f, 400, 3000)},
            {N(0, 0.35f, 0.03f, 0.15f, 0.6f, 300, 2500), M(0.32f, 0.15f, 0.04f, 1.0f, Metal, 1000),
             T(0.32f, 0.15f, 0.002f, 0.05f, 0.5f, 150, 140, 4)},
            {M(0, 0.06f, 0.015f, 1.0f, Wood, 1500), M(0.08f, 0.06f, 0.015f, 0.7f, Wood, 1900)}};
}

ReloadSet Bows() {
    // An arrow drawn from the quiver; nocked with a knock of wood; the string taken back, creaking.
    return {{N(0, 0.3f, 0.06f, 0.1f, 0.6f, 3000, 10000, 5000), M(0.28f, 0.08f, 0.02f, 0.8f, Wood, 1600)},
            {M(0, 0.06f, 0.02f, 1.0f, Wood, 1800), T(0.02f, 0.15f, 0.005f, 0.06f, 0.4f, 300, 295, 4)},
            {T(0, 0.35f, 0.1f, 0.12f, 0.5f, 500, 700, 2), N(0, 0.35f, 0.05f, 0.12f, 0.3f, 2000, 6000, 0, 0.3f)}};
}

// In the order of the families' table.
constexpr std::array<ReloadSet (*)(), GunFamilies.size()> FamilySounds = {Pistols,   Rifles,   MachineGun,
                                                                          BreakOpen, Launcher, Bows};

void AddReloads(std::vector<Recipe>& out) {
    // The guns of one family load alike, so they share their reload sounds.
    for (std::size_t f = 0; f < GunFamilies.size(); ++f) {
        const ReloadSet set = FamilySounds[f]();
        for (const std::string_view key : GunFamilies[f].Keys) {
            if (key.empty()) break;
            const std::string name(key);
            out.push_back(Made("rlout_" + name, 2, 0.5f, SoundKind::Handling, 0.05f, 0.3f, set.Out));
            out.push_back(Made("rlin_" + name, 2, 0.6f, SoundKind::Handling, 0.05f, 0.3f, set.In));
            out.push_back(Made("rack_" + name, 2, 0.5f, SoundKind::Handling, 0.05f, 0.3f, set.Rack));
        }
    }
}

}  // namespace

void AddGunRecipes(std::vector<Recipe>& out) {
    for (const GunVoice& gun : GunVoices) {
        out.push_back(Report(gun));
        out.push_back(FarReport(gun));
    }
    AddRocketShots(out);
    AddFlareShots(out);
    AddStringShots(out);
    AddMechanisms(out);
    AddReloads(out);
}

}  // namespace OstrelKethra::Client::Sounds
