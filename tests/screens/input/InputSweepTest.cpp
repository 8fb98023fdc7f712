// A player's hands at random on every screen and overlay of the game, at a desktop's and a phone's sizes: whatever is
// pressed, typed, touched or resized, no frame may crash, hang or log an error, and the preference file that the game
// leaves must read back whole. Each case plays its own seed; a fault that one found stays as a case of its own.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "base/Fnv.h"
#include "base/Log.h"
#include "content/Content.h"
#include "platform/system/Preferences.h"
#include "screens/Boot.h"
#include "screens/input/FrameClock.h"
#include "screens/input/RandomHands.h"
#include "screens/items/ItemPick.h"
#include "screens/layout/ScreenViews.h"
#include "screens/social/ChatBox.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

namespace fs = std::filesystem;

// Far beyond any frame of the sanitizer build, counted without the time that other work on the machine kept it waiting
// for a processor: only a frame that never ends takes this long.
constexpr double HangSeconds = 30.0;
constexpr int RoundSteps = 60;  // The screen is brought up again after this many doings.

struct SweepCase {
    const char* Name;
    bool Phone;
    std::uint32_t Seed;
    int Rounds;                           // On each screen.
    std::vector<std::string_view> Views;  // Empty for every one.
};

const SweepCase Cases[] = {
    {"desktop_a", false, 1, 3, {}},
    {"desktop_b", false, 2, 3, {}},
    {"phone_a", true, 3, 3, {}},
    {"phone_b", true, 4, 3, {}},
};

void PrintTo(const SweepCase& sweep, std::ostream* out) {
    *out << sweep.Name;
}

// What a player reaches only by playing: the chat's line, a death of the player's own, and the screens outside the
// world, each reached by leaving.
std::vector<View> PlayedViews() {
    const auto leave = [](PlayedWorld& world) {
        world.Root->Disconnect();
        world.App.Step(30);
    };
    const auto nothing = [](PlayedWorld&) {};
    return {
        {"chat_line",
         [](PlayedWorld& world) {
             world.Screens().Chat->OpenChatLine();
             return true;
         },
         [](PlayedWorld& world) { world.Screens().CloseChat(); }},
        {"dead",
         [](PlayedWorld& world) {
             world.Client().SendAdmin(AdminOp::Die);
             return world.RunUntil([&] { return world.Client().Dead; });
         },
         nothing},
        {"main_menu",
         [=](PlayedWorld& world) {
             leave(world);
             return !world.Root->InGame();
         },
         nothing},
        {"credits",
         [=](PlayedWorld& world) {
             leave(world);
             world.Screens().OpenCredits(true, 0.0f);
             return world.Screens().CreditsOpen;
         },
         [](PlayedWorld& world) { world.Screens().OpenCredits(false, 0.0f); }},
        {"loading",
         [=](PlayedWorld& world) {
             leave(world);
             world.Root->Connect();
             world.App.Step(1);
             return world.Root->Client && !world.Root->InGame();
         },
         nothing},
    };
}

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

std::string Listed(const std::vector<std::string>& steps) {
    std::string text;
    for (const std::string& step : steps) text += "    " + step + "\n";
    return text;
}

class InputSweep : public testing::TestWithParam<SweepCase> {
protected:
    InputSweep()
        : _case(GetParam()),
          _preferences(fs::temp_directory_path() / fmt::format("input-sweep-{}-{}.json", _case.Name, ::getpid())) {
        _sink = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) _errors.emplace_back(line);
        });
    }

    ~InputSweep() override {
        Log::SetSink(_sink);
        RemovePreferenceFiles();
        Platform::Preferences::Open({});
        Settings::Load();
        Settings::Hud = {};
    }

    void PlayEveryScreen() {
        PlayedWorld world(_case.Phone, true, _preferences);
        PlacedThings things(world);
        Placed placed = PlaceEverything(world, things);
        _home = Me(world).Feet();
        std::vector<View> views = WorldViews();
        for (View& view : PlacedViews(things, placed)) views.push_back(std::move(view));
        for (View& view : PlayedViews()) views.push_back(std::move(view));
        for (const View& view : views) {
            if (!Chosen(view.Name)) continue;
            for (int round = 0; round < _case.Rounds && !HasFatalFailure(); ++round) PlayRound(world, view, round);
        }
        BackToTheWorld(world);
        std::printf(
            "%s: %d rounds on %d screens, slowest frame %.3f s of its own (%.3f s by the wall); not brought up again "
            "after the hands before: %s\n",
            _case.Name, _rounds, _screens, _slowestFrame, _slowestByTheWall,
            fmt::format("{}", fmt::join(_unopened, ", ")).c_str());
    }

    // What the game saved reads back whole: a launch on it keeps every value, sets nothing aside, and has nothing new
    // to write when it quits again.
    void ExpectPreferencesReadBack() {
        ASSERT_TRUE(fs::exists(_preferences));
        const std::optional<std::string> saved = ReadFile(_preferences.string());
        ASSERT_TRUE(saved);
        std::vector<std::string> complaints;
        const Log::Sink before = Log::SetSink([&](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) complaints.emplace_back(line);
        });
        {
            LaunchOptions options = LaunchOptions::ForTests(1280, 720);
            options.PreferencesFile = _preferences;
            Application app(options);
            RegisterContent();
            Boot();
            app.Step(5);
        }
        Log::SetSink(before);
        EXPECT_TRUE(complaints.empty()) << Listed(complaints);
        EXPECT_FALSE(fs::exists(_preferences.string() + ".unreadable-1"));
        EXPECT_EQ(ReadFile(_preferences.string()), saved);
    }

private:
    bool Chosen(std::string_view view) const {
        return _case.Views.empty() || std::ranges::find(_case.Views, view) != _case.Views.end();
    }

    void PlayRound(PlayedWorld& world, const View& view, int round) {
        BackToTheWorld(world);
        if (HasFatalFailure()) return;
        const std::uint32_t seed = _case.Seed ^ Fnv1a32(view.Name) ^ static_cast<std::uint32_t>(round) * 0x9E3779B9u;
        const bool verbose = std::getenv("INPUT_SWEEP_STEPS") != nullptr;
        std::printf("%s: %s, round %d, hands %u\n", _case.Name, view.Name, round, seed);
        std::fflush(stdout);
        ++_rounds;
        _screens += round == 0;
        if (!view.Open(world)) _unopened.push_back(fmt::format("{} ({})", view.Name, round));
        const WindowSize home{Platform::Screen::Width(), Platform::Screen::Height()};
        RandomHands hands(seed, home, [&](int count, bool readBack) { Frames(world, count, readBack); });
        std::vector<std::string> steps;
        const std::size_t errorsBefore = _errors.size();
        for (int step = 0; step < RoundSteps && !_hung; ++step) {
            steps.push_back(hands.Act());
            if (verbose) std::printf("    %s\n", steps.back().c_str());
        }
        hands.LetGo();
        const std::string where = fmt::format("{} on {}, round {} (hands {}):\n", _case.Name, view.Name, round, seed);
        ASSERT_FALSE(_hung) << where << Listed(steps);
        EXPECT_EQ(_errors.size(), errorsBefore) << where << "errors:\n"
                                                << Listed(_errors) << "after:\n"
                                                << Listed(steps);
        _errors.resize(errorsBefore);
        if (world.Root->InGame()) view.Close(world);  // The hands may have left it; the next round comes back.
    }

    void Frames(PlayedWorld& world, int count, bool readBack) {
        for (int frame = 0; frame < count && !_hung; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            const FrameClock clock;
            if (readBack && frame == count - 1) {
                world.App.StepAndCapture();
            } else {
                world.App.Step(1);
            }
            const double seconds = clock.Seconds();
            _slowestFrame = std::max(_slowestFrame, seconds);
            _slowestByTheWall = std::max(_slowestByTheWall, Seconds(std::chrono::steady_clock::now() - start));
            _hung = seconds > HangSeconds;
        }
    }

    // Every screen closed, the player alive, on foot and where the sweep began, in the world.
    void BackToTheWorld(PlayedWorld& world) {
        GameRoot& root = *world.Root;
        Hud& hud = world.Screens();
        hud.OpenCredits(false, 0.0f);
        if (!root.InGame()) Rejoin(world);
        ASSERT_TRUE(root.InGame()) << root.MenuMessage;
        GameClient& client = world.Client();
        if (client.Dead) {
            client.SendRespawn(false);
            world.RunUntil([&] { return !client.Dead; });
        }
        if (client.InVehicle()) {
            client.SendExitVehicle();
            world.RunUntil([&] { return !client.InVehicle(); }, 2.0f);
        }
        if (client.OpenContainer) client.SendCloseContainer();
        root.Paused = root.InventoryOpen = root.AdminOpen = false;
        hud.PreviewDeath = hud.ChatPanelOpen = false;
        hud.CloseSettings();
        hud.EndHudEdit(false);
        hud.CloseMap();
        hud.CloseKeypad();
        hud.CloseSocial();
        hud.CloseChat();
        hud.CloseTechTree();
        hud.Items->PinCard(ItemId::None);
        root.SetBuildKind(StructureKind::None);
        Settings::ShowTouchButtons = false;
        root.Controls.ReleaseAll();
        Me(world).PlaceAt(_home);
        world.App.Step(10);
    }

    // Back in by the menu's way, to the development server under the name that the player typed, or under the
    // sweep's own when the server will not take that one.
    void Rejoin(PlayedWorld& world) {
        GameRoot& root = *world.Root;
        for (const bool ownName : {true, false}) {
            if (root.Client && !root.InGame()) world.RunUntil([&] { return root.InGame() || !root.Client; }, 30.0f);
            if (root.InGame()) return;
            root.Address = "localhost";
            if (!ownName) root.PlayerName = "Tester";
            root.Connect();
            world.RunUntil([&] { return root.InGame() || !root.Client; }, 30.0f);
        }
    }

    DevServer::Player& Me(PlayedWorld& world) const { return *world.Server.State().Players.Find(world.Client().MyId); }

    void RemovePreferenceFiles() const {
        std::error_code ignored;
        fs::remove(_preferences, ignored);
        for (int number = 1; number < 10; ++number)
            fs::remove(fmt::format("{}.unreadable-{}", _preferences.string(), number), ignored);
    }

    const SweepCase _case;
    const fs::path _preferences;
    Log::Sink _sink;
    std::vector<std::string> _errors;
    Vec3 _home;
    double _slowestFrame = 0.0, _slowestByTheWall = 0.0;
    bool _hung = false;
    int _rounds = 0, _screens = 0;
    std::vector<std::string> _unopened;
};

TEST_P(InputSweep, NoScreenCrashesHangsOrLogsAnErrorAndThePreferencesReadBack) {
    PlayEveryScreen();
    if (HasFatalFailure()) return;
    ExpectPreferencesReadBack();
}

INSTANTIATE_TEST_SUITE_P(Hands, InputSweep, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace OstrelKethra::Client
