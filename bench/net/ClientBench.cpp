// The client's work on a full server.
#include "../shared/CountAllocations.h"
#include "support/ScriptedServer.h"

namespace OstrelKethra::Shared {
namespace {

constexpr int OtherPlayers = 63;
constexpr int UnacknowledgedCommands = 10;

// Nothing is ever acknowledged, so each snapshot replays the same commands. Budget: 0.1 ms, without allocation.
void FullSnapshotWithReplay(benchmark::State& state) {
    ScriptedServer server;
    server.Welcome();
    ToClient::Snapshot snapshot{.Own = server.Client.Motor};
    for (int i = 0; i < OtherPlayers; ++i)
        snapshot.Players.push_back({.Id = 100 + i, .Pos = {static_cast<float>(i), 5.0f, 20.0f}, .Held = ItemId::Rifle});
    const PacketBytes packet = BytesOf(snapshot);

    server.Client.SetInput(0.0f, 1.0f, 45.0f, 0.0f, false, true, false, false);
    for (int i = 0; i < UnacknowledgedCommands; ++i) server.Client.Update(GameConfig::TickDt);
    server.Client.OnReceive(packet);

    const CountAllocations allocations(state);
    for (auto _ : state) {
        server.Client.Clock += 0.1;
        server.Client.OnReceive(packet);
    }
}
BENCHMARK(FullSnapshotWithReplay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace OstrelKethra::Shared
