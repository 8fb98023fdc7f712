// The game itself, started as a player starts it, against a server of ill will over UDP on the loopback: once the
// game is in the world it gets every hostile case and, last, a rejection. It must read its way to the rejection
// without dying or stalling, with its memory bounded, and then quit cleanly. The table that it prints says what each
// kind of case did.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <thread>

#include "net/protocol/ToServer.h"
#include "net/transport/UdpTransport.h"
#include "support/HostileCases.h"

extern char** environ;

namespace OstrelKethra::Shared {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr long MostResidentKb = 4096L * 1024;
constexpr auto LongestRun = std::chrono::minutes(4);
constexpr auto SettleTime = std::chrono::seconds(5);  // From the first step in the world until the script measures.
constexpr std::string_view Farewell = "Проверка окончена";

fs::path GameProgram() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "ostrel";
}

class HostileHost final : private TransportListener {
public:
    // A silent host lets the game connect and never welcomes it.
    explicit HostileHost(bool welcomes = true) : _transport(ListenUdp({})), _welcomes(welcomes) {}

    int Port() const { return _transport->Port(); }

    Clock::time_point Started;  // Of the cases.

    // Lets the game in and, once its script is measuring the frames, sends it all the cases and the rejection. False
    // when the game never reads that far.
    bool Play(const std::vector<HostileCase>& cases, pid_t game) {
        if (!Until([&] { return _inWorld; }, game)) return false;
        const Clock::time_point settled = Clock::now() + SettleTime;
        if (!Until([&] { return Clock::now() >= settled; }, game)) return false;
        Started = Clock::now();
        for (const HostileCase& hostile : cases) {
            for (const PacketBytes& packet : hostile.Packets) _transport->Send(_peer, packet, Delivery::Reliable);
            _transport->Flush();
        }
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
    template <typename Done>
    bool Until(Done done, pid_t game) {
        const Clock::time_point end = Clock::now() + LongestRun;
        while (!done()) {
            if (Clock::now() > end || waitpid(game, nullptr, WNOHANG) == game) return false;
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
        if (type == C2S::Hello && _welcomes && !_welcomed) {
            _welcomed = true;
            _transport->Send(_peer, BytesOf(Hostile::Welcome(ScriptedServer::Seed)), Delivery::Reliable);
        }
        _inWorld = _inWorld || type == C2S::Input;
    }

    std::unique_ptr<ServerTransport> _transport;
    PeerId _peer = 0;
    bool _welcomes;
    bool _welcomed = false, _inWorld = false, _gone = false;
};

pid_t StartGame(const fs::path& folder, int port, std::string_view lines = "fps 30 hostile\nquit\n") {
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

std::string ReportOf(const fs::path& folder) {
    std::ifstream file(folder / "shots_log.txt");
    return {std::istreambuf_iterator<char>(file), {}};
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

TEST(HostileGame, TheGameReadsItsWayThroughAHostileServerAndQuitsCleanly) {
    if (!fs::exists(GameProgram())) GTEST_SKIP() << "the game is not built beside the tests";
    const fs::path folder = fs::temp_directory_path() / ("hostile-game-" + std::to_string(getpid()));
    fs::create_directories(folder);

    std::vector<HostileCase> cases = {Hostile::Cut(), Hostile::PoisonedNumbers(), Hostile::WildBytes()};
    std::ranges::move(Hostile::Floods(2000), std::back_inserter(cases));
    HostileHost host;
    const pid_t game = StartGame(folder, host.Port());
    ASSERT_GT(game, 0);
    const bool readThrough = host.Play(cases, game);
    const double seconds = std::chrono::duration<double>(Clock::now() - host.Started).count();

    int status = 0;
    rusage usage{};
    if (!readThrough) kill(game, SIGKILL);
    wait4(game, &status, 0, &usage);
    const std::string report = ReportOf(folder);
    const FrameFigures frames = FramesOf(report);

    EXPECT_TRUE(readThrough);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
    EXPECT_LT(usage.ru_maxrss, MostResidentKb);
    std::printf("\n| kind | cases | outcome |\n|---|---|---|\n");
    for (const HostileCase& hostile : cases)
        std::printf("| %s | %zu | %s |\n", hostile.Kind.c_str(), hostile.Packets.size(),
                    readThrough ? "all read" : "FAILED");
    std::printf(
        "read to the rejection in %.1f s; exit %d; peak resident memory %.0f MB; longest frame %s ms (its own work %s "
        "ms, the main thread's processor %s ms), the most processor in a frame %s ms\n",
        seconds, WIFEXITED(status) ? WEXITSTATUS(status) : -1, static_cast<double>(usage.ru_maxrss) / 1024.0,
        frames.Longest.c_str(), frames.WorkOfLongest.c_str(), frames.ProcessorOfLongest.c_str(),
        frames.MostProcessor.c_str());
    fs::remove_all(folder);
}

// The handshake ends on the game's own clock: a server that lets it in and never says a word is given up on, and the
// player is told so, well before the connection itself would time out.
TEST(HostileGame, TheGameGivesUpOnAServerThatNeverWelcomesIt) {
    if (!fs::exists(GameProgram())) GTEST_SKIP() << "the game is not built beside the tests";
    const fs::path folder = fs::temp_directory_path() / ("silent-game-" + std::to_string(getpid()));
    fs::create_directories(folder);
    HostileHost silent(false);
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
