// The published worked examples of "pharma-two-stage-be": simulated
// probabilities from Potvin et al.'s, Montague et al.'s and Fuglsang's
// tables (their tolerances from three and a half joint standard errors),
// Potvin et al.'s two worked examples, single-stage totals, and the
// simulated distribution of the total.

#include <array>
#include <cmath>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/pharma/two_stage_be/two_stage_be.hpp"
#include "methods/pharma/two_stage_be/two_stage_procedure.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using engine::format_num_en;
using example::choose;
using example::expecting;

// The inputs that tell one published procedure from another. The nominal alpha of 0.05 and the
// limit of 1.25 are the same for all of them and are set in request.
struct Setting {
    std::string_view method;
    double planning_ratio;
    double rule_power;
    double alpha_1;
    double alpha_2;
};

constexpr Setting b95{"potvin_b", 0.95, 0.8, 0.0294, 0.0294};
constexpr Setting c95{"potvin_c", 0.95, 0.8, 0.0294, 0.0294};
// Method D has no choice of its own. It is entered as "potvin_c" with 0.028 in place of 0.0294, so
// d95 differs from c95 in the levels alone.
constexpr Setting d95{"potvin_c", 0.95, 0.8, 0.028, 0.028};
constexpr Setting d90{"potvin_c", 0.90, 0.8, 0.028, 0.028};
constexpr Setting c90{"potvin_c", 0.90, 0.8, 0.0294, 0.0294};
constexpr Setting b90{"potvin_b", 0.90, 0.8, 0.0294, 0.0294};
// The one setting here whose two levels differ, so its fixtures are the ones that would notice the
// stage-1 and stage-2 levels being swapped. It and the two after it aim at a power of 0.9 instead
// of 0.8.
constexpr Setting fb{"potvin_b", 0.95, 0.9, 0.0294, 0.0284};
constexpr Setting fcd95{"potvin_c", 0.95, 0.9, 0.0274, 0.0274};
constexpr Setting fcd90{"potvin_c", 0.90, 0.9, 0.0269, 0.0269};

constexpr std::string_view t1p =
    "Potvin et al. 2008, Pharm Stat 7:245-262, Table I (printed pp. 254-255)";
constexpr std::string_view t1m =
    "Montague et al. 2012, Pharm Stat 11:8-13, Table I (printed p. 10)";
constexpr std::string_view t1f = "Fuglsang 2013, AAPS J 15:659-661, Table I (printed p. 660)";
constexpr std::string_view ex =
    "Potvin et al. 2008, Pharm Stat 7:245-262, §4 Examples 1 and 2 (printed pp. 258-259; data in "
    "Appendix A, pp. 261-262)";
constexpr std::string_view t3p =
    "Potvin et al. 2008, Pharm Stat 7:245-262, Table III (printed p. 258)";
constexpr std::string_view t4m =
    "Montague et al. 2012, Pharm Stat 11:8-13, Table IV (printed p. 13)";
constexpr std::string_view t2p = "Potvin et al. 2008, Pharm Stat 7:245-262, Table II";
constexpr std::string_view t3m = "Montague et al. 2012, Pharm Stat 11:8-13, Table III";
constexpr std::string_view t2m = "Montague et al. 2012, Pharm Stat 11:8-13, Table II";

// Texts that open a fixture's description. Where one reads 0.05/0.0294, the 0.05 is the alpha set
// in request and only the second number comes from the Setting. Several texts may describe one
// Setting, as dc95, dc95t and dc95l do for c95, so text and Setting must be paired by hand in the
// tables below.
constexpr std::string_view db95 = "Method B (0.0294 at both stages, assumed ratio 0.95, 80%)";
constexpr std::string_view dc95 = "Method C (0.05/0.0294, assumed ratio 0.95, 80%)";
constexpr std::string_view dc95t =
    "Method C (0.05/0.0294, assumed ratio 0.95, 80%), its largest type I error";
constexpr std::string_view dd95 = "Method D (0.05/0.0280, assumed ratio 0.95, 80%)";
constexpr std::string_view dd90 = "Method D (0.05/0.0280, assumed ratio 0.90, 80%)";
constexpr std::string_view dc90 =
    "Method C at an assumed ratio of 0.90 (0.05/0.0294, 80%), the inflation Montague et al. report";
constexpr std::string_view db90 =
    "Method B at an assumed ratio of 0.90 (0.0294 at both stages, 80%)";
constexpr std::string_view dfb =
    "Method B at a 90% target (0.0294 at stage 1, 0.0284 at stage 2, assumed ratio 0.95)";
constexpr std::string_view dfcd95 = "Method C/D at a 90% target (0.05/0.0274, assumed ratio 0.95)";
constexpr std::string_view dfcd90 = "Method C/D at a 90% target (0.05/0.0269, assumed ratio 0.90)";
constexpr std::string_view dc95l =
    "Method C (0.05/0.0294, assumed ratio 0.95, 80%), the true ratio on the limit";
constexpr std::string_view dd90l =
    "Method D (0.05/0.0280, assumed ratio 0.90, 80%), the true ratio on the limit";

// The request of a setting at a stage-1 total, a true ratio and a CV (or a
// log-scale SD).
RawValues request(const Setting& s, int total_1, double ratio, double spread, bool as_sd) {
    RawValues values = RawValues()
                           .set("mean_ratio", ratio)
                           .set("alpha", 0.05)
                           .set("alpha_stage_1", s.alpha_1)
                           .set("alpha_stage_2", s.alpha_2)
                           .set("planning_ratio", s.planning_ratio)
                           .set("rule_power", s.rule_power)
                           .set("be_limit", 1.25)
                           .set(std::string(two_stage_be::size_axis), total_1 / 2.0)
                           .select_variant("effect", "ratio");
    // Only the spread that is supplied gets set, together with the variant that names it. The
    // tables print a CV, while the worked examples print a variance whose root is already a
    // log-scale SD; entering that root as a CV would give a slightly different SD.
    if (as_sd) {
        values.set("sd_log", spread).select_variant("spread", "sd_log");
    } else {
        values.set("cv", spread).select_variant("spread", "cv");
    }
    return choose(values, "method", s.method);
}

// Rounds up to a multiple of 1 / scale, so a printed tolerance is not tighter than the one
// computed: with a scale of 1e4, 0.01322 becomes 0.0133.
double ceil_to(double x, double scale) {
    return std::ceil(x * scale) / scale;
}

void add_table_probabilities(std::vector<Fixture>& out) {
    struct Row {
        std::string_view id, source;
        const Setting* setting;
        std::string_view description;
        int total_1;
        double cv, ratio, p, e;
    };
    // The array length is written out, so it has to change with the rows. A length larger than the
    // list would leave entries with a null setting, which the loop below dereferences.
    const std::array<Row, 15> rows = {{
        {"potvin-2008-table1-c-n24-cv30-power", t1p, &c95, dc95, 24, 0.3, 0.95, 0.8314, 0.0005},
        {"potvin-2008-table1-b-n12-cv20-power", t1p, &b95, db95, 12, 0.2, 0.95, 0.8429, 0.0005},
        {"potvin-2008-table1-b-n36-cv50-power", t1p, &b95, db95, 36, 0.5, 0.95, 0.8052, 0.0005},
        {"potvin-2008-table1-c-n48-cv30-power", t1p, &c95, dc95, 48, 0.3, 0.95, 0.8873, 0.0005},
        {"potvin-2008-table1-c-n12-cv20-typeI", t1p, &c95, dc95t, 12, 0.2, 1.25, 0.051, 0.0002},
        {"potvin-2008-table1-b-n24-cv20-typeI", t1p, &b95, db95, 24, 0.2, 1.25, 0.032, 0.0002},
        {"potvin-2008-table1-d-n12-cv30-typeI", t1p, &d95, dd95, 12, 0.3, 1.25, 0.0415, 0.0002},
        {"montague-2012-table1-d-n24-cv30-power", t1m, &d90, dd90, 24, 0.3, 0.9, 0.8108, 0.0005},
        {"montague-2012-table1-d-n36-cv40-typeI", t1m, &d90, dd90, 36, 0.4, 0.8, 0.0502, 0.0002},
        {"montague-2012-table1-c-n12-cv20-typeI", t1m, &c90, dc90, 12, 0.2, 0.8, 0.0547, 0.0002},
        {"montague-2012-table1-b-n60-cv20-power", t1m, &b90, db90, 60, 0.2, 0.9, 0.9074, 0.0005},
        {"fuglsang-2013-table1-b-n24-cv30-power", t1f, &fb, dfb, 24, 0.3, 0.95, 0.908, 0.001},
        {"fuglsang-2013-table1-cd95-n36-cv40-power", t1f, &fcd95, dfcd95, 36, 0.4, 0.95, 0.905,
         0.001},
        {"fuglsang-2013-table1-cd90-n24-cv20-typeI", t1f, &fcd90, dfcd90, 24, 0.2, 1.25, 0.0472,
         0.0002},
        {"fuglsang-2013-table1-b-n12-cv10-typeI", t1f, &fb, dfb, 12, 0.1, 1.25, 0.0298, 0.0002},
    }};
    for (const Row& row : rows) {
        const bool on_limit =
            std::fabs(row.ratio - 1.25) <= 1e-12 || std::fabs(row.ratio - 0.8) <= 1e-12;
        // Adds the variance of 10,000 replications to the square of the printed table's own error.
        // For 0.8314 and 0.0005 that is 0.14017 / 10000 + 0.00000025, whose root is 0.003777;
        // times 3.5 it is 0.01322, rounded up to 0.0133.
        const double tolerance =
            ceil_to(3.5 * std::sqrt(row.p * (1 - row.p) / 10000 + row.e * row.e), 1e4);
        out.push_back(expecting(
            {std::string(row.id), std::string(row.source),
             std::string(row.description) + ", stage 1 of " + std::to_string(row.total_1) + " (" +
                 std::to_string(row.total_1 / 2) + " per sequence), true CV " +
                 format_num_en(row.cv) + ", true ratio " + format_num_en(row.ratio) + " => " +
                 (on_limit ? "type I error" : "power") + " " + format_num_en(row.p) +
                 " by simulation of 10^6 studies; the engine's 10,000 replications at the default "
                 "seed, tolerance 3.5 joint standard errors = " +
                 format_num_en(tolerance)},
            InferenceTarget::power, {},
            request(*row.setting, row.total_1, row.ratio, row.cv, false), "power", row.p,
            tolerance));
    }
}

// Builds a fixture id from a readable label and a row key. "Example 1, method B" with
// "total_at_cv" becomes "potvin-2008-example-1-method-b-total-at-cv".
std::string example_id(std::string_view label, std::string_view key) {
    std::string id;
    for (const char c : label)
        id += (c == ' ' || c == ',') ? '-' : static_cast<char>(std::tolower(c));
    // A comma followed by a space has just produced two dashes. Searching again from the start
    // after each replacement also shrinks longer runs to a single dash.
    for (std::size_t at = id.find("--"); at != std::string::npos; at = id.find("--"))
        id.replace(at, 2, "-");
    std::string tail(key);
    for (char& c : tail)
        if (c == '_') c = '-';
    return "potvin-2008-" + id + "-" + tail;
}

// Checks the deterministic rows of derived_extras, so no simulation noise enters. The keys must
// equal the row ids written by add_rule_rows.
void add_worked_examples(std::vector<Fixture>& out) {
    struct Row {
        std::string_view label;
        const Setting* setting;
        std::string_view key;
        double variance, expected, tolerance;
        std::string_view text;
    };
    // Powers are printed to a tenth of a percent, hence a tolerance of 0.0005, while totals must
    // match exactly. Example 1 under method C has no total to check: its interim power of 0.841 is
    // above 0.8, so the study ends and add_rule_rows gives no total row.
    const std::array<Row, 8> rows = {{
        {"Example 1, method B", &b95, "interim_power_at_cv", 0.020977, 0.756, 0.0005,
         "the power with 12 subjects at 0.0294 and 10 DF is 75.6%"},
        {"Example 1, method B", &b95, "total_at_cv", 0.020977, 14, 0,
         "the smallest even total for 80% at 0.0294 is 14 subjects"},
        {"Example 1, method B", &b95, "planned_power_at_total", 0.020977, 0.831, 0.0005,
         "power = 83.1% at 14"},
        {"Example 1, method C", &c95, "interim_power_at_cv", 0.020977, 0.841, 0.0005,
         "the power at 0.05 and 10 DF is 84.1%, which precludes stage 2"},
        {"Example 2, method B", &b95, "interim_power_at_cv", 0.032634, 0.505, 0.0005,
         "the power at 0.0294 and 10 DF is 50.5%"},
        {"Example 2, method B", &b95, "total_at_cv", 0.032634, 20, 0,
         "the smallest even total for 80% at 0.0294 is 20 subjects"},
        {"Example 2, method B", &b95, "planned_power_at_total", 0.032634, 0.824, 0.0005,
         "power = 82.4% at 20"},
        {"Example 2, method C", &c95, "interim_power_at_cv", 0.032634, 0.649, 0.0005,
         "the power at 0.05 and 10 DF is 64.9%"},
    }};
    // Every example has a stage 1 of 12, which gives the 10 degrees of freedom quoted in the
    // texts. The variance 0.020977 is entered as an SD of about 0.1448. The true ratio of 0.95 is
    // needed to complete the request, but add_rule_rows works from the rule and the SD alone.
    for (const Row& row : rows) {
        out.push_back(expecting(
            {example_id(row.label, row.key), std::string(ex),
             std::string(row.label) + ": stage 1 of 12 with s1^2 = " + format_num_en(row.variance) +
                 " (assumed ratio 0.95, 80%) => " + std::string(row.text)},
            InferenceTarget::power, {},
            request(*row.setting, 12, 0.95, std::sqrt(row.variance), true), std::string(row.key),
            row.expected, row.tolerance));
    }
}

// Checks the single-stage comparison row. The printed total is also entered as the stage-1 size,
// but derived_extras works this row out before it looks at a size, so that entry does not steer
// the result. The match must be exact.
void add_single_stage_totals(std::vector<Fixture>& out) {
    struct Row {
        std::string_view id, source;
        double ratio, cv;
        int total;
    };
    const std::array<Row, 3> rows = {{{"potvin-2008-table3-cv30", t3p, 0.95, 0.3, 40},
                                      {"potvin-2008-table3-cv60", t3p, 0.95, 0.6, 134},
                                      {"montague-2012-table4-cv50", t4m, 0.9, 0.5, 202}}};
    for (const Row& row : rows) {
        // Picks the Setting whose assumed ratio equals the row's true ratio. The expected total
        // does not hang on this choice, since both Settings share the target of 0.8 and the row
        // uses neither the assumed ratio nor the stage levels.
        const Setting& s = row.ratio > 0.92 ? c95 : d90;
        out.push_back(
            expecting({std::string(row.id), std::string(row.source),
                       "Single-stage 2x2 at a true ratio of " + format_num_en(row.ratio) +
                           " and a CV of " + format_num_en(row.cv) + ", 80% power at 0.05 => " +
                           std::to_string(row.total) + " in all"},
                      InferenceTarget::power, {}, request(s, row.total, row.ratio, row.cv, false),
                      "single_stage_total", row.total, 0));
    }
}

// Checks the rows of simulated_extras: the mean total, its percentiles and the chance of a second
// stage. Each expectation of a scenario becomes a fixture of its own, with the same request and a
// different key.
void add_size_distributions(std::vector<Fixture>& out) {
    struct Expectation {
        std::string_view key;
        double value;
    };
    // sd_total is the spread of the total between studies and sets the noise of its mean. rounding
    // is half a unit of the last printed digit of that mean: 0.05 where the table gives 39.9, 0.5
    // where it gives 82. The list of expectations varies in length from scenario to scenario.
    struct Scenario {
        std::string_view id, source;
        const Setting* setting;
        std::string_view description;
        int total_1;
        double cv, ratio, sd_total, rounding;
        std::vector<Expectation> expectations;
    };
    // The numbers within a scenario hang together. In the first, 0.566 of the studies go on, so
    // 43.4% stop at the stage-1 total of 24; that is why the 5th percentile is 24, while the
    // median of 38 already belongs to a study with a second stage.
    const std::array<Scenario, 6> scenarios = {{
        {"potvin-2008-table2-c-n24-cv30",
         t2p,
         &c95,
         dc95,
         24,
         0.3,
         0.95,
         17.0,
         0.05,
         {{"expected_total", 39.9},
          {"total_p05", 24},
          {"total_p50", 38},
          {"total_p95", 70},
          {"stage_2_probability", 0.566}}},
        {"potvin-2008-table2-b-n12-cv20",
         t2p,
         &b95,
         db95,
         12,
         0.2,
         0.95,
         10.1,
         0.05,
         {{"expected_total", 20.6},
          {"total_p50", 18},
          {"total_p95", 40},
          {"stage_2_probability", 0.564}}},
        {"potvin-2008-table2-c-n36-cv40-limit",
         t2p,
         &c95,
         dc95l,
         36,
         0.4,
         1.25,
         19.7,
         0.05,
         {{"expected_total", 78.3}, {"total_p95", 112}, {"stage_2_probability", 0.961}}},
        {"potvin-2008-table2-b-n48-cv30",
         t2p,
         &b95,
         db95,
         48,
         0.3,
         0.95,
         3.5,
         0.05,
         {{"expected_total", 48.9}, {"total_p95", 56}, {"stage_2_probability", 0.094}}},
        {"montague-2012-table3-d-n24-cv30",
         t3m,
         &d90,
         dd90,
         24,
         0.3,
         0.9,
         41.6,
         0.5,
         {{"expected_total", 82}, {"total_p05", 24}, {"stage_2_probability", 0.753}}},
        {"montague-2012-table2-d-n36-cv40-limit",
         t2m,
         &d90,
         dd90l,
         36,
         0.4,
         0.8,
         44.0,
         0.5,
         {{"expected_total", 162}, {"stage_2_probability", 0.974}}},
    }};
    // Wording for the description only. A key not named above falls through to the second-stage
    // text, so a new kind of expectation needs its own line here.
    const auto label_of = [](std::string_view key) -> std::string_view {
        if (key == "expected_total") return "mean total";
        if (key == "total_p05") return "5th percentile of the total";
        if (key == "total_p50") return "median total";
        if (key == "total_p95") return "95th percentile of the total";
        return "share of studies with a second stage";
    };
    for (const Scenario& s : scenarios) {
        for (const Expectation& e : s.expectations) {
            // Percentiles keep this fixed tolerance. Totals move in steps of two, so it allows the
            // simulated percentile to land one step away from the printed one.
            double tolerance = 2;
            if (e.key == "expected_total") {
                // The factor 0.000101 is 1/10,000 + 1/1,000,000, the engine's replications and the
                // source's studies taken together. An SD of 17.0 gives 3.5 * 17.0 * 0.01005 =
                // 0.598; adding 0.05 for rounding makes 0.648, which goes up to 0.65.
                tolerance = ceil_to(3.5 * s.sd_total * std::sqrt(0.000101) + s.rounding, 100);
            } else if (e.key == "stage_2_probability") {
                // The same joint factor applied to the variance of a share, plus 0.0005 for a
                // value printed to three decimals. For 0.566 it is 3.5 * 0.00498 + 0.0005 =
                // 0.01793, rounded up to 0.018.
                tolerance =
                    ceil_to(3.5 * std::sqrt(e.value * (1 - e.value) * 0.000101) + 0.0005, 1e4);
            }
            // Only the copy used in the fixture id gets dashes. The key itself is passed on
            // unchanged, because it has to match the id of a row from simulated_extras.
            std::string tail(e.key);
            for (char& c : tail)
                if (c == '_') c = '-';
            out.push_back(expecting(
                {std::string(s.id) + "-" + tail, std::string(s.source),
                 std::string(s.description) + ", stage 1 of " + std::to_string(s.total_1) +
                     ", true CV " + format_num_en(s.cv) + ", true ratio " + format_num_en(s.ratio) +
                     " => " + std::string(label_of(e.key)) + " " + format_num_en(e.value) +
                     " by simulation of 10^6 studies; the engine's 10,000 replications at the "
                     "default seed, tolerance " +
                     format_num_en(tolerance)},
                InferenceTarget::power, {}, request(*s.setting, s.total_1, s.ratio, s.cv, false),
                std::string(e.key), e.value, tolerance));
        }
    }
}

}  // namespace

std::vector<Fixture> two_stage_be_examples() {
    std::vector<Fixture> out;
    // 15 table probabilities, 8 worked values, 3 single-stage totals and 20 expectations from the
    // size distributions make 46. The number only saves reallocations; the list grows past it if
    // rows are added.
    out.reserve(46);
    add_table_probabilities(out);
    add_worked_examples(out);
    add_single_stage_totals(out);
    add_size_distributions(out);
    return out;
}

// Hands out the same list as the free function, so the method's fixtures and the published
// examples cannot drift apart. The list is built anew on each call.
std::vector<Fixture> TwoStageBe::fixtures() const {
    return two_stage_be_examples();
}

}  // namespace sorvelt::pharma
