// The engine-free tables of the game sound: group names, gunshot falloff, gunshot layers and draw sounds.
#include <gtest/gtest.h>

#include <cmath>

#include "shared/audio/DrawSounds.h"
#include "shared/audio/DrawWatcher.h"
#include "shared/audio/ShotFalloff.h"
#include "shared/audio/ShotSounds.h"
#include "shared/audio/SoundBank.h"
#include "shared/combat/Weapons.h"

namespace OstrelKethra::Shared {
namespace {

// Items that are not guns fall back to the "ar" group. Vehicle borrows the sounds of metal, so its
// name cannot be parsed back, and an empty ricochet name means that the surface has none.
TEST(SoundBank, NamesGunsAndSurfaces) {
    for (const ItemId item : {ItemId::AssaultRifle, ItemId::Hatchet, ItemId::None})
        EXPECT_EQ(SoundBank::GunKey(item), "ar");
    EXPECT_EQ(SoundBank::GunKey(ItemId::DrumSmg), "smg");
    EXPECT_EQ(SoundBank::Bullet(SurfaceKind::Vehicle), "bullet_metal");
    EXPECT_EQ(SoundBank::Name(static_cast<SurfaceKind>(9)), "water");
    EXPECT_EQ(SoundBank::Ricochet(SurfaceKind::Vehicle), "ricochet_metal");
    EXPECT_EQ(SoundBank::Ricochet(SurfaceKind::Flesh), "");
    EXPECT_EQ(SoundBank::Parse("vehicle"), std::nullopt);
    EXPECT_EQ(SoundBank::Parse("water"), SurfaceKind::Water);
    EXPECT_EQ(SoundBank::Parse("metal"), SurfaceKind::Metal);
}

TEST(ShotFalloff, FollowsItsTables) {
    EXPECT_FLOAT_EQ(ShotFalloff::VoiceGain(1.0f, 420.0f), 1.0f);
    // A gain of 0.1 is -20 dB. The second argument is the range: the gain is zero from exactly
    // that distance on, and a fade just before it avoids a sudden cut. At 43.2 m, 96% of 45 m, the
    // fade has halved the table's gain.
    EXPECT_NEAR(ShotFalloff::VoiceGain(100.0f, 420.0f), 0.1f, 1e-5f);
    for (const float d : {45.0f, 46.0f, 500.0f}) EXPECT_EQ(ShotFalloff::VoiceGain(d, 45.0f), 0.0f);
    EXPECT_NEAR(ShotFalloff::VoiceGain(43.2f, 45.0f), 0.5f * ShotFalloff::Gain(43.2f), 1e-4f);
    EXPECT_EQ(ShotFalloff::LowPassHz(10.0f), 22000.0f);
    EXPECT_NEAR(ShotFalloff::LowPassHz(11.65f), 21000.0f, 30.0f);
    EXPECT_EQ(ShotFalloff::NearShare(12.0f), 1.0f);
    EXPECT_EQ(ShotFalloff::NearShare(140.0f), 0.0f);
    // The half share falls at the geometric mean of 12 and 140, about 41 m, not at the midpoint of
    // 76 m, so the blend runs over the logarithm of the distance.
    EXPECT_NEAR(ShotFalloff::NearShare(std::sqrt(12.0f * 140.0f)), 0.5f, 1e-4f);
    // Beyond the table the last segment carries on.
    EXPECT_LT(ShotFalloff::GainDb(800.0f), -34.0f);
}

// The text rounds delays to two decimals, so the tests compare exact delays as numbers instead.
std::vector<std::string> Describe(const std::vector<ShotCue>& cues) {
    std::vector<std::string> texts;
    for (const ShotCue& cue : cues) texts.push_back(cue.ToString());
    return texts;
}

// Each call replaces the list rather than adding to it: the pipe gun leaves two cues where the
// rifle had left four. With 0 as the third argument the rifle has no bolt sound, and with 3 it
// gains the bolt and a further cue half a second later.
TEST(ShotSounds, OwnShotLayers) {
    std::vector<ShotCue> cues;
    const float bolt = ShotSounds::BoltDelay(ItemId::Rifle);
    ShotSounds::Own(ItemId::Rifle, ShotView::FirstPerson, 0, cues);
    EXPECT_EQ(Describe(cues), (std::vector<std::string>{"Report:shot_rifle@0.00s", "Far:shotfar_rifle@0.05s"}));
    ShotSounds::Own(ItemId::Rifle, ShotView::FirstPerson, 3, cues);
    ASSERT_EQ(cues.size(), 4u);
    EXPECT_EQ(cues[2].Group, "rack_rifle");
    EXPECT_FLOAT_EQ(cues[2].Delay, bolt);
    EXPECT_FLOAT_EQ(cues[3].Delay, bolt + 0.5f);
    ShotSounds::Own(ItemId::PipeGun, ShotView::OwnThird, 3, cues);
    EXPECT_EQ(cues.size(), 2u);
    ShotSounds::Own(ItemId::Crossbow, ShotView::FirstPerson, 3, cues);
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_FLOAT_EQ(cues[0].Volume, 0.85f);
}

TEST(ShotSounds, RemoteShotLayersByDistance) {
    std::vector<ShotCue> cues;
    ShotSounds::Remote("ar", ItemId::AssaultRifle, 11.0f, cues, 420.0f);
    EXPECT_EQ(cues.size(), 3u);  // No casing at 11 m.
    ShotSounds::Remote("ar", ItemId::AssaultRifle, 9.0f, cues, 420.0f);
    ASSERT_EQ(cues.size(), 4u);
    // Sound travels at 343 m/s, so at 9 m the whole shot is 0.026 s late and the casing follows at
    // about 0.526 s.
    EXPECT_FLOAT_EQ(cues[3].Delay, 9.0f / 343.0f + 0.5f);
    ShotSounds::Remote("ar", ItemId::AssaultRifle, 12.0f, cues, 420.0f);
    ASSERT_EQ(cues.size(), 2u);
    // At 12 m the near share is still 1, so the far layer is listed with zero volume instead of
    // being left out.
    EXPECT_FLOAT_EQ(cues[0].Volume, 1.0f);
    EXPECT_FLOAT_EQ(cues[1].Volume, 0.0f);
    ShotSounds::Remote("xbow", ItemId::Crossbow, 30.0f, cues, 420.0f);
    ASSERT_EQ(cues.size(), 1u);
    // The crossbow keeps its own range of 45 m, whatever range the caller passes.
    EXPECT_FLOAT_EQ(cues[0].Range, 45.0f);
}

TEST(ShotSounds, KeysDelaysAndEchoes) {
    EXPECT_NEAR(ShotSounds::BoltDelay(ItemId::Hatchet), 0.3696f, 1e-5f);
    // The shooter's number is looked at before the weapon: this one gives "guard" even with a
    // pistol, while 5 leaves the choice to the item, with "ar" as the fallback.
    EXPECT_EQ(ShotSounds::KeyOf(1048576, ItemId::Pistol), "guard");
    EXPECT_EQ(ShotSounds::KeyOf(5, ItemId::Hatchet), "ar");
    EXPECT_EQ(ShotSounds::KeyOf(5, ItemId::Bow), "bow");
    EXPECT_FALSE(ShotSounds::EchoSounds(FxKind::Shot, true, ItemId::None));
    EXPECT_TRUE(ShotSounds::EchoSounds(FxKind::Shot, false, ItemId::None));
    EXPECT_TRUE(ShotSounds::EchoSounds(FxKind::BowShot, true, ItemId::Bow));
    EXPECT_FALSE(ShotSounds::EchoSounds(FxKind::BowShot, true, ItemId::Crossbow));
    EXPECT_FALSE(ShotSounds::EchoSounds(FxKind::Swing, false, ItemId::None));
}

TEST(DrawSounds, SwitchesPutAwayThenDraw) {
    std::vector<DrawCue> cues;
    const auto texts = [&cues] {
        std::vector<std::string> out;
        for (const DrawCue& cue : cues) out.push_back(cue.ToString());
        return out;
    };
    // The new item sounds only after the given delay of 0.16 s, and the second put-away sound
    // comes at half of it. From empty hands there is nothing to put away, so drawing starts at
    // zero. Two items that cannot be held clear the list.
    DrawSounds::Switch(ItemId::Pistol, ItemId::Hatchet, 0.16f, cues);
    EXPECT_EQ(texts(), (std::vector<std::string>{"holster_gun@0.00s", "holster_cloth@0.08s", "draw_heavy@0.16s"}));
    DrawSounds::Switch(ItemId::None, ItemId::Rifle, 0.16f, cues);
    EXPECT_EQ(texts(), (std::vector<std::string>{"draw_cloth@0.00s", "draw_gun@0.07s"}));
    DrawSounds::Switch(ItemId::Wood, ItemId::Stone, 0.16f, cues);
    EXPECT_TRUE(cues.empty());
    DrawSounds::Draw(ItemId::Crossbow, cues);
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_FLOAT_EQ(cues[1].Volume, 0.6f);
    EXPECT_FLOAT_EQ(cues[1].Pitch, 0.96f);
    EXPECT_EQ(DrawSounds::KindOf(ItemId::CookedMeat), DrawKind::Light);
    // The limit of 12 m is inclusive.
    EXPECT_TRUE(DrawSounds::Heard(12.0f));
    EXPECT_FALSE(DrawSounds::Heard(12.01f));
}

TEST(DrawWatcher, ReportsOnlyChanges) {
    DrawWatcher watcher;
    // Starting from a value that no hand holds shows that Observe() itself writes the earlier
    // item. The first sight of a player is only recorded, since there is nothing to compare it
    // with.
    ItemId from = ItemId::Count;
    EXPECT_FALSE(watcher.Observe(3, ItemId::Pistol, from));
    EXPECT_FALSE(watcher.Observe(3, ItemId::Pistol, from));
    EXPECT_TRUE(watcher.Observe(3, ItemId::Wood, from));  // Wood cannot be held: the hands are empty.
    EXPECT_EQ(from, ItemId::Pistol);
    watcher.Forget(3);
    EXPECT_TRUE(watcher.Known().empty());
}

}  // namespace
}  // namespace OstrelKethra::Shared
