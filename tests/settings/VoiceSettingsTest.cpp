/*
 * Checks how the voice settings are read from and written to the store. Most cases reopen the
 * store, write raw keys or save the current values, then call Reload() and compare the static
 * members. Load() differs from Reload() in that it leaves values alone once they have been read.
 * Both the store and the members outlive a test, so the fixture resets them in that order.
 */
#include "settings/VoiceSettings.h"

#include <gtest/gtest.h>

#include "platform/system/Preferences.h"

namespace OstrelKethra::Client {
namespace {

using Names = std::set<std::string, std::less<>>;

struct VoiceSettingsTest : testing::Test {
    ~VoiceSettingsTest() override {
        Preferences::Open({});
        VoiceSettings::Reload();
    }
};

TEST_F(VoiceSettingsTest, StoredValuesOutOfRangeAreClamped) {
    // The store is reopened for each pair, so nothing carries over. The key for hearing nearby
    // players is not written, so its true is the default, while 5 for the team shows that a number
    // other than 1 also counts as true.
    for (const auto& [talk, channel] : {std::pair(7, VoiceChannel::Clan), std::pair(-1, VoiceChannel::Proximity)}) {
        Preferences::Open({});
        Preferences::SetInt("ostrel.voice.talk", talk);
        Preferences::SetFloat("ostrel.voice.micGain", 9.5f);
        Preferences::SetFloat("ostrel.voice.volume", -1.0f);
        Preferences::SetInt("ostrel.voice.hearTeam", 5);
        Preferences::SetInt("ostrel.voice.hearClan", 0);
        VoiceSettings::Reload();
        EXPECT_EQ(VoiceSettings::TalkChannel, channel);
        EXPECT_EQ(VoiceSettings::MicGain, 4.0f);
        EXPECT_EQ(VoiceSettings::VoiceVolume, 0.0f);
        EXPECT_TRUE(VoiceSettings::HearProximity && VoiceSettings::HearTeam);
        EXPECT_FALSE(VoiceSettings::HearClan);
    }
}

// The names hold both the separator and the escape character, so saving must escape them. Clearing
// the set first proves that the names come from the store.
TEST_F(VoiceSettingsTest, MutedNamesComeBackWhole) {
    Preferences::Open({});
    VoiceSettings::Reload();
    VoiceSettings::Muted = {"Вася|Петя", "back\\slash", "Оля"};
    VoiceSettings::Save();
    VoiceSettings::Muted.clear();
    VoiceSettings::Reload();
    EXPECT_EQ(VoiceSettings::Muted, (Names{"Вася|Петя", "back\\slash", "Оля"}));
}

TEST_F(VoiceSettingsTest, TheOlderUnescapedFormStillReads) {
    Preferences::Open({});
    // Empty pieces between separators are dropped, and a backslash before an ordinary letter stays
    // part of the name.
    Preferences::SetString("ostrel.voice.muted", "|Вася||a\\b|");
    VoiceSettings::Reload();
    EXPECT_EQ(VoiceSettings::Muted, (Names{"Вася", "a\\b"}));
}

TEST_F(VoiceSettingsTest, LoadReadsTheStoreOnce) {
    Preferences::Open({});
    VoiceSettings::Load();  // Whatever loaded before, this changes nothing now.
    const float gain = VoiceSettings::MicGain;
    Preferences::SetFloat("ostrel.voice.micGain", gain + 1.0f);
    VoiceSettings::Load();
    EXPECT_EQ(VoiceSettings::MicGain, gain);
}

TEST_F(VoiceSettingsTest, AChannelOutOfRangeCountsAsTheClan) {
    const auto stray = static_cast<VoiceChannel>(9);
    // Only the clan flag is off, so a false from Hears() shows that the stray channel uses it.
    VoiceSettings::HearClan = false;
    EXPECT_FALSE(VoiceSettings::Hears(stray));
    EXPECT_EQ(VoiceSettings::ChannelName(stray), "рация клана");
    EXPECT_EQ(VoiceSettings::ChannelName(VoiceChannel::Proximity), "рядом");
}

}  // namespace
}  // namespace OstrelKethra::Client
