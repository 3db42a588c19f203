#include "engine/core/Json.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

// A body of that many empty objects, as an unfriendly client sends it.
std::string EmptyObjects(std::int64_t count) {
    std::string text = "[{}";
    for (std::int64_t i = 1; i < count; ++i)
        text += ",{}";
    return text + "]";
}

std::string Members(std::int64_t count) {
    std::string text = "{";
    for (std::int64_t i = 0; i < count; ++i)
        text += fmt::format(R"({}"m{}":0)", i == 0 ? "" : ",", i);
    return text + "}";
}

void EmptyObjectsInOnePass(benchmark::State& state) {
    const std::string text = EmptyObjects(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::ParseJsonWithin<nlohmann::json>(text, 16));
}
BENCHMARK(EmptyObjectsInOnePass)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

// The library's own depth hook, which the server used before, for comparison.
void EmptyObjectsWithADepthHook(benchmark::State& state) {
    const std::string text = EmptyObjects(state.range(0));
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) { return depth <= 16; };
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text, limitDepth, false));
}
BENCHMARK(EmptyObjectsWithADepthHook)->Arg(10'000)->Arg(40'000)->Iterations(3)->Unit(benchmark::kMillisecond);

void OrderedMembersInOnePass(benchmark::State& state) {
    const std::string text = Members(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::ParseJson(text));
}
BENCHMARK(OrderedMembersInOnePass)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

// The library's parser, which looks each name up among those before it, for comparison.
void OrderedMembersByTheLibrary(benchmark::State& state) {
    const std::string text = Members(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Json::parse(text));
}
BENCHMARK(OrderedMembersByTheLibrary)->Arg(10'000)->Arg(40'000)->Iterations(3)->Unit(benchmark::kMillisecond);

}
