// The shell played as a player plays it, by injected keys, clicks and touches through the real frame loop against the
// development server: a name typed in Cyrillic, a walk, the pause, a key rebound, leaving and starting again, and the
// ways back to the menu when the server refuses or the connection goes, at any moment of joining.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string_view>

#include "app/GameRoot.h"
#include "base/Files.h"
#include "content/Content.h"
#include "net/client/GameClient.h"
#include "platform/input/Inject.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "screens/Boot.h"
#include "screens/Hud.h"
#include "settings/Branding.h"
#include "settings/KeyBinds.h"
#include "settings/ServerList.h"
#include "settings/Settings.h"
#include "support/LocalServer.h"

namespace OstrelKethra::Client {
namespace {

using DevServer::LocalServer;

constexpr int MostFramesOfJoining = 1200;

class ShellPlay : public testing::Test {
protected:
    ShellPlay() : _prefs(std::filesystem::temp_directory_path() / ("shell-play-" + std::to_string(::getpid()))) {
        std::filesystem::remove(_prefs);
        Start();
    }

    ~ShellPlay() override {
        _app.reset();
        std::filesystem::remove(_prefs);
        std::filesystem::remove(_prefs.string() + ".unreadable-1");
        Settings::Hud = {};
        Settings::ShowTouchButtons = false;
    }

    // A fresh program on the same preference file, as after quitting and launching again.
    void Start() {
        _app.reset();
        Settings::Hud = {};
        LaunchOptions options = LaunchOptions::ForTests(1280, 720);
        options.PreferencesFile = _prefs;
        _app = std::make_unique<Application>(options);
        RegisterContent();
        Root = &Boot();
        Root->MakeClient = [this] { return std::make_unique<GameClient>(Game->Network.MakeClient(true)); };
        Frames(5);
    }

    // A fresh program on a preference file of this content.
    void StartOn(std::string_view content) {
        _app.reset();
        WriteFileAtomically(_prefs, content);
        Start();
    }

    void Quit() {
        Application::Quit();
        Frames(1);
        Start();
    }

    void Frames(int count) {
        for (; count > 0; --count) {
            if (Game && ServerAnswers) Game->Step();
            _app->Step();
        }
    }

    bool FramesUntil(const std::function<bool()>& done, float seconds = 20.0f) {
        for (int frame = static_cast<int>(seconds * 60.0f); frame > 0 && !done(); --frame) Frames(1);
        return done();
    }

    void Click(Rect rect) {
        Inject::Click(rect.Center());
        Frames(3);
    }

    Hud& Screens() const { return static_cast<Hud&>(*Root->Screens); }
    const Ui& Frame() const { return Screens().Frame; }
    float U() const { return Frame().U; }

    // The main menu's form column, as the menu lays it out on a wide screen.
    Rect MenuRow(float top, float height) const {
        const Rect safe = Frame().SafeRect();
        const float half = safe.Width * 0.5f;
        const float width = Min(Min(620.0f * U(), safe.Width - 40.0f * U()), half - 48.0f * U());
        return {safe.CenterX() + (half - width) * 0.5f, safe.Y + (30.0f + top) * U(), width, height * U()};
    }
    Rect NameField() const { return MenuRow(56.0f, 64.0f); }
    Rect PlayButton() const {
        const float serverRows = 68.0f * std::ceil(static_cast<float>(ServerList::Known().size() + 1) / 3.0f);
        return MenuRow(170.0f + serverRows + 86.0f, 84.0f);
    }

    // The loading screen's cancel, under the logo.
    Rect CancelButton() const {
        const Rect safe = Frame().SafeRect();
        const float logoHeight =
            Min(Min(0.62f * safe.Width, 760.0f * U()) / Branding::LogoAspect(), safe.Height * 0.5f);
        const float logoBottom = safe.Y + 0.38f * (safe.Height - logoHeight) + logoHeight;
        const float width = Min(260.0f * U(), Min(520.0f * U(), safe.Width - 40.0f * U()));
        return {safe.CenterX() - width * 0.5f, logoBottom + 124.0f * U(), width, 60.0f * U()};
    }

    Rect PauseButton(int index) const {
        const float width = Min(580.0f * U(), Frame().Width - 40.0f * U());
        const float top = Max(Frame().Top + 26.0f * U(), (Frame().Height - 560.0f * U()) * 0.5f);
        return {(Frame().Width - width) * 0.5f, top + (74.0f + 78.0f * static_cast<float>(index)) * U(), width,
                66.0f * U()};
    }

    // The settings body, under the header.
    Rect SettingsBody() const {
        const Rect safe = Frame().SafeRect();
        const Rect panel =
            Rect::Centered(safe.Center(), Min(1220.0f * U(), safe.Width - 24.0f * U()), safe.Height - 20.0f * U());
        return panel.Inset(18.0f * U(), 0.0f).Moved(0.0f, 72.0f * U()).WithHeight(panel.Height - 84.0f * U());
    }
    Rect ControlsPageButton(int page) const {
        const Rect body = SettingsBody();
        const float width = Min(170.0f * U(), 0.25f * (body.Width - 18.0f * U()));
        return {body.X + (width + 6.0f * U()) * static_cast<float>(page), body.Y, width, 40.0f * U()};
    }
    Rect KeyButton(KeyBinds::Act action) const {
        const Rect body = SettingsBody();
        const Rect area = body.BottomStrip(body.Height - 52.0f * U());
        constexpr int Rows = (KeyDefaults::ActionCount + 1) / 2;
        const float rowHeight = Min(40.0f * U(), (area.Height - 60.0f * U()) / Rows);
        const int index = static_cast<int>(action);
        const Rect line = area.Moved(0.0f, rowHeight * static_cast<float>(index % Rows)).WithHeight(rowHeight);
        const Rect row = ColumnOf(line, index / Rows, 2, 24.0f * U());
        return row.RightStrip(0.38f * row.Width).Inset(0.0f, 3.0f * U());
    }

    // Clicks play on a new server, and returns once the game has made its client.
    void BeginJoining() {
        Game = std::make_unique<LocalServer>();
        Inject::Click(PlayButton().Center());
        ASSERT_TRUE(FramesUntil([&] { return Root->Client != nullptr; }, 1.0f)) << Root->MenuMessage;
    }

    std::string_view JoiningStage() const {
        if (!Root->Client) return "gone";
        if (Root->InGame()) return "in the world";
        return Root->Client->State == ClientState::InWorld ? "building the world" : "before the welcome";
    }

    // From the client's making to the first frame in the world.
    int FramesOfJoining() {
        BeginJoining();
        int frames = 0;
        for (; !Root->InGame() && frames < MostFramesOfJoining; ++frames) Frames(1);
        Root->Disconnect();
        Frames(2);
        return frames;
    }

    void Play() {
        Game = std::make_unique<LocalServer>();
        Click(PlayButton());
        ASSERT_TRUE(FramesUntil([&] { return Root->InGame(); })) << Root->MenuMessage;
        Frames(60);
    }

    Vec3 ServerFeet() { return Game->State().Players.Find(Root->Client->MyId)->Feet(); }

    const std::filesystem::path& PreferencesFile() const { return _prefs; }

    std::unique_ptr<LocalServer> Game;
    bool ServerAnswers = true;
    GameRoot* Root = nullptr;

private:
    std::filesystem::path _prefs;
    std::unique_ptr<Application> _app;
};

TEST_F(ShellPlay, ANameTypedInCyrillicAndAKeyReboundInThePauseOutliveARestart) {
    Click(NameField());
    Inject::Text("Вера Ш.");
    Frames(2);
    EXPECT_EQ(Root->PlayerName, "Вера Ш.");

    Play();
    EXPECT_EQ(Game->State().Players.Find(Root->Client->MyId)->Name, "Вера Ш.");

    const Vec3 before = ServerFeet();
    Inject::KeyDown(KeyCode::W);
    Frames(90);
    Inject::KeyUp(KeyCode::W);
    Frames(10);
    EXPECT_GT((before - ServerFeet()).Length(), 2.0f);

    Inject::KeyStroke(KeyCode::Escape);
    Frames(3);
    ASSERT_TRUE(Root->Paused);
    Click(PauseButton(1));
    ASSERT_TRUE(Screens().SettingsOpen);
    Click(ControlsPageButton(3));

    // A fixed key is refused with its reason; Escape while capturing cancels only the capture.
    Click(KeyButton(KeyBinds::Act::Map));
    Inject::KeyStroke(KeyCode::F1);
    Frames(3);
    EXPECT_EQ(Screens().RebindNote(), "«F1» занята: Админ-панель. Выберите другую клавишу.");
    Click(KeyButton(KeyBinds::Act::Map));
    Inject::KeyStroke(KeyCode::Escape);
    Frames(3);
    EXPECT_TRUE(Root->Paused && Screens().SettingsOpen);
    EXPECT_EQ(KeyBinds::Key(KeyBinds::Act::Map), KeyCode::M);

    // A key that another action has is swapped, and says so.
    Click(KeyButton(KeyBinds::Act::Map));
    Inject::KeyStroke(KeyCode::G);
    Frames(3);
    EXPECT_EQ(Screens().RebindNote(), "«G» была у «Снести постройку»: теперь у него «M».");
    EXPECT_EQ(KeyBinds::Key(KeyBinds::Act::Map), KeyCode::G);

    // Leaving from the pause with the settings still open, then quitting: nothing is lost.
    Root->Disconnect();
    Frames(5);
    EXPECT_FALSE(Root->InGame());
    Quit();

    EXPECT_EQ(Root->PlayerName, "Вера Ш.");
    EXPECT_EQ(KeyBinds::Key(KeyBinds::Act::Map), KeyCode::G);
    EXPECT_EQ(KeyBinds::Key(KeyBinds::Act::Demolish), KeyCode::M);
}

// The settings take a frame's keys in the order they came, so Escape goes to a capture that a click began just before.
TEST_F(ShellPlay, EscapeInTheFrameOfTheClickThatStartsACaptureEndsOnlyTheCapture) {
    Play();
    Inject::KeyStroke(KeyCode::Escape);
    Frames(3);
    ASSERT_TRUE(Root->Paused);
    Click(PauseButton(1));
    Click(ControlsPageButton(3));

    Inject::Click(KeyButton(KeyBinds::Act::Map).Center());
    Inject::KeyStroke(KeyCode::Escape);
    Frames(3);
    EXPECT_TRUE(Root->Paused && Screens().SettingsOpen);
    EXPECT_EQ(KeyBinds::Key(KeyBinds::Act::Map), KeyCode::M);
    Inject::KeyStroke(KeyCode::G);
    Frames(3);
    EXPECT_EQ(KeyBinds::Key(KeyBinds::Act::Map), KeyCode::M);

    // Escape with no capture leaves the settings and the pause.
    Inject::KeyStroke(KeyCode::Escape);
    Frames(3);
    EXPECT_FALSE(Root->Paused || Screens().SettingsOpen);
}

TEST_F(ShellPlay, ARefusalAndALostConnectionReturnToTheMenuWithTheirTexts) {
    // The server refuses a key longer than it takes.
    Preferences::SetString(GameRoot::TokenKey, std::string(100, 'k'));
    Game = std::make_unique<LocalServer>();
    Click(PlayButton());
    ASSERT_TRUE(FramesUntil([&] { return !Root->Client; }));
    EXPECT_FALSE(Root->InGame());
    EXPECT_EQ(Root->MenuMessage, "Неверный ключ игрока");

    Preferences::SetString(GameRoot::TokenKey, "");
    Play();
    Game.reset();
    ASSERT_TRUE(FramesUntil([&] { return !Root->InGame(); }, 40.0f));
    EXPECT_FALSE(Root->Client);
    EXPECT_TRUE(Root->MenuMessage == "Нет связи с сервером" || Root->MenuMessage.starts_with("Соединение закрыто: "))
        << Root->MenuMessage;
}

// The server goes at every moment of a join: with the hello on its way, while the welcome's world and its view are
// built, and in the first frame in the world. Each time the game goes back to the menu and says why, and it joins
// again afterwards. The first frames, where the handshake is, are each tried, and moments spread over the wait for the
// welcome. How long the welcome takes to come differs from one join to the next, by tens of frames, and the world is
// built in a few: counted from the click alone, the moments passed over the whole building of the world in one run in
// eight. So from the welcome on, each frame is tried until one finds the game in the world.
TEST_F(ShellPlay, AServerThatGoesAtAnyMomentOfJoiningLeavesTheMenuSayingWhy) {
    constexpr int EveryFrameOfTheHandshake = 6;
    constexpr int MostMomentsOfTheWait = 16;
    Play();  // The art that every world is drawn with is made once, at the first join.
    Root->Disconnect();
    Frames(2);
    const int joining = FramesOfJoining();
    ASSERT_LT(joining, MostFramesOfJoining);

    std::set<std::string_view> stages;
    std::string_view where;
    const auto goesAt = [&](int moment, bool fromTheWelcome) {
        BeginJoining();
        if (fromTheWelcome) {
            ASSERT_TRUE(FramesUntil([&] { return JoiningStage() != "before the welcome"; }));
        }
        Frames(moment);
        where = JoiningStage();
        stages.insert(where);
        Game.reset();
        ASSERT_TRUE(FramesUntil([&] { return !Root->Client; }, 1.0f)) << "frame " << moment << ", " << where;
        EXPECT_FALSE(Root->InGame());
        EXPECT_TRUE(Root->MenuMessage.starts_with("Соединение закрыто: ") ||
                    Root->MenuMessage == "Нет связи с сервером")
            << "frame " << moment << ", " << where << ": " << Root->MenuMessage;
    };
    const int wait = Max(1, (joining - EveryFrameOfTheHandshake) / MostMomentsOfTheWait);
    for (int moment = 0; moment < joining && where != "in the world" && !HasFatalFailure();
         moment += moment < EveryFrameOfTheHandshake ? 1 : wait)
        goesAt(moment, false);
    where = {};
    for (int moment = 0; where != "in the world" && moment < MostFramesOfJoining && !HasFatalFailure(); ++moment)
        goesAt(moment, true);
    EXPECT_EQ(stages, (std::set<std::string_view>{"before the welcome", "building the world", "in the world"}))
        << joining << " frames of joining";
    Play();
}

TEST_F(ShellPlay, TheLoadingScreensCancelLeavesAServerThatNeverAnswers) {
    Game = std::make_unique<LocalServer>();
    ServerAnswers = false;
    Click(PlayButton());
    ASSERT_TRUE(Root->Client);
    Frames(30);
    Click(CancelButton());
    EXPECT_FALSE(Root->Client);
    EXPECT_TRUE(Root->MenuMessage.empty()) << Root->MenuMessage;
}

// A file cut off in the middle, as a full disk may leave it: the game starts on defaults, plays, and saves anew.
TEST_F(ShellPlay, ACorruptPreferenceFileLeavesAWorkingGame) {
    const std::string torn = R"({"ostrel.name": "Вера", "ostrel.mouseSens": 3.5, "ostrel.h)";
    StartOn(torn);
    EXPECT_EQ(ReadFile(PreferencesFile().string() + ".unreadable-1"), torn);
    EXPECT_EQ(Settings::MouseSensitivity, 3.5f);  // What was read before the tear is kept.
    EXPECT_EQ(Root->PlayerName, "Вера");

    Play();
    Settings::Grass = false;
    Settings::Dirty = true;
    Frames(2);
    Root->Disconnect();
    Quit();
    EXPECT_FALSE(Settings::Grass);
    EXPECT_FALSE(Preferences::GetString(GameRoot::TokenKey).empty());
}

TEST_F(ShellPlay, ANewServerIsToldTheSlotThatIsHeld) {
    Play();
    Inject::KeyStroke(KeyCode::Alpha3);
    Frames(30);
    ASSERT_EQ(Game->State().Players.Find(Root->Client->MyId)->Slot, 2);

    Root->Disconnect();
    Frames(5);
    Play();
    EXPECT_EQ(Root->HotbarSlot, 2);
    EXPECT_EQ(Game->State().Players.Find(Root->Client->MyId)->Slot, 2);
}

TEST_F(ShellPlay, AServersToastShowsItsBracketsAsWrittenAndTheGamesOwnKeepTheirMarkup) {
    Play();
    Root->Client->Toast.Raise("<size=200><b>крик</b>");
    EXPECT_EQ(Root->CurrentToast().find('<'), std::string::npos) << Root->CurrentToast();
    EXPECT_NE(Root->CurrentToast().find("крик"), std::string::npos);
    Root->ShowToast("<b>своё</b>");
    EXPECT_EQ(Root->CurrentToast(), "<b>своё</b>");
}

TEST_F(ShellPlay, ARespawnKeepsTheSlotThatWasHeld) {
    Play();
    Inject::KeyStroke(KeyCode::Alpha3);
    Frames(5);
    ASSERT_EQ(Root->HotbarSlot, 2);
    Root->Client->Dead = true;
    Frames(2);
    EXPECT_EQ(Root->HotbarSlot, 2);
    Root->Client->Dead = false;
    Frames(30);
    EXPECT_EQ(Root->HotbarSlot, 2);
    EXPECT_EQ(Game->State().Players.Find(Root->Client->MyId)->Slot, 2);
}

TEST_F(ShellPlay, APortOutsideTheRangeFailsWithTheHostAndDoesNotWrap) {
    Game = std::make_unique<LocalServer>();
    ServerList::Selected = static_cast<int>(ServerList::Known().size());
    ServerList::Custom = "localhost:65536";
    Click(PlayButton());
    ASSERT_TRUE(FramesUntil([&] { return !Root->Client; }, 2.0f));
    EXPECT_EQ(Root->MenuMessage, "Не удалось найти сервер: localhost");
    ServerList::Selected = 0;
}

TEST_F(ShellPlay, TwoFingersMoveAndLookAtOnce) {
    Settings::ShowTouchButtons = true;
    Play();
    const float width = Frame().Width, height = Frame().Height;
    const Vector2 left{0.2f * width, 0.55f * height}, right{0.62f * width, 0.45f * height};
    const float yaw = Root->Controls.Yaw;
    Inject::TouchDown(0, left);
    Inject::TouchDown(1, right);
    Frames(2);
    bool both = false;
    for (int step = 1; step <= 20; ++step) {
        Inject::TouchMove(0, left - Vector2(0.0f, 4.0f * static_cast<float>(step) * U()));
        Inject::TouchMove(1, right + Vector2(6.0f * static_cast<float>(step) * U(), 0.0f));
        Frames(1);
        both = both || (Root->Controls.MoveZ > 0.5f && Root->Controls.Yaw != yaw);
    }
    EXPECT_TRUE(both) << Root->Controls.MoveZ << " " << Root->Controls.Yaw - yaw;
    Inject::TouchUp(0);
    Inject::TouchUp(1);
    Frames(3);
    EXPECT_EQ(Root->Controls.MoveZ, 0.0f);
}

}  // namespace
}  // namespace OstrelKethra::Client
