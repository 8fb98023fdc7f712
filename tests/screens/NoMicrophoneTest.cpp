// The whole client, with no microphone at all: the sound settings say why, and the game goes on.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/GameRoot.h"
#include "audio/voice/VoiceChat.h"
#include "content/Content.h"
#include "net/client/GameClient.h"
#include "platform/input/Inject.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "screens/Boot.h"
#include "screens/Hud.h"
#include "settings/Settings.h"
#include "support/LocalServer.h"

namespace OstrelKethra::Client {
namespace {

constexpr int SoundTab = 2;

// Runs the client and a local server in one process. App is declared first, so it exists before
// the server and before the constructor's body boots the client, and it is destroyed last.
class WholeClient : public testing::Test {
protected:
    WholeClient() {
        Preferences::Open({});
        RegisterContent();
        Root = &Boot();
        // The client is made from the local server's own network object, the one Frames advances.
        // The lambda holds this fixture, so it must not be called after the fixture is gone.
        Root->MakeClient = [this] { return std::make_unique<GameClient>(Game.Network.MakeClient(true)); };
        Root->Address = "localhost";
        Root->PlayerName = "Anna";
    }

    // The settings are global, so the microphone mode set by the test would otherwise carry over
    // to later tests in the same process.
    ~WholeClient() override { Settings::Hud = {}; }

    // Network, server and client move on together by a sixtieth of a second a frame, so Frames(60)
    // is one second of game time however long it really takes.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Game.Network.Advance(1.0f / 60.0f);
            Game.Host.Update(1.0 / 60.0);
            App.Step();
        }
    }

    // The cast is unchecked, so this is valid only while Root->Screens holds a Hud.
    Hud& Interface() const { return static_cast<Hud&>(*Root->Screens); }

    Application App{LaunchOptions::ForTests(1280, 720)};
    DevServer::LocalServer Game;
    GameRoot* Root = nullptr;
};

TEST_F(WholeClient, WithoutAMicrophoneTheSoundSettingsSayWhyAndTheGameGoesOn) {
    Settings::Hud.Mic = MicMode::Open;  // Wants the microphone from the first frame in the world.
    Root->Connect();
    // Gives joining up to 30 seconds of game time and stops at the first whole second in which the
    // player is in.
    for (int second = 0; second < 30 && !Root->InGame(); ++second) Frames(60);
    ASSERT_TRUE(Root->InGame());
    Frames(10);

    ASSERT_TRUE(Interface().Voice);
    EXPECT_EQ(Interface().Voice->MicError(), "Микрофон не найден");
    EXPECT_EQ(Interface().Mic.Error, "Микрофон не найден");

    Root->Paused = true;
    Interface().ShowSettings(SoundTab, 0);
    Frames(2);
    const Screenshot shot = App.StepAndCapture();
    // The picture is written only when the environment variable names a folder; the checks do not
    // depend on it.
    if (const char* folder = std::getenv("OSTREL_PICTURES")) shot.SavePng(std::string(folder) + "/no_microphone.png");

    Root->Paused = false;
    Interface().CloseSettings();
    // Kept by value, so that it still holds the starting point after a second of walking.
    const Vec3 before = Root->Client->RenderPos();
    Inject::KeyDown(KeyCode::W);
    Frames(60);
    Inject::KeyUp(KeyCode::W);
    EXPECT_EQ(Root->Client->State, ClientState::InWorld);
    EXPECT_GT((Root->Client->RenderPos() - before).Length(), 1.0f) << "the player walks on";
}

}  // namespace
}  // namespace OstrelKethra::Client
