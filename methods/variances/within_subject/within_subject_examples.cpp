// The published worked examples of "variance-within-subject": Ruda's two
// non-inferiority sizes, PASS's equivalence examples for the parallel design
// and the 2×4 crossover with their hand calculations, and the cells of PASS's
// tables of within-subject F tests under each frame, each run as a full
// computation by the catalogue's validation.

#include <array>
#include <cstdint>
#include <string>

#include "core/base/saturate.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/variances/pass_cells.hpp"
#include "methods/variances/within_subject/within_subject.hpp"

namespace sorvelt::variances {
namespace {

using example::choose;
using example::num;

// Builds the catalogue's worked examples as one list of fixtures. Four adders append to the same
// vector in a fixed order; each starts from a RawValues set, picks the effect variant and the
// frame, and sets the design and the replicates through in_design. A fixture then either gives a
// power target and expects a size, or gives a size on this axis and expects a power. The axis name
// is a string built at program start-up, so the adders must not be called from another file's
// static initialiser.
const std::string axis(within_subject::size_axis);
constexpr std::string_view parallel = "parallel_replicates";
constexpr std::string_view crossover = within_subject::crossover;

// Prints a size for a description without decimals: std::to_string on the double 1032 would give
// "1032.000000", while the integer cast gives "1032". The sizes passed in are whole, so the cast
// loses nothing.
std::string whole(double n) {
    return std::to_string(saturate_cast<long long>(n));
}

// Takes the values by copy and returns the changed copy, so one base set can serve two designs:
// add_ruda passes the same v twice, and the parallel choice made for the first example does not
// reach the second.
RawValues in_design(RawValues v, std::string_view design, std::int64_t m) {
    choose(v, "design", design);
    example::count(v, "replicates", m);
    return v;
}

void add_ruda(std::vector<Fixture>& out) {
    RawValues v = RawValues()
                      .set("sd_within_control", 0.45)
                      .set("sd_within_treatment", 0.3)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8)
                      .set("margin", 1.1)
                      .set("sd_ratio", 0.6666666666666666);
    // Both SDs and their ratio are present in v, so the variant has to be selected explicitly to
    // say which of them carries the effect.
    v.select_variant("effect", "sd_ratio");
    choose(v, "frame", "non_inferiority");
    out.push_back(example::sized(
        {"ruda-9.1.1.4-noninferiority",
         "Ruda, Vodi, Vazu & Zodovazozo 2017, §9.1.1.4 (printed p. 195)",
         "σ_WT 0.30 against σ_WR 0.45 with 3 replicates, non-inferiority margin δ 1.1, 80% power "
         "at 5% => 13"},
        {"frame"}, in_design(v, parallel, 3), 13, axis));
    // One subject more than in the parallel example gives the same test: 13 per arm with 3
    // replicates has 2·13 = 26 degrees of freedom per product, and 14 per sequence with 2
    // replicates has 1·(14 + 14 − 2) = 26.
    out.push_back(example::sized(
        {"ruda-9.1.2.4-noninferiority",
         "Ruda, Vodi, Vazu & Zodovazozo 2017, §9.1.2.4 (printed p. 200)",
         "σ_WT 0.30 against σ_WR 0.45 with 2 replicates, non-inferiority margin δ 1.1, 80% power "
         "at 5% => 14"},
        {"frame"}, in_design(v, crossover, 2), 14, axis));
}

// PASS's equivalence examples: limits 1/1.5 and 1.5 on the variance ratio.
RawValues equivalence(double ratio, std::string_view design, std::int64_t m) {
    // Neither a power target nor a size is set here. The caller must add one: power_target for a
    // fixture that solves the size, or the size axis for one that computes power.
    RawValues v = RawValues().set("alpha", 0.05).set("variance_ratio", ratio).set("margin", 1.5);
    v.select_variant("effect", "variance_ratio");
    choose(v, "frame", "equivalence");
    return in_design(std::move(v), design, m);
}

// Covers each true ratio with 2 and with 3 replicates. The degrees of freedom per arm are (m −
// 1)n, so the third replicate halves the size, rounded up: ratio 1 needs 265 with m 2 and 133 with
// m 3, since 2·133 = 266 is the first even number to reach 265.
void add_parallel_equivalence(std::vector<Fixture>& out) {
    struct Row {
        std::int64_t m;
        double ratio, n;
    };
    // Sizes grow as the true ratio nears a limit, measured on the log scale. From 1 to 1.5 is ln
    // 1.5 = 0.405 and needs 265; from 1.3 to 1.5 is 0.143 and needs 1674; from 0.8 to 1/1.5 is
    // 0.182 and needs 1032, more than the 689 at ratio 1.2, which lies 0.223 from its limit.
    constexpr std::array<Row, 12> rows = {{{2, 0.8, 1032},
                                           {3, 0.8, 516},
                                           {2, 0.9, 382},
                                           {3, 0.9, 191},
                                           {2, 1, 265},
                                           {3, 1, 133},
                                           {2, 1.1, 359},
                                           {3, 1.1, 180},
                                           {2, 1.2, 689},
                                           {3, 1.2, 345},
                                           {2, 1.3, 1674},
                                           {3, 1.3, 837}}};
    for (const Row& r : rows) {
        // The id carries both m and the ratio because each ratio occurs twice in the rows.
        out.push_back(example::sized(
            {"pass-466-ex1-m" + std::to_string(r.m) + "-r" + num(r.ratio),
             "PASS chapter 466, Example 1 (printed p. 466-4)",
             "parallel design with " + std::to_string(r.m) +
                 " replicates, equivalence limits 1/1.5 and 1.5, true ratio " + num(r.ratio) +
                 ", 90% power => " + whole(r.n) + " per group"},
            {"frame"}, equivalence(r.ratio, parallel, r.m).set("power_target", 0.9), r.n, axis));
    }
    // Runs the row with ratio 1 and m 2 backwards: 265 goes in as the size and the power comes out
    // just above the 0.9 target. The tolerance 1e-7 leaves room for the eight printed decimals.
    out.push_back(
        example::expecting({"pass-466-ex2-hand", "PASS chapter 466, Example 2 (printed p. 466-7)",
                            "hand calculation: 265 per group, M 2, true ratio 1 => 0.90094805"},
                           InferenceTarget::power, {"frame"},
                           equivalence(1, parallel, 2).set(axis, 265), "power", 0.90094805, 1e-7));
}

// The replicates stay at 2 for the whole set, so the ratio alone tells the ids apart.
void add_crossover_equivalence(std::vector<Fixture>& out) {
    // Each size is one above the parallel size with 3 replicates at the same ratio. The crossover
    // has 2n − 2 degrees of freedom against 2n there, so 134 per sequence gives 266, as 133 per
    // arm does.
    constexpr std::array<std::array<double, 2>, 6> rows = {
        {{0.8, 517}, {0.9, 192}, {1, 134}, {1.1, 181}, {1.2, 346}, {1.3, 838}}};
    for (const auto& [ratio, n] : rows) {
        out.push_back(example::sized(
            {"pass-144-ex1-r" + num(ratio), "PASS chapter 144, Example 1 (printed p. 144-5)",
             "2×4 crossover, equivalence limits 1/1.5 and 1.5, true ratio " + num(ratio) +
                 ", 90% power => " + whole(n) + " per sequence"},
            {"frame"}, equivalence(ratio, crossover, 2).set("power_target", 0.9), n, axis));
    }
    // The tolerance is wider than in the parallel hand calculation because rounded quantiles went
    // into the printed power; the degrees of freedom are 2·100 − 2 = 198.
    out.push_back(example::expecting(
        {"pass-144-ex2-hand", "PASS chapter 144, Example 2 (printed p. 144-8)",
         "hand calculation: 100 per sequence, M 2, true ratio 1 => 0.77049605 (its quantiles "
         "printed to eight decimals)"},
        InferenceTarget::power, {"frame"}, equivalence(1, crossover, 2).set(axis, 100), "power",
        0.77049605, 2e-6));
}

// The tables' cells as printed (0.66667, 0.667, 0.4444 and 0.44444444 are
// distinct inputs). A power target of 0 marks a power cell at size n.
void add_table(std::vector<Fixture>& out) {
    // One row holds both kinds of cell: in a size cell n is the expected answer and power stays 0,
    // in a power cell n is the input and power the expected answer. The code and r0 describe the
    // frame for pass_frame, r1 is the true variance ratio. Inside the struct, crossover is a flag
    // that hides the design name of the same spelling.
    struct Cell {
        std::uint16_t chapter;
        bool crossover;
        std::int64_t m;
        const char* code;
        double r0, r1, power_target, n, power;
    };
    // The array length must equal the number of rows. With fewer rows the rest would be
    // zero-filled cells whose code is a null pointer, which the label below would then read. The
    // rows also check each other: under "=2" the reciprocal ratios 0.8 and 1.25 both give 424, and
    // "ni" with 1.5/1.2 and "sm" with 0.75/0.6, both 1.25, give 346.
    constexpr std::array<Cell, 56> cells = {{
        {140, true, 2, "=2", 1, 0.5, 0.9, 46, 0},
        {140, true, 2, "=2", 1, 0.66667, 0.9, 130, 0},
        {140, true, 2, "=2", 1, 0.8, 0.9, 424, 0},
        {140, true, 2, "=2", 1, 1.25, 0.9, 424, 0},
        {140, true, 2, "=2", 1, 1.5, 0.9, 130, 0},
        {140, true, 2, "=2", 1, 2, 0.9, 46, 0},
        {140, true, 2, "=2", 1, 0.667, 0.8, 98, 0},
        {141, true, 2, "=2", 1, 0.667, 0.8, 98, 0},
        {142, true, 2, "ni", 1.5, 0.8, 0.9, 45, 0},
        {142, true, 2, "ni", 1.5, 0.9, 0.9, 68, 0},
        {142, true, 2, "ni", 1.5, 1, 0.9, 106, 0},
        {142, true, 2, "ni", 1.5, 1.1, 0.9, 180, 0},
        {142, true, 2, "ni", 1.5, 1.2, 0.9, 346, 0},
        {142, true, 2, "ni", 1.21, 0.4444, 0.8, 14, 0},
        {143, true, 2, "sm", 0.75, 0.2, 0.9, 12, 0},
        {143, true, 2, "sm", 0.75, 0.3, 0.9, 22, 0},
        {143, true, 2, "sm", 0.75, 0.4, 0.9, 45, 0},
        {143, true, 2, "sm", 0.75, 0.5, 0.9, 106, 0},
        {143, true, 2, "sm", 0.75, 0.6, 0.9, 346, 0},
        {143, true, 2, "sm", 0.75, 0.5, 0, 25, 0.3992},
        {467, false, 2, "=2", 1, 0.5, 0.9, 89, 0},
        {467, false, 3, "=2", 1, 0.5, 0.9, 45, 0},
        {467, false, 2, "=2", 1, 0.66667, 0.9, 257, 0},
        {467, false, 3, "=2", 1, 0.66667, 0.9, 129, 0},
        {467, false, 2, "=2", 1, 0.8, 0.9, 846, 0},
        {467, false, 3, "=2", 1, 0.8, 0.9, 423, 0},
        {467, false, 2, "=2", 1, 1.25, 0.9, 846, 0},
        {467, false, 3, "=2", 1, 1.25, 0.9, 423, 0},
        {467, false, 2, "=2", 1, 1.5, 0.9, 257, 0},
        {467, false, 3, "=2", 1, 1.5, 0.9, 129, 0},
        {467, false, 2, "=2", 1, 2, 0.9, 89, 0},
        {467, false, 3, "=2", 1, 2, 0.9, 45, 0},
        {467, false, 2, "=2", 1, 0.66667, 0, 257, 0.9004},
        {479, false, 3, "ni", 1.21, 0.44444444, 0.8, 13, 0},
        {473, false, 2, "ni", 1.5, 0.8, 0.9, 88, 0},
        {473, false, 3, "ni", 1.5, 0.8, 0.9, 44, 0},
        {473, false, 2, "ni", 1.5, 0.9, 0.9, 133, 0},
        {473, false, 3, "ni", 1.5, 0.9, 0.9, 67, 0},
        {473, false, 2, "ni", 1.5, 1, 0.9, 210, 0},
        {473, false, 3, "ni", 1.5, 1, 0.9, 105, 0},
        {473, false, 2, "ni", 1.5, 1.1, 0.9, 357, 0},
        {473, false, 3, "ni", 1.5, 1.1, 0.9, 179, 0},
        {473, false, 2, "ni", 1.5, 1.2, 0.9, 689, 0},
        {473, false, 3, "ni", 1.5, 1.2, 0.9, 345, 0},
        {473, false, 3, "ni", 1.21, 0.44444444, 0.8, 13, 0},
        {474, false, 2, "sm", 0.75, 0.2, 0.9, 21, 0},
        {474, false, 3, "sm", 0.75, 0.2, 0.9, 11, 0},
        {474, false, 2, "sm", 0.75, 0.3, 0.9, 42, 0},
        {474, false, 3, "sm", 0.75, 0.3, 0.9, 21, 0},
        {474, false, 2, "sm", 0.75, 0.4, 0.9, 88, 0},
        {474, false, 3, "sm", 0.75, 0.4, 0.9, 44, 0},
        {474, false, 2, "sm", 0.75, 0.5, 0.9, 210, 0},
        {474, false, 3, "sm", 0.75, 0.5, 0.9, 105, 0},
        {474, false, 2, "sm", 0.75, 0.6, 0.9, 689, 0},
        {474, false, 3, "sm", 0.75, 0.6, 0.9, 345, 0},
        {474, false, 2, "sm", 0.75, 0.5, 0, 265, 0.9505},
    }};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        const std::string_view design = c.crossover ? crossover : parallel;
        // With the reference SD at 1, the ratio r1 is also the test product's variance.
        RawValues v =
            RawValues().set("variance_ratio", c.r1).set("sd_within_control", 1).set("alpha", 0.05);
        v.select_variant("effect", "variance_ratio");
        v = in_design(std::move(v), design, c.m);
        // Must run before v is moved into pass_cell; the modifiers it returns travel with the same
        // cell.
        std::vector<std::string> modifiers = pass_frame(v, c.code, c.r0);
        const std::string label = std::string(design) + ", M " + std::to_string(c.m) + ", " +
                                  c.code + " R0 " + num(c.r0) + ", R1 " + num(c.r1);
        // The id ends in the row's position, from pass-140-cell-0 to pass-474-cell-55, which keeps
        // rows with equal inputs apart. Inserting a row in the middle renames all later cells, so
        // a new row belongs at the end. The tolerance 5e-5 is half a unit of the fourth decimal,
        // the last one printed for a power.
        out.push_back(pass_cell("pass-" + std::to_string(c.chapter) + "-cell-" + std::to_string(i),
                                c.chapter, label, std::move(v), c.power_target, c.n, c.power, 5e-5,
                                std::move(modifiers), axis));
    }
}

}  // namespace

// The order of the calls is the order of the examples: 2, then 13, then 7, then the 56 table
// cells, 78 in all.
std::vector<Fixture> within_subject_examples() {
    std::vector<Fixture> out;
    add_ruda(out);
    add_parallel_equivalence(out);
    add_crossover_equivalence(out);
    add_table(out);
    return out;
}

// Builds the list afresh on each call, so a caller may change or move from what it gets.
std::vector<Fixture> VarianceWithinSubject::fixtures() const {
    return within_subject_examples();
}

}  // namespace sorvelt::variances
