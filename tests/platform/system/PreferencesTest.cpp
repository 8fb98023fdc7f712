/*
 * Runs the preferences store against real files in a temporary folder: values are set, flushed and
 * read back after a second Open, which shows that they reached the disk. The store is reached
 * through static calls, so it is one state for the whole program, and the fixture turns it away
 * from the test's file at the end. Other tests first put damaged, linked, blocked or leftover
 * files in place, then check which values come through, whether a copy is set aside as
 * .unreadable-N, and what the next flush leaves behind.
 */
#include "platform/system/Preferences.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "base/Files.h"

namespace OstrelKethra::Platform {
namespace {

namespace fs = std::filesystem;

struct PreferencesTest : testing::Test {
    // The process id in the name keeps two runs at the same time out of each other's files.
    const fs::path Folder = fs::temp_directory_path() / ("ostrel-preferences-" + std::to_string(getpid()));
    // One folder below Folder, so that a test can put a plain file in place of "game" and make
    // writing impossible there.
    const fs::path File = Folder / "game" / "preferences.json";

    ~PreferencesTest() override {
        // The store outlives the fixture, so it is pointed away from File before the folder is
        // deleted.
        Preferences::Open({});
        fs::remove_all(Folder);
    }
};

TEST_F(PreferencesTest, ValuesSurviveInAFileThatOnlyItsOwnerReads) {
    Preferences::Open(File);
    // 0.1 has no exact binary form, and the value is compared exactly below, so the text in the
    // file needs enough digits to give back the same float.
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetInt("int", -7);
    Preferences::SetString("text", "Ёж \"1\"\n");
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_EQ(fs::status(File).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    Preferences::Open(File);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetString("text"), "Ёж \"1\"\n");
    // A key that is there but holds text counts as missing for GetInt: the fallback 3 comes back.
    EXPECT_EQ(Preferences::GetInt("text", 3), 3);
    EXPECT_FALSE(Preferences::Has("other"));
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKept) {
    // The first text ends inside a string; the second is valid JSON but no object. The folder is
    // not emptied between them, so the second copy must take the next free number, 2, and leave
    // the first as it was.
    for (const char* content : {"{\"token\": \"AB", "[1]"}) {
        WriteFileAtomically(File, content);
        Preferences::Open(File);
        // Gives the flush something to write over the unreadable text, which by then has to be in
        // its copy.
        Preferences::SetInt("int", 1);
        EXPECT_TRUE(Preferences::Flush());
    }
    EXPECT_EQ(ReadFile(File.string() + ".unreadable-1"), "{\"token\": \"AB");
    EXPECT_EQ(ReadFile(File.string() + ".unreadable-2"), "[1]");
}

TEST_F(PreferencesTest, AFailedWriteIsReported) {
    Preferences::Open(File);
    // A plain file now bears the name of the folder, so no file can be created below it, whatever
    // the user's rights.
    WriteFileAtomically(File.parent_path(), "a file where the folder should be");
    Preferences::SetInt("int", 1);
    EXPECT_FALSE(Preferences::Flush());
}

// Written on a thread of its own, the latest of two texts handed over is what the file holds once it is read again.
TEST_F(PreferencesTest, ValuesWrittenSoonAreInTheFileThatIsReadNext) {
    Preferences::Open(File);
    Preferences::SetString("address", "one");
    Preferences::FlushSoon();
    Preferences::SetString("address", "two");
    Preferences::SetInt("int", 4);
    Preferences::FlushSoon();
    // Nothing waits between the last FlushSoon and this Open. The test passes only if the reading
    // comes after the text handed over last, not after "one" or before either.
    Preferences::Open(File);
    EXPECT_EQ(Preferences::GetString("address"), "two");
    EXPECT_EQ(Preferences::GetInt("int"), 4);
}

// A write that failed on its own thread leaves the values to be written by the next flush, once the folder is there.
TEST_F(PreferencesTest, AValueWhoseWriteSoonFailedIsWrittenByTheNextFlush) {
    Preferences::Open(File);
    WriteFileAtomically(File.parent_path(), "a file where the folder should be");
    Preferences::SetInt("int", 1);
    Preferences::FlushSoon();
    // FlushSoon gives no result here; the failure is seen through this call, which meets the same
    // blocked folder.
    EXPECT_FALSE(Preferences::Flush());
    fs::remove(File.parent_path());
    // No value is set since the failed flush, so a store that had counted the value as written
    // would have nothing to write, and the reopened file would lack it.
    EXPECT_TRUE(Preferences::Flush());
    Preferences::Open(File);
    EXPECT_EQ(Preferences::GetInt("int"), 1);
}

// Gives the id of a process that has ended. The child leaves by _exit, which runs none of the exit
// handlers and flushes none of the buffers it shares with the test, and waitpid reaps it, as an
// unreaped child would still count as an existing process.
pid_t DeadProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(PreferencesTest, CopiesLeftByADeadWriterAreRemovedAndOthersKept) {
    // A copy's name is the file's own, then the writer's process id, then .tmp:
    // preferences.json.123.tmp for process 123.
    const auto copyOf = [&](pid_t writer) { return fs::path(fmt::format("{}.{}.tmp", File.string(), writer)); };
    // The one copy that meets each condition for removal: its writer is dead, it is an hour old
    // and it belongs to this file. The next three each miss one: too young, a living writer (the
    // test's parent process), another file's name.
    const fs::path abandoned = copyOf(DeadProcess());
    const fs::path freshlyAbandoned = copyOf(DeadProcess());
    const fs::path stillWriting = copyOf(getppid());
    const fs::path otherFile = File.parent_path() / fmt::format("keybinds.json.{}.tmp", DeadProcess());
    for (const fs::path& copy : {abandoned, freshlyAbandoned, stillWriting, otherFile}) {
        WriteFileAtomically(copy, "{}");
        if (copy != freshlyAbandoned)
            fs::last_write_time(copy, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // Opening alone does the clearing; no flush follows.
    Preferences::Open(File);
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(freshlyAbandoned));
    EXPECT_TRUE(fs::exists(stillWriting));
    EXPECT_TRUE(fs::exists(otherFile));
}

// The player's own settings, as a file of a client that has been played with, and what each damaged file leaves of
// them.
constexpr std::string_view Sensitivity = "\"ostrel.mouseSens\": 3.5";
// Stands last in what Settings builds, so it survives only if the reader gets past the damage in
// front of it.
constexpr std::string_view Name = "\"ostrel.name\": \"Ёжик\"";

// Nested(2) gives "[[]]": as many closing brackets as opening ones, so the depth is the only thing
// wrong with it.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

// Doubled braces are literal ones in fmt, so the result is an object of three members, with the
// one under test between the two whose survival is checked.
std::string Settings(std::string_view between) {
    return fmt::format("{{{}, {}, {}}}", Sensitivity, between, Name);
}

// Which of the two known settings must still be read from the damaged file.
enum class Left { Both, NameOnly, SensitivityOnly, Nothing };

struct DamagedFile {
    const char* What;
    // Called with File's path when its folder exists and is empty, so it can create a pipe, a link
    // or a folder there as well as a text.
    std::function<void(const fs::path&)> Make;
    Left Kept;
    bool CopyBeside;  // The file, or what stood in its place, waits beside it under another name.
};

// The returned function owns its text, since the temporary strings in the table are gone by the
// time it is called.
std::function<void(const fs::path&)> Text(std::string content) {
    return [content = std::move(content)](const fs::path& file) { WriteFileAtomically(file, content); };
}

// The cuts are counted in bytes. The first 45 end just behind the comma and space after the grass
// setting, so the sensitivity is complete and the name is missing. The first 22 end in "3" of 3.5:
// a 3 there would be a wrong value that looks right, so nothing may be kept. The padded text is
// well formed, and its 2 << 20 = 2,097,152 letters alone cost it both settings. A pipe without a
// writer and /dev/zero would hold up a reader that waits for their end.
const DamagedFile DamagedFiles[] = {
    {"whole", Text(Settings("\"ostrel.grass\": 1")), Left::Both, false},
    {"a number beyond any double", Text(Settings("\"ostrel.volMaster\": 1e400")), Left::Both, true},
    {"the number that it holds beyond any double", Text("{\"ostrel.mouseSens\": 1e400, " + std::string(Name) + "}"),
     Left::NameOnly, true},
    {"one byte that is not UTF-8", Text(Settings("\"ostrel.address\": \"host\xff\"")), Left::Both, true},
    {"nested 200,000 deep", Text(Settings("\"deep\": " + Nested(200'000))), Left::Both, true},
    {"nested 30,000 deep", Text(Settings("\"deep\": [{\"a\": " + Nested(30'000) + "}]")), Left::Both, true},
    {"nested 16 deep, which is kept", Text(Settings("\"deep\": " + Nested(16))), Left::Both, false},
    {"begun with a byte order mark, as some editors save", Text("\xEF\xBB\xBF" + Settings("\"ostrel.grass\": 1")),
     Left::Both, false},
    {"cut short", Text(Settings("\"ostrel.grass\": 1").substr(0, 45)), Left::SensitivityOnly, true},
    {"cut within its first number, after the 3 of 3.5", Text(Settings("\"ostrel.grass\": 1").substr(0, 22)),
     Left::Nothing, true},
    {"no object", Text("[1, 2]"), Left::Nothing, true},
    {"over two megabytes", Text(Settings(fmt::format("\"pad\": \"{}\"", std::string(2 << 20, 'x')))), Left::Nothing,
     true},
    {"a named pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, Left::Nothing, true},
    {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, Left::Nothing,
     true},
    {"a folder", [](const fs::path& file) { fs::create_directory(file); }, Left::Nothing, true},
};

// Each file is opened as the game opens it, played with and saved, and opened again: what the reader kept is what the
// game saves, and the file that it leaves reads whole and small.
TEST_F(PreferencesTest, ADamagedFileKeepsEverySettingThatCanBeRead) {
    for (const DamagedFile& damaged : DamagedFiles) {
        SCOPED_TRACE(damaged.What);
        // An empty folder for each case, so a copy found later can only come from this one.
        fs::remove_all(Folder);
        fs::create_directories(File.parent_path());
        damaged.Make(File);

        Preferences::Open(File);
        const bool nameKept = damaged.Kept == Left::Both || damaged.Kept == Left::NameOnly;
        const bool sensitivityKept = damaged.Kept == Left::Both || damaged.Kept == Left::SensitivityOnly;
        // The fallbacks "-" and 2.0 differ from the stored values, so a lost setting cannot pass
        // for a kept one.
        EXPECT_EQ(Preferences::GetString("ostrel.name", "-"), nameKept ? "Ёжик" : "-");
        EXPECT_EQ(Preferences::GetFloat("ostrel.mouseSens", 2.0f), sensitivityKept ? 3.5f : 2.0f);
        EXPECT_EQ(fs::exists(File.string() + ".unreadable-1"), damaged.CopyBeside);

        Preferences::SetInt("ostrel.vsync", 0);
        ASSERT_TRUE(Preferences::Flush());
        // symlink_status does not follow links: the link to the device must itself have been
        // replaced by a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File)));
        // The padding and the deep nesting must not be carried into the saved file.
        EXPECT_LT(fs::file_size(File), 1000u);
        Preferences::Open(File);
        EXPECT_EQ(Preferences::GetInt("ostrel.vsync", 1), 0);
        EXPECT_EQ(Preferences::GetString("ostrel.name", "-"), nameKept ? "Ёжик" : "-");
        // A second copy would mean that the store's own output was taken for damaged.
        EXPECT_FALSE(fs::exists(File.string() + ".unreadable-2"));
    }
}

TEST_F(PreferencesTest, ALinkedFileIsWrittenThroughAndStaysALink) {
    const fs::path target = Folder / "elsewhere" / "mine.json";
    WriteFileAtomically(target, Settings("\"ostrel.grass\": 1"));
    fs::create_directories(File.parent_path());
    // The link leads into another folder, so replacing File itself would leave the target with its
    // old text.
    fs::create_symlink(target, File);
    Preferences::Open(File);
    EXPECT_EQ(Preferences::GetString("ostrel.name"), "Ёжик");
    Preferences::SetInt("ostrel.grass", 0);
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_TRUE(fs::is_symlink(File));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Opened by its own path, to show that the new value is in the target and not in a file beside
    // the link.
    Preferences::Open(target);
    EXPECT_EQ(Preferences::GetInt("ostrel.grass", 1), 0);
    EXPECT_EQ(Preferences::GetString("ostrel.name"), "Ёжик");
}

// A file as the store writes it, a setting a line, with one setting's text broken as another program or a bad sector
// leaves it. Only that setting is lost: the player's key on the line after it is what the server knows the player by.
TEST_F(PreferencesTest, ABrokenSettingLeavesTheSettingsOnTheLinesAfterIt) {
    // One damaged line and, in the last case, a damaged first byte; the rest of the file is the
    // same for each case.
    struct Broken {
        const char* What;
        std::string Line;  // Between the sensitivity and the key, with its line's end.
        std::string Opening = "{";
    };
    // A line's end is 0x0A. One flipped bit makes it 0x0B (\v), 0x2A (*) or 0x8A, and then the key
    // follows on the same line as the damaged end. The opening brace is 0x7B, which is 0x84 with
    // its eight bits flipped.
    const Broken cases[] = {
        {"not a number", "\"ostrel.volMaster\": NaN,\n"},
        {"beyond every number", "\"ostrel.volMaster\": -Infinity,\n"},
        {"a bare word", "\"ostrel.volMaster\": loud,\n"},
        {"an escape that is none", "\"ostrel.address\": \"host\\q\",\n"},
        {"a comma lost", "\"ostrel.volMaster\": 0.25\n"},
        {"a stray byte after the value", "\"ostrel.volMaster\": 0.25 @,\n"},
        {"an array never closed", "\"ostrel.volMaster\": " + std::string(100'000, '[') + ",\n"},
        {"a key never closed", "\"ostrel.volMaster: 0.25,\n"},
        {"its line's end with a bit flipped", "\"ostrel.volMaster\": 0.25,\v"},
        {"its line's end flipped to a printable byte", "\"ostrel.volMaster\": 0.25,*"},
        {"its line's end flipped to a byte beyond ASCII", "\"ostrel.volMaster\": 0.25,\x8A"},
        {"the opening brace with every bit flipped", "\"ostrel.volMaster\": 0.25,\n", "\x84"},
    };
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.What);
        fs::remove_all(Folder);
        // Line brings its own end, so the text places none between it and the key.
        WriteFileAtomically(File, fmt::format("{}\n  {},\n  {}  \"ostrel.token\": \"0123ABCD\",\n  {}\n}}\n",
                                              broken.Opening, Sensitivity, broken.Line, Name));
        Preferences::Open(File);
        EXPECT_EQ(Preferences::GetFloat("ostrel.mouseSens", 2.0f), 3.5f);
        EXPECT_EQ(Preferences::GetString("ostrel.token", "-"), "0123ABCD");
        EXPECT_EQ(Preferences::GetString("ostrel.name", "-"), "Ёжик");
        EXPECT_TRUE(fs::exists(File.string() + ".unreadable-1"));
        ASSERT_TRUE(Preferences::Flush());
        Preferences::Open(File);
        EXPECT_EQ(Preferences::GetString("ostrel.token", "-"), "0123ABCD");
        // The flush wrote the file anew from what was kept, and that must read without another
        // copy being made.
        EXPECT_FALSE(fs::exists(File.string() + ".unreadable-2"));
    }
}

// Numbers that this program never wrote give the fallback rather than a value wrapped or overflowed into range.
TEST_F(PreferencesTest, NumbersOutsideTheirTypeGiveTheFallback) {
    // 3000000000 is above the int limit of 2147483647 and would wrap to -1294967296; 1e300 is a
    // valid double but beyond a float's range of about 3.4e38, where a plain conversion could not
    // hold it.
    WriteFileAtomically(File, R"({"big": 3000000000, "low": -3000000000, "huge": 1e300, "fine": -2, "half": 0.5})");
    Preferences::Open(File);
    EXPECT_EQ(Preferences::GetInt("big", 7), 7);
    EXPECT_EQ(Preferences::GetInt("low", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("huge", 7.0f), 7.0f);
    EXPECT_EQ(Preferences::GetInt("fine"), -2);
    EXPECT_EQ(Preferences::GetFloat("half"), 0.5f);
}

}  // namespace
}  // namespace OstrelKethra::Platform
