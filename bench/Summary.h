#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The closing table of the benchmark program: each figure beside its floor, measured in the same
// run, with their ratio and the goal. With repetitions, each number is the least of its
// repetitions: on a shared machine every disturbance only adds time.
namespace benchsummary {

// One number taken from a benchmark's result.
struct Quantity {
    enum class Kind {
        CpuTime,   // the CPU time of one iteration (the process's, all threads)
        RealTime,  // the time of one iteration as the benchmark timed it (manual time included)
        Counter,   // a counter the benchmark set, in MiB
    };
    std::string benchmark;  // the name as registered ("LoadSkin/default")
    Kind kind = Kind::CpuTime;
    std::string counter;  // for Kind::Counter
};

struct Goal {
    enum class Kind { None, AtMostRatio, BelowSeconds };
    Kind kind = Kind::None;
    double value = 0;
};

// A row of the table. The floor is the sum of its quantities; a row without a floor shows only
// what was measured.
struct Row {
    std::string figure;
    Quantity measured;
    std::vector<Quantity> floor;
    Goal goal;
};

// Passes every result on to the console as usual and keeps it for the table.
class Reporter : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only, as the library's own console output.
    Reporter();
    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints the rows whose benchmarks ran; the others are left out.
    void printTable(const std::vector<Row>& rows) const;

private:
    std::optional<double> value(const Quantity& quantity) const;
    static std::optional<double> valueOf(const Run& run, const Quantity& quantity);

    // By registered name: every repetition, or the median alone when only aggregates are shown.
    std::map<std::string, std::vector<Run>> m_runs;
};

}  // namespace benchsummary
