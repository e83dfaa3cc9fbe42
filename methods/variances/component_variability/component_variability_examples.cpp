// The published worked examples of "variance-between-subject" and
// "variance-total-replicated": Ruda's non-inferiority sizes for each id, then
// the cells of PASS's tables of modified large-sample tests that the id's
// flag selects, each run as a full computation by the catalogue's
// validation.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "methods/shared/published_example.hpp"
#include "methods/variances/component_variability/component_variability.hpp"
#include "methods/variances/pass_cells.hpp"

namespace sorvelt::variances {
namespace {

using example::choose;
using example::num;

// Every fixture in this file is keyed by this one copy of the header's axis name, so the published
// sizes land on the axis that schema() declares. It is a namespace-scope string built at start-up,
// so the examples must not be requested from another file's static initialiser, which could run
// first.
const std::string axis(component_variability::size_axis);

// Ruda's components: σ_BT 0.3, σ_BR 0.4, σ_WT 0.2, σ_WR 0.3, non-inferiority
// at δ 1.1 on the SD ratio of the compared variances, 80% power at 5%.
RawValues ruda(std::string_view design, std::int64_t m, double rho, double sd_ratio) {
    // The reduction comes from sd_ratio, and sd_between_treatment has to agree with it. For the
    // between-subject variances 0.4 · 0.75 gives back 0.3; for the totals 0.52 · (0.16 + 0.09) −
    // 0.04 = 0.09, whose root is again 0.3. When a component changes, the sd_ratio passed by the
    // caller has to change with it.
    RawValues v = RawValues()
                      .set("sd_between_control", 0.4)
                      .set("sd_between_treatment", 0.3)
                      .set("sd_within_treatment", 0.2)
                      .set("sd_within_control", 0.3)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8)
                      .set("margin", 1.1)
                      .set("correlation", rho)
                      .set("sd_ratio", sd_ratio);
    // Several spellings of the effect are present in v, so the one to use is named here. The ratio
    // is one of standard deviations: 0.75 stands for a variance ratio of 0.5625, and the margin
    // 1.1 likewise for the 1.21 seen in the table rows below.
    v.select_variant("effect", "sd_ratio");
    choose(v, "frame", "non_inferiority");
    choose(v, "design", design);
    // In the standard 2×2 crossover the variance formula does not use m, so the 2 passed for that
    // design has no effect on its size.
    example::count(v, "replicates", m);
    return v;
}

// Appends exactly two fixtures for either id, a parallel design first and a crossover second. The
// ids share components and margin; they differ in the ratio handed to ruda(), 0.3/0.4 for the
// between-subject SDs and √0.52 for the total SDs, because (0.09 + 0.04) / (0.16 + 0.09) = 0.52.
void add_ruda(std::vector<Fixture>& out, bool total) {
    if (!total) {
        // The printed 74 rests on rounded quantiles. At x = 1.21 the model gives η = 0.09 − 0.1936
        // = −0.1036 and σ* ≈ 0.35855, so the squared ratio times (1.64 + 0.84)² is about 73.7,
        // while the exact quantile sum 2.4865 gives about 74.05 and hence 75. The closing 1 equals
        // that one-subject gap. The correlation is 0 because a parallel design has no second
        // subject effect.
        out.push_back(example::expecting(
            {"ruda-9.3.1.3-parallel",
             "Ruda, Vodi, Vazu & Zodovazozo 2017, §9.3.1.3 (printed pp. 212–213)",
             "parallel design with three replicates, σ_BT 0.3, σ_BR 0.4, σ_WT 0.2, σ_WR 0.3, "
             "non-inferiority at δ 1.1, 80% power at 5% => 74 per arm from 1.64 + 0.84 (75 from "
             "the exact quantiles)"},
            InferenceTarget::sample_size, {"frame"}, ruda("parallel_replicates", 3, 0, 0.3 / 0.4),
            axis, 74, 1));
        // Here σ* ≈ 0.3388 with the same η, so n_s is about 65.8 from the rounded quantiles and
        // 66.1 from the exact ones. Sizes per sequence follow from n_s = 2n − 2: 66 gives (66 + 2)
        // / 2 = 34, and 67 gives 34.5, rounded up to 35.
        out.push_back(example::expecting(
            {"ruda-9.3.2.3-crossover",
             "Ruda, Vodi, Vazu & Zodovazozo 2017, §9.3.2.3 (printed pp. 216–217)",
             "2×4 crossover with ρ 0.75 and the same components, non-inferiority at δ 1.1, 80% "
             "power at 5% => n_s 66, i.e. 34 per sequence (67 and 35 from the exact quantiles; "
             "the page's \"29 per sequence\" does not follow from its own 66)"},
            InferenceTarget::sample_size, {"frame"},
            ruda("replicated_crossover", 2, 0.75, 0.3 / 0.4), axis, 34, 1));
        // Leaves before the total-variance examples, whose √0.52 would be a wrong ratio for the
        // between-subject comparison.
        return;
    }
    // The total examples need no allowance, since rounding the quantiles does not move the size: η
    // = 0.13 − 0.3025 = −0.1725 and σ* ≈ 0.3648 give about 27.6 with the exact quantiles and 27.5
    // with the rounded ones, both 28 per arm.
    out.push_back(example::sized(
        {"ruda-9.4.2.3-parallel", "Ruda, Vodi, Vazu & Zodovazozo 2017, §9.4.2.3 (printed p. 224)",
         "parallel design with three replicates, σ_BT 0.3, σ_BR 0.4, σ_WT 0.2, σ_WR 0.3, "
         "non-inferiority at δ 1.1 on the total SD ratio, 80% power at 5% => 28 per arm"},
        {"frame"}, ruda("parallel_replicates", 3, 0, std::sqrt(0.52)), 28, axis));
    // With ρ = 1 the covariance term is at its largest. σ* ≈ 0.3836 gives n_s ≈ 30.6, raised to
    // 31, and (31 + 2) / 2 = 16.5 becomes 17 per sequence.
    out.push_back(example::sized(
        {"ruda-9.4.3.3-crossover-2x2",
         "Ruda, Vodi, Vazu & Zodovazozo 2017, §9.4.3.3 (printed p. 227)",
         "standard 2×2 crossover with ρ 1, the same components, non-inferiority at δ 1.1 => n_s "
         "31, i.e. 17 per sequence"},
        {"frame"}, ruda("crossover_2x2", 2, 1, std::sqrt(0.52)), 17, axis));
}

// One row of PASS's tables: the variances as printed (control is σ²_BR for
// the between-subject rows, 0–36, and σ²_TR for the total rows, 37–93); a
// power asked of 0 marks a power row at size n with its published power.
struct Row {
    // Goes into the fixture's id and is also handed to pass_cell.
    std::uint16_t chapter;
    const char* design;
    // A short code read by pass_frame: "=2" and "=1" are equality, two- and one-sided, "ni" is
    // non-inferiority and "sm" superiority by a margin. The margin rows keep r0 above 1 for "ni"
    // and below 1 for "sm"; equality rows have r0 = 1.
    const char* test;
    std::int64_t m;
    // r0 is the variance ratio under the null hypothesis and r1 the one assumed true; both are
    // ratios of variances, not of SDs. In a size row n is the expected answer and published is 0;
    // in a power row n is an input, per arm or per sequence, and published is the expected answer.
    double r0, control, var_within_treatment, var_within_control, rho, power, r1, n, published;
};
// The index where control changes its meaning from σ²_BR to σ²_TR. The rows must stay in two
// unbroken blocks, and a row added to the first block has to raise this number too, or the last
// between-subject row would be read as a total one.
constexpr std::size_t first_total_row = 37;
// The array's length is written out, so it must grow with the table: too small does not compile,
// while too large leaves zeroed rows with null design and test pointers. Row 36 as a check: n =
// 100 gives n_s = 198, η = 0.2 − 0.8 · 0.4 = −0.12 and σ* ≈ 0.7004, so the power is Φ(2.411 −
// 1.645) ≈ 0.7782.
constexpr std::array<Row, 94> rows = {{
    {316, "parallel_replicates", "=2", 2, 1, 0.8, 0.2, 0.3, 0, 0.9, 0.5, 156, 0},              // 0
    {316, "parallel_replicates", "=2", 2, 1, 0.8, 0.2, 0.3, 0, 0.9, 0.7, 501, 0},              // 1
    {316, "parallel_replicates", "=2", 2, 1, 0.8, 0.2, 0.3, 0, 0.9, 0.9, 5279, 0},             // 2
    {316, "parallel_replicates", "=2", 2, 1, 0.8, 0.2, 0.3, 0, 0.9, 1.1, 6224, 0},             // 3
    {316, "parallel_replicates", "=2", 2, 1, 0.8, 0.2, 0.3, 0, 0.9, 1.3, 816, 0},              // 4
    {316, "parallel_replicates", "=2", 3, 1, 0.25, 0.04, 0.09, 0, 0.8, 0.52, 109, 0},          // 5
    {317, "parallel_replicates", "ni", 3, 1.21, 0.16, 0.04, 0.09, 0, 0.8, 0.5625, 75, 0},      // 6
    {318, "parallel_replicates", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0, 0.9, 0.8, 145, 0},            // 7
    {318, "parallel_replicates", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0, 0.9, 0.9, 206, 0},            // 8
    {318, "parallel_replicates", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0, 0.9, 1, 311, 0},              // 9
    {318, "parallel_replicates", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0, 0.9, 1.1, 511, 0},            // 10
    {318, "parallel_replicates", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0, 0.9, 1.2, 956, 0},            // 11
    {318, "parallel_replicates", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0, 0.9, 1.3, 2269, 0},           // 12
    {318, "parallel_replicates", "ni", 3, 1.21, 0.16, 0.04, 0.09, 0, 0.8, 0.5625, 75, 0},      // 13
    {319, "parallel_replicates", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0, 0.9, 0.4, 131, 0},            // 14
    {319, "parallel_replicates", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0, 0.9, 0.5, 254, 0},            // 15
    {319, "parallel_replicates", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0, 0.9, 0.6, 628, 0},            // 16
    {319, "parallel_replicates", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0, 0.9, 0.7, 2777, 0},           // 17
    {319, "parallel_replicates", "sm", 3, 0.8, 0.25, 0.04, 0.09, 0, 0.8, 0.52, 180, 0},        // 18
    {300, "replicated_crossover", "=2", 2, 1, 0.4, 0.2, 0.3, 0.75, 0.9, 0.6, 142, 0},          // 19
    {300, "replicated_crossover", "=2", 2, 1, 0.4, 0.2, 0.3, 0.75, 0.9, 0.7, 259, 0},          // 20
    {300, "replicated_crossover", "=2", 2, 1, 0.4, 0.2, 0.3, 0.75, 0.9, 0.9, 2527, 0},         // 21
    {300, "replicated_crossover", "=2", 2, 1, 0.4, 0.2, 0.3, 0.75, 0.9, 1.1, 2816, 0},         // 22
    {300, "replicated_crossover", "=2", 2, 1, 0.4, 0.2, 0.3, 0.75, 0.9, 1.3, 356, 0},          // 23
    {300, "replicated_crossover", "=2", 2, 1, 0.4, 0.2, 0.3, 0.75, 0.9, 1.4, 214, 0},          // 24
    {300, "replicated_crossover", "=2", 2, 1, 0.16, 0.04, 0.09, 0.75, 0.8, 0.5625, 66, 0},     // 25
    {301, "replicated_crossover", "=2", 2, 1, 0.16, 0.04, 0.09, 0.75, 0.8, 0.5625, 66, 0},     // 26
    {302, "replicated_crossover", "ni", 2, 1.5, 0.4, 0.2, 0.3, 0.75, 0.9, 0.9, 107, 0},        // 27
    {302, "replicated_crossover", "ni", 2, 1.5, 0.4, 0.2, 0.3, 0.75, 0.9, 1, 156, 0},          // 28
    {302, "replicated_crossover", "ni", 2, 1.5, 0.4, 0.2, 0.3, 0.75, 0.9, 1.1, 248, 0},        // 29
    {302, "replicated_crossover", "ni", 2, 1.5, 0.4, 0.2, 0.3, 0.75, 0.9, 1.2, 450, 0},        // 30
    {302, "replicated_crossover", "ni", 2, 1.5, 0.4, 0.2, 0.3, 0.75, 0.9, 1.3, 1038, 0},       // 31
    {302, "replicated_crossover", "ni", 2, 1.21, 0.16, 0.04, 0.09, 0.75, 0.8, 0.5625, 35, 0},  // 32
    {303, "replicated_crossover", "sm", 2, 0.8, 0.4, 0.2, 0.3, 0.7, 0.9, 0.4, 80, 0},          // 33
    {303, "replicated_crossover", "sm", 2, 0.8, 0.4, 0.2, 0.3, 0.7, 0.9, 0.5, 147, 0},         // 34
    {303, "replicated_crossover", "sm", 2, 0.8, 0.4, 0.2, 0.3, 0.7, 0.9, 0.6, 347, 0},         // 35
    {303, "replicated_crossover", "sm", 2, 0.8, 0.4, 0.2, 0.3, 0.7, 0, 0.5, 100, 0.7782},      // 36
    {308, "parallel_replicates", "=2", 2, 1, 0.8, 0.2, 0.3, 0, 0.9, 0.5, 72, 0},               // 37
    {308, "parallel_replicates", "=2", 2, 1, 0.8, 0.2, 0.3, 0, 0.9, 0.7, 244, 0},              // 38
    {308, "parallel_replicates", "=2", 2, 1, 0.8, 0.2, 0.3, 0, 0.9, 0.9, 2757, 0},             // 39
    {308, "parallel_replicates", "=2", 2, 1, 0.8, 0.2, 0.3, 0, 0.9, 1.1, 3492, 0},             // 40
    {308, "parallel_replicates", "=2", 2, 1, 0.8, 0.2, 0.3, 0, 0.9, 1.3, 489, 0},              // 41
    {308, "parallel_replicates", "=1", 3, 1, 0.25, 0.04, 0.09, 0, 0.8, 0.52, 43, 0},           // 42
    {309, "parallel_replicates", "ni", 3, 1.21, 0.25, 0.04, 0.09, 0, 0.8, 0.52, 28, 0},        // 43
    {310, "parallel_replicates", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0, 0.9, 0.8, 72, 0},             // 44
    {310, "parallel_replicates", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0, 0.9, 0.9, 104, 0},            // 45
    {310, "parallel_replicates", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0, 0.9, 1, 161, 0},              // 46
    {310, "parallel_replicates", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0, 0.9, 1.1, 271, 0},            // 47
    {310, "parallel_replicates", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0, 0.9, 1.2, 521, 0},            // 48
    {310, "parallel_replicates", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0, 0.9, 1.3, 1268, 0},           // 49
    {310, "parallel_replicates", "ni", 3, 1.21, 0.25, 0.04, 0.09, 0, 0.8, 0.52, 28, 0},        // 50
    {311, "parallel_replicates", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0, 0.9, 0.4, 58, 0},             // 51
    {311, "parallel_replicates", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0, 0.9, 0.5, 115, 0},            // 52
    {311, "parallel_replicates", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0, 0.9, 0.6, 294, 0},            // 53
    {311, "parallel_replicates", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0, 0.9, 0.7, 1356, 0},           // 54
    {311, "parallel_replicates", "sm", 3, 0.8, 0.25, 0.04, 0.09, 0, 0.8, 0.52, 90, 0},         // 55
    {304, "replicated_crossover", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0.7, 0, 0.5, 100, 0.9962},      // 56
    {305, "replicated_crossover", "=2", 2, 1, 0.8, 0.2, 0.3, 0.7, 0.9, 0.5, 31, 0},            // 57
    {305, "replicated_crossover", "=2", 2, 1, 0.8, 0.2, 0.3, 0.7, 0.9, 0.7, 91, 0},            // 58
    {305, "replicated_crossover", "=2", 2, 1, 0.8, 0.2, 0.3, 0.7, 0.9, 0.9, 961, 0},           // 59
    {305, "replicated_crossover", "=2", 2, 1, 0.8, 0.2, 0.3, 0.7, 0.9, 1.1, 1200, 0},          // 60
    {305, "replicated_crossover", "=2", 2, 1, 0.8, 0.2, 0.3, 0.7, 0.9, 1.3, 171, 0},           // 61
    {305, "replicated_crossover", "=1", 2, 1, 0.8, 0.2, 0.3, 0.7, 0, 0.5, 20, 0.8322},         // 62
    {306, "replicated_crossover", "ni", 2, 1.5, 0.4, 0.2, 0.3, 0.7, 0.9, 0.8, 27, 0},          // 63
    {306, "replicated_crossover", "ni", 2, 1.5, 0.4, 0.2, 0.3, 0.7, 0.9, 0.9, 38, 0},          // 64
    {306, "replicated_crossover", "ni", 2, 1.5, 0.4, 0.2, 0.3, 0.7, 0.9, 1, 58, 0},            // 65
    {306, "replicated_crossover", "ni", 2, 1.5, 0.4, 0.2, 0.3, 0.7, 0.9, 1.1, 96, 0},          // 66
    {306, "replicated_crossover", "ni", 2, 1.5, 0.4, 0.2, 0.3, 0.7, 0.9, 1.2, 183, 0},         // 67
    {306, "replicated_crossover", "ni", 2, 1.5, 0.4, 0.2, 0.3, 0.7, 0.9, 1.3, 444, 0},         // 68
    {306, "replicated_crossover", "ni", 2, 1.2, 0.4, 0.2, 0.3, 0.7, 0, 1, 200, 0.8121},        // 69
    {307, "replicated_crossover", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0.7, 0.9, 0.4, 26, 0},          // 70
    {307, "replicated_crossover", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0.7, 0.9, 0.5, 47, 0},          // 71
    {307, "replicated_crossover", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0.7, 0.9, 0.6, 112, 0},         // 72
    {307, "replicated_crossover", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0.7, 0.9, 0.7, 490, 0},         // 73
    {307, "replicated_crossover", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0.7, 0, 0.5, 47, 0.9025},       // 74
    {312, "crossover_2x2", "=2", 2, 1, 0.8, 0.2, 0.3, 0.7, 0.9, 0.5, 48, 0},                   // 75
    {312, "crossover_2x2", "=2", 2, 1, 0.8, 0.2, 0.3, 0.7, 0.9, 0.7, 143, 0},                  // 76
    {312, "crossover_2x2", "=2", 2, 1, 0.8, 0.2, 0.3, 0.7, 0.9, 0.9, 1485, 0},                 // 77
    {312, "crossover_2x2", "=2", 2, 1, 0.8, 0.2, 0.3, 0.7, 0.9, 1.1, 1777, 0},                 // 78
    {312, "crossover_2x2", "=2", 2, 1, 0.8, 0.2, 0.3, 0.7, 0.9, 1.3, 240, 0},                  // 79
    {312, "crossover_2x2", "=2", 2, 1, 0.8, 0.2, 0.3, 0.7, 0.8, 1.2, 366, 0},                  // 80
    {313, "crossover_2x2", "ni", 2, 1.21, 0.25, 0.04, 0.09, 1, 0.8, 0.52, 17, 0},              // 81
    {314, "crossover_2x2", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0.7, 0.9, 0.8, 43, 0},                 // 82
    {314, "crossover_2x2", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0.7, 0.9, 0.9, 60, 0},                 // 83
    {314, "crossover_2x2", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0.7, 0.9, 1, 89, 0},                   // 84
    {314, "crossover_2x2", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0.7, 0.9, 1.1, 145, 0},                // 85
    {314, "crossover_2x2", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0.7, 0.9, 1.2, 270, 0},                // 86
    {314, "crossover_2x2", "ni", 2, 1.5, 0.8, 0.2, 0.3, 0.7, 0.9, 1.3, 639, 0},                // 87
    {314, "crossover_2x2", "ni", 2, 1.21, 0.25, 0.04, 0.09, 1, 0.8, 0.52, 17, 0},              // 88
    {315, "crossover_2x2", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0.7, 0.9, 0.4, 40, 0},                 // 89
    {315, "crossover_2x2", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0.7, 0.9, 0.5, 75, 0},                 // 90
    {315, "crossover_2x2", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0.7, 0.9, 0.6, 179, 0},                // 91
    {315, "crossover_2x2", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0.7, 0.9, 0.7, 780, 0},                // 92
    {315, "crossover_2x2", "sm", 2, 0.8, 0.8, 0.2, 0.3, 0.7, 0.8, 0.5, 54, 0},                 // 93
}};

// Turns row i into a fixture. The flag must match the block that i lies in, which the loop in
// component_variability_examples guarantees; nothing here checks it.
Fixture cell(std::size_t i, bool total) {
    const Row& c = rows[i];
    const std::string word = total ? "total" : "between-subject";
    // The schema takes the between-subject SD, so a total row has its within-subject variance
    // taken off first. Row 42 prints 0.25 with σ²_WR 0.09, leaving 0.16 and an SD of 0.4. Skipping
    // this would count the within-subject variance twice.
    const double between_control = total ? c.control - c.var_within_control : c.control;
    // The rows hold variances and the parameters are SDs, hence the roots. No sd_between_treatment
    // is set, because it follows from the ratio: row 0 implies σ²_BT = 0.5 · 0.8 = 0.4, and row
    // 37, being a total, 0.5 · 0.8 − 0.2 = 0.2. A new total row needs r1 · control above σ²_WT, or
    // the computation refuses it.
    RawValues v = RawValues()
                      .set("variance_ratio", c.r1)
                      .set("sd_between_control", std::sqrt(between_control))
                      .set("sd_within_treatment", std::sqrt(c.var_within_treatment))
                      .set("sd_within_control", std::sqrt(c.var_within_control))
                      .set("correlation", c.rho)
                      .set("alpha", 0.05);
    v.select_variant("effect", "variance_ratio");
    example::count(v, "replicates", c.m);
    choose(v, "design", c.design);
    // Has to come before v is moved into pass_cell below. The modifiers it returns travel to the
    // fixture beside the values.
    std::vector<std::string> modifiers = pass_frame(v, c.test, c.r0);
    const std::string label = word + " " + c.design + ", M " + std::to_string(c.m) + ", " + c.test +
                              " R0 " + num(c.r0) + ", R1 " + num(c.r1) + ", control " +
                              num(c.control) + ", σ²_WT " + num(c.var_within_treatment) +
                              ", σ²_WC " + num(c.var_within_control) + ", ρ " + num(c.rho);
    // The id joins chapter and table index, as in "pass-316-cell-5", so inserting a row renames
    // the fixtures after it. The index also keeps ids distinct where one chapter has many rows.
    // 5e-5 is half a unit in the fourth decimal, the precision of the published powers such as
    // 0.7782.
    Fixture f =
        pass_cell("pass-" + std::to_string(c.chapter) + "-cell-" + std::to_string(i), c.chapter,
                  label, std::move(v), c.power, c.n, c.published, 5e-5, std::move(modifiers), axis);
    // Only the rows with a power of 0 reach this: 36, 56, 62, 69 and 74.
    if (f.target == InferenceTarget::power) f.description += " (PASS's hand calculation)";
    return f;
}

}  // namespace

// Builds the list anew on each call, with the two worked examples ahead of the table cells.
std::vector<Fixture> component_variability_examples(bool total) {
    std::vector<Fixture> out;
    add_ruda(out, total);
    // Between-subject takes rows 0 to 36 and total takes 37 to 93, so no row serves both ids. i
    // stays the index in the whole table, not in the block, which keeps the ids in step with the
    // row numbers noted beside the table.
    for (std::size_t i = total ? first_total_row : 0; i < (total ? rows.size() : first_total_row);
         ++i)
        out.push_back(cell(i, total));
    return out;
}

std::vector<Fixture> ComponentVariability::fixtures() const {
    return component_variability_examples(total());
}

}  // namespace sorvelt::variances
