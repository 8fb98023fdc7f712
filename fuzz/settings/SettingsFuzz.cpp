// Reads any bytes as the settings file, first as text and then as the game does at start-up. The text is read as an
// object, written no larger than a reader takes, and writing it and reading that back gives the same values, whole.
// The game takes every setting it loads from that file within its range, and a file that it saved once reads back to
// the same settings and is saved again unchanged: starting the game over and over changes nothing.
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "base/Files.h"
#include "platform/system/PreferenceText.h"
#include "platform/system/Preferences.h"
#include "settings/ServerList.h"
#include "settings/Settings.h"
#include "settings/VoiceSettings.h"
#include "support/LogCapture.h"

namespace OstrelKethra::Client {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view AddressKey = "ostrel.address";

void Require(bool holds) {
    if (!holds) std::abort();
}

void ReadAsText(std::string_view text) {
    const PreferenceText::Reading first = PreferenceText::Read(text);
    Require(first.Values.is_object());
    const std::string written = PreferenceText::Write(first.Values);
    Require(written.size() <= PreferenceText::MostBytes);
    const PreferenceText::Reading again = PreferenceText::Read(written);
    Require(again.Whole && again.Values == first.Values);
}

bool Within(float value, float lowest, float highest) {
    return value >= lowest && value <= highest;
}

void RequireInRange() {
    using namespace Settings;
    Require(Within(MouseSensitivity, MinMouse, MaxMouse) && Within(TouchSensitivity, MinTouch, MaxTouch));
    Require(Within(MasterVolume, 0.0f, 1.0f) && Within(EffectsVolume, 0.0f, 1.0f));
    Require(Within(Hud.ButtonScale, HudPrefs::MinScale, HudPrefs::MaxScale));
    Require(Within(Hud.ButtonOpacity, HudPrefs::MinOpacity, HudPrefs::MaxOpacity));
    Require(Within(Hud.MiniMapScale, HudPrefs::MinMiniMap, HudPrefs::MaxMiniMap));
    for (const auto& [id, button] : Hud.Buttons) {
        Require(Within(button.X, -HudPrefs::MaxOffset, HudPrefs::MaxOffset));
        Require(Within(button.Y, -HudPrefs::MaxOffset, HudPrefs::MaxOffset));
        Require(Within(button.Scale, HudPrefs::MinScale, HudPrefs::MaxScale));
    }
    Require(ServerList::Selected >= 0 && ServerList::Selected <= std::ssize(ServerList::Known()));
    Require(Within(VoiceSettings::MicGain, 0.0f, VoiceSettings::MaxMicGain));
    Require(Within(VoiceSettings::VoiceVolume, 0.0f, VoiceSettings::MaxVoiceVolume));
}

// What the game reads from the store as it starts, and what it writes back when the player leaves a settings screen.
void LoadAndSave(const fs::path& file) {
    Preferences::Open(file);
    Settings::Load();
    ServerList::Load(Preferences::GetString(AddressKey));
    VoiceSettings::Reload();
    RequireInRange();
    ServerList::Save();
    VoiceSettings::Save();
    Settings::Save();
}

std::string Saved(const fs::path& file) {
    const BoundedRead read = ReadRegularFile(file.string(), PreferenceText::MostBytes);
    Require(read.Result == BoundedRead::Outcome::Read);
    return read.Content;
}

// A folder of the run's own, emptied before every input: a file read in part leaves a copy of itself beside it.
class SettingsFolder {
public:
    SettingsFolder() { fs::create_directories(Path); }
    ~SettingsFolder() { fs::remove_all(Path); }

    void Empty() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(Path)) fs::remove_all(entry.path());
    }

    const fs::path Path = fs::temp_directory_path() / ("settings-fuzz-" + std::to_string(getpid()));
};

void ReadAsTheGame(std::string_view text) {
    static const SettingsFolder folder;
    folder.Empty();
    const fs::path file = folder.Path / "preferences.json";
    WriteFileAtomically(file.string(), text, FileAccess::OwnerOnly);
    Testing::LogCapture log;
    LoadAndSave(file);
    const std::string once = Saved(file);
    LoadAndSave(file);
    Require(Saved(file) == once);
}

}  // namespace
}  // namespace OstrelKethra::Client

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    OstrelKethra::Client::ReadAsText(text);
    OstrelKethra::Client::ReadAsTheGame(text);
    return 0;
}
