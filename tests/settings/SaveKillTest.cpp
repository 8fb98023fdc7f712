// A client killed while it saves its settings leaves the whole earlier file or the whole new one, never a torn one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/system/Preferences.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PaddingKey = "ostrel.test.padding";
constexpr std::size_t PaddingBytes = 1 << 20;  // Long enough that a kill often lands inside a write.
constexpr int Kills = 24;
constexpr float Sensitivities[] = {1.0f, 3.0f};

// Saves one of two versions over and over, each one its sensitivity with a padding of its own letter, until killed.
[[noreturn]] void SaveForever(const fs::path& file) {
    Preferences::Open(file);
    for (int version = 0;; version ^= 1) {
        Settings::MouseSensitivity = Sensitivities[version];
        Preferences::SetString(PaddingKey, std::string(PaddingBytes, version ? 'b' : 'a'));
        Settings::Save();
    }
}

struct SaveKillTest : testing::Test {
    const fs::path Folder = fs::temp_directory_path() / ("ostrel-save-kill-" + std::to_string(getpid()));
    const fs::path File = Folder / "preferences.json";

    ~SaveKillTest() override {
        Preferences::Open({});
        Settings::Load();
        fs::remove_all(Folder);
    }

    void KillASaverAfter(std::chrono::microseconds delay) const {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) SaveForever(File);
        std::this_thread::sleep_for(delay);
        kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
};

TEST_F(SaveKillTest, EveryKillLeavesOneWholeVersion) {
    Preferences::Open(File);
    Settings::MouseSensitivity = Sensitivities[0];
    Preferences::SetString(PaddingKey, std::string(PaddingBytes, 'a'));
    Settings::Save();

    for (int kill = 0; kill < Kills; ++kill) {
        KillASaverAfter(std::chrono::microseconds(2000 + 1700 * kill));
        Preferences::Open(File);
        Settings::Load();
        const std::string padding = Preferences::GetString(PaddingKey);
        const bool second = Settings::MouseSensitivity == Sensitivities[1];
        EXPECT_TRUE(second || Settings::MouseSensitivity == Sensitivities[0]) << "after kill " << kill;
        EXPECT_EQ(padding, std::string(PaddingBytes, second ? 'b' : 'a')) << "after kill " << kill;
        EXPECT_FALSE(fs::exists(File.string() + ".unreadable-1")) << "after kill " << kill;
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
