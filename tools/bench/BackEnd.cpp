#include "engine/platform/headless/TemporaryFolder.h"
#include "standins/server/Server.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

// With an argument of 1, the database exists already.
void ServerStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            const Engine::TemporaryFolder folder;
            const Standins::ServerOptions options{.DataDirectory = folder.Path()};
            // This server is gone again at the end of the statement, and leaves its files for the
            // timed one to find.
            if (state.range(0) == 1)
                const Standins::Server earlier(options);
            state.ResumeTiming();
            const Standins::Server server(options);
            // Paused before the scope closes, so neither the server's stop nor the folder's
            // removal is timed.
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(ServerStart)->Arg(0)->Arg(1)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

void ServerStop(benchmark::State& state) {
    // Shared by all iterations, so only the first server starts on an empty folder.
    const Engine::TemporaryFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Standins::Server> server(std::in_place, Standins::ServerOptions{.DataDirectory = folder.Path()});
        state.ResumeTiming();
        server.reset();
    }
}
BENCHMARK(ServerStop)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

}
