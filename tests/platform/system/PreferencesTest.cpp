#include "platform/system/Preferences.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "base/Files.h"

namespace OstrelKethra::Platform {
namespace {

namespace fs = std::filesystem;

struct PreferencesTest : testing::Test {
    const fs::path Folder = fs::temp_directory_path() / ("ostrel-preferences-" + std::to_string(getpid()));
    const fs::path File = Folder / "game" / "preferences.json";

    ~PreferencesTest() override {
        Preferences::Open({});
        fs::remove_all(Folder);
    }
};

TEST_F(PreferencesTest, ValuesSurviveInAFileThatOnlyItsOwnerReads) {
    Preferences::Open(File);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetInt("int", -7);
    Preferences::SetString("text", "Ёж \"1\"\n");
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_EQ(fs::status(File).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    Preferences::Open(File);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetString("text"), "Ёж \"1\"\n");
    EXPECT_EQ(Preferences::GetInt("text", 3), 3);
    EXPECT_FALSE(Preferences::Has("other"));
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKept) {
    for (const char* content : {"{\"token\": \"AB", "[1]"}) {
        WriteFileAtomically(File, content);
        Preferences::Open(File);
        Preferences::SetInt("int", 1);
        EXPECT_TRUE(Preferences::Flush());
    }
    EXPECT_EQ(ReadFile(File.string() + ".unreadable-1"), "{\"token\": \"AB");
    EXPECT_EQ(ReadFile(File.string() + ".unreadable-2"), "[1]");
}

TEST_F(PreferencesTest, AFailedWriteIsReported) {
    Preferences::Open(File);
    WriteFileAtomically(File.parent_path(), "a file where the folder should be");
    Preferences::SetInt("int", 1);
    EXPECT_FALSE(Preferences::Flush());
}

pid_t DeadProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(PreferencesTest, CopiesLeftByADeadWriterAreRemovedAndOthersKept) {
    const auto copyOf = [&](pid_t writer) { return fs::path(fmt::format("{}.{}.tmp", File.string(), writer)); };
    const fs::path abandoned = copyOf(DeadProcess());
    const fs::path freshlyAbandoned = copyOf(DeadProcess());
    const fs::path stillWriting = copyOf(getppid());
    const fs::path otherFile = File.parent_path() / fmt::format("keybinds.json.{}.tmp", DeadProcess());
    for (const fs::path& copy : {abandoned, freshlyAbandoned, stillWriting, otherFile}) {
        WriteFileAtomically(copy, "{}");
        if (copy != freshlyAbandoned)
            fs::last_write_time(copy, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    Preferences::Open(File);
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(freshlyAbandoned));
    EXPECT_TRUE(fs::exists(stillWriting));
    EXPECT_TRUE(fs::exists(otherFile));
}

}  // namespace
}  // namespace OstrelKethra::Platform
