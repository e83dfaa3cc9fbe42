// The published worked examples of "proportions-cochran-armitage-trend":
// the rows of Ruda's Table 11.11, the five examples of PASS chapter 255 and
// the table of Nam's paper it reprints, each run as a full computation in
// the catalogue's validation.

#include <array>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "methods/proportions/cochran_armitage/cochran_armitage.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using engine::format_num_en;
using example::choose;
using example::num;

// The request values of a trend design at one-sided or two-sided 0.05,
// with or without Nam's correction.
RawValues design(const std::vector<double>& scores, const std::vector<double>& rates,
                 const std::vector<double>& shares, bool one_sided, bool corrected) {
    // Alpha is only a starting value: add_nam() sets it again for its own columns.
    RawValues v = RawValues()
                      .set("alpha", 0.05)
                      .set_vector("dose_score", scores)
                      .set_vector("response_rate", rates)
                      .set_vector("group_share", shares);
    // The group count is taken from the rates, so a fixture cannot state a count that disagrees
    // with its own profile.
    v.values.insert_or_assign("groups",
                              ParamValue::integer(static_cast<std::int64_t>(rates.size())));
    // Choices are written only when they depart from the usual ones; otherwise the request leaves
    // them out, and power() names "two_sided" and "none" as its fallbacks.
    if (one_sided) choose(v, "tails", "one_sided");
    if (corrected) choose(v, "continuity_correction", "nam");
    return v;
}

// Solves for the size of group 1, not the total, so expected and tolerance are both in
// participants of that group. Published totals have to be converted before they are passed in.
Fixture sized(example::Texts texts, RawValues values, double power, double expected,
              double tolerance) {
    return example::expecting(std::move(texts), InferenceTarget::sample_size, {},
                              std::move(values.set("power_target", power)),
                              "participants_reference", expected, tolerance);
}

// The published powers are given to five decimals, so rounding alone can move them by up to
// 0.000005; the tolerance of 1e-5 leaves room for that and little more.
Fixture powered(example::Texts texts, RawValues values, double n, double expected) {
    return example::expecting(std::move(texts), InferenceTarget::power, {},
                              std::move(values.set("participants_reference", n)), "power",
                              expected, 1e-5);
}

// The separator goes before each item except the first, so 0.1 and 0.4 with "/" give "0.1/0.4",
// and an empty list gives an empty string. Fixture ids use it too, so a change of number format
// would rename them.
std::string joined(const std::vector<double>& xs, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < xs.size(); ++i)
        out += (i > 0 ? std::string(separator) : std::string()) + format_num_en(xs[i]);
    return out;
}

// These vectors are constructed at program start, so fixtures() should not be called from another
// source file's static initialisation, where they may not exist yet.
const std::vector<double> three_doses = {1, 2, 3};
const std::vector<double> equal_three = {1, 1, 1};
const std::vector<double> pass_rates = {0.05, 0.15, 0.25};

void add_ruda(std::vector<Fixture>& out) {
    struct Row {
        std::string_view id;
        std::array<double, 4> rates;
        int total;
    };
    // The totals show that the size follows the linear component alone. The umbrella row gives a
    // trend of -0.15 - 0.2 + 0.35 + 0.75 = 0.75 against 1.0 for the linear row, and needs 48
    // participants instead of 26.
    constexpr std::array<Row, 5> rows = {{
        {"ruda-11-11-row-1-linear", {0.1, 0.3, 0.5, 0.7}, 26},
        {"ruda-11-11-row-2-step-in-the-middle", {0.1, 0.4, 0.4, 0.7}, 32},
        {"ruda-11-11-row-3-umbrella", {0.1, 0.4, 0.7, 0.5}, 48},
        {"ruda-11-11-row-4-threshold", {0.1, 0.1, 0.1, 0.6}, 37},
        {"ruda-11-11-row-5-early-plateau", {0.1, 0.6, 0.6, 0.6}, 49},
    }};
    for (const Row& r : rows) {
        const std::vector<double> rates(r.rates.begin(), r.rates.end());
        // Dividing by 4.0 keeps the fraction that integer division would lose: 26 becomes 6.5, not
        // 6. The solver returns a whole number, here 7, and the tolerance of 1 passed below covers
        // the step up to it.
        const double per_group = r.total / 4.0;
        out.push_back(sized(
            {std::string(r.id),
             "Ruda, Vodi, Vazu & Zodovazozo 2017, §11.5, Table 11.11 (printed p. 271), after Nam "
             "1987",
             "Four equally spaced doses with response rates " + joined(rates, "/") +
                 ", one-sided alpha 0.05, power 0.80, no continuity correction => Ruda's total "
                 "of " +
                 num(r.total) + ", which is " + format_num_en(per_group) +
                 " per group; the plan is the next whole number"},
            design({1, 2, 3, 4}, rates, {1, 1, 1, 1}, true, false), 0.8, per_group, 1));
    }
}

void add_pass(std::vector<Fixture>& out) {
    const std::string stem = "PASS 2026 chapter 255, Cochran-Armitage Test for Trend in Proportions";
    constexpr std::array<double, 9> corrected = {0.51187, 0.58893, 0.6571,  0.7164, 0.76724,
                                                 0.81029, 0.84635, 0.87629, 0.90093};
    // The position in the array determines the size: index 0 is 30 per group and index 8 is 70.
    // Inserting or reordering a value would pair the later powers with the wrong sizes.
    for (std::size_t i = 0; i < corrected.size(); ++i) {
        const double n = 30.0 + 5.0 * static_cast<double>(i);
        out.push_back(powered(
            {"pass-255-example-1-n" + format_num_en(n), stem + ", Example 1 (p. 9)",
             "Three equally spaced doses, rates 0.05/0.15/0.25, two-sided alpha 0.05 with Nam's "
             "correction, " +
                 format_num_en(n) + " per group => power " + num(corrected[i])},
            design(three_doses, pass_rates, equal_three, false, true), n, corrected[i]));
    }
    // Zero tolerance makes this an exact check on rounding up: a root of 84.77 has to become 85.
    out.push_back(sized({"pass-255-example-2", stem + ", Example 2 (p. 14)",
                         "Example 1's design solved for 95% power => 85 per group (255 in "
                         "total); the root is 84.77"},
                        design(three_doses, pass_rates, equal_three, false, true), 0.95, 85, 0));
    // The size passed is 120, the reference group, not the total of 240. The shares 2, 1, 1 turn
    // into weights 1, 0.5, 0.5, which makes this the fixture that exercises unequal weights.
    out.push_back(powered({"pass-255-example-3-unequal-groups", stem + ", Example 3 (pp. 15-16)",
                           "Group sizes 120/60/60 (relative sizes 2/1/1 at 120 in the reference "
                           "group), two-sided alpha 0.05 with the correction => power 0.95196, "
                           "240 in total against Example 2's 255"},
                          design(three_doses, pass_rates, {2, 1, 1}, false, true), 120, 0.95196));
    // These run with the correction off by necessity: the gaps between doses 0, 2 and 5 are 2 and
    // 3, and power() refuses the correction for unequal spacing.
    constexpr std::array<double, 9> unequal = {0.57754, 0.64383, 0.7019,  0.75214, 0.79514,
                                               0.83161, 0.86229, 0.8879,  0.90915};
    for (std::size_t i = 0; i < unequal.size(); ++i) {
        const double n = 30.0 + 5.0 * static_cast<double>(i);
        out.push_back(powered(
            {"pass-255-example-4-n" + format_num_en(n), stem + ", Example 4 (pp. 17-18)",
             "Doses 0, 2, 5 — unequally spaced — rates 0.05/0.15/0.25, two-sided alpha 0.05 "
             "without the correction, " +
                 format_num_en(n) + " per group => power " + num(unequal[i])},
            design({0, 2, 5}, pass_rates, equal_three, false, false), n, unequal[i]));
    }
}

void add_nam(std::vector<Fixture>& out) {
    struct Row {
        std::array<double, 3> rates;
        std::array<int, 6> n;
    };
    // The six sizes in a row line up by index with the powers and alphas arrays below. In the row
    // 0.05, 0.15, 0.25, the fifth size, 70, belongs to power 0.9 at alpha 0.025, and the second,
    // 22, to power 0.5 at alpha 0.05.
    constexpr std::array<Row, 12> rows = {{
        {{0.05, 0.1, 0.15}, {79, 58, 120, 94, 197, 162}},
        {{0.1, 0.15, 0.2}, {108, 79, 167, 129, 276, 226}},
        {{0.2, 0.25, 0.3}, {154, 111, 241, 186, 402, 329}},
        {{0.3, 0.35, 0.4}, {185, 133, 290, 223, 486, 398}},
        {{0.05, 0.15, 0.25}, {29, 22, 44, 34, 70, 58}},
        {{0.1, 0.2, 0.3}, {36, 26, 54, 42, 87, 72}},
        {{0.2, 0.3, 0.4}, {45, 33, 69, 54, 113, 93}},
        {{0.3, 0.4, 0.5}, {51, 37, 78, 61, 129, 106}},
        {{0.05, 0.25, 0.45}, {11, 9, 16, 13, 25, 21}},
        {{0.1, 0.3, 0.5}, {12, 9, 18, 14, 28, 23}},
        {{0.2, 0.4, 0.6}, {14, 10, 20, 16, 32, 26}},
        {{0.3, 0.5, 0.7}, {14, 11, 21, 17, 33, 28}},
    }};
    constexpr std::array<double, 6> powers = {0.5, 0.5, 0.7, 0.7, 0.9, 0.9};
    constexpr std::array<double, 6> alphas = {0.025, 0.05, 0.025, 0.05, 0.025, 0.05};
    for (const Row& r : rows) {
        const std::vector<double> rates(r.rates.begin(), r.rates.end());
        for (std::size_t k = 0; k < powers.size(); ++k) {
            const std::string alpha = format_num_en(alphas[k]);
            const std::string power = format_num_en(powers[k]);
            // The id combines rates, alpha and power, which keeps the 72 entries from 12 rows and
            // 6 columns distinct.
            out.push_back(sized(
                {"nam-1987-table-" + joined(rates, "-") + "-alpha" + alpha + "-power" + power,
                 "Nam 1987, Biometrics 43:703, as reprinted in PASS 255 Example 5",
                 "Rates " + joined(rates, "/") + ", one-sided alpha " + alpha +
                     " with Nam's correction, power " + power + " => " + format_num_en(r.n[k]) +
                     " per group"},
                design(three_doses, rates, equal_three, true, true).set("alpha", alphas[k]),
                powers[k], r.n[k], 1));
        }
    }
}

}  // namespace

std::vector<Fixture> CochranArmitageTrend::fixtures() const {
    std::vector<Fixture> out;
    // 97 is 5 from the first table, 20 from the second set (9 + 1 + 1 + 9) and 72 from the third.
    // It only avoids reallocation, so a stale figure would not change the result.
    out.reserve(97);
    add_ruda(out);
    add_pass(out);
    add_nam(out);
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::proportions
