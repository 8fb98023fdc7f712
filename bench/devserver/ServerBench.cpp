#include <benchmark/benchmark.h>

#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

// Target: 5 ms. Every player is a real connection, so the cost of its messages counts.
void TickWith64Players(benchmark::State& state) {
    LocalServer game{ServerOptions{}};
    std::vector<Guest*> guests;
    for (int index = 0; index < GameConfig::MaxPlayers; ++index) guests.push_back(&game.Join(std::to_string(index)));
    for (auto _ : state) {
        state.PauseTiming();
        for (Guest* guest : guests) {
            guest->Client.SetInput(0.0f, 1.0f, guest->Client.Yaw + 3.0f, 0.0f, false, false, false, false);
            guest->Client.Update(Realm::Dt);
        }
        state.ResumeTiming();
        game.Host.Update(Realm::Dt);
    }
}
BENCHMARK(TickWith64Players)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace OstrelKethra::DevServer
