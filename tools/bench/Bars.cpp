/*
 * Checks benchmark rows against limits declared beside the benchmarks, and writes the verdicts
 * into the table. Bar objects register their rules in a shared map while statics are made.
 * BarReporter later stands between the library and the real reporter: it looks up each row's rule,
 * adds the verdict to a copy of the row's label and passes the copy on. It also remembers rows for
 * comparison and misses for the closing line.
 */
#include "bench/Bars.h"

#include <ostream>
#include <vector>

namespace Bench {
namespace {

// Met is empty for a bar that is only text, which is then shown without a verdict.
struct Rule {
    std::string Text;
    std::function<bool(const Figures&)> Met;
};

// Filled while statics are made, before any benchmark runs.
std::map<std::string, Rule>& Rules() {
    // Made on first use, so a Bar in any source file can register whatever the order in which
    // statics are made.
    static std::map<std::string, Rule> rules;
    return rules;
}

// Leaves out what the library appends for settings such as fixed iterations or real time, so a bar
// names just "ServerStart/1".
std::string RowName(const Figures::Run& run) {
    const benchmark::BenchmarkName& name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

// The multiplier is the number of units in a second: 500 microseconds give 1000 * 500 / 1000000 =
// 0.5.
double Milliseconds(double timeInUnit, benchmark::TimeUnit unit) {
    return 1000 * timeInUnit / benchmark::GetTimeUnitMultiplier(unit);
}

class BarReporter final : public benchmark::BenchmarkReporter {
public:
    explicit BarReporter(std::unique_ptr<BenchmarkReporter> display) : _display(std::move(display)) {}

    bool ReportContext(const Context& context) override { return _display->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> labelled = runs;
        for (Run& run : labelled) {
            const std::string name = RowName(run);
            // Stored before the rule is looked up, so rows without a bar can be compared with too.
            // With repetitions the last one stays.
            if (run.run_type == Run::RT_Iteration)
                _earlier.insert_or_assign(name, run);
            const auto rule = Rules().find(name);
            // A deviation or the like is no measurement that a limit could apply to, so of the
            // aggregates only mean and median are checked.
            const bool spread =
                run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean" && run.aggregate_name != "median";
            if (rule == Rules().end() || spread)
                continue;
            std::string label = rule->second.Text;
            if (rule->second.Met && run.error_occurred) {
                // A row that failed has measured nothing that could meet its bar.
                label += ": MISSED, the row failed";
                _missed.push_back(name);
            } else if (rule->second.Met) {
                try {
                    // The test throws when it asks for an absent counter or row. That counts as
                    // unchecked, not as missed.
                    const bool met = rule->second.Met(Figures(run, _earlier));
                    label += met ? ": met" : ": MISSED";
                    if (!met)
                        _missed.push_back(name);
                } catch (const std::out_of_range&) {
                    label += ": not checked, a figure it needs is not in this run";
                }
            }
            run.report_label = run.report_label.empty() ? label : run.report_label + "; " + label;
        }
        _display->ReportRuns(labelled);
    }

    void Finalize() override {
        _display->Finalize();
        // Other formats are read by programs, and a closing sentence would spoil them.
        if (!dynamic_cast<benchmark::ConsoleReporter*>(_display.get()))
            return;
        std::ostream& out = GetOutputStream();
        if (_missed.empty()) {
            out << "Every bar checked was met.\n";
            return;
        }
        out << "Bars missed:";
        for (const std::string& name : _missed)
            out << ' ' << name;
        out << '\n';
    }

private:
    std::unique_ptr<BenchmarkReporter> _display;
    std::map<std::string, Run> _earlier;
    std::vector<std::string> _missed;
};

} // namespace

double Figures::CpuMs() const {
    return Milliseconds(_run.GetAdjustedCPUTime(), _run.time_unit);
}

double Figures::RealMs() const {
    return Milliseconds(_run.GetAdjustedRealTime(), _run.time_unit);
}

double Figures::Counter(const std::string& name) const {
    return _run.counters.at(name).value;
}

Figures Figures::Row(const std::string& name) const {
    // The result refers to the map's own entry, which stays in place as further rows are added.
    return {_earlier.at(name), _earlier};
}

Bar::Bar(std::string row, std::string text, std::function<bool(const Figures&)> met) {
    // A second bar for the same row replaces the first.
    Rules().insert_or_assign(std::move(row), Rule{std::move(text), std::move(met)});
}

std::unique_ptr<benchmark::BenchmarkReporter> WithBars(std::unique_ptr<benchmark::BenchmarkReporter> display) {
    return std::make_unique<BarReporter>(std::move(display));
}

} // namespace Bench
