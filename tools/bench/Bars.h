#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Bench {

// A row of the table, as a bar reads it. Times are per iteration.
class Figures {
public:
    using Run = benchmark::BenchmarkReporter::Run;

    Figures(const Run& run, const std::map<std::string, Run>& earlier) : _run(run), _earlier(earlier) {}

    double CpuMs() const;
    double RealMs() const;
    // Throws std::out_of_range when the row has no such counter.
    double Counter(const std::string& name) const;
    // A row further up the table. Throws std::out_of_range when this run left it out.
    Figures Row(const std::string& name) const;

private:
    const Run& _run;
    const std::map<std::string, Run>& _earlier;
};

// What the row of that name (the function and its arguments, as in "BattleMarching/100") must come to. The table
// prints it at the row's end, with whether this run met it; a bar without a test only says what the row is for.
struct Bar {
    Bar(std::string row, std::string text, std::function<bool(const Figures&)> met = {});
};

// Passes the rows on to `display` with their bars, and ends a console table with the bars that were missed.
std::unique_ptr<benchmark::BenchmarkReporter> WithBars(std::unique_ptr<benchmark::BenchmarkReporter> display);

} // namespace Bench
