/*
 * Collects Google Benchmark results while passing them on to the console output, then prints a
 * table setting each measured figure beside a floor summed from other benchmarks of the same run.
 * ReportRuns keeps the usable runs in m_runs by function name, and printTable resolves each row
 * through value, which takes the least over those runs via valueOf. The table only sees runs that
 * ReportRuns received before printTable is called.
 */
#include "bench/Summary.h"

#include <unistd.h>

#include <cstdio>

namespace benchsummary {

namespace {

// "157 ms", "412 µs", "1.23 s": three significant digits in the largest unit below the value.
std::string formatSeconds(double seconds) {
    // 0.000412 s falls below 1e-3 and prints "412 µs", 0.157 s prints "157 ms", and 1.234 s stays
    // in seconds as "1.23 s".
    const char* unit = "s";
    double v = seconds;
    if (seconds < 1e-3) {
        unit = "µs";
        v = seconds * 1e6;
    } else if (seconds < 1.0) {
        unit = "ms";
        v = seconds * 1e3;
    }
    char text[32];
    std::snprintf(text, sizeof text, v < 10 ? "%.2f %s" : v < 100 ? "%.1f %s" : "%.0f %s", v, unit);
    return text;
}

std::string formatMiB(double mib) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", mib);
    return text;
}

std::string formatGoal(const Goal& goal) {
    char text[32];
    switch (goal.kind) {
        case Goal::Kind::None:
            return "-";
        case Goal::Kind::AtMostRatio:
            std::snprintf(text, sizeof text, "<= %.1fx", goal.value);
            return text;
        case Goal::Kind::BelowSeconds:
            return "< " + formatSeconds(goal.value);
    }
    return "-";
}

// Pads `text` to `width` columns; "µ" takes two bytes but one column.
std::string padded(const std::string& text, std::size_t width) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). "412 µs" is 7 bytes but 6
    // columns, so width 12 adds 6 spaces. Longer text is not cut.
    std::size_t columns = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++columns;
    return text + std::string(columns < width ? width - columns : 0, ' ');
}

}  // namespace

Reporter::Reporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void Reporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        // operator[] makes an entry even for a run that is not kept, so a name seen only through
        // other aggregates has an empty list and value finds nothing for it.
        std::vector<Run>& kept = m_runs[run.run_name.function_name];
        // The median is kept only when no iteration run of that name came before it, as when the
        // library delivers aggregates alone.
        if (run.run_type == Run::RT_Iteration)
            kept.push_back(run);
        else if (run.aggregate_name == "median" && kept.empty())
            kept.push_back(run);
    }
    ConsoleReporter::ReportRuns(runs);
}

std::optional<double> Reporter::valueOf(const Run& run, const Quantity& quantity) {
    // The multiplier counts time units per second (1e9 for nanoseconds), so 157000000 ns / 1e9
    // gives 0.157 s per iteration.
    const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
    switch (quantity.kind) {
        case Quantity::Kind::CpuTime:
            return run.GetAdjustedCPUTime() / perSecond;
        case Quantity::Kind::RealTime:
            return run.GetAdjustedRealTime() / perSecond;
        case Quantity::Kind::Counter: {
            const auto counter = run.counters.find(quantity.counter);
            if (counter == run.counters.end()) return std::nullopt;
            return counter->second.value;
        }
    }
    return std::nullopt;
}

std::optional<double> Reporter::value(const Quantity& quantity) const {
    const auto it = m_runs.find(quantity.benchmark);
    if (it == m_runs.end()) return std::nullopt;
    // Repetitions of 160, 157 and 171 ms give 157 ms. Nothing comes back when the name never ran
    // or no kept run has the quantity.
    std::optional<double> least;
    for (const Run& run : it->second)
        if (const std::optional<double> v = valueOf(run, quantity); v && (!least || *v < *least))
            least = v;
    return least;
}

void Reporter::printTable(const std::vector<Row>& rows) const {
    const std::size_t widths[] = {52, 12, 12, 8, 10};
    std::printf(
        "\nEach figure beside its floor, measured in this run (the least of its "
        "repetitions)\n\n");
    std::printf("%s%s%s%s%s%s\n", padded("Figure", widths[0]).c_str(),
                padded("Measured", widths[1]).c_str(), padded("Floor", widths[2]).c_str(),
                padded("Ratio", widths[3]).c_str(), padded("Goal", widths[4]).c_str(), "Met");
    std::printf(
        "%s\n",
        std::string(widths[0] + widths[1] + widths[2] + widths[3] + widths[4] + 4, '-').c_str());
    for (const Row& row : rows) {
        const std::optional<double> measured = value(row.measured);
        if (!measured) continue;
        std::optional<double> floor;
        // An empty floor list shows "-". Any missing part drops the whole floor rather than
        // showing a partial sum. Parts of 0.040 s and 0.012 s give 0.052 s.
        if (!row.floor.empty()) {
            floor = 0.0;
            for (const Quantity& part : row.floor) {
                const std::optional<double> v = value(part);
                if (!v) {
                    floor.reset();
                    break;
                }
                *floor += *v;
            }
        }
        const bool memory = row.measured.kind == Quantity::Kind::Counter;
        const auto format = [memory](double v) { return memory ? formatMiB(v) : formatSeconds(v); };
        std::string ratio = "-";
        std::optional<double> r;
        // Requiring a positive floor keeps zero out of the division: 0.157 / 0.052 prints "3.02x".
        if (floor && *floor > 0) {
            r = *measured / *floor;
            char text[16];
            std::snprintf(text, sizeof text, "%.2fx", *r);
            ratio = text;
        }
        // Met stays empty for a row without a goal, or for a ratio goal without a ratio. A
        // BelowSeconds goal judges the measured value alone, with or without a floor.
        std::string met = "";
        if (row.goal.kind == Goal::Kind::AtMostRatio && r)
            met = *r <= row.goal.value ? "yes" : "no";
        if (row.goal.kind == Goal::Kind::BelowSeconds)
            met = *measured < row.goal.value ? "yes" : "no";
        std::printf("%s%s%s%s%s%s\n", padded(row.figure, widths[0]).c_str(),
                    padded(format(*measured), widths[1]).c_str(),
                    padded(floor ? format(*floor) : "-", widths[2]).c_str(),
                    padded(ratio, widths[3]).c_str(),
                    padded(formatGoal(row.goal), widths[4]).c_str(), met.c_str());
    }
    std::fflush(stdout);
}

}  // namespace benchsummary
