/*
 * Turns printed sample-size tables for the false discovery rate into lists of records, each
 * pairing a set of inputs with one expected output and a tolerance. Table rows are expanded over
 * their column headings, fdr() adds the rate and the two feature counts to the inputs, and
 * fixture() or example::expecting wraps them with id, source and description. Two of the four
 * public lists share one path: a Chapter holds what differs between them, and chapter_examples()
 * runs the same three builders over it. The builders only append to the vector they are given, so
 * the order of calls is the order of the records.
 */
#include "methods/means/fdr_examples.hpp"

#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "core/base/saturate.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means::fdr_sources {
namespace {

using example::choose;
using example::num;

// Gives the string_view members of Chapter as std::string, because operator+ between a std::string
// and a string_view is not available before C++26. Callers join the pieces with + into ids and
// descriptions.
std::string text(std::string_view s) {
    return std::string(s);
}

// ---------------------------------------------------------------------------
// Vare 2005 on the known-variance z test.

// One row of Vare's Table 3: allocation a1 to the first arm, m1 genes with
// effect delta, r1 of them to be discovered, and the total size at FDR 1, 5
// and 10 %.
struct VareRow {
    // The second arm gets 1 − a1. The total is inversely proportional to a1·(1 − a1), which is
    // 0.25 for equal arms and 0.21 at 0.7.
    double a1;
    int m1;
    double delta;
    // Average power is not stored but derived as r1 / m1, for example 24 / 40 = 0.6.
    int r1;
    // Totals over both arms, read with the same index as vare_levels.
    std::array<int, 3> n;
};

// The targets r1 are 30, 60 and 90 % of m1 throughout. A row can be checked by hand: for a1 0.5,
// m1 40, delta 1 and r1 24 at 1 %, the level per test is 0.01·24 / (0.99·3960) = 0.0000612, the z
// values are 3.841 and 0.253, and 4.094² / 0.25 = 67.04 rounds up to 68. With a1 0.7 the divisor
// is 0.21, giving 79.8 and so 80.
constexpr std::array<VareRow, 24> vare_table_3 = {{
    {0.5, 40, 0.5, 12, {195, 152, 133}},  {0.5, 40, 0.5, 24, {269, 216, 192}},
    {0.5, 40, 0.5, 36, {404, 337, 306}},  {0.5, 40, 1, 12, {49, 38, 34}},
    {0.5, 40, 1, 24, {68, 54, 48}},       {0.5, 40, 1, 36, {101, 85, 77}},
    {0.5, 200, 0.5, 60, {152, 110, 92}},  {0.5, 200, 0.5, 120, {216, 163, 140}},
    {0.5, 200, 0.5, 180, {337, 268, 236}}, {0.5, 200, 1, 60, {38, 28, 23}},
    {0.5, 200, 1, 120, {54, 41, 35}},     {0.5, 200, 1, 180, {85, 67, 59}},
    {0.7, 40, 0.5, 12, {232, 181, 158}},  {0.7, 40, 0.5, 24, {320, 257, 228}},
    {0.7, 40, 0.5, 36, {481, 401, 364}},  {0.7, 40, 1, 12, {58, 46, 40}},
    {0.7, 40, 1, 24, {80, 65, 57}},       {0.7, 40, 1, 36, {121, 101, 91}},
    {0.7, 200, 0.5, 60, {181, 131, 110}}, {0.7, 200, 0.5, 120, {257, 194, 166}},
    {0.7, 200, 0.5, 180, {401, 319, 281}}, {0.7, 200, 1, 60, {46, 33, 28}},
    {0.7, 200, 1, 120, {65, 49, 42}},     {0.7, 200, 1, 180, {101, 80, 71}},
}};

// Whole percentages, so that the same number can be printed in an id and divided by 100.0 for the
// input. The order has to match the columns of VareRow::n.
constexpr std::array<int, 3> vare_levels = {1, 5, 10};

// One-sided through the frame modifier: superiority by a negligible margin.
RawValues one_sided(double delta, double power, std::int64_t m1, double q) {
    // With sd 1, delta is already the standardised effect. The margin of 1e-9 is so far below the
    // effects used here, 0.5 and 1, that it has no visible influence on a size.
    RawValues v = RawValues()
                      .set("difference", delta)
                      .set("sd", 1)
                      .set("power_target", power)
                      .set("margin", 1e-9);
    // Choosing the frame is only half of the setup: the record must also list the "frame"
    // modifier, which both callers do.
    choose(v, "frame", "superiority_margin");
    // The one-sided records all share 4,000 tested features, so the number is held here instead of
    // being a parameter.
    return fdr(std::move(v), 4000, m1, q);
}

// Both records run the same inputs and differ in id, source and wording alone. The power of 0.6 is
// 24 of 40. The size per arm is a whole number, hence tolerance 0: half of 67.04 is 33.52, which
// rounds up to 34.
void add_vare_example(std::vector<Fixture>& out) {
    // example::expecting is called directly because fixture() would list "fdr" alone and drop
    // "frame".
    const std::vector<std::string> modifiers = {"frame", "fdr"};
    out.push_back(example::expecting(
        {"pass-615-ex6-vare-2005",
         "PASS 2026 chapter 615, Example 6 (printed p. 615-22), validating Vare 2005 p. 3100",
         "One-sided z, δ 1, σ 1, 40 of 4,000, FDR 0.01, average power 0.6 => 34 per group"},
        InferenceTarget::sample_size, modifiers, one_sided(1, 0.6, 40, 0.01),
        "participants_per_arm", 34, 0));
    out.push_back(example::expecting(
        {"ruda-2017-example-12.1",
         "Ruda, Vodi, Vazu & Zodovazozo 2017, Example 12.1 (printed p. 285), after Vare 2005",
         "m 4,000, m₁ 40, δ 1, a₁ = a₂ = 0.5, r₁ 24 by one-sided tests at FDR 1 %: α* 0.612 × "
         "10⁻⁴, z 3.841 and 0.253 => n₁ = n₂ = 34"},
        InferenceTarget::sample_size, modifiers, one_sided(1, 0.6, 40, 0.01),
        "participants_per_arm", 34, 0));
}

void add_vare_table_3(std::vector<Fixture>& out) {
    for (const VareRow& row : vare_table_3) {
        // Only the rows with a1 0.7 pass this test; the small slack avoids relying on exact
        // equality of doubles.
        const bool unequal = std::fabs(row.a1 - 0.5) > 1e-12;
        // Vare's arms are fractional; making each whole adds at most one
        // participant to each, more to the larger arm of an unequal design.
        const double tolerance = row.a1 <= 0.5 ? 1 : 4;
        // An equal design shows where the tolerance of 1 comes from: a total of 195 needs 98 in
        // each arm, 196 in all, while an even total such as 152 splits into 76 and 76 with nothing
        // added.
        for (std::size_t i = 0; i < vare_levels.size(); ++i) {
            const int level = vare_levels[i];
            const int n = row.n[i];
            // Without the cast, 12 / 40 would be an integer division and give a power of 0 instead
            // of 0.3. Dividing by 100.0 keeps the level real for the same reason: 5 becomes 0.05.
            RawValues v = one_sided(row.delta, static_cast<double>(row.r1) / row.m1, row.m1,
                                    level / 100.0);
            // Built anew for each record, since both the list and the values are moved away below.
            std::vector<std::string> modifiers = {"frame", "fdr"};
            if (unequal) {
                // The ratio is first arm to second: 0.7 / 0.3 = 2.333. The value and the
                // "allocation" modifier are added together, and an equal design gets neither.
                v.set("allocation_ratio", row.a1 / (1 - row.a1));
                modifiers.push_back("allocation");
            }
            // The id spells out all five quantities that vary (a1, m1, delta, r1 and level);
            // leaving one out would give several records the same id.
            out.push_back(example::expecting(
                {"vare-2005-table-3-a" + num(row.a1) + "-m" + std::to_string(row.m1) + "-d" +
                     num(row.delta) + "-r" + std::to_string(row.r1) + "-fdr" +
                     std::to_string(level),
                 "Vare 2005, Table 3 (p. 3102), formula (8)",
                 "One-sided z, a₁ " + num(row.a1) + ", δ " + num(row.delta) + ", " +
                     std::to_string(row.r1) + " of " + std::to_string(row.m1) +
                     " prognostic genes among 4,000 at FDR " + std::to_string(level) +
                     " % => n = " + std::to_string(n) +
                     " in all (Vare's arms are fractional; the engine makes each arm whole, at "
                     "most " +
                     num(tolerance) + " more)"},
                InferenceTarget::sample_size, std::move(modifiers), std::move(v),
                "participants_total", n, tolerance));
        }
    }
}

void add_vare_two_sided(std::vector<Fixture>& out) {
    // No frame or margin is set, so the test keeps both sides and fixture(), which lists just
    // "fdr", is enough. The expected value stays at the printed 73, from 4.261² / 0.25 = 72.6
    // rounded up, and the tolerance of 1 admits the 74 of two whole arms.
    out.push_back(fixture(
        "vare-2005-example-3", "Vare 2005, Example 3 (pp. 3100–3101), formula (10)",
        "Two-sided z, δ 1, a₁ = a₂ = 0.5, r₁ 24 of 40 among 4,000 at FDR 1 %: z 4.008 and 0.253 "
        "=> n = 73 in all (the engine makes each arm whole: 37 per arm, 74)",
        InferenceTarget::sample_size, 73, 1,
        fdr(RawValues().set("difference", 1).set("sd", 1).set("power_target", 0.6), 4000, 40,
            0.01),
        "participants_total"));
}

// ---------------------------------------------------------------------------
// PASS chapters 615 (pooled t) and 610 (one-sample t): three examples each,
// the rows running over σ and, within a row, over the features with an
// effect K.

// Example 1: the average power P, the level each test runs at and the
// probability A of discovering all K, at K = 10, 50 and 100.
struct PowerCell {
    // Power and the probability of finding all K are held to five decimals, alpha to seven. A
    // stored 0 is a figure too small to show at that precision, not an exact zero.
    double power;
    double alpha;
    // Close to power raised to K: 0.98866 at K 10 gives about 0.892. This is why it drops to 0 at
    // large K unless power is very near 1.
    double all;
};
struct PowerRow {
    double sd;
    std::array<PowerCell, 3> cells;
};
// Read with the same index as PowerRow::cells, so a K added here needs a further cell in every row
// of both power tables.
constexpr std::array<int, 3> power_features = {10, 50, 100};

// Example 2: sizes at K = 10, 50 and 100.
struct SizeRow {
    double sd;
    std::array<int, 3> n;
};
// Holds the same values as power_features but pairs with SizeRow::n, so either list can change
// without the other.
constexpr std::array<int, 3> size_features = {10, 50, 100};

// Example 3: the detectable difference at K = 10 to 50 in steps of 10; the
// level per test depends on K alone.
struct EffectRow {
    double sd;
    // Proportional to sd, so a row divided by its sd gives the same five numbers up to rounding:
    // 0.6626 / 0.2 and 1.9879 / 0.6 are both 3.313.
    std::array<double, 5> delta;
};
constexpr std::array<int, 5> effect_features = {10, 20, 30, 40, 50};

// Everything that differs between two chapters with the same three examples. The string_view and
// span members own nothing, so what they point to must outlive the Chapter; the string literals
// and namespace-scope tables used below do. The text pieces are joined as they are and carry their
// own spaces and hyphens.
struct Chapter {
    // "pass-615-"
    std::string_view id_prefix;
    // Key of the sample size: an input in Examples 1 and 3, the expected output in Example 2.
    std::string_view axis;

    std::string_view power_source;
    double power_size;
    // The count appears again as text in power_base_end. Nothing ties the two together, so they
    // have to be changed as a pair; the same holds for the counts and sizes of the other two
    // examples.
    std::int64_t power_features_tested;
    // "16 per group, δ 1, σ "
    std::string_view power_base;
    // " of 5,000, FDR 0.05"
    std::string_view power_base_end;
    // With a span the number of rows is not part of the type, and chapter_examples() reads it from
    // size().
    std::span<const PowerRow> power_rows;

    std::string_view size_source;
    std::int64_t size_features_tested;
    // " of 22,452, FDR 0.05, average power 0.8 => "
    std::string_view size_middle;
    // " per group"
    std::string_view size_unit;
    std::span<const SizeRow> size_rows;

    std::string_view effect_source;
    double effect_size;
    std::int64_t effect_features_tested;
    // "9 per group, σ "
    std::string_view effect_base;
    // " of 7,228, FDR 0.05, average power 0.9"
    std::string_view effect_base_end;
    // Half a unit in the last decimal of the chapter's printed differences, which have four
    // decimals in one chapter and five in the other.
    double effect_tolerance;
    std::span<const EffectRow> effect_rows;
    // One level per K, held once for all rows because sd does not enter it. With 7,228 features, K
    // 10, power 0.9 and FDR 0.05 it is 0.05·9 / (0.95·7218) = 0.0000656.
    std::array<double, 5> effect_alpha;
};

// Each cell gives three records that run the same inputs and read three different outputs. Ten
// rows of three cells make 90 records per chapter.
void add_power_example(std::vector<Fixture>& out, const Chapter& c) {
    for (const PowerRow& row : c.power_rows) {
        for (std::size_t i = 0; i < power_features.size(); ++i) {
            const int k = power_features[i];
            const PowerCell& cell = row.cells[i];
            const std::string id =
                text(c.id_prefix) + "ex1-s" + num(row.sd) + "-k" + std::to_string(k);
            const std::string base = text(c.power_base) + num(row.sd) + ", K " +
                                     std::to_string(k) + text(c.power_base_end);
            // Const and passed by name, so each of the three records gets its own copy; moving it
            // into the first would leave the other two without inputs.
            const RawValues v =
                fdr(RawValues()
                        .set("difference", 1)
                        .set("sd", row.sd)
                        .set(std::string(c.axis), c.power_size),
                    c.power_features_tested, k, 0.05);
            const std::string source(c.power_source);
            // The tolerances are half a unit of the last stored decimal: 0.000005 for the two
            // probabilities and 0.00000005 for the level.
            out.push_back(fixture(id + "-power", source, base + " => power " + num(cell.power),
                                  InferenceTarget::power, cell.power, 0.000005, v, "power"));
            // The target stays power because the level comes out of the same solution and rises
            // with the power reached. At σ 0.4 and K 10 in chapter 615 it is 0.05·9.8866 /
            // (0.95·4990) = 0.0001043, below the 0.0001055 found at power 1.
            out.push_back(fixture(id + "-alpha", source,
                                  base + " => single-test alpha " + num(cell.alpha),
                                  InferenceTarget::power, cell.alpha, 0.00000005, v,
                                  "fdr_level_per_test"));
            out.push_back(fixture(id + "-all", source,
                                  base + " => probability to detect all K " + num(cell.all),
                                  InferenceTarget::power, cell.all, 0.000005, v,
                                  "fdr_probability_all_detected"));
        }
    }
}

void add_size_example(std::vector<Fixture>& out, const Chapter& c) {
    for (const SizeRow& row : c.size_rows) {
        for (std::size_t i = 0; i < size_features.size(); ++i) {
            const int k = size_features[i];
            const int n = row.n[i];
            // A size is a whole number, so the tolerance is 0. The expected key is the axis
            // itself, which is missing from the inputs because it is what the run solves for.
            out.push_back(fixture(
                text(c.id_prefix) + "ex2-s" + num(row.sd) + "-k" + std::to_string(k),
                std::string(c.size_source),
                "δ 1, σ " + num(row.sd) + ", K " + std::to_string(k) + text(c.size_middle) +
                    std::to_string(n) + text(c.size_unit),
                InferenceTarget::sample_size, n, 0,
                fdr(RawValues().set("difference", 1).set("sd", row.sd).set("power_target", 0.8),
                    c.size_features_tested, k, 0.05),
                std::string(c.axis)));
        }
    }
}

void add_effect_example(std::vector<Fixture>& out, const Chapter& c) {
    for (const EffectRow& row : c.effect_rows) {
        for (std::size_t i = 0; i < effect_features.size(); ++i) {
            const int k = effect_features[i];
            const std::string id =
                text(c.id_prefix) + "ex3-s" + num(row.sd) + "-k" + std::to_string(k);
            const std::string base = text(c.effect_base) + num(row.sd) + ", K " +
                                     std::to_string(k) + text(c.effect_base_end);
            // No difference is given here, since it is the unknown. select_variant names the form
            // of effect, and the first record of each pair reads the answer under that same name.
            RawValues v = RawValues()
                              .set("sd", row.sd)
                              .set(std::string(c.axis), c.effect_size)
                              .set("power_target", 0.9);
            v.select_variant("effect", "difference");
            // The set is moved in and assigned back. fdr() returns all of it, so sd, size, power
            // and the chosen variant are kept.
            v = fdr(std::move(v), c.effect_features_tested, k, 0.05);
            const std::string source(c.effect_source);
            // The expected difference changes with sd and comes from the row; the level in the
            // next record changes with K alone and comes from the chapter.
            out.push_back(fixture(id + "-delta", source, base + " => δ " + num(row.delta[i]),
                                  InferenceTarget::detectable_effect, row.delta[i],
                                  c.effect_tolerance, v, "difference"));
            out.push_back(fixture(id + "-alpha", source,
                                  base + " => single-test alpha " + num(c.effect_alpha[i]),
                                  InferenceTarget::detectable_effect, c.effect_alpha[i],
                                  0.00000005, v, "fdr_level_per_test"));
        }
    }
}

std::vector<Fixture> chapter_examples(const Chapter& c) {
    std::vector<Fixture> out;
    // The factors 3, 1 and 2 are the records per cell of each builder: 90 + 30 + 50 = 170 for the
    // tables below. They should follow the push_back calls, though a wrong factor costs only a
    // reallocation or some memory, not a record.
    out.reserve(3 * c.power_rows.size() * power_features.size() +
                c.size_rows.size() * size_features.size() +
                2 * c.effect_rows.size() * effect_features.size());
    add_power_example(out, c);
    add_size_example(out, c);
    add_effect_example(out, c);
    return out;
}

constexpr std::array<PowerRow, 10> pass_615_powers = {{
    {0.2, {{{1, 0.0001055, 1}, {1, 0.0005316, 1}, {1, 0.0010741, 1}}}},
    {0.4, {{{0.98866, 0.0001043, 0.89217}, {0.99795, 0.0005305, 0.9025},
            {0.99916, 0.0010732, 0.91949}}}},
    {0.6, {{{0.52073, 0.0000549, 0.00147}, {0.75206, 0.0003998, 0}, {0.83005, 0.0008916, 0}}}},
    {0.8, {{{0.06242, 0.0000066, 0}, {0.23537, 0.0001251, 0}, {0.34928, 0.0003752, 0}}}},
    {1, {{{0.00114, 0.0000001, 0}, {0.02718, 0.0000145, 0}, {0.06787, 0.0000729, 0}}}},
    {1.2, {{{0, 0, 0}, {0.00089, 0.0000005, 0}, {0.00548, 0.0000059, 0}}}},
    {1.4, {{{0, 0, 0}, {0, 0, 0}, {0.00013, 0.0000001, 0}}}},
    {1.6, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
    {1.8, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
    {2, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
}};

// Sizes fall along a row because a larger K permits a larger level per test: at σ 1 the group
// shrinks from 58 to 49 to 46.
constexpr std::array<SizeRow, 10> pass_615_sizes = {{
    {0.2, {7, 6, 5}},       {0.4, {13, 11, 11}},    {0.6, {24, 21, 19}},
    {0.8, {39, 33, 31}},    {1, {58, 49, 46}},      {1.2, {81, 69, 64}},
    {1.4, {108, 93, 86}},   {1.6, {139, 120, 111}}, {1.8, {175, 150, 140}},
    {2, {215, 185, 171}},
}};

constexpr std::array<EffectRow, 5> pass_615_effects = {{
    {0.2, {0.6626, 0.6253, 0.6038, 0.5888, 0.5772}},
    {0.6, {1.9879, 1.8759, 1.8115, 1.7663, 1.7315}},
    {1, {3.3132, 3.1265, 3.0192, 2.9439, 2.8858}},
    {1.4, {4.6385, 4.377, 4.2269, 4.1214, 4.0402}},
    {1.8, {5.9638, 5.6276, 5.4346, 5.299, 5.1945}},
}};

// Twice as many features as in pass_615_powers halve the level at equal K and power: 0.05·10 /
// (0.95·9990) = 0.0000527.
constexpr std::array<PowerRow, 10> pass_610_powers = {{
    {0.2, {{{1, 0.0000527, 1}, {1, 0.0002645, 1}, {1, 0.0005316, 1}}}},
    {0.4, {{{1, 0.0000527, 1}, {1, 0.0002645, 1}, {1, 0.0005316, 1}}}},
    {0.6, {{{0.98617, 0.000052, 0.86996}, {0.99793, 0.0002639, 0.90158},
            {0.99924, 0.0005312, 0.92649}}}},
    {0.8, {{{0.71696, 0.0000378, 0.03589}, {0.89092, 0.0002356, 0.0031},
            {0.93538, 0.0004973, 0.00126}}}},
    {1, {{{0.25238, 0.0000133, 0}, {0.53751, 0.0001422, 0}, {0.65801, 0.0003498, 0}}}},
    {1.2, {{{0.03446, 0.0000018, 0}, {0.19321, 0.0000511, 0}, {0.30962, 0.0001646, 0}}}},
    {1.4, {{{0.00112, 0.0000001, 0}, {0.03769, 0.00001, 0}, {0.0929, 0.0000494, 0}}}},
    {1.6, {{{0, 0, 0}, {0.00317, 0.0000008, 0}, {0.01606, 0.0000085, 0}}}},
    {1.8, {{{0, 0, 0}, {0.00006, 0, 0}, {0.00126, 0.0000007, 0}}}},
    {2, {{{0, 0, 0}, {0, 0, 0}, {0.00002, 0, 0}}}},
}};

constexpr std::array<SizeRow, 10> pass_610_sizes = {{
    {0.2, {8, 7, 6}},     {0.4, {12, 10, 9}},   {0.6, {17, 15, 14}}, {0.8, {25, 21, 19}},
    {1, {34, 29, 26}},    {1.2, {45, 38, 35}},  {1.4, {58, 49, 45}}, {1.6, {73, 62, 57}},
    {1.8, {90, 76, 70}},  {2, {109, 92, 85}},
}};

constexpr std::array<EffectRow, 5> pass_610_effects = {{
    {0.2, {0.39512, 0.36985, 0.35548, 0.34545, 0.33774}},
    {0.6, {1.18536, 1.10956, 1.06644, 1.03634, 1.01323}},
    {1, {1.97561, 1.84927, 1.7774, 1.72723, 1.68872}},
    {1.4, {2.76585, 2.58898, 2.48837, 2.41812, 2.36421}},
    {1.8, {3.55609, 3.32869, 3.19933, 3.10901, 3.0397}},
}};

// Designated initialisers must keep the order in which Chapter declares its members. The tables
// named here are constexpr, so they are ready before any run-time initialisation.
const Chapter pass_615{
    .id_prefix = "pass-615-",
    .axis = "participants_per_arm",
    .power_source = "PASS 2026 chapter 615, Example 1 (printed p. 615-10)",
    .power_size = 16,
    .power_features_tested = 5000,
    .power_base = "16 per group, δ 1, σ ",
    .power_base_end = " of 5,000, FDR 0.05",
    .power_rows = pass_615_powers,
    .size_source = "PASS 2026 chapter 615, Example 2 (printed p. 615-14)",
    .size_features_tested = 22452,
    .size_middle = " of 22,452, FDR 0.05, average power 0.8 => ",
    .size_unit = " per group",
    .size_rows = pass_615_sizes,
    .effect_source = "PASS 2026 chapter 615, Example 3 (printed p. 615-17)",
    .effect_size = 9,
    .effect_features_tested = 7228,
    .effect_base = "9 per group, σ ",
    .effect_base_end = " of 7,228, FDR 0.05, average power 0.9",
    .effect_tolerance = 0.00005,
    .effect_rows = pass_615_effects,
    .effect_alpha = {0.0000656, 0.0001314, 0.0001974, 0.0002636, 0.00033},
};

// A pair counts as one participant here, so the key is "participants" while the descriptions speak
// of pairs.
const Chapter pass_610{
    .id_prefix = "pass-610-",
    .axis = "participants",
    .power_source = "PASS 2026 chapter 610, Example 1 (printed p. 610-14)",
    .power_size = 22,
    .power_features_tested = 10000,
    .power_base = "22 pairs, δ 1, σ ",
    .power_base_end = " of 10,000, FDR 0.05",
    .power_rows = pass_610_powers,
    .size_source = "PASS 2026 chapter 610, Example 2 (printed p. 610-18)",
    .size_features_tested = 12682,
    .size_middle = " of 12,682, FDR 0.05, average power 0.8 => ",
    .size_unit = " pairs",
    .size_rows = pass_610_sizes,
    .effect_source = "PASS 2026 chapter 610, Example 3 (printed p. 610-21)",
    .effect_size = 14,
    .effect_features_tested = 5438,
    .effect_base = "14 pairs, σ ",
    .effect_base_end = " of 5,438, FDR 0.05, average power 0.9",
    .effect_tolerance = 0.000005,
    .effect_rows = pass_610_effects,
    .effect_alpha = {0.0000873, 0.0001749, 0.0002628, 0.000351, 0.0004396},
};

// ---------------------------------------------------------------------------
// Zov & Hwang 2007, Table 3: per-group sizes for a standardised difference
// and a share pi0 of features without effect among 1000.
struct ZovHwangRow {
    double difference;
    double pi0;
    int n;
};

constexpr std::array<ZovHwangRow, 6> zov_hwang_table_3 = {{
    {2, 0.5, 6},
    {2, 0.9, 9},
    {2, 0.95, 11},
    {1, 0.5, 18},
    {1, 0.9, 29},
    {1, 0.95, 33},
}};

}  // namespace

// Takes and returns the set by value, so calls can be chained on a temporary, and a named set
// passed without std::move stays unchanged.
RawValues fdr(RawValues values, std::int64_t m, std::int64_t m1, double q) {
    values.set("false_discovery_rate", q);
    // The counts go in through ParamValue::integer because set() would store a real number.
    // insert_or_assign replaces an earlier count under the same key.
    values.values.insert_or_assign("features_tested", ParamValue::integer(m));
    values.values.insert_or_assign("features_with_effect", ParamValue::integer(m1));
    return values;
}

// The argument order differs from that of example::expecting: here the expected value and
// tolerance come before the inputs. They are two doubles side by side, so swapping them still
// compiles.
Fixture fixture(std::string id, std::string source, std::string description,
                InferenceTarget target, double expected, double tolerance, RawValues values,
                std::string expect_key) {
    return example::expecting({std::move(id), std::move(source), std::move(description)}, target,
                              {"fdr"}, std::move(values), std::move(expect_key), expected,
                              tolerance);
}

std::vector<Fixture> vare_2005_z() {
    std::vector<Fixture> out;
    // Two renderings of the worked example, three levels for each of 24 rows, and one two-sided
    // case: 2 + 72 + 1 = 75.
    out.reserve(2 + 3 * vare_table_3.size() + 1);
    add_vare_example(out);
    add_vare_table_3(out);
    add_vare_two_sided(out);
    return out;
}

std::vector<Fixture> pass_615_pooled() {
    return chapter_examples(pass_615);
}

std::vector<Fixture> zov_hwang_2007_pooled() {
    std::vector<Fixture> out;
    out.reserve(zov_hwang_table_3.size());
    // The counts come out as 500, 100 and 50 for π₀ 0.5, 0.9 and 0.95. Plain truncation of the
    // value just below 100 would give 99 and so a different problem from the one tabulated.
    for (const ZovHwangRow& row : zov_hwang_table_3) {
        // (1 − π₀)·1000 falls just below 100 for π₀ 0.9 and just above 50 for
        // 0.95; rounding gives the intended counts.
        const auto m1 = saturate_cast<std::int64_t>(std::round((1 - row.pi0) * 1000));
        out.push_back(fixture(
            "zov-hwang-2007-table-3-d" + num(row.difference) + "-pi" + num(row.pi0),
            "Zov & Hwang 2007, Table 3, column LH (p. 745)",
            "Two-sample t, Δ/σ " + num(row.difference) + ", π₀ " + num(row.pi0) +
                ", FDR 5 %, power 80 % => " + std::to_string(row.n) + " per group",
            InferenceTarget::sample_size, row.n, 0,
            fdr(RawValues().set("difference", row.difference).set("sd", 1).set("power_target", 0.8),
                1000, m1, 0.05),
            "participants_per_arm"));
    }
    return out;
}

std::vector<Fixture> pass_610_one_sample() {
    // Follows the same path as pass_615_pooled(); only the data in the Chapter differ.
    return chapter_examples(pass_610);
}

}  // namespace sorvelt::means::fdr_sources
