// The generated sound bank: complete, deterministic, never clipped or clicking, and with sounds that differ where a
// player would hear a difference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>

#include "content/sounds/BankMeasure.h"
#include "content/sounds/Recipes.h"
#include "content/sounds/SharedSounds.h"
#include "content/sounds/Sounds.h"
#include "platform/resources/Resources.h"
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
            EXPECT_GT(LoudestMomentDb(s), -30.0f) << recipe.Group;
            EXPECT_LE(peak, LevelOf(recipe.Kind).Peak + 1e-4f) << recipe.Group;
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

// The bank is made on the worker pool in an order of its own; each clip must still be the one its name says.
TEST(SoundBank, MadeTogetherEachClipIsTheOneItsNameSays) {
    const std::vector<RenderedClip> bank = RenderBank();
    std::size_t at = 0;
    for (const Recipe& recipe : AllRecipes()) {
        for (int variant = 0; variant < recipe.Variants; ++variant, ++at) {
            ASSERT_LT(at, bank.size());
            EXPECT_EQ(bank[at].Name, recipe.Group + "_" + std::to_string(variant + 1));
            const Signal alone = Render(recipe, variant);
            EXPECT_EQ(bank[at].Samples.Values, Platform::AudioSamples::FromLevels(alone.Samples, 1, alone.Rate).Values)
                << bank[at].Name;
        }
    }
    EXPECT_EQ(at, bank.size());
}

// A clip is made when it is first asked for, or ahead on the worker pool: a loop, a group warmed as a world begins, a
// group prepared ahead of its first play, or the rest of a group once one of its variants has been asked for. Whichever
// way, each clip must be the one its name says.
TEST(SoundBank, MadeOnDemandOrAheadEachClipIsTheOneItsNameSays) {
    RegisterSounds();
    constexpr std::string_view Warmed[] = {"crash_heavy"};
    StartSoundsAhead(Warmed);
    StartLoopsAhead();
    const auto expected = [](std::string_view group, int variant) {
        const Signal alone = Render(Find(group), variant);
        return Platform::AudioSamples::FromLevels(alone.Samples, 1, alone.Rate).Values;
    };
    const auto samples = [](std::string_view name) {
        const auto clip = Platform::Resources::Load<Platform::AudioClip>(fmt::format("Audio/{}", name));
        if (!clip) throw std::runtime_error("no clip " + std::string(name));
        return clip->Samples().Values;
    };
    const auto first = Platform::Resources::Load<Platform::AudioClip>("Audio/step_grass_2");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsLoaded());  // Nothing is made for a clip that is only listed.
    EXPECT_EQ(first->Samples().Values, expected("step_grass", 1));
    for (int variant = 0; variant < Find("step_grass").Variants; ++variant)
        EXPECT_EQ(samples(fmt::format("step_grass_{}", variant + 1)), expected("step_grass", variant)) << variant;
    EXPECT_EQ(samples("amb_wind_1"), expected("amb_wind", 0));
    EXPECT_EQ(samples("crash_heavy_2"), expected("crash_heavy", 1));
    EXPECT_EQ(samples("shot_ar_3"), expected("shot_ar", 2));
    // A group asked for ahead of its first play: still listed only, and each clip its own once taken.
    const auto far = Platform::Resources::Load<Platform::AudioClip>("Audio/shotfar_rifle_2");
    ASSERT_TRUE(far);
    far->Prepare();
    EXPECT_FALSE(far->IsLoaded());
    EXPECT_EQ(far->Samples().Values, expected("shotfar_rifle", 1));
    EXPECT_EQ(samples("shotfar_rifle_3"), expected("shotfar_rifle", 2));
    far->Prepare();  // Once loaded, nothing more is asked of the bank.

    // What was loaded is forgotten with a new asset folder, and a clip taken before is made again.
    Platform::Resources::SetAssetFolder(Platform::Resources::AssetFolder());
    EXPECT_EQ(samples("step_grass_2"), expected("step_grass", 1));
}

TEST(SoundBank, SoundsDifferWhereAPlayerHearsIt) {
    const Signal pistol = Render(Find("shot_pistol"), 0), rifle = Render(Find("shot_rifle"), 0);
    EXPECT_GT(RingSeconds(rifle), RingSeconds(pistol) * 1.2f);
    const Signal near = Render(Find("shot_ar"), 0), far = Render(Find("shotfar_ar"), 0);
    EXPECT_GT(Brightness(near), 2.0f * Brightness(far));
    const Signal grass = Render(Find("step_grass"), 0), wood = Render(Find("step_wood"), 0);
    EXPECT_GT(Brightness(grass), 1.5f * Brightness(wood));
}

const std::vector<MeasuredGroup>& MeasuredBank() {
    static const std::vector<MeasuredGroup> groups = MeasureBank();
    return groups;
}

Signal Noise(float lowHz, float highHz, float seconds, float decay, float gain) {
    Signal s;
    s.Samples.assign(static_cast<std::size_t>(s.At(seconds)), 0.0f);
    Rng rng(7);
    AddNoise(s, rng, {0.0f, seconds, 0.002f, decay, gain}, lowHz, highHz);
    return s;
}

TEST(SoundFingerprint, IgnoresLevelButHearsBandAndLength) {
    const Signal low = Noise(100, 800, 0.5f, 0.1f, 1.0f);
    EXPECT_LT(Distance(FingerprintOf(low), FingerprintOf(Noise(100, 800, 0.5f, 0.1f, 0.1f))), 0.5f);
    EXPECT_GT(Distance(FingerprintOf(low), FingerprintOf(Noise(2000, 8000, 0.5f, 0.1f, 1.0f))), 20.0f);
    // Ringing twice as long counts as about 3 dB.
    const float longer = Distance(FingerprintOf(low), FingerprintOf(Noise(100, 800, 0.5f, 0.2f, 1.0f)));
    EXPECT_GT(longer, 2.0f);
    EXPECT_LT(longer, 5.0f);
}

// Two groups that name different events must sound apart, unless they are listed as sharing a sound; the variations
// of one group must stay closer to each other than that.
TEST(SoundBank, DifferentEventsSoundApartAndVariationsStayClose) {
    for (const MeasuredGroup& group : MeasuredBank()) EXPECT_LT(group.Spread, MinimumApart) << group.Group;
    for (const GroupPair& pair : PairsByDistance(MeasuredBank())) {
        if (pair.Distance >= MinimumApart) break;
        EXPECT_FALSE(ShareReason(pair.A->Group, pair.B->Group).empty())
            << pair.A->Group << " and " << pair.B->Group << " are only " << pair.Distance << " apart";
    }
}

// Each clip is at its kind's level, or below it where the peak would otherwise pass the kind's cap; steps on every
// surface are equally loud.
TEST(SoundBank, EachKindOfSoundSitsAtItsOwnLevel) {
    float quietestStep = 0.0f, loudestStep = -100.0f;
    for (const MeasuredGroup& group : MeasuredBank()) {
        const KindLevel& level = LevelOf(group.Kind);
        EXPECT_LE(group.MomentDb, level.MomentDb + 0.1f) << group.Group;
        EXPECT_GT(group.MomentDb, level.MomentDb - 6.0f) << group.Group;
        if (group.Kind != SoundKind::Step) continue;
        quietestStep = std::min(quietestStep, group.MomentDb);
        loudestStep = std::max(loudestStep, group.MomentDb);
    }
    EXPECT_LT(loudestStep - quietestStep, 1.0f);
}

// Time across, frequency up to 16 kHz, darker for louder, down to 60 dB below the loudest: for a person to look at.
Testing::Picture Spectrogram(const Signal& s) {
    constexpr int Width = 200, Height = 128, Window = 1024;
    constexpr float TopHz = 16000.0f;
    Testing::Picture picture{Width, Height, std::vector<Platform::Color32>(Width * Height)};
    constexpr double RangeDb = 60.0;
    const int hop = std::max(1, static_cast<int>(s.Samples.size()) / Width);
    std::vector<double> levels(Width * Height);
    for (int x = 0; x < Width; ++x) {
        const int start = x * hop - Window / 2;
        for (int y = 0; y < Height; ++y) {
            const float hz = TopHz * static_cast<float>(y) / Height;
            double re = 0.0, im = 0.0;
            for (int i = 0; i < Window; ++i) {
                const int sample = start + i;
                if (sample < 0 || sample >= static_cast<int>(s.Samples.size())) continue;
                const double w = 0.5 - 0.5 * std::cos(2.0 * 3.14159265 * i / Window);
                const double phase = 2.0 * 3.14159265 * hz * i / s.Rate;
                re += w * s.Samples[static_cast<std::size_t>(sample)] * std::cos(phase);
                im += w * s.Samples[static_cast<std::size_t>(sample)] * std::sin(phase);
            }
            levels[static_cast<std::size_t>(y * Width + x)] = 10.0 * std::log10(re * re + im * im + 1e-12);
        }
    }
    const double loudest = *std::ranges::max_element(levels);
    for (std::size_t pixel = 0; pixel < levels.size(); ++pixel) {
        const double below = std::clamp((loudest - levels[pixel]) / RangeDb, 0.0, 1.0);
        const auto shade = static_cast<std::uint8_t>(255.0 * below);
        picture.Pixels[pixel] = {shade, shade, 255, 255};
    }
    return picture;
}

void SaveSheet(const char* name, int columns, const std::vector<std::string>& groups) {
    Testing::ContactSheet sheet(columns);
    for (const std::string& group : groups) sheet.Add(group, Spectrogram(Render(Find(group), 0)));
    sheet.Save(name);
}

TEST(SoundBankPictures, GunsReloadsAndSteps) {
    if (!Testing::PicturesWanted()) GTEST_SKIP();
    std::vector<std::string> shots, reloads, steps;
    // Each gun's near report beside its far one; the string shots, which have no far report, last.
    for (const std::string_view key : Shared::SoundBank::GunKeys) {
        if (Shared::SoundBank::Quiet(key)) continue;
        shots.push_back(Shared::SoundBank::Shot(key));
        shots.push_back(Shared::SoundBank::ShotFar(key));
    }
    for (const std::string_view key : Shared::SoundBank::GunKeys) {
        if (Shared::SoundBank::Quiet(key)) shots.push_back(Shared::SoundBank::Shot(key));
    }
    for (const GunFamily& family : GunFamilies) {
        const std::string_view key = family.Keys.front();
        for (const std::string& group :
             {Shared::SoundBank::ReloadOut(key), Shared::SoundBank::ReloadIn(key), Shared::SoundBank::Rack(key)})
            reloads.push_back(group);
    }
    for (const std::string_view key : {"pistol", "smg", "ar", "mg", "guard"})
        reloads.push_back(Shared::SoundBank::Mech(key));
    for (int surface = 0; surface <= 6; ++surface)
        steps.push_back(Shared::SoundBank::Step(static_cast<Shared::SurfaceKind>(surface)));
    SaveSheet("sound_gunshots", 4, shots);
    SaveSheet("sound_reloads", 6, reloads);
    SaveSheet("sound_steps", 4, steps);
}

}  // namespace
}  // namespace OstrelKethra::Client::Sounds
