// What the player changes on the voice tab is kept however the tab goes away: closed, or left open as the player dies,
// leaves the world or quits the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "base/Files.h"
#include "platform/system/PreferenceText.h"
#include "screens/PlayedWorld.h"
#include "screens/social/SocialScreen.h"
#include "settings/VoiceSettings.h"

namespace OstrelKethra::Client {
namespace {

namespace fs = std::filesystem;

// Window positions tied to the voice tab's layout. If the layout moves, the two assertions after
// the click and the drag fail before anything is said about saving.
constexpr Vector2 HearNearby{512.0f, 180.0f};
constexpr Vector2 VolumeKnob{498.0f, 404.0f}, VolumeLower{300.0f, 404.0f};

struct Way {
    const char* What;
    std::function<void(PlayedWorld&)> Leave;
};

// Each way starts with the voice tab open. The last does nothing itself: the world's destruction
// at the end of its block is the quit.
const Way Ways[] = {
    {"closed", [](PlayedWorld& world) { world.Screens().CloseSocial(); }},
    {"open as the player dies",
     [](PlayedWorld& world) {
         world.Client().SendAdmin(AdminOp::Die);
         world.RunUntil([&] { return world.Client().Dead; });
     }},
    {"open as the player leaves the world", [](PlayedWorld& world) { world.Root->Disconnect(); }},
    {"open as the game quits", [](PlayedWorld&) {}},
};

// The stored value, as the next start of the game reads it.
std::optional<double> Stored(const fs::path& file, const char* key) {
    // A missing file, a missing key and a value that is not a number all give nullopt, which the
    // checks on the stored values count as a failure.
    const std::optional<std::string> text = ReadFile(file.string());
    if (!text) return std::nullopt;
    const nlohmann::json values = Platform::PreferenceText::Read(*text).Values;
    const auto value = values.find(key);
    if (value == values.end() || !value->is_number()) return std::nullopt;
    return value->get<double>();
}

TEST(VoiceKept, AChangeOnTheVoiceTabIsSavedHoweverTheTabGoesAway) {
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("ostrel-voice-kept-" + std::to_string(getpid()));
    for (const Way& way : Ways) {
        SCOPED_TRACE(way.What);
        // A file saved by the previous way would otherwise pass for this one's.
        fs::remove_all(folder);
        const fs::path file = folder / "preferences.json";
        {
            PlayedWorld world(false, true, file);
            Hud& hud = world.Screens();
            hud.SocialOpen = true;
            hud.Social->ShowTab(2);
            world.App.Step(3);
            world.Click(HearNearby);
            world.Drag(VolumeKnob, VolumeLower);
            ASSERT_FALSE(VoiceSettings::HearProximity);
            ASSERT_LT(VoiceSettings::VoiceVolume, 0.9f);
            way.Leave(world);
            world.App.Step(5);
        }
        // The switch is stored as a number, 0 for off. The file is read only after the world is
        // gone, so a save made on quitting counts.
        EXPECT_EQ(Stored(file, "ostrel.voice.hearNear"), 0.0);
        EXPECT_LT(Stored(file, "ostrel.voice.volume").value_or(1.0), 0.9);
        // These settings are static and outlive the world. Left off, the switch could be turned on
        // by the next way's click.
        VoiceSettings::HearProximity = true;
        VoiceSettings::VoiceVolume = 1.0f;
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace OstrelKethra::Client
