// The way into the world from the menu's address field, over UDP on the loopback against the development server:
// every kind of address a player may type or paste, each sent with "Играть" twice, and then each way a connection
// can end before the first frame in the world. Each time the menu keeps drawing, comes back saying why, keeps what
// was typed and stored, and leaves no thread or socket behind. The tables that it prints say what each case did.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <fmt/format.h>
#include <memory>
#include <thread>

#include "app/GameRoot.h"
#include "base/Files.h"
#include "content/Content.h"
#include "devserver/Server.h"
#include "net/client/GameClient.h"
#include "net/transport/UdpTransport.h"
#include "platform/input/Inject.h"
#include "platform/system/Application.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Preferences.h"
#include "screens/Boot.h"
#include "screens/Hud.h"
#include "settings/Branding.h"
#include "settings/ServerList.h"

namespace OstrelKethra::Client {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A menu frame that takes longer than this is a frozen menu to the player, even on a machine busy with other work.
constexpr auto LongestFrame = 1500ms;
// The game's own ten seconds of silence would make each unanswered case that long; the text is the same.
constexpr int SilenceMs = 1500;
// A name server slower than any frame may be.
constexpr auto SlowLookup = 3s;
// The first join makes the art that every world is drawn with, which on a busy machine takes long.
constexpr auto FirstJoin = 120s;
constexpr std::string_view NotFound = "Не удалось найти сервер: ";
constexpr std::string_view NoAnswer = "Нет связи с сервером";

// The names that this sweep's name server knows; any other is unknown to it.
std::optional<std::string> Lookup(const std::string& name) {
    if (name.starts_with("slow")) std::this_thread::sleep_for(SlowLookup);
    if (name == "localhost" || name == "server.test" || name == "slow.test") return "127.0.0.1";
    return std::nullopt;
}

int Count(const fs::path& folder) {
    return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// What is running in this process: its threads and its open files, the sockets among them.
struct Running {
    int Threads = Count("/proc/self/task");
    int Files = Count("/proc/self/fd");
    bool operator==(const Running&) const = default;
};

// A program on the port that answers every datagram with bytes of no protocol.
class Babbler {
public:
    Babbler() {
        _socket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        Port = ntohs(address.sin_port);
        const timeval wait{.tv_sec = 0, .tv_usec = 20000};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        _thread = std::jthread([this](std::stop_token stop) { Answer(stop); });
    }
    ~Babbler() {
        _thread.request_stop();
        _thread.join();
        close(_socket);
    }

    int Port = 0;

private:
    void Answer(const std::stop_token& stop) const {
        std::array<char, 2048> heard{};
        const std::string_view noise = "HTTP/1.1 400 Bad Request\r\n\r\n";
        while (!stop.stop_requested()) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            if (recvfrom(_socket, heard.data(), heard.size(), 0, reinterpret_cast<sockaddr*>(&from), &length) < 0)
                continue;
            sendto(_socket, noise.data(), noise.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }

    int _socket = -1;
    std::jthread _thread;
};

class AddressSweep : public testing::Test {
protected:
    AddressSweep() : _prefs(fs::temp_directory_path() / ("address-sweep-" + std::to_string(::getpid()))) {
        fs::remove(_prefs);
        Start(1280, 720);
        Server = std::make_unique<DevServer::Server>(DevServer::ServerOptions{.Peaceful = true}, ListenUdp({}));
    }

    ~AddressSweep() override {
        _app.reset();
        fs::remove(_prefs);
        ServerList::Selected = 0;
        ServerList::Custom.clear();
    }

    void Start(int width, int height) {
        _app.reset();
        LaunchOptions options = LaunchOptions::ForTests(width, height);
        options.PreferencesFile = _prefs;
        _app = std::make_unique<Application>(options);
        RegisterContent();
        Root = &Boot();
        Root->MakeClient = [] { return std::make_unique<GameClient>(MakeUdpClient(SilenceMs, Lookup)); };
        Frames(5);
    }

    // As after quitting and launching again on the same preference file.
    void Restart() {
        Application::Quit();
        Frames(1);
        Start(1280, 720);
    }

    void SaveScreen(const std::string& path) { _app->StepAndCapture().SavePng(path); }

    void Frames(int count) {
        for (; count > 0; --count) Frame();
    }

    // Only the frames of the menu and of the wait for the welcome are timed: building the world and taking it down
    // take what they take.
    void Frame() {
        const bool outside = OutsideTheWorld();
        const Clock::time_point begun = Clock::now();
        if (Server) Server->Update(1.0 / 60.0);
        _app->Step();
        if (outside && OutsideTheWorld()) Worst = std::max(Worst, Clock::now() - begun);
    }
    bool OutsideTheWorld() const { return !Root->InGame() && (!Root->Client || !Root->Client->InWorld()); }

    // Frames, a millisecond apart so as to leave the machine to the other threads, until done or the time is up.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::seconds limit = 30s) {
        for (const Clock::time_point end = Clock::now() + limit; !done() && Clock::now() < end;) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    Hud& Screens() const { return static_cast<Hud&>(*Root->Screens); }
    float U() const { return Screens().Frame.U; }

    // The menu's form column, as the menu lays it out on a wide screen.
    Rect MenuRow(float top, float height) const {
        const Rect safe = Screens().Frame.SafeRect();
        const float half = safe.Width * 0.5f;
        const float width = Min(Min(620.0f * U(), safe.Width - 40.0f * U()), half - 48.0f * U());
        return {safe.CenterX() + (half - width) * 0.5f, safe.Y + (30.0f + top) * U(), width, height * U()};
    }
    float ServerRows() const { return 68.0f * std::ceil(static_cast<float>(ServerList::Known().size() + 1) / 3.0f); }
    Rect CustomServerButton() const {
        const int index = static_cast<int>(ServerList::Known().size());
        const int columns = Min(3, index + 1);
        const Rect row = MenuRow(170.0f + 68.0f * static_cast<float>(index / columns), 60.0f);
        return ColumnOf(row, index % columns, columns, 8.0f * U());
    }
    Rect AddressField() const { return MenuRow(170.0f + ServerRows(), 64.0f); }
    Rect PlayButton() const { return MenuRow(170.0f + ServerRows() + 86.0f, 84.0f); }

    // The loading screen's cancel, under the logo.
    Rect CancelButton() const {
        const Rect safe = Screens().Frame.SafeRect();
        const float logoHeight =
            Min(Min(0.62f * safe.Width, 760.0f * U()) / Branding::LogoAspect(), safe.Height * 0.5f);
        const float logoBottom = safe.Y + 0.38f * (safe.Height - logoHeight) + logoHeight;
        const float width = Min(260.0f * U(), Min(520.0f * U(), safe.Width - 40.0f * U()));
        return {safe.CenterX() - width * 0.5f, logoBottom + 124.0f * U(), width, 60.0f * U()};
    }

    void Click(Rect rect) {
        Inject::Click(rect.Center());
        Frames(3);
    }

    // Empties the field, then types or pastes the text into it.
    void Enter(std::string_view text, bool pasted) {
        Click(CustomServerButton());
        Click(AddressField());
        Inject::KeyDown(KeyCode::LeftControl);
        Inject::KeyStroke(KeyCode::A);
        Inject::KeyUp(KeyCode::LeftControl);
        Frames(2);
        Inject::KeyStroke(KeyCode::Backspace);
        Frames(2);
        if (pasted) {
            Clipboard::Set(std::string(text));
            Inject::KeyDown(KeyCode::LeftControl);
            Inject::KeyStroke(KeyCode::V);
            Inject::KeyUp(KeyCode::LeftControl);
        } else {
            Inject::Text(text);
        }
        Frames(3);
    }

    // Presses play and waits for the menu again or for the world; what the menu then says, or "in the world".
    std::string Play(std::chrono::seconds limit = 30s) {
        Click(PlayButton());
        const bool ended = FramesUntil([&] { return !Root->Client || Root->InGame(); }, limit);
        if (!ended) return "still connecting";
        if (!Root->InGame()) return Root->MenuMessage;
        Root->Disconnect();
        Frames(2);
        return "in the world";
    }

    // The game's own threads come and go with what it draws, so what it runs is measured in the menu once it has
    // been in a world and come back.
    Running Settled() {
        Frames(3);
        return {};
    }
    // A lookup left behind, or one that has just answered, ends its thread on its own time: what runs is given until
    // the limit to come back to what it was.
    Running SettledBackTo(const Running& before, std::chrono::seconds limit = 30s) {
        Running now = Settled();
        for (const Clock::time_point end = Clock::now() + limit; now != before && Clock::now() < end; now = Settled())
            std::this_thread::sleep_for(100ms);
        return now;
    }

    std::unique_ptr<DevServer::Server> Server;
    GameRoot* Root = nullptr;
    Clock::duration Worst{};
    fs::path _prefs;

private:
    std::unique_ptr<Application> _app;
};

struct AddressCase {
    std::string Typed;
    bool Pasted = false;
    std::string Outcome;               // The menu's message, or "in the world".
    std::string Held = Typed;          // What the field keeps, when it is not what was typed.
    std::vector<std::string> Or = {};  // Other outcomes that are as good.
};

std::string WithPort(std::string_view host, int port) {
    return std::string(host) + ":" + std::to_string(port);
}

std::vector<AddressCase> AddressCases(int port) {
    const std::string server = WithPort("127.0.0.1", port), world = "in the world";
    std::string longest(80, 'x'), longestCyrillic;  // The field takes that many characters.
    for (int letter = 0; letter < 80; ++letter) longestCyrillic += "ж";
    return {
        {"", false, std::string(NotFound)},
        {"    ", false, std::string(NotFound)},
        {"  " + server + "  ", false, world},
        {server, false, world},
        {WithPort("server.test", port), false, world},
        {WithPort("slow.test", port), false, world},
        {"slow-nowhere.test", false, std::string(NotFound) + "slow-nowhere.test"},
        // The default port, where another program on this machine may be serving.
        {"server.test",
         false,
         std::string(NoAnswer),
         "server.test",
         {world, "Соединение закрыто: сервер не принял подключение"}},
        {"127.0.0.1:0", false, std::string(NotFound) + "127.0.0.1"},
        {"127.0.0.1:1", false, std::string(NoAnswer)},
        {"127.0.0.1:65535", false, std::string(NoAnswer)},
        {"127.0.0.1:65536", false, std::string(NotFound) + "127.0.0.1"},
        {"127.0.0.1:-1", false, std::string(NotFound) + "127.0.0.1"},
        {"127.0.0.1:port", false, std::string(NotFound) + "127.0.0.1:port"},
        {"127.0.0.1:99999999999999999999", false, std::string(NotFound) + "127.0.0.1:99999999999999999999"},
        {"127.0.0.1::" + std::to_string(port), false, std::string(NotFound) + "127.0.0.1:"},
        {"::1", false, std::string(NotFound) + ":"},
        {"[::1]", false, std::string(NotFound) + "[::1]"},
        {WithPort("[::1]", port), false, std::string(NotFound) + "[::1]"},
        {WithPort("::1", port), false, std::string(NotFound) + "::1"},
        {"nowhere.invalid", false, std::string(NotFound) + "nowhere.invalid"},
        {"сервер.рф:7777", false, std::string(NotFound) + "сервер.рф"},
        {longest + "y", false, std::string(NotFound) + longest, longest},
        {longestCyrillic + "ж", false, std::string(NotFound) + longestCyrillic, longestCyrillic},
        {server + "\n", true, world, server + " "},
        {"127.0.0.1\t:" + std::to_string(port), true, std::string(NotFound) + "127.0.0.1 ",
         "127.0.0.1 :" + std::to_string(port)},
    };
}

TEST_F(AddressSweep, EveryAddressAPlayerMayTypeComesBackToTheMenuSayingWhyAndKeepsWhatWasTyped) {
    const int port = Server->Port();
    Enter(WithPort("127.0.0.1", port), false);
    ASSERT_EQ(Play(FirstJoin), "in the world");
    const Running before = Settled();

    int faults = 0;
    std::string table = "| typed | first press | second press | field after | worst menu frame ms |\n";
    for (const AddressCase& address : AddressCases(port)) {
        Enter(address.Typed, address.Pasted);
        const std::string held = ServerList::Custom;
        Worst = {};
        const std::string first = Play(), second = Play();
        const auto worstMs = std::chrono::duration_cast<std::chrono::milliseconds>(Worst).count();
        const bool kept = ServerList::Custom == held && Preferences::GetString(ServerList::CustomKey) == held;
        const auto expected = [&](const std::string& outcome) {
            return outcome == address.Outcome || std::ranges::find(address.Or, outcome) != address.Or.end();
        };
        const bool fine = held == address.Held && expected(first) && expected(second) && kept && Worst < LongestFrame;
        faults += fine ? 0 : 1;
        table += fmt::format("| `{}` | {} | {} | `{}`{} | {} |\n", address.Typed, first, second, ServerList::Custom,
                             kept ? "" : " (lost)", worstMs);
        EXPECT_TRUE(fine) << "`" << address.Typed << "` held `" << held << "`, wanted `" << address.Held << "` and «"
                          << address.Outcome << "»; got «" << first << "», «" << second << "», " << worstMs << " ms";
    }
    std::printf("%s%d faults; a menu frame may take %d ms at most\n", table.c_str(), faults,
                static_cast<int>(LongestFrame.count()));

    EXPECT_EQ(SettledBackTo(before), before) << "threads and open files, before and after";
    const std::string last = ServerList::Custom;
    Restart();
    EXPECT_EQ(ServerList::Custom, last);
    EXPECT_TRUE(ServerList::IsCustom());
}

// For the eye: the menu after a failed connect, as a small and a wide screen show it.
TEST_F(AddressSweep, PicturesOfTheMenuAfterAFailedConnect) {
    const char* folder = std::getenv("OSTREL_PICTURES");
    if (!folder) GTEST_SKIP() << "OSTREL_PICTURES names no folder";
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        Start(width, height);
        ServerList::Selected = static_cast<int>(ServerList::Known().size());
        ServerList::Custom = "сервер-которого-нет.example.invalid:7777";
        Frames(2);
        Root->Connect();  // A small screen lays the menu out otherwise than the clicks here know.
        ASSERT_TRUE(FramesUntil([&] { return !Root->Client; }));
        ASSERT_EQ(Root->MenuMessage, std::string(NotFound) + "сервер-которого-нет.example.invalid");
        SaveScreen(fmt::format("{}/menu_failed_{}x{}.png", folder, width, height));
    }
}

// How far into the world a join has come.
enum class Stage { Pressed, LookingUp, Welcomed, FirstFrame };

std::string_view NameOf(Stage stage) {
    switch (stage) {
        case Stage::Pressed: return "just pressed";
        case Stage::LookingUp: return "the name being looked up";
        case Stage::Welcomed: return "the world being built";
        case Stage::FirstFrame: return "the first frame in the world";
    }
    return "?";
}

// What the player or the server does at that moment.
enum class Ending { ServerGoes, Cancel, Escape, Quit };

std::string_view NameOf(Ending ending) {
    switch (ending) {
        case Ending::ServerGoes: return "the server goes";
        case Ending::Cancel: return "the player leaves";
        case Ending::Escape: return "Escape";
        case Ending::Quit: return "the player quits";
    }
    return "?";
}

TEST_F(AddressSweep, AConnectionThatEndsAtAnyMomentOfJoiningLeavesTheMenuAndTheStoredFilesAsTheyWere) {
    const int port = Server->Port();
    Enter(WithPort("127.0.0.1", port), false);
    ASSERT_EQ(Play(FirstJoin), "in the world");
    Root->PlayerName = "Вера";
    const Running before = Settled();
    Worst = {};

    int faults = 0;
    std::string table = "| case | result | worst menu frame ms |\n";
    const auto record = [&](const std::string& name, const std::string& result, bool fine) {
        const auto worstMs = std::chrono::duration_cast<std::chrono::milliseconds>(Worst).count();
        fine = fine && Worst < LongestFrame;
        faults += fine ? 0 : 1;
        table += fmt::format("| {} | {} | {} |\n", name, result, worstMs);
        EXPECT_TRUE(fine) << name << ": " << result << ", " << worstMs << " ms";
        Worst = {};
    };

    {
        const auto stranger = ListenUdp({.Key = "другой ключ"});
        Enter(WithPort("127.0.0.1", stranger->Port()), false);
        const std::string said = Play();
        record("a server of another key", said, said == "Соединение закрыто: сервер не принял подключение");
    }
    {
        const Babbler babbler;
        Enter(WithPort("127.0.0.1", babbler.Port), false);
        const std::string said = Play();
        record("a program answering in no protocol", said, said == NoAnswer);
    }

    for (const Stage stage : {Stage::Pressed, Stage::LookingUp, Stage::Welcomed, Stage::FirstFrame}) {
        for (const Ending ending : {Ending::ServerGoes, Ending::Cancel, Ending::Escape, Ending::Quit}) {
            const std::string typed = WithPort(stage == Stage::LookingUp ? "slow.test" : "127.0.0.1", port);
            Enter(typed, false);
            Worst = {};
            Click(PlayButton());
            const bool reached = FramesUntil([&] {
                switch (stage) {
                    case Stage::Pressed:
                    case Stage::LookingUp: return Root->Client != nullptr;
                    case Stage::Welcomed: return !Root->Client || Root->Client->InWorld() || Root->InGame();
                    case Stage::FirstFrame: return !Root->Client || Root->InGame();
                }
                return true;
            });
            const bool there = reached && Root->Client && (stage != Stage::Welcomed || !Root->InGame());
            std::string result;
            bool fine = there;
            if (ending == Ending::ServerGoes) {
                Server.reset();
                fine = fine && FramesUntil([&] { return !Root->Client; });
                result = Root->MenuMessage;
                fine = fine && (result.starts_with("Соединение закрыто: ") || result == NoAnswer ||
                                (stage == Stage::LookingUp && result == std::string(NotFound) + "slow.test"));
                Server = std::make_unique<DevServer::Server>(DevServer::ServerOptions{.Peaceful = true},
                                                             ListenUdp({.Port = port}));
            } else if (ending == Ending::Cancel) {
                if (Root->InGame()) {
                    Root->Disconnect();  // As the pause menu's way out does.
                    Frames(1);
                } else {
                    Click(CancelButton());
                }
                result = Root->Client ? "still connecting" : "back, saying «" + Root->MenuMessage + "»";
                fine = fine && !Root->Client && Root->MenuMessage.empty();
            } else if (ending == Ending::Escape) {
                Inject::KeyStroke(KeyCode::Escape);
                Frames(2);
                // Escape has nothing to close while the world loads, so the join goes on into the world.
                fine = fine && FramesUntil([&] { return Root->InGame() || !Root->Client; }) && Root->InGame();
                result = Root->InGame() ? (Root->Paused ? "in the world, paused" : "in the world") : Root->MenuMessage;
                Root->Disconnect();
                Frames(2);
            } else {
                const Clock::duration menuFrames = Worst;  // The start is no frame of the menu.
                const Clock::time_point quitting = Clock::now();
                Restart();
                Worst = menuFrames;
                const auto tookMs =
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - quitting).count();
                const bool kept = ServerList::IsCustom() && ServerList::Custom == typed && Root->PlayerName == "Вера";
                result = fmt::format("started again in {} ms, {}", tookMs, kept ? "address and name kept" : "lost");
                fine = fine && kept && !Root->Client;
            }
            record(fmt::format("{}, {}", NameOf(stage), NameOf(ending)), result, fine);
        }
    }
    std::printf("%s%d faults; a menu frame may take %d ms at most\n", table.c_str(), faults,
                static_cast<int>(LongestFrame.count()));
    EXPECT_EQ(SettledBackTo(before), before) << "threads and open files, before and after";
}

}  // namespace
}  // namespace OstrelKethra::Client
