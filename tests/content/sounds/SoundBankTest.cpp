// The generated sound bank: complete, deterministic, never clipped or clicking, and with sounds that differ where a
// player would hear a difference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "content/sounds/Recipes.h"
#include "shared/audio/DrawSounds.h"
#include "shared/audio/SoundBank.h"
#include "support/Picture.h"

namespace OstrelKethra::Client::Sounds {
namespace {

const Recipe& Find(std::string_view group) {
    for (const Recipe& recipe : AllRecipes()) {
        if (recipe.Group == group) return recipe;
    }
    throw std::runtime_error("no recipe " + std::string(group));
}

// The energy-weighted mean frequency, from the rate of zero crossings of the signal and of its slope.
float Brightness(const Signal& s) {
    double energy = 0.0, slopeEnergy = 0.0;
    for (std::size_t i = 1; i < s.Samples.size(); ++i) {
        energy += s.Samples[i] * s.Samples[i];
        const double slope = s.Samples[i] - s.Samples[i - 1];
        slopeEnergy += slope * slope;
    }
    return static_cast<float>(std::sqrt(slopeEnergy / std::max(energy, 1e-12)) * s.Rate / (2.0 * 3.14159265));
}

// Seconds until the level has fallen 30 dB below its peak for good.
float RingSeconds(const Signal& s) {
    float peak = 0.0f;
    for (const float x : s.Samples) peak = std::max(peak, std::abs(x));
    std::size_t last = 0;
    for (std::size_t i = 0; i < s.Samples.size(); ++i) {
        if (std::abs(s.Samples[i]) > 0.0316f * peak) last = i;
    }
    return static_cast<float>(last) / static_cast<float>(s.Rate);
}

std::set<std::string> GroupsTheGamePlays() {
    std::set<std::string> groups = {
        "casing",         "dry",           "swing",         "tree_thud",    "beep",        "beep_ok",
        "beep_bad",       "click",         "craft_done",    "fire_loop",    "land",        "heal",
        "build",          "upgrade_metal", "upgrade_stone", "upgrade_wood", "drink",       "explosion",
        "explosionfar",   "debris",        "chop_tree",     "mine_rock",    "skin",        "boar",
        "deer_call",      "deer_snort",    "wolf_howl",     "wolf_growl",   "bear",        "bear_growl",
        "barrel_break",   "crate_break",   "demolish",      "unlock",       "door_open",   "door_close",
        "mdoor_open",     "mdoor_close",   "engine_start",  "engine_stop",  "car_door",    "tree_crack",
        "tree_creak",     "rock_break",    "pickup",        "ui_open",      "ui_close",    "death",
        "hurt",           "splash",        "swim",          "jump",         "animal_hurt", "radio_static",
        "radio",          "rotor_loop",    "engine_idle",   "engine_drive", "plane_loop",  "smoke_hiss",
        "flare_burn",     "amb_wind",      "amb_birds",     "amb_crickets", "amb_surf",    "crate_land",
        "crash",          "crash_heavy",   "melee_wood",    "melee_stone",  "melee_metal", "melee_flesh",
        "ricochet_stone", "ricochet_metal"};
    for (const std::string_view key : Shared::SoundBank::GunKeys) {
        groups.insert(Shared::SoundBank::Shot(key));
        groups.insert(Shared::SoundBank::ReloadOut(key));
        groups.insert(Shared::SoundBank::ReloadIn(key));
        groups.insert(Shared::SoundBank::Rack(key));
        if (!Shared::SoundBank::Quiet(key)) groups.insert(Shared::SoundBank::ShotFar(key));
    }
    for (const std::string_view key : {"pistol", "smg", "ar", "mg", "guard"})
        groups.insert(Shared::SoundBank::Mech(key));
    for (int surface = 0; surface <= 8; ++surface) {
        const auto kind = static_cast<Shared::SurfaceKind>(surface);
        groups.insert(Shared::SoundBank::Bullet(kind));
        if (kind != Shared::SurfaceKind::Flesh) groups.insert(Shared::SoundBank::Step(kind));
    }
    for (const std::string_view group : Shared::DrawSounds::Groups) groups.insert(std::string(group));
    return groups;
}

TEST(SoundBank, HasEveryGroupThatTheGamePlays) {
    std::set<std::string> made;
    for (const Recipe& recipe : AllRecipes()) EXPECT_TRUE(made.insert(recipe.Group).second) << recipe.Group;
    for (const std::string& group : GroupsTheGamePlays()) EXPECT_TRUE(made.contains(group)) << group;
    EXPECT_GE(made.size(), 150u);
}

TEST(SoundBank, EveryClipIsAudibleUnclippedAndRepeatable) {
    for (const Recipe& recipe : AllRecipes()) {
        for (int variant = 0; variant < recipe.Variants; ++variant) {
            const Signal s = Render(recipe, variant);
            float peak = 0.0f;
            for (const float x : s.Samples) peak = std::max(peak, std::abs(x));
            EXPECT_GT(peak, 0.3f) << recipe.Group;
            EXPECT_LE(peak, 0.95f) << recipe.Group;
            if (recipe.Loop) {
                // The seam is no bigger a step than the wave takes anywhere else.
                float biggestStep = 0.0f;
                for (std::size_t i = 1; i < s.Samples.size(); ++i) {
                    biggestStep = std::max(biggestStep, std::abs(s.Samples[i] - s.Samples[i - 1]));
                }
                EXPECT_LE(std::abs(s.Samples.front() - s.Samples.back()), biggestStep) << recipe.Group;
            } else {
                EXPECT_LT(std::abs(s.Samples.front()), 0.01f) << recipe.Group;
                EXPECT_LT(std::abs(s.Samples.back()), 0.01f) << recipe.Group;
            }
        }
    }
    const Recipe& shot = Find("shot_ar");
    EXPECT_EQ(Render(shot, 2).Samples, Render(shot, 2).Samples);
    EXPECT_NE(Render(shot, 1).Samples, Render(shot, 2).Samples);
}

TEST(SoundBank, SoundsDifferWhereAPlayerHearsIt) {
    const Signal pistol = Render(Find("shot_pistol"), 0), rifle = Render(Find("shot_rifle"), 0);
    EXPECT_GT(RingSeconds(rifle), RingSeconds(pistol) * 1.2f);
    const Signal near = Render(Find("shot_ar"), 0), far = Render(Find("shotfar_ar"), 0);
    EXPECT_GT(Brightness(near), 2.0f * Brightness(far));
    const Signal grass = Render(Find("step_grass"), 0), wood = Render(Find("step_wood"), 0);
    EXPECT_GT(Brightness(grass), 1.5f * Brightness(wood));
}

// Time across, frequency up to 8 kHz, darker for louder: for a person to look at.
Testing::Picture Spectrogram(const Signal& s) {
    constexpr int Width = 240, Height = 120, Window = 512;
    constexpr float TopHz = 8000.0f;
    Testing::Picture picture{Width, Height, std::vector<Platform::Color32>(Width * Height)};
    const int hop = std::max(1, static_cast<int>(s.Samples.size()) / Width);
    for (int x = 0; x < Width; ++x) {
        const int start = x * hop;
        for (int y = 0; y < Height; ++y) {
            const float hz = TopHz * static_cast<float>(y) / Height;
            double re = 0.0, im = 0.0;
            for (int i = 0; i < Window && start + i < static_cast<int>(s.Samples.size()); ++i) {
                const double w = 0.5 - 0.5 * std::cos(2.0 * 3.14159265 * i / Window);
                const double phase = 2.0 * 3.14159265 * hz * i / s.Rate;
                const int sample = start + i;
                re += w * s.Samples[static_cast<std::size_t>(sample)] * std::cos(phase);
                im += w * s.Samples[static_cast<std::size_t>(sample)] * std::sin(phase);
            }
            const double db = 10.0 * std::log10(re * re + im * im + 1e-9);
            const auto shade = static_cast<std::uint8_t>(std::clamp(255.0 - (db + 60.0) * 3.2, 0.0, 255.0));
            const int pixel = y * Width + x;
            picture.Pixels[static_cast<std::size_t>(pixel)] = {shade, shade, 255, 255};
        }
    }
    return picture;
}

TEST(SoundBankPictures, MainSounds) {
    if (!Testing::PicturesWanted()) GTEST_SKIP();
    Testing::ContactSheet sheet(4);
    for (const char* group :
         {"shot_pistol", "shot_rifle", "shot_ar", "shotfar_ar", "shot_bow", "explosion", "step_grass", "step_wood",
          "step_stone", "step_water", "chop_tree", "mine_rock", "wolf_howl", "boar", "engine_drive", "amb_birds"}) {
        sheet.Add(group, Spectrogram(Render(Find(group), 0)));
    }
    sheet.Save("sound_spectrograms");
}

}  // namespace
}  // namespace OstrelKethra::Client::Sounds
