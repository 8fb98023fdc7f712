// Every setting that the client keeps lives in one file. Here a file of a client that has been played with is damaged
// in every way that a disk, an editor or another program damages one, and saved onto a disk that fills at every
// length. Whatever is read must lie within each setting's range and be either the value that was saved or the
// setting's default, never a third value; the file that the next save leaves must read back whole; and a save that
// fails must say so and leave the earlier file as it was. The tables say what each case did.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Utf8.h"
#include "platform/system/Preferences.h"
#include "settings/ServerList.h"
#include "settings/Settings.h"
#include "settings/VoiceSettings.h"
#include "support/LogCapture.h"

namespace OstrelKethra::Client {
namespace {

namespace fs = std::filesystem;

// The keys that the game's other owners read as plain text.
constexpr std::string_view TextKeys[] = {"ostrel.name", "ostrel.token", "ostrel.address", "ostrel.look"};

// What the game holds once it has read the store, one line a setting; each of the interface preferences is a line of
// its own, so that one of them read wrong is seen apart from the rest.
using Described = std::map<std::string, std::string>;

Described Describe() {
    Described lines{
        {"mouse", fmt::format("{}", Settings::MouseSensitivity)},
        {"touch", fmt::format("{}", Settings::TouchSensitivity)},
        {"buttons", fmt::format("{}", Settings::ShowTouchButtons)},
        {"vsync", fmt::format("{}", Settings::VSync)},
        {"grass", fmt::format("{}", Settings::Grass)},
        {"master", fmt::format("{}", Settings::MasterVolume)},
        {"effects", fmt::format("{}", Settings::EffectsVolume)},
        {"marks", fmt::format("{}", Settings::SoundMarks)},
        {"server", fmt::format("{} {}", ServerList::Selected, ServerList::Custom)},
        {"voice.talk", fmt::format("{}", static_cast<int>(VoiceSettings::TalkChannel))},
        {"voice.hear",
         fmt::format("{} {} {}", VoiceSettings::HearProximity, VoiceSettings::HearTeam, VoiceSettings::HearClan)},
        {"voice.device", VoiceSettings::MicDevice},
        {"voice.gain", fmt::format("{}", VoiceSettings::MicGain)},
        {"voice.volume", fmt::format("{}", VoiceSettings::VoiceVolume)},
        {"voice.muted", fmt::format("{}", fmt::join(VoiceSettings::Muted, "|"))},
    };
    for (const std::string_view key : TextKeys) lines[std::string(key)] = Preferences::GetString(key, "-");
    const std::string hud = Settings::Hud.Serialize();
    for (const std::string_view entry : Utf8::Split(hud, ';')) {
        const std::size_t equals = entry.find('=');
        lines["hud." + std::string(entry.substr(0, equals))] = std::string(entry.substr(equals + 1));
    }
    return lines;
}

bool WithinRanges() {
    using namespace Settings;
    const auto within = [](float value, float lowest, float highest) { return value >= lowest && value <= highest; };
    bool all = within(MouseSensitivity, MinMouse, MaxMouse) && within(TouchSensitivity, MinTouch, MaxTouch) &&
               within(MasterVolume, 0.0f, 1.0f) && within(EffectsVolume, 0.0f, 1.0f) &&
               within(Hud.ButtonScale, HudPrefs::MinScale, HudPrefs::MaxScale) &&
               within(Hud.ButtonOpacity, HudPrefs::MinOpacity, HudPrefs::MaxOpacity) &&
               within(Hud.MiniMapScale, HudPrefs::MinMiniMap, HudPrefs::MaxMiniMap) &&
               within(Hud.MicThreshold, 0.0f, 1.0f) && within(Hud.AssistStrength, 0.0f, 1.0f) &&
               within(VoiceSettings::MicGain, 0.0f, VoiceSettings::MaxMicGain) &&
               within(VoiceSettings::VoiceVolume, 0.0f, VoiceSettings::MaxVoiceVolume) && ServerList::Selected >= 0 &&
               ServerList::Selected <= std::ssize(ServerList::Known());
    for (const auto& [id, button] : Hud.Buttons) {
        all = all && within(button.X, -HudPrefs::MaxOffset, HudPrefs::MaxOffset) &&
              within(button.Scale, HudPrefs::MinScale, HudPrefs::MaxScale);
    }
    return all;
}

// As the game reads the store when it starts.
Described OpenAndLoad(const fs::path& file) {
    Preferences::Open(file);
    Settings::Load();
    ServerList::Load(Preferences::GetString("ostrel.address"));
    VoiceSettings::Reload();
    return Describe();
}

// As the game writes it when the player leaves the settings, the server list and the voice tab.
bool SaveAll() {
    ServerList::Save();
    VoiceSettings::Save();
    Settings::Save();
    return Preferences::Flush();
}

// Every setting away from its default, as a player leaves them.
void Play() {
    Settings::MouseSensitivity = 3.5f;
    Settings::TouchSensitivity = 1.25f;
    Settings::ShowTouchButtons = true;
    Settings::VSync = Settings::Grass = Settings::SoundMarks = false;
    Settings::MasterVolume = 0.25f;
    Settings::EffectsVolume = 0.75f;
    HudPrefs& hud = Settings::Hud;
    hud.ButtonScale = 1.3f;
    hud.ButtonOpacity = 0.5f;
    hud.Mic = MicMode::Toggle;
    hud.Gyro = GyroMode::Aiming;
    hud.InvertY = true;
    hud.MiniMap = 2;
    hud.MiniMapScale = 1.25f;
    hud.Keys["jump"] = 120;
    hud.Keys["talk"] = 118;
    hud.Edit("fire") = {.X = -120.5f, .Y = 40.0f, .Scale = 1.2f, .Opacity = 0.4f};
    ServerList::SelectCustom();
    ServerList::Custom = "example.org:7777";
    VoiceSettings::TalkChannel = VoiceChannel::Team;
    VoiceSettings::HearClan = false;
    VoiceSettings::MicDevice = "USB «Микрофон»";
    VoiceSettings::MicGain = 2.5f;
    VoiceSettings::VoiceVolume = 1.5f;
    VoiceSettings::Muted = {"Ёжик", "a|b\\c"};
    Preferences::SetString("ostrel.name", "Ёжик");
    Preferences::SetString("ostrel.token", "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF");
    Preferences::SetString("ostrel.address", "example.org:7777");
    Preferences::SetString("ostrel.look", "survivor_b");
}

struct StoredFileSweep : testing::Test {
    const fs::path Folder = fs::temp_directory_path() / ("ostrel-stored-sweep-" + std::to_string(getpid()));
    const fs::path File = Folder / "preferences.json";
    Testing::LogCapture Log;  // A damaged file is warned of; the warnings are the point, not noise.
    Described Defaults, Played;
    std::string PlayedText;

    StoredFileSweep() {
        fs::create_directories(Folder);
        Defaults = OpenAndLoad(File);
        Play();
        EXPECT_TRUE(SaveAll());
        PlayedText = *ReadFile(File.string());
        Played = OpenAndLoad(File);
    }

    ~StoredFileSweep() override {
        Preferences::Open({});
        Settings::Load();
        VoiceSettings::Reload();
        ServerList::Load({});
        fs::remove_all(Folder);
    }

    void Empty() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder)) fs::remove_all(entry.path());
    }

    // The settings read as neither the saved value nor the default.
    std::vector<std::string> Strays(const Described& loaded) const {
        std::vector<std::string> strays;
        for (const auto& [name, value] : loaded) {
            const auto played = Played.find(name), standard = Defaults.find(name);
            const bool known = (played != Played.end() && played->second == value) ||
                               (standard != Defaults.end() && standard->second == value);
            if (!known) strays.push_back(fmt::format("{} = \"{}\"", name, value));
        }
        return strays;
    }

    int Kept(const Described& loaded) const {
        int kept = 0;
        for (const auto& [name, value] : Played) kept += loaded.contains(name) && loaded.at(name) == value;
        return kept;
    }
};

struct Damage {
    std::string What;
    std::string Text;
    bool AllKept;  // Every saved value must come through.
};

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Each key of the file once more before its own line, with a value of another type or out of every range.
std::string EachKeyTwice(const std::string& text, std::string_view earlier) {
    std::string doubled;
    for (const std::string_view line : Utf8::Split(text, '\n')) {
        const std::size_t colon = line.find("\": ");
        if (colon != line.npos && line.find('"') != line.npos)
            doubled += fmt::format("{}\": {},\n", line.substr(0, colon), earlier);
        doubled += fmt::format("{}\n", line);
    }
    return doubled;
}

std::vector<Damage> Damages(const std::string& played) {
    const std::string body = played.substr(played.find('{') + 1);
    return {
        {"empty", "", false},
        {"only blanks", " \n\t\r\n ", false},
        {"a byte order mark before it", "\xEF\xBB\xBF" + played, true},
        {"lines ended CRLF", Replaced(played, "\n", "\r\n"), true},
        {"lines ended CR alone", Replaced(played, "\n", "\r"), true},
        {"each key twice, the earlier a string", EachKeyTwice(played, "\"x\""), true},
        {"each key twice, the earlier a huge number", EachKeyTwice(played, "1e30"), true},
        {"each key twice, the earlier an object", EachKeyTwice(played, "{\"a\": [1]}"), true},
        {"unknown keys around the known",
         "{\"ostrel.future\": {\"a\": [true, null]}, \"zz\": 1," + body.substr(0, body.rfind('}')) +
             ", \"ostrel.later\": \"x\"}",
         true},
        {"two objects one after the other", played + played, true},
        {"null", "null", false},
        {"a bare number", "12", false},
        {"zero bytes", std::string(64, '\0'), false},
    };
}

// Each damaged file is read as the game reads it, saved as the game saves it and read again.
TEST_F(StoredFileSweep, EveryDamagedFileReadsWithinRangeAndSavesWhole) {
    std::printf("\n| damage | settings kept of %zu | strays | save | read back whole |\n|---|---|---|---|---|\n",
                Played.size());
    for (const Damage& damage : Damages(PlayedText)) {
        SCOPED_TRACE(damage.What);
        Empty();
        WriteFileAtomically(File.string(), damage.Text);
        const Described loaded = OpenAndLoad(File);
        const std::vector<std::string> strays = Strays(loaded);
        const bool inRange = WithinRanges();
        const bool saved = SaveAll();
        const Described again = OpenAndLoad(File);
        const bool whole = !fs::exists(File.string() + ".unreadable-2") && again == loaded;

        std::printf("| %s | %d | %s | %s | %s |\n", damage.What.c_str(), Kept(loaded),
                    strays.empty() ? "none" : fmt::format("{}", fmt::join(strays, ", ")).c_str(),
                    saved ? "ok" : "FAILED", whole ? "yes" : "NO");
        EXPECT_TRUE(inRange);
        EXPECT_TRUE(strays.empty()) << fmt::format("{}", fmt::join(strays, "\n"));
        if (damage.AllKept) {
            EXPECT_EQ(loaded, Played);
        }
        EXPECT_TRUE(saved);
        EXPECT_TRUE(whole);
    }
}

// The file cut short at every length, as a disk that filled or a copy broken off leaves it.
TEST_F(StoredFileSweep, AFileCutAtEveryLengthKeepsOnlyValuesThatWereSaved) {
    int worstKept = static_cast<int>(Played.size()), failures = 0;
    std::map<std::string, int> strayCounts;
    for (std::size_t length = 0; length < PlayedText.size(); ++length) {
        Empty();
        WriteFileAtomically(File.string(), PlayedText.substr(0, length));
        const Described loaded = OpenAndLoad(File);
        const std::vector<std::string> strays = Strays(loaded);
        for (const std::string& stray : strays) ++strayCounts[stray.substr(0, stray.find(" = "))];
        const bool inRange = WithinRanges();
        const bool saved = SaveAll();
        const bool whole = OpenAndLoad(File) == loaded && !fs::exists(File.string() + ".unreadable-2");
        worstKept = std::min(worstKept, Kept(loaded));
        const bool passed = strays.empty() && inRange && saved && whole;
        failures += !passed;
        EXPECT_TRUE(passed) << "cut at " << length << " of " << PlayedText.size() << ": "
                            << fmt::format("{}", fmt::join(strays, ", ")) << (inRange ? "" : " out of range")
                            << (saved ? "" : " not saved") << (whole ? "" : " not read back whole");
    }
    std::printf("\ncut at each of %zu lengths: %d failing, fewest settings kept %d of %zu\n", PlayedText.size(),
                failures, worstKept, Played.size());
    for (const auto& [setting, count] : strayCounts)
        std::printf("  %s read as a third value at %d lengths\n", setting.c_str(), count);
}

// While it lives, files that this process writes end at `bytes`, as on a disk that is full from there on.
class FullDisk {
public:
    explicit FullDisk(std::size_t bytes) : _ignored(SIGXFSZ, SIG_IGN) {
        getrlimit(RLIMIT_FSIZE, &_before);
        rlimit limit = _before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    // A write past the limit fails with an error once the signal that would end the process is ignored.
    struct IgnoredSignal {
        IgnoredSignal(int signal, sighandler_t handler) : Signal(signal), Before(std::signal(signal, handler)) {}
        ~IgnoredSignal() { std::signal(Signal, Before); }
        int Signal;
        sighandler_t Before;
    } _ignored;
    rlimit _before{};
};

bool CopiesLeftIn(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".tmp") return true;
    return false;
}

// The player changes a setting and the save runs out of room after every number of bytes; once there is room again,
// the next save takes the change.
TEST_F(StoredFileSweep, ASaveOntoAFullDiskSaysSoAndLeavesTheEarlierFileWhole) {
    int failures = 0, refused = 0;
    for (std::size_t room = 0; room <= PlayedText.size() + 16; ++room) {
        Empty();
        WriteFileAtomically(File.string(), PlayedText);
        OpenAndLoad(File);
        Settings::MouseSensitivity = 5.0f;
        Log.Lines.clear();
        bool saved = false;
        {
            const FullDisk disk(room);
            saved = SaveAll();
        }
        const bool earlierKept = ReadFile(File.string()) == PlayedText;
        const bool reported = !Log.Lines.empty();
        const bool clean = !CopiesLeftIn(Folder);
        const bool savedLater = Preferences::Flush();
        const std::size_t needed = fs::file_size(File);
        const bool changeKept = OpenAndLoad(File).at("mouse") == "5";

        const bool fits = room >= needed;
        const bool passed = saved == fits && (fits || (earlierKept && reported)) && clean && savedLater && changeKept;
        refused += !saved;
        failures += !passed;
        EXPECT_TRUE(passed) << "room for " << room << " bytes of " << needed << ": " << (saved ? "saved" : "refused")
                            << (earlierKept ? "" : ", the earlier file lost") << (reported ? "" : ", not reported")
                            << (clean ? "" : ", a copy left behind") << (savedLater ? "" : ", not saved later")
                            << (changeKept ? "" : ", the change lost");
    }
    std::printf("\nroom for each of 0..%zu bytes: %d saves refused, %d cases failing\n", PlayedText.size() + 16,
                refused, failures);
}

}  // namespace
}  // namespace OstrelKethra::Client
