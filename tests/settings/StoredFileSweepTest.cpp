// Every setting that the client keeps lives in one file. Here a file of a client that has been played with is damaged
// in every way that a disk, an editor or another program damages one, and saved onto a disk that fills at every
// length. Whatever is read must lie within each setting's range and be either the value that was saved or the
// setting's default, never a third value; the file that the next save leaves must read back whole; and a save that
// fails must say so and leave the earlier file as it was. The tables say what each case did.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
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
    using namespace Settings;
    Described lines{
        {std::string(MouseKey), fmt::format("{}", MouseSensitivity)},
        {std::string(TouchKey), fmt::format("{}", TouchSensitivity)},
        {std::string(ButtonsKey), fmt::format("{}", ShowTouchButtons)},
        {std::string(VSyncKey), fmt::format("{}", VSync)},
        {std::string(GrassKey), fmt::format("{}", Grass)},
        {std::string(MasterKey), fmt::format("{}", MasterVolume)},
        {std::string(EffectsKey), fmt::format("{}", EffectsVolume)},
        {std::string(MarksKey), fmt::format("{}", SoundMarks)},
        {std::string(ServerList::ChoiceKey), fmt::format("{}", ServerList::Selected)},
        {std::string(ServerList::CustomKey), ServerList::Custom},
        {"ostrel.voice.talk", fmt::format("{}", static_cast<int>(VoiceSettings::TalkChannel))},
        {"ostrel.voice.hearNear", fmt::format("{}", VoiceSettings::HearProximity)},
        {"ostrel.voice.hearTeam", fmt::format("{}", VoiceSettings::HearTeam)},
        {"ostrel.voice.hearClan", fmt::format("{}", VoiceSettings::HearClan)},
        {"ostrel.voice.device", VoiceSettings::MicDevice},
        {"ostrel.voice.micGain", fmt::format("{}", VoiceSettings::MicGain)},
        {"ostrel.voice.volume", fmt::format("{}", VoiceSettings::VoiceVolume)},
        {"ostrel.voice.muted", fmt::format("{}", fmt::join(VoiceSettings::Muted, "|"))},
    };
    for (const std::string_view key : TextKeys) lines[std::string(key)] = Preferences::GetString(key, "-");
    const std::string hud = Hud.Serialize();
    for (const std::string_view entry : Utf8::Split(hud, ';')) {
        const std::size_t equals = entry.find('=');
        lines["hud " + std::string(entry.substr(0, equals))] = std::string(entry.substr(equals + 1));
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

// One place in the saved text that holds a value: a member of the file, or an entry of the interface preferences'
// text within it.
struct ValueAt {
    std::string Name;
    std::size_t Start, End;  // Of the value's text.
    bool InHud;
};

std::vector<ValueAt> ValuesIn(const std::string& text) {
    std::vector<ValueAt> values;
    for (std::size_t line = 0; line < text.size(); line = text.find('\n', line) + 1) {
        const std::size_t colon = text.find("\": ", line), end = text.find('\n', line);
        if (colon > end) continue;
        const std::size_t start = colon + 3, stop = text[end - 1] == ',' ? end - 1 : end;
        const std::string key = text.substr(text.find('"', line) + 1, colon - text.find('"', line) - 1);
        values.push_back({key, start, stop, false});
        if (key != Settings::HudKey) continue;
        for (std::size_t entry = start + 1; entry < stop - 1; entry = text.find(';', entry) + 1) {
            const std::size_t equals = text.find('=', entry), after = std::min(text.find(';', entry), stop - 1);
            values.push_back({"hud " + text.substr(entry, equals - entry), equals + 1, after, true});
            if (after == stop - 1) break;
        }
    }
    return values;
}

constexpr std::string_view MemberPoisons[] = {"-1e30", "1e30",  "-1", "0",  "2147483648", "-2147483649", "1e400",
                                              "\"\"",  "\"x\"", "[]", "{}", "null",       "true",        "0.5"};
constexpr std::string_view EntryPoisons[] = {"nan", "inf",         "-inf", "1e39", "-1e39", "-5",       "",
                                             "x",   "99999999999", "0x10", "1,2",  "=",     "2,3,4,5,6"};

std::vector<std::string> Changed(const Described& from, const Described& to) {
    std::vector<std::string> names;
    for (const auto& [name, value] : to)
        if (!from.contains(name) || from.at(name) != value) names.push_back(name);
    return names;
}

// Each value of the file in turn replaced by one of another type or beyond its range: the game must bring it into
// range or fall back, change no setting that the value does not hold, and read back what it saves.
TEST_F(StoredFileSweep, EveryValueOutOfRangeOrOfAnotherTypeIsTakenIntoRange) {
    int cases = 0, failures = 0;
    for (const ValueAt& value : ValuesIn(PlayedText)) {
        std::string without = PlayedText;
        without.erase(value.Start, value.End - value.Start);
        Empty();
        WriteFileAtomically(File.string(), without);
        std::vector<std::string> owned = Changed(Played, OpenAndLoad(File));
        owned.push_back(value.Name);
        for (const std::string_view poison : value.InHud ? std::span<const std::string_view>(EntryPoisons)
                                                         : std::span<const std::string_view>(MemberPoisons)) {
            std::string poisoned = PlayedText;
            poisoned.replace(value.Start, value.End - value.Start, poison);
            Empty();
            WriteFileAtomically(File.string(), poisoned);
            const Described loaded = OpenAndLoad(File);
            std::vector<std::string> others;
            for (const std::string& name : Changed(Played, loaded))
                if (std::ranges::find(owned, name) == owned.end()) others.push_back(name);
            const bool inRange = WithinRanges();
            const bool saved = SaveAll();
            const bool stable = OpenAndLoad(File) == loaded;
            const bool passed = inRange && others.empty() && saved && stable;
            ++cases;
            failures += !passed;
            EXPECT_TRUE(passed) << value.Name << " = " << poison << (inRange ? "" : ": out of range")
                                << (others.empty() ? "" : fmt::format(": changed {}", fmt::join(others, ", ")))
                                << (saved ? "" : ": not saved") << (stable ? "" : ": read back otherwise");
        }
    }
    std::printf("\n%d values poisoned, %d failing\n", cases, failures);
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
        const bool changeKept = OpenAndLoad(File).at(std::string(Settings::MouseKey)) == "5";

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
