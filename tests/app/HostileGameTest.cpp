// The game itself, started as a player starts it, against a server of ill will over UDP on the loopback: every
// hostile case reaches it at each of the moments a player is in (loading the world, on foot, dead, driving, with a
// menu or a screen open, typing, building), and last a rejection. At each it must read its way to the rejection without
// dying or stalling, with its memory bounded, and then quit cleanly. The tables that it prints say what was sent and
// what each moment did.
#include <gtest/gtest.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include "net/protocol/ToServer.h"
#include "net/transport/UdpTransport.h"
#include "support/HostileBounds.h"

extern char** environ;

namespace OstrelKethra::Shared {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr long MostResidentKb = 4096L * 1024;
constexpr auto LongestRun = std::chrono::minutes(4);
constexpr auto SettleTime = std::chrono::seconds(5);  // From the script's first line until it measures.
constexpr std::string_view Farewell = "Проверка окончена";

fs::path GameProgram() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "ostrel";
}

// A moment of play that the cases reach the game in: what its script does first, what the host sends it once it is
// in the world, whether the cases come instead right behind the welcome, while the game is still loading, and the
// welcome itself.
struct Moment {
    std::string Name;
    std::string Script;
    std::vector<PacketBytes> Setup;
    bool WhileLoading = false;
    ToClient::Welcome Welcome = Hostile::Welcome(ScriptedServer::Seed);
};

std::vector<PacketBytes> Driving() {
    const Vec3 spawn = Hostile::Welcome(ScriptedServer::Seed).Spawn;
    const VehicleState parked = VehicleState::At(spawn.X + 3.0f, spawn.Y + 1.0f, spawn.Z, 0.0f);
    return {BytesOf(ToClient::VehicleAdd{.Id = 1, .Kind = VehicleKind::Buggy, .Hp = 300.0f, .State = parked}),
            BytesOf(ToClient::Seat{.VehicleId = 1, .Index = 0, .Feet = parked.Pos, .State = parked})};
}

std::vector<Moment> Moments() {
    return {
        {"loading the world", "", {}, true},
        {"loading a world listed to every limit", "", {}, true, Hostile::AtEveryLimit()},
        {"on foot", "", {}},
        {"dead", "", {BytesOf(ToClient::Died{"<b>убит</b>"})}},
        {"driving", "", Driving()},
        {"in the pause menu", "pause 1\n", {}},
        {"with the inventory open", "ui inv\n", {}},
        {"with the map open", "map open\n", {}},
        {"typing in the chat", "social chat 1\n", {}},
        {"in the settings", "settings 0\n", {}},
        {"editing the on-screen controls", "hudedit foot\n", {}},
        {"placing a foundation", "build Foundation\n", {}},
        {"in the tech tree", "tech open\n", {}},
    };
}

// Without reaping it, so that its status and its use of memory can still be had.
bool HasEnded(pid_t game) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(game), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == game;
}

std::string ReportOf(const fs::path& folder) {
    std::ifstream file(folder / "shots_log.txt");
    return {std::istreambuf_iterator<char>(file), {}};
}

// The script runs its first line once its report tells how the entry to the world went; on a busy machine that can
// be long after the game's first step in the world.
bool ScriptBegun(const fs::path& folder) {
    return ReportOf(folder).find("world entry:") != std::string::npos;
}

class HostileHost final : private TransportListener {
public:
    // A silent host lets the game connect and never welcomes it.
    explicit HostileHost(std::optional<ToClient::Welcome> welcome)
        : _transport(ListenUdp({})), _welcome(std::move(welcome)) {}

    int Port() const { return _transport->Port(); }

    Clock::time_point Started;  // Of the cases.

    // Lets the game in and, at the moment given, sends it all the cases and, once its script is measuring the frames,
    // the rejection. False when the game never reads that far.
    bool Play(const Moment& moment, const std::vector<HostileCase>& cases, pid_t game, const fs::path& folder) {
        if (moment.WhileLoading && !Until([&] { return _welcomed; }, game)) return false;
        if (moment.WhileLoading) SendAll(cases);
        if (!Until([&] { return _inWorld; }, game)) return false;
        for (const PacketBytes& packet : moment.Setup) _transport->Send(_peer, packet, Delivery::Reliable);
        if (!Until([&] { return ScriptBegun(folder); }, game)) return false;
        const Clock::time_point settled = Clock::now() + SettleTime;
        if (!Until([&] { return Clock::now() >= settled; }, game)) return false;
        if (!moment.WhileLoading) SendAll(cases);
        _transport->Send(_peer, BytesOf(ToClient::Rejected{std::string(Farewell)}), Delivery::Reliable);
        return Until([&] { return _gone; }, game);
    }

    // Keeps the connection up until the game ends, and gives its wait status; none when it outlasts the longest run.
    std::optional<int> ServeUntilItEnds(pid_t game) {
        const Clock::time_point end = Clock::now() + LongestRun;
        for (int status = 0; Clock::now() < end;) {
            if (waitpid(game, &status, WNOHANG) == game) return status;
            _transport->Poll(*this);
            _transport->Flush();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

private:
    void SendAll(const std::vector<HostileCase>& cases) {
        Started = Clock::now();
        for (const HostileCase& hostile : cases) {
            for (const PacketBytes& packet : hostile.Packets) _transport->Send(_peer, packet, Delivery::Reliable);
            _transport->Flush();
        }
    }

    template <typename Done>
    bool Until(Done done, pid_t game) {
        const Clock::time_point end = Clock::now() + LongestRun;
        while (!done()) {
            if (Clock::now() > end || HasEnded(game)) return false;
            _transport->Poll(*this);
            _transport->Flush();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    void OnConnected(PeerId peer) override { _peer = peer; }
    void OnDisconnected(PeerId peer, DisconnectReason) override { _gone = _gone || peer == _peer; }
    void OnReceived(PeerId, Packet packet, Delivery) override {
        if (packet.empty()) return;
        const auto type = static_cast<C2S>(packet.front());
        if (type == C2S::Hello && _welcome && !_welcomed) {
            _welcomed = true;
            _transport->Send(_peer, BytesOf(*_welcome), Delivery::Reliable);
        }
        _inWorld = _inWorld || type == C2S::Input;
    }

    std::unique_ptr<ServerTransport> _transport;
    PeerId _peer = 0;
    std::optional<ToClient::Welcome> _welcome;
    bool _welcomed = false, _inWorld = false, _gone = false;
};

pid_t StartGame(const fs::path& folder, int port, std::string_view lines) {
    const fs::path script = folder / "hostile.shots";
    std::ofstream(script) << lines;
    const std::string program = GameProgram(), address = "127.0.0.1:" + std::to_string(port);
    std::vector<std::string> words = {program, "-headless", "-connect", address, "-shots", script, "-shotdir", folder};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t game = 0;
    return posix_spawn(&game, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0 ? game : -1;
}

// As the script's report gives them, in milliseconds; "?" where it gives none.
struct FrameFigures {
    std::string Longest = "?", WorkOfLongest = "?", ProcessorOfLongest = "?", MostProcessor = "?";
};

FrameFigures FramesOf(const std::string& report) {
    std::smatch found;
    const std::regex line(
        "fps hostile: .* worst ([0-9.]+) ms over .* own work ([0-9.]+) ms and its main thread's processor ([0-9.]+) "
        "ms; the most processor in a frame ([0-9.]+) ms");
    if (!std::regex_search(report, found, line)) return {};
    return {found[1].str(), found[2].str(), found[3].str(), found[4].str()};
}

struct Outcome {
    bool ReadThrough = false;
    int Status = -1;
    long PeakKb = 0;
    double Seconds = 0.0;
    std::string Report;
};

// One game, from its start to its end, with the cases at the moment given.
Outcome PlayThrough(const Moment& moment, const std::vector<HostileCase>& cases, const fs::path& folder) {
    fs::create_directories(folder);
    HostileHost host(moment.Welcome);
    const pid_t game = StartGame(folder, host.Port(), moment.Script + "fps 30 hostile\nawaitmenu 240\nquit\n");
    if (game <= 0) return {};
    Outcome outcome;
    outcome.ReadThrough = host.Play(moment, cases, game, folder);
    outcome.Seconds = std::chrono::duration<double>(Clock::now() - host.Started).count();
    if (!outcome.ReadThrough) kill(game, SIGKILL);
    rusage usage{};
    wait4(game, &outcome.Status, 0, &usage);
    outcome.PeakKb = usage.ru_maxrss;
    outcome.Report = ReportOf(folder);
    fs::remove_all(folder);
    return outcome;
}

bool EndedCleanly(const Outcome& outcome) {
    return WIFEXITED(outcome.Status) && WEXITSTATUS(outcome.Status) == 0;
}

// A game builds its world on several processors, and the script waits only so long for it: as many games play at once
// as a quarter of the processors that the test may run on, as the sweeps of whole games do.
unsigned GamesAtOnce() {
    cpu_set_t usable;
    CPU_ZERO(&usable);
    const int processors = sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 4;
    return static_cast<unsigned>(std::max(1, processors / 4));
}

// The games play a few at a time, each against a host of its own.
TEST(HostileGame, TheGameReadsItsWayThroughAHostileServerAtEveryMomentAndQuitsCleanly) {
    if (!fs::exists(GameProgram())) GTEST_SKIP() << "the game is not built beside the tests";
    const fs::path folder = fs::temp_directory_path() / ("hostile-game-" + std::to_string(getpid()));
    std::vector<HostileCase> cases = {Hostile::Whole(), Hostile::OutOfOrder(), Hostile::Cut(),
                                      Hostile::PoisonedNumbers(), Hostile::WildBytes()};
    std::ranges::move(Hostile::Floods(2000), std::back_inserter(cases));
    cases.push_back(Hostile::AtTheirBounds());
    const std::vector<Moment> moments = Moments();

    std::vector<Outcome> outcomes(moments.size());
    std::atomic<std::size_t> nextMoment = 0;
    {
        std::vector<std::jthread> players;
        for (unsigned player = 0, games = GamesAtOnce(); player < games; ++player) {
            players.emplace_back([&] {
                for (std::size_t i = nextMoment++; i < moments.size(); i = nextMoment++)
                    outcomes[i] = PlayThrough(moments[i], cases, folder / std::to_string(i));
            });
        }
    }
    fs::remove_all(folder);

    std::printf("\n| kind | cases |\n|---|---|\n");
    for (const HostileCase& hostile : cases)
        std::printf("| %s | %zu |\n", hostile.Kind.c_str(), hostile.Packets.size());
    std::printf(
        "\n| moment | outcome | exit | read to the rejection | peak resident | longest frame (own work, main thread's "
        "processor) | most processor in a frame |\n|---|---|---|---|---|---|---|\n");
    long worstKb = 0;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        const FrameFigures frames = FramesOf(outcome.Report);
        const bool passed = outcome.ReadThrough && EndedCleanly(outcome) && outcome.PeakKb < MostResidentKb;
        std::printf("| %s | %s | %d | %.1f s | %.0f MB | %s ms (%s, %s) | %s ms |\n", moments[i].Name.c_str(),
                    passed ? "all read, quit cleanly" : "FAILED",
                    WIFEXITED(outcome.Status) ? WEXITSTATUS(outcome.Status) : -1, outcome.Seconds,
                    static_cast<double>(outcome.PeakKb) / 1024.0, frames.Longest.c_str(), frames.WorkOfLongest.c_str(),
                    frames.ProcessorOfLongest.c_str(), frames.MostProcessor.c_str());
        worstKb = std::max(worstKb, outcome.PeakKb);
        EXPECT_TRUE(outcome.ReadThrough) << moments[i].Name;
        EXPECT_TRUE(EndedCleanly(outcome)) << moments[i].Name << "\n" << outcome.Report;
        EXPECT_LT(outcome.PeakKb, MostResidentKb) << moments[i].Name;
    }
    std::printf("worst peak resident memory %.0f MB\n", static_cast<double>(worstKb) / 1024.0);
}

// The handshake ends on the game's own clock: a server that lets it in and never says a word is given up on, and the
// player is told so, well before the connection itself would time out.
TEST(HostileGame, TheGameGivesUpOnAServerThatNeverWelcomesIt) {
    if (!fs::exists(GameProgram())) GTEST_SKIP() << "the game is not built beside the tests";
    const fs::path folder = fs::temp_directory_path() / ("silent-game-" + std::to_string(getpid()));
    fs::create_directories(folder);
    HostileHost silent(std::nullopt);
    const pid_t game = StartGame(folder, silent.Port(), "quit\n");
    ASSERT_GT(game, 0);
    const Clock::time_point started = Clock::now();
    const std::optional<int> status = silent.ServeUntilItEnds(game);
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    if (!status) kill(game, SIGKILL), waitpid(game, nullptr, 0);
    const std::string report = ReportOf(folder);

    ASSERT_TRUE(status.has_value()) << "still connecting after " << seconds << " s";
    EXPECT_GE(seconds, 15.0);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << report;
    EXPECT_NE(report.find("could not connect: Нет связи с сервером"), std::string::npos) << report;
    std::printf("given up after %.1f s\n", seconds);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace OstrelKethra::Shared
