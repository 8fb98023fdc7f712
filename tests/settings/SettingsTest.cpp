/*
 * Exercises the loading, clamping and saving of settings, the choice of server, the quality tier
 * and the scaler that trades resolution for frame rate. The first four cases work through state
 * shared by the whole process: they set the store, the switches or the device, call the code that
 * reads them, and check the resulting values. The fixture therefore puts that state back after
 * each of its tests. The scaler case needs no fixture, since it owns its object.
 */
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include "platform/render/QualitySettings.h"
#include "platform/system/Application.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Device.h"
#include "platform/system/Preferences.h"
#include "settings/MobileQuality.h"
#include "settings/RenderScaler.h"
#include "settings/ServerList.h"

namespace OstrelKethra::Client {
namespace {

using MobileQuality::Tier;

struct SettingsTest : testing::Test {
    // Order matters here: the store is reopened before Load() reads it, and the switches and the
    // device are reset before Apply() is called.
    ~SettingsTest() override {
        Preferences::Open({});
        Settings::Load();
        CommandLine::Set({});
        Device::Info() = {};
        QualitySettings::SetLevel(QualitySettings::HighestLevel());
        MobileQuality::Apply();
    }
};

TEST_F(SettingsTest, LoadingClampsAndTakesOverTheOlderMicrophoneChoiceOnce) {
    Preferences::SetFloat("ostrel.mouseSens", 20.0f);
    Preferences::SetFloat("ostrel.volMaster", -1.0f);
    Preferences::SetInt("ostrel.voice.openMic", 1);
    Settings::Load();
    EXPECT_EQ(Settings::MouseSensitivity, 8.0f);
    EXPECT_EQ(Settings::MasterVolume, 0.0f);
    EXPECT_EQ(Settings::Hud.Mic, MicMode::Open);

    // Toggle differs from the Open that the older key gave, so a second takeover from that key
    // would show as Open after the reload.
    Settings::Hud.Mic = MicMode::Toggle;
    Settings::Grass = false;
    Settings::Save();
    Settings::Load();
    EXPECT_EQ(Settings::Hud.Mic, MicMode::Toggle);
    EXPECT_FALSE(Settings::Grass || Settings::Dirty);
}

TEST_F(SettingsTest, APhoneRunsAtSixtyWithoutVSyncOnTheLowestLevel) {
    Device::Info().IsMobile = true;
    Settings::ApplyVideo();
    EXPECT_FALSE(Application::VSync());
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(QualitySettings::Level(), 0);
}

// With no stored choice, the saved address is trimmed and decides. Index 2 follows the two known
// servers and means a custom address, so Custom stays empty for 0 and 1.
TEST_F(SettingsTest, TheServerChoiceComesBeforeTheSavedAddress) {
    const struct {
        std::string_view Choice, Saved;
        int Selected;
        std::string_view Custom;
    } cases[] = {
        {"", " far.example:9 ", 2, "far.example:9"},
        {"", "127.0.0.1", 0, ""},
        {"", ServerList::Known()[0].Address, 0, ""},
        {"Локальный", "far.example", 1, ""},
        {"Свой адрес…", "a", 2, "a"},
    };
    for (const auto& expected : cases) {
        Preferences::SetString("ostrel.server", expected.Choice);
        ServerList::Load(expected.Saved);
        EXPECT_EQ(ServerList::Selected, expected.Selected) << expected.Saved;
        EXPECT_EQ(ServerList::Custom, expected.Custom);
    }
}

// A switch without a value or with an unknown one is ignored. Memory splits the tiers at 3500 MB,
// yet a weak graphics name gives Low even with 16000 MB, and only a valid switch overrides that.
TEST_F(SettingsTest, TheTierFollowsTheSwitchThenTheDevice) {
    const struct {
        std::vector<std::string> Arguments;
        DeviceInfo Machine;
        Tier Expected;
    } cases[] = {
        {{"-tier"}, {}, Tier::High},
        {{"-tier", "mid"}, {}, Tier::Mid},
        {{"-tier", "best"}, {.IsMobile = true}, Tier::High},
        {{}, {.IsMobile = true, .MemoryMegabytes = 3500}, Tier::Mid},
        {{}, {.IsMobile = true, .MemoryMegabytes = 3499}, Tier::Low},
        {{}, {.GraphicsName = "NVIDIA GeForce GTX 1060/PCIe/SSE2", .MemoryMegabytes = 16000}, Tier::High},
        {{}, {.GraphicsName = "llvmpipe (LLVM 15.0.6, 256 bits)", .MemoryMegabytes = 16000}, Tier::Low},
        {{"-tier", "high"}, {.GraphicsName = "llvmpipe (LLVM 15.0.6, 256 bits)"}, Tier::High},
        {{}, {.IsMobile = true, .GraphicsName = "ARM Mali-G52 MC2", .MemoryMegabytes = 8000}, Tier::Low},
    };
    for (const auto& test : cases) {
        CommandLine::Set(test.Arguments);
        Device::Info() = test.Machine;
        EXPECT_EQ(MobileQuality::Detect(), test.Expected);
    }
    // The last row, a Low device, is still set, so Apply() must give the Low values.
    MobileQuality::Apply();
    EXPECT_EQ(QualitySettings::Current().RenderScale, 0.7f);
    EXPECT_EQ(QualitySettings::Current().ShadowDistance, 0.0f);
}

TEST(RenderScaler, DropsEveryWindowButClimbsOnlyEveryThird) {
    RenderScaler scaler;
    scaler.SetRange(0.45f, 0.7f);
    const auto runWindows = [&](int windows, int framesPerSecond) {
        // A window is 1.5 seconds: two at 16 frames a second are 48 ticks. Rates that are powers
        // of two make each tick exact in binary, so no rounding shifts a window's edge.
        for (int frame = 0; frame < windows * framesPerSecond * 3 / 2; ++frame) scaler.Tick(1.0f / framesPerSecond);
        return scaler.Scale();
    };
    EXPECT_FALSE(scaler.Tick(2.0f));
    EXPECT_FLOAT_EQ(runWindows(2, 16), 0.6f);
    EXPECT_FLOAT_EQ(runWindows(9, 16), 0.45f);
    // Eleven slow windows came before, so these are windows 12 to 14 and the next is 15. One step
    // of 0.05 in each run fits climbs at 12 and 15.
    EXPECT_FLOAT_EQ(runWindows(3, 64), 0.5f);
    EXPECT_FLOAT_EQ(runWindows(1, 64), 0.55f);
    EXPECT_FLOAT_EQ(runWindows(9, 32), 0.55f);
}

}  // namespace
}  // namespace OstrelKethra::Client
