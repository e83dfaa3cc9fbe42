// The published worked examples of "pharma-abe-replicate", every one under
// the equivalence frame: PASS chapters 545 (Examples 1 to 3) and 540
// (Example 3), the cells of Chen, Ruda and Li's tables on hand less those
// their central-t route does not reproduce, and Davit et al.'s Table I for
// the full replicate.

#include <algorithm>
#include <array>
#include <string>

#include "core/base/saturate.hpp"
#include "core/i18n/format_num.hpp"
#include "methods/pharma/abe_replicate/abe_replicate.hpp"
#include "methods/pharma/abe_replicate/chen_ruda_li_1997.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using abe_replicate::size_axis;
using engine::format_num_en;
using example::choose;
using example::expecting;

// Passed to expecting() by both builders below; it is the same key that designed() sets to
// "equivalence".
const std::vector<std::string> frame = {"frame"};

// Changes the caller's values in place and returns a reference to them. The callers below return
// RawValues by value, so their local object is copied out before it goes away.
RawValues& designed(RawValues& values, std::string_view design, std::string_view route) {
    choose(values, "design", design);
    choose(values, "power_computed_by", route);
    return choose(values, "frame", "equivalence");
}

// The limits 0.8 to 1.25 with the ratio and the CV as entered.
RawValues ratio_inputs(std::string_view design, std::string_view route, double ratio, double cv) {
    // The margin is given in the same form as the effect: here a ratio of 1.25, in log_inputs a
    // log difference of 0.2. Each key set needs its matching select_variant, which names the form
    // that was entered.
    RawValues values = RawValues()
                           .set("mean_ratio", ratio)
                           .set("cv", cv)
                           .set("margin", 1.25)
                           .set("alpha", 0.05)
                           .select_variant("effect", "ratio")
                           .select_variant("spread", "cv");
    return designed(values, design, route);
}

// Balaam's design on the log scale: σ_W 0.10, limits ±0.20.
RawValues log_inputs(std::string_view route, double delta) {
    RawValues values = RawValues()
                           .set("log_ratio", delta)
                           .set("sd_log", 0.1)
                           .set("margin", 0.2)
                           .set("alpha", 0.05)
                           .select_variant("effect", "log_ratio")
                           .select_variant("spread", "sd_log");
    return designed(values, "balaam", route);
}

// The tolerance is half a unit in the fourth decimal, the precision the powers are printed with:
// 0.3051 accepts 0.30505 to 0.30515. The size is set here and not in the input builders, because
// the size examples share those builders and must leave it open.
Fixture power_example(example::Texts texts, RawValues values, double per_sequence, double power) {
    values.set(std::string(size_axis), per_sequence);
    return expecting(std::move(texts), InferenceTarget::power, frame, std::move(values), "power",
                     power, 0.00005);
}

// A tolerance of 0 asks for the published size exactly, so one participant per sequence more or
// less fails the example. The target is a fraction, 0.9 for 90%.
Fixture size_example(example::Texts texts, RawValues values, double power_target,
                     double per_sequence) {
    values.set("power_target", power_target);
    return expecting(std::move(texts), InferenceTarget::sample_size, frame, std::move(values),
                     std::string(size_axis), per_sequence, 0);
}

void add_pass_545(std::vector<Fixture>& out) {
    struct Row {
        int total;
        double power;
    };
    // The expected 0 at 10 subjects exercises the floor in the central-t route; the other rows
    // check the formula itself.
    constexpr std::array<Row, 6> example_1 = {
        {{10, 0}, {20, 0.3051}, {30, 0.5858}, {40, 0.7483}, {60, 0.9035}, {80, 0.9627}}};
    // The size per sequence is half the total. The description divides as integers, which is exact
    // because every total here is even, while the input divides by 2.0 to pass a double.
    for (const Row& row : example_1) {
        const std::string n = std::to_string(row.total);
        out.push_back(power_example(
            {"pass-545-ex1-n" + n, "PASS 2026 chapter 545, Example 1 (printed p. 545-8)",
             "Three-period dual TRR | RTT, limits 0.8 to 1.25, true ratio 0.96, COV 0.40, a total "
             "of " +
                 n + " (" + std::to_string(row.total / 2) +
                 " per sequence), the central-t power PASS prints => " + format_num_en(row.power)},
            ratio_inputs("dual_trr_rtt", "central_t", 0.96, 0.4), row.total / 2.0, row.power));
    }
    // Solved by the exact route although the table above is central-t. The two agree with each
    // other here: 60 subjects have a central-t power of 0.9035, just over the 90% asked for, and
    // 40 have only 0.7483.
    out.push_back(size_example(
        {"pass-545-ex2-power-90", "PASS 2026 chapter 545, Example 2 (printed p. 545-11)",
         "TRR | RTT, limits 0.8 to 1.25, true ratio 0.96, COV 0.40, 90% power => 60 in all, 30 "
         "per sequence"},
        ratio_inputs("dual_trr_rtt", "exact_tost", 0.96, 0.4), 0.9, 30));
    // `power` is the target the size is solved for, `printed` the power reached at that size,
    // which is higher because sizes are whole.
    struct Balaam {
        double power;
        int total;
        double printed;
    };
    constexpr std::array<Balaam, 2> example_3 = {{{0.8, 16, 0.8106}, {0.9, 20, 0.9085}}};
    const std::string source = "PASS 2026 chapter 545, Example 3 (printed p. 545-13)";
    // Each row gives two examples that check opposite directions: the size from the target by the
    // exact route, then the power at that size by the central-t route. The first row asks for 80%,
    // expects 16/4 = 4 per sequence, and then expects 0.8106 at 4 per sequence.
    for (const Balaam& row : example_3) {
        const std::string percent = format_num_en(100 * row.power);
        const std::string n = std::to_string(row.total);
        out.push_back(size_example(
            {"pass-545-ex3-size-" + percent, source,
             "Balaam's TT | RR | TR | RT, limits 0.8 to 1.25, true ratio 1, COV 0.10025, " +
                 percent + "% power => " + n + " in all, " + std::to_string(row.total / 4) +
                 " per sequence (Chen, Ruda & Li's table, through PASS)"},
            ratio_inputs("balaam", "exact_tost", 1, 0.10025), row.power, row.total / 4.0));
        out.push_back(power_example(
            {"pass-545-ex3-power-n" + n, source,
             "Balaam's design at " + n +
                 " in all, ratio 1, COV 0.10025, the central-t power PASS prints => " +
                 format_num_en(row.printed)},
            ratio_inputs("balaam", "central_t", 1, 0.10025), row.total / 4.0, row.printed));
    }
}

void add_pass_540(std::vector<Fixture>& out) {
    struct Row {
        double delta;
        int total;
        double printed;
    };
    // Difference on the log scale, total over Balaam's four sequences, and central-t power at that
    // total. The size grows steeply as the difference nears the limit of 0.2: from 24 at 0 to 276
    // at 0.15.
    constexpr std::array<Row, 4> rows = {
        {{0, 24, 0.9041}, {0.05, 36, 0.9266}, {0.1, 72, 0.9065}, {0.15, 276, 0.9003}}};
    const std::string source = "PASS 2026 chapter 540, Example 3 (printed p. 540-10)";
    for (const Row& row : rows) {
        // The id carries the difference in hundredths, 0.05 becoming "d5", which keeps a decimal
        // point out of it; the description shows the plain value.
        const std::string d = format_num_en(100 * row.delta);
        const std::string delta = format_num_en(row.delta);
        const std::string n = std::to_string(row.total);
        out.push_back(
            size_example({"pass-540-ex3-size-d" + d, source,
                          "Balaam's design, σ_W 0.10, limits ±0.20, difference " + delta +
                              ", 90% power => " + n + " in all, " + std::to_string(row.total / 4) +
                              " per sequence (Chen, Ruda & Li's p. 757, through PASS)"},
                         log_inputs("exact_tost", row.delta), 0.9, row.total / 4.0));
        // The first row has 24/4 = 6 per sequence, hence 21 degrees of freedom and a standard
        // error of sqrt(2·0.01/6) ≈ 0.0577, which leads to the 0.9041 expected.
        out.push_back(power_example(
            {"pass-540-ex3-power-d" + d, source,
             "Balaam's design at " + n + " in all, σ_W 0.10, limits ±0.20, difference " + delta +
                 ", the central-t power PASS prints => " + format_num_en(row.printed)},
            log_inputs("central_t", row.delta), row.total / 4.0, row.printed));
    }
}

// Indexed by table number less one, so the numbers have to lie between 1 and 8.
constexpr std::array<std::string_view, 8> roman = {"I", "II", "III", "IV",
                                                   "V", "VI", "VII", "VIII"};
// Column headings of the tables, thetas for the log scale and ratios for the other. Entry j
// belongs to totals[j] of a row, so a log-scale row may hold at most 4 totals and a ratio row at
// most 8, in this order.
constexpr std::array<double, 4> thetas = {0, 0.05, 0.1, 0.15};
constexpr std::array<double, 8> ratios = {0.85, 0.9, 0.95, 1, 1.05, 1.1, 1.15, 1.2};

// A cell is left out only when the table number, the power, the column suffix and the CV all match
// one exclusion. The suffix is compared as text, so the exclusion list has to spell it just as
// add_chen_ruda_li_1997 builds it.
bool excluded(int table, int power_percent, const std::string& suffix, int cv) {
    for (const chen_ruda_li_1997::Exclusion& e : chen_ruda_li_1997::exclusions()) {
        if (e.number == table && e.power_percent == power_percent && e.suffix == suffix &&
            std::ranges::find(e.cvs, cv) != e.cvs.end()) {
            return true;
        }
    }
    return false;
}

// All four coordinates of the cell go into the id, so two different cells cannot share one. Table
// 2, 80% power, CV 20 and the column 0.05 give "ccl-1997-t2-power80-cv20-theta5".
std::string chen_ruda_li_1997_id(int table, int power_percent, int cv, const std::string& suffix) {
    return "ccl-1997-t" + std::to_string(table) + "-power" + std::to_string(power_percent) + "-cv" +
           std::to_string(cv) + "-" + suffix;
}

// A cell's inputs: the table's design at the row's power by the central-t
// route, the CV read as the log-scale SD, the column's difference (limits
// ±0.2) or ratio (limits 0.8 to 1.25).
RawValues table_inputs(const chen_ruda_li_1997::Table& table, const chen_ruda_li_1997::Row& row,
                       std::size_t column) {
    // The table's CV is a whole percentage, so 20 becomes 0.2; dividing by 100.0 avoids an integer
    // division that would give 0. Entering it as "sd_log" bypasses the conversion from a CV.
    RawValues values = RawValues()
                           .set("alpha", 0.05)
                           .set("sd_log", row.cv / 100.0)
                           .select_variant("spread", "sd_log");
    // Effect, margin and variant change together, because a ratio limit beside a log difference
    // would describe a different test.
    if (table.scale == chen_ruda_li_1997::Scale::log) {
        values.set("log_ratio", thetas[column])
            .set("margin", 0.2)
            .select_variant("effect", "log_ratio");
    } else {
        values.set("mean_ratio", ratios[column])
            .set("margin", 1.25)
            .select_variant("effect", "ratio");
    }
    return designed(values, table.design, "central_t");
}

void add_chen_ruda_li_1997(std::vector<Fixture>& out) {
    for (const chen_ruda_li_1997::Table& table : chen_ruda_li_1997::tables()) {
        // Every table's design has to be an id that layout() knows, since the result is read
        // without a test. Kept as a double so that the divisions by it below are not integer ones:
        // 24 over 4 sequences is 6.0.
        const double sequences = abe_replicate::layout(table.design)->sequences;
        const std::string source = "Chen, Ruda & Li 1997, Table " +
                                   std::string(roman[table.number - 1]) + " (printed p. " +
                                   std::to_string(table.page) + ")";
        for (const chen_ruda_li_1997::Row& row : table.rows) {
            // Adding 0.5 before the conversion to int rounds to the nearest percentage, so a
            // product that lands just under a whole number does not lose 1 and miss its exclusion
            // or change its id.
            const int percent = saturate_cast<int>(100 * row.power + 0.5);
            for (std::size_t j = 0; j < row.totals.size(); ++j) {
                // One text serves the exclusion lookup, the id and the description. Differences
                // are scaled by 100 ("theta5" for 0.05), ratios are not ("ratio0.95").
                const std::string suffix = table.scale == chen_ruda_li_1997::Scale::log
                                               ? "theta" + format_num_en(100 * thetas[j])
                                               : "ratio" + format_num_en(ratios[j]);
                // Tested before the example is built, so an excluded cell leaves no trace in the
                // list while its column index still advances.
                if (excluded(table.number, percent, suffix, row.cv)) continue;
                const int total = row.totals[j];
                out.push_back(size_example(
                    {chen_ruda_li_1997_id(table.number, percent, row.cv, suffix), source,
                     std::string(table.design) + ", CV " + std::to_string(row.cv) + "%, " + suffix +
                         ", " + std::to_string(percent) + "% power => " + std::to_string(total) +
                         " in all, " + format_num_en(total / sequences) +
                         " per sequence (Chen, Ruda & Li's central-t power, the 0.8 to 1.25 or "
                         "±20% limits)"},
                    table_inputs(table, row, j), row.power, total / sequences));
            }
        }
    }
}

void add_davit_2012(std::vector<Fixture>& out) {
    struct Row {
        double cv;
        std::array<int, 3> totals;
    };
    constexpr std::array<double, 3> gmrs = {1, 1.05, 1.1};
    // One row per CV, with its totals in the order of the ratios in gmrs, 15 examples in all. The
    // totals cover two sequences and are all even, so the integer halves in the descriptions equal
    // the sizes expected: CV 0.3 at ratio 1.05 has 20 in all, 10 per sequence.
    constexpr std::array<Row, 5> rows = {{{0.15, {6, 8, 12}},
                                          {0.3, {18, 20, 36}},
                                          {0.45, {34, 42, 72}},
                                          {0.6, {56, 66, 118}},
                                          {0.75, {80, 96, 172}}}};
    for (const Row& row : rows) {
        for (std::size_t j = 0; j < gmrs.size(); ++j) {
            const std::string cv = format_num_en(100 * row.cv);
            const std::string gmr = format_num_en(100 * gmrs[j]);
            const int total = row.totals[j];
            // The CV goes in through the "cv" form and so passes through the spread conversion,
            // unlike the cells of Chen, Ruda and Li's tables, which enter the SD directly.
            out.push_back(size_example(
                {"davit-2012-t1-cv" + cv + "-gmr" + gmr,
                 "Davit et al. 2012, Table I (p. 2 of the article)",
                 "Four-way fully replicated crossover, within-subject CV " + cv + "%, GMR " + gmr +
                     "%, σ_WT = σ_WR, σ_D = 0, 80% power, limits 80-125% => " +
                     std::to_string(total) + " in all, " + std::to_string(total / 2) +
                     " per sequence"},
                ratio_inputs("full_replicate_trtr_rtrt", "exact_tost", gmrs[j], row.cv), 0.8,
                total / 2.0));
        }
    }
}

}  // namespace

// The order of the four calls is the order of the resulting list. The reservation only saves
// reallocations; a longer list would still be correct.
std::vector<Fixture> abe_replicate_examples() {
    std::vector<Fixture> out;
    out.reserve(200);
    add_pass_545(out);
    add_pass_540(out);
    add_chen_ruda_li_1997(out);
    add_davit_2012(out);
    return out;
}

// Passes the plain list through examples::runnable, so code that needs the examples as published
// calls abe_replicate_examples() instead.
std::vector<Fixture> AbeReplicate::fixtures() const {
    return examples::runnable(abe_replicate_examples());
}

}  // namespace sorvelt::pharma
