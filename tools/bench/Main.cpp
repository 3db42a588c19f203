#include "bench/Alone.h"
#include "bench/Bars.h"
#include "engine/platform/LargePages.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string_view>

namespace {

// Unbuffered, so that the table and the game's lines on standard error interleave in the order they happen.
class DescriptorBuffer final : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor) : _descriptor(descriptor) {}

private:
    int_type overflow(int_type character) override {
        if (traits_type::eq_int_type(character, traits_type::eof()))
            return traits_type::not_eof(character);
        const char byte = traits_type::to_char_type(character);
        return xsputn(&byte, 1) == 1 ? character : traits_type::eof();
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override {
        std::streamsize written = 0;
        while (written < count) {
            const ssize_t result = write(_descriptor, text + written, static_cast<std::size_t>(count - written));
            if (result <= 0)
                break;
            written += result;
        }
        return written;
    }

    int _descriptor;
};

} // namespace

int main(int argc, char** argv) {
    const bool measuring = argc == 3 && std::string_view(argv[1]) == Bench::AloneOption;
    // As the game starts, but for the bare GL context that the game's start is measured against.
    if (!measuring || std::string_view(argv[2]) != "bare")
        Engine::StartWithLargePages(argv);
    // The software renderer's threads, as the floors were taken. A caller's own choice stands.
    setenv("LP_NUM_THREADS", "4", 0);

    std::unique_ptr<benchmark::BenchmarkReporter> display;
    if (!measuring) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        // Before standard output moves, so that it colours only a terminal.
        display.reset(benchmark::CreateDefaultDisplayReporter());
        benchmark::AddCustomContext("LP_NUM_THREADS", std::getenv("LP_NUM_THREADS"));
    }

    // The game writes its log on standard output. That goes to standard error, and the table keeps the real one.
    std::fflush(stdout);
    const int table = dup(STDOUT_FILENO);
    if (table < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::perror("brimlet-bench");
        return 1;
    }
    DescriptorBuffer buffer(table);
    std::ostream out(&buffer);
    if (measuring)
        return Bench::RunAlone(argv[2], out);

    display->SetOutputStream(&out);
    const auto reporter = Bench::WithBars(std::move(display));
    reporter->SetOutputStream(&out);
    benchmark::RunSpecifiedBenchmarks(reporter.get());
    benchmark::Shutdown();
    return 0;
}
