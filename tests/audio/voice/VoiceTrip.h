// Two headless players on the development server, each with the voice chat, stepped on one clock: what one says into
// a made-up microphone comes out of the mixer as the other hears it.
#pragma once

#include <memory>
#include <vector>

#include "audio/voice/VoiceChat.h"
#include "audio/voice/VoiceHost.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "settings/Convert.h"
#include "settings/Settings.h"
#include "settings/VoiceSettings.h"
#include "support/LocalServer.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {

// A player's side of the game, as the voice chat sees it: in the world, the ear at the player's eyes.
struct GuestHost final : VoiceHost {
    explicit GuestHost(GameClient& client) : Game(client) {}

    GameClient* Client() const override { return &Game; }
    bool InGame() const override { return true; }
    bool Paused() const override { return false; }
    std::optional<Vector3> Listener() const override { return ToVector3(Game.RenderEye()); }
    std::optional<Vector3> LabelPoint(const RemotePlayer&) const override { return std::nullopt; }

    GameClient& Game;
};

class VoiceTrip : public Testing::SceneTest {
protected:
    static constexpr int MicRate = 48000;
    static constexpr int StepFrames = static_cast<int>(AudioOutputRate * DevServer::Realm::Dt);

    VoiceTrip() {
        Settings::Hud.Mic = MicMode::PushToTalk;
        VoiceSettings::TalkChannel = VoiceChannel::Proximity;
        Mic.Rates = {MicRate, MicRate};
        Ear->AddComponent<AudioListener>();
    }

    ~VoiceTrip() override {
        Settings::Hud = {};
        VoiceSettings::TalkChannel = VoiceChannel::Proximity;
    }

    static VoiceChat& Attach(DevServer::Guest& guest) {
        VoiceChat& voice = *Node::Create("Root of " + std::to_string(guest.Client.MyId))->AddComponent<VoiceChat>();
        voice.Init(std::make_unique<GuestHost>(guest.Client));
        return voice;
    }

    // Puts the listener `distance` east of the speaker, on the ground.
    void Stand(float distance) {
        const DevServer::Island& land = Game.State().Land;
        const Vec3 spawn = land.Spawn;
        Game.PlayerOf(Anna).PlaceAt(land.FreeSpotNear(land.OnTerrain(spawn.X, spawn.Z) + Vec3::Up));
        Game.PlayerOf(Boris).PlaceAt(land.FreeSpotNear(land.OnTerrain(spawn.X + distance, spawn.Z) + Vec3::Up));
        Game.Run(1.0f);
    }

    // From Anna's mouth, where Boris's voice chat places it, to Boris's ear.
    float Apart() const {
        const RemotePlayer& anna = *Boris.Client.Players.at(Anna.Client.MyId);
        return (Vec3{anna.X, anna.Y + 1.6f, anna.Z} - Boris.Client.RenderEye()).Length();
    }

    // One step of the server, the clients, the scene and the mixer. Returns what Boris hears, interleaved stereo.
    std::vector<float> Step() {
        Game.Step();
        Ear->SetPosition(ToVector3(Boris.Client.RenderEye()));
        Scene::Step(DevServer::Realm::Dt);
        std::vector<float> heard(static_cast<std::size_t>(StepFrames * AudioOutputChannels));
        Mixer::Instance().Mix(heard);
        return heard;
    }

    // Anna holds the talk button while the speech goes into her microphone, and a little after.
    std::vector<float> Say(const std::vector<float>& speech, float afterSeconds = 0.6f) {
        const auto chunk = static_cast<std::size_t>(MicRate * DevServer::Realm::Dt);
        const std::size_t steps = (speech.size() + chunk - 1) / chunk + CeilToInt(afterSeconds / DevServer::Realm::Dt);
        std::vector<float> heard;
        StartMicrophone();
        for (std::size_t step = 0; step < steps; ++step) {
            const std::size_t at = step * chunk;
            std::vector<float> fed(chunk, 0.0f);
            for (std::size_t i = 0; i < chunk && at + i < speech.size(); ++i) fed[i] = speech[at + i];
            Mic.Feed(fed);
            AnnaVoice.ButtonHeld = at < speech.size() + chunk;
            const std::vector<float> block = Step();
            heard.insert(heard.end(), block.begin(), block.end());
        }
        AnnaVoice.ButtonHeld = false;
        return heard;
    }

    // The microphone starts at the first press, and records nothing from before.
    void StartMicrophone() {
        AnnaVoice.ButtonHeld = true;
        for (int tries = 0; tries < 3 && !AnnaVoice.MicRunning(); ++tries) Step();
        AnnaVoice.ButtonHeld = false;
        Step();
    }

    FakeMicrophone Mic;
    DevServer::LocalServer Game;
    DevServer::Guest& Anna = Game.Join("Anna");
    DevServer::Guest& Boris = Game.Join("Boris");
    VoiceChat& AnnaVoice = Attach(Anna);
    VoiceChat& BorisVoice = Attach(Boris);
    Node* Ear = Node::Create("Ear");
};

}  // namespace OstrelKethra::Client
