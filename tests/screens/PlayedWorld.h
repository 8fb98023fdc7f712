// The whole game without a display: a development server and the real client with its interface, in one process on
// one clock, so that a test can click and touch the screens and watch what the server makes of it.
#pragma once

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/GameRoot.h"
#include "content/Content.h"
#include "net/client/GameClient.h"
#include "platform/gui/GuiAudit.h"
#include "platform/input/Inject.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/system/Application.h"
#include "platform/system/Screen.h"
#include "screens/Boot.h"
#include "screens/Hud.h"
#include "screens/map/MapView.h"
#include "support/LocalServer.h"

namespace OstrelKethra::Client {

class PlayedWorld {
public:
    // An admin may pass every door. Without a preference file the preferences stay in memory.
    explicit PlayedWorld(bool phone = false, bool admin = true, const std::filesystem::path& preferences = {})
        : App(Options(phone, preferences)) {
        RegisterContent();
        Root = &Boot();
        Node::Create("Server")->AddComponent<ServerClock>(Server, _others);
        Root->MakeClient = [this, admin] { return std::make_unique<GameClient>(Server.Network.MakeClient(admin)); };
        Root->Address = "localhost";
        Root->PlayerName = "Tester";
        Root->Connect();
        RunUntil([this] { return Root->InGame(); }, 30.0f);
        // The map is baked by the clock, not by frames: how many frames that takes depends on how fast they come,
        // which is faster once earlier worlds in the same process have warmed the caches.
        RunUntil([this] { return !Screens().Map->Baking(); }, 30.0f);
        App.Step(60);
    }

    GameClient& Client() const { return *Root->Client; }

    // Another player, who joins and stands that far east of the player.
    GameClient& Friend(float east = 4.0f, const std::string& name = "Friend") {
        GameClient& other = *_others.emplace_back(std::make_unique<GameClient>(Server.Network.MakeClient(true)));
        other.Connect("localhost", GameConfig::DefaultPort, name, name);
        RunUntil([&] { return other.State == ClientState::InWorld; }, 20.0f);
        const float x = Client().RenderX + east, z = Client().RenderZ;
        other.SendAdminTeleport(x, z);
        // Seen where it was sent: one seen where it joined may still be moved there after a test has placed it.
        RunUntil([&] {
            const auto seen = Client().Players.find(other.MyId);
            return seen != Client().Players.end() && seen->second->Visible &&
                   std::abs(other.RenderX - x) + std::abs(other.RenderZ - z) < 1.0f;
        });
        return other;
    }
    Hud& Screens() const { return static_cast<Hud&>(*Root->Screens); }

    // Frames of a game second each sixtieth.
    bool RunUntil(const std::function<bool()>& done, float seconds = 5.0f) {
        for (int frame = static_cast<int>(seconds * 60.0f); frame > 0 && !done(); --frame) App.Step(1);
        return done();
    }

    // Takes another player into the player's team, made first if need be; false when the server does not.
    bool TakeIntoTeam(GameClient& mate) {
        GameClient& me = Client();
        if (!me.Team) {
            me.SendGroupOp(GroupOp::TeamCreate);
            if (!RunUntil([&] { return me.Team.has_value(); })) return false;
        }
        const std::size_t members = me.Team->Members.size() + 1;
        me.SendGroupOp(GroupOp::TeamInvite, mate.MyId);
        if (!RunUntil([&] { return !mate.Invites.empty(); })) return false;
        mate.SendGroupOp(GroupOp::TeamAccept, mate.Invites.front().Group);
        return RunUntil([&] { return me.Team && me.Team->Members.size() == members; });
    }

    // What the interface's audit finds in a frame drawn at that window size, once the screens have settled into it.
    Platform::GuiAuditReport AuditAt(int width, int height) {
        Platform::Screen::Resize(width, height);
        App.Step(3);
        Platform::GuiAudit::Start();
        App.Step(1);
        return Platform::GuiAudit::Stop();
    }

    void Click(Vector2 at) {
        Inject::Click(at);
        App.Step(3);
    }

    void Tap(Vector2 at) {
        Inject::TouchDown(0, at);
        App.Step(2);
        Inject::TouchUp(0);
        App.Step(3);
    }

    void Drag(Vector2 from, Vector2 to, int steps = 6) {
        Inject::MouseTo(from);
        App.Step(1);
        Inject::KeyDown(KeyCode::Mouse0);
        App.Step(1);
        for (int i = 1; i <= steps; ++i) {
            Inject::MouseTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            App.Step(1);
        }
        Inject::KeyUp(KeyCode::Mouse0);
        App.Step(3);
    }

    void Type(std::string_view text) {
        Inject::Text(text);
        App.Step(2);
    }

    void Press(KeyCode key) {
        Inject::KeyStroke(key);
        App.Step(3);
    }

    Application App;
    DevServer::LocalServer Server{{.Peaceful = true}};
    GameRoot* Root = nullptr;

private:
    static LaunchOptions Options(bool phone, const std::filesystem::path& preferences) {
        LaunchOptions options = LaunchOptions::ForTests(1280, 720);
        options.Phone = phone;
        options.PreferencesFile = preferences;
        return options;
    }

    // Steps the server, with the network between, once each frame of the client.
    struct ServerClock : Component {
        ServerClock(DevServer::LocalServer& server, std::vector<std::unique_ptr<GameClient>>& others)
            : Server(server), Others(others) {}
        void Update() override {
            Server.Network.Advance(DevServer::Realm::Dt);
            for (const auto& other : Others) other->Update(DevServer::Realm::Dt);
            Server.Host.Update(DevServer::Realm::Dt);
        }
        DevServer::LocalServer& Server;
        std::vector<std::unique_ptr<GameClient>>& Others;
    };

    std::vector<std::unique_ptr<GameClient>> _others;
};

}  // namespace OstrelKethra::Client
