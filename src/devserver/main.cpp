/*
 * Parses the command line, then prints the usage, prints digests of the world made from a seed, or
 * runs the server until SIGINT or SIGTERM. A standard exception from any of these ends with its
 * message on stderr and exit code 1.
 */
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "base/CrashReport.h"
#include "devserver/Server.h"
#include "net/transport/UdpTransport.h"
#include "shared/world/WorldDigest.h"
#include "shared/world/nodes/WorldGen.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr std::chrono::milliseconds PollInterval{2};

// A type that a signal handler may write; volatile makes the loop read it afresh on each pass.
volatile std::sig_atomic_t stopRequested = 0;

double Seconds() {
    // steady_clock never steps back, so the time between two updates cannot be negative.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void PrintDigest(int seed) {
    const HeightField field(seed);
    fmt::print("heights 0x{:016X} nodes 0x{:016X}\n", WorldDigest::OfHeights(field),
               WorldDigest::OfNodes(WorldGen::GenerateNodes(field)));
}

void Serve(const ServerOptions& options) {
    Server server(options,
                  WithBadLink(ListenUdp({.Address = options.Bind, .Port = options.Port}), options.Link, Seconds));
    const Island& land = server.State().Land;
    fmt::print("spawn at {:.0f} {:.0f}\n", land.Spawn.X, land.Spawn.Z);
    fmt::print("warehouse at {:.0f} {:.0f}\n", land.Warehouse().Place.X, land.Warehouse().Place.Z);
    fmt::print("showcase at {:.0f} {:.0f}\n", land.Showcase().Place.X, land.Showcase().Place.Z);
    fmt::print("listening on {}:{}\n", options.Bind, server.Port());
    // Into a pipe or a file, stdout is usually buffered in blocks, and whoever waits for these
    // lines might not see them while the server runs.
    std::fflush(stdout);

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
    for (double last = Seconds(); !stopRequested; std::this_thread::sleep_for(PollInterval)) {
        const double now = Seconds();
        // Passes the real time since the last update, sleep included: from 10.000 to 10.003 it is
        // 0.003 s.
        server.Update(now - std::exchange(last, now));
    }
}

}  // namespace
}  // namespace OstrelKethra::DevServer

int main(int argc, char** argv) {
    using namespace OstrelKethra::DevServer;
    OstrelKethra::CrashReport::Install();
    try {
        const ServerOptions options = ServerOptions::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
        if (options.Help) {
            fmt::print("{}", ServerOptions::Usage());
        } else if (options.Digest) {
            PrintDigest(options.Seed);
        } else {
            Serve(options);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ostrel-devserver: {}\n", error.what());
        return 1;
    }
}
