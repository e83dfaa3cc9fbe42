// The published worked examples of "diagnostic-sensitivity-and-specificity":
// PASS's tests of one sensitivity and specificity together (its Examples 1
// to 3, the third Li & Fine's), PASS's intervals for both, and Li & Fine's
// Table II by their Method 0, each run as a full computation by the
// catalogue's validation.

#include <array>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/diagnostic/simultaneous/simultaneous.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::diagnostic {
namespace {

using engine::format_num_en;
using example::choose;

// Turns rows of published tables into fixtures, each one a full request paired with the answer it
// must give. Every builder follows the same path: entries() sets the shared values, the builder
// adds a screened total, a power target or a half-width target, and example::expecting binds them
// to an inference target, the id of the output to read, the expected number and a tolerance. The
// builders append to one vector in the order fixtures() calls them, and the unit test looks
// fixtures up by position, so both row order and call order matter.
constexpr std::string_view pass_270 =
    "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity";

// The entries every example holds: the two accuracies against their null
// values, the prevalence, the level and the two choices.
RawValues entries(double se0, double se, double sp0, double sp, double prevalence, double alpha,
                  bool one_sided) {
    RawValues v = RawValues()
                      .set("sensitivity_null", se0)
                      .set("sensitivity", se)
                      .set("specificity_null", sp0)
                      .set("specificity", sp)
                      .set("prevalence", prevalence)
                      .set("alpha", alpha);
    // The interval formula is not set here because the power examples do not read it; the
    // half-width examples choose theirs themselves.
    choose(v, "test", "exact");
    return choose(v, "tails", one_sided ? "one_sided" : "two_sided");
}

// PASS chapter 270, Example 1: the powers of both tests at a screened total
// (Se₀ 0.71, Sp₀ 0.82 against 0.902, prevalence 0.06).
struct PowerRow {
    double total;
    double se;
    // The smaller of the two powers is what the joint power must equal; the sensitivity's is the
    // smaller in each row of this table.
    double power_se;
    double power_sp;
};
// At prevalence 0.06 these totals give 18, 36, 72 and 162 diseased against 282, 564, 1128 and 2538
// non-diseased, which is why the specificity's power is near 1 long before the sensitivity's.
constexpr std::array<PowerRow, 4> example_1 = {{
    {300, 0.781, 0.07259, 0.97191},
    {600, 0.8165, 0.1843, 0.99992},
    {1200, 0.852, 0.8289, 1},
    {2700, 0.8875, 0.99995, 1},
}};

// PASS chapter 270, Example 2: the total for 90% power on both.
struct SizeRow {
    double se;
    double total;
};
// Rounding against flooring decides the first row: 0.06 × 6683 = 400.98 is 401 diseased when
// rounded but 400 when floored, so the floored design needs 6684 (401.04) to hold 401.
constexpr std::array<SizeRow, 4> example_2 = {{
    {0.781, 6683},
    {0.8165, 2883},
    {0.852, 1550},
    {0.8875, 917},
}};

// PASS chapter 273, Example 1: exact intervals of half-width 0.02 for both.
struct WidthRow {
    double se;
    double prevalence;
    double total;
};
// The totals follow from two stratum counts, 2449 for a value of 0.5 and 2353 for 0.6. At
// prevalence 0.2, 0.2 × 12245 = 2449 diseased. At 0.6 the specificity binds, with ⌊0.4 × 5883⌋ =
// 2353 non-diseased, so the total is 5883 for both sensitivities.
constexpr std::array<WidthRow, 8> example_273 = {{
    {0.5, 0.2, 12245},
    {0.5, 0.3, 8164},
    {0.5, 0.4, 6123},
    {0.5, 0.5, 4898},
    {0.5, 0.6, 5883},
    {0.6, 0.2, 11765},
    {0.6, 0.5, 4706},
    {0.6, 0.6, 5883},
}};

// Li & Fine's Table II, Method 0: the total by prevalence.
struct LiFineRow {
    double prevalence;
    double total;
};
// Each total is the larger of 131 / prevalence and 93 / (1 − prevalence), rounded up: 131 / 0.3 =
// 436.7 gives 437, and at 0.7 the non-diseased take over with 93 / 0.3 = 310.
constexpr std::array<LiFineRow, 5> li_fine_table_2 = {{
    {0.01, 13100},
    {0.1, 1310},
    {0.3, 437},
    {0.5, 262},
    {0.7, 310},
}};

// Ids and descriptions are data: their numbers are written in English
// whatever the thread's language.
void add_example_1(std::vector<Fixture>& out) {
    // Each row yields two fixtures from the same entries, one reading the joint power and one
    // reading the specificity's derived row, so four rows fill the first eight positions.
    for (const PowerRow& row : example_1) {
        const std::string n = example::num(row.total);
        const std::string id = "pass-270-example-1-both-n" + n + "-se" + format_num_en(row.se);
        RawValues v = entries(0.71, row.se, 0.82, 0.902, 0.06, 0.05, false);
        v.set(std::string(simultaneous::axis), row.total);
        // v is passed without a move because the second fixture below still needs its entries;
        // moving it here would leave that one without them. The tolerance of 5e-6 is half a unit
        // in the fifth decimal.
        out.push_back(example::expecting(
            {id, std::string(pass_270),
             "Example 1: " + n + " screened at 6% => sensitivity power " +
                 example::num(row.power_se) + ", specificity power " + example::num(row.power_sp) +
                 "; the smaller is the design's"},
            InferenceTarget::power, {}, v, "power", std::min(row.power_se, row.power_sp), 5e-6));
        out.push_back(example::expecting({id + "-specificity", std::string(pass_270),
                                          "Example 1: " + n + " screened => specificity power " +
                                              example::num(row.power_sp) + " as a row"},
                                         InferenceTarget::power, {}, std::move(v),
                                         "power_specificity", row.power_sp, 5e-6));
    }
}

void add_example_2(std::vector<Fixture>& out) {
    for (const SizeRow& row : example_2) {
        RawValues v = entries(0.71, row.se, 0.82, 0.902, 0.06, 0.05, false);
        // With a power target and no total entered, the answer is read back from the size axis.
        v.set("power_target", 0.9);
        // The tolerance of one participant covers the difference between rounded and floored
        // strata.
        out.push_back(example::expecting(
            {"pass-270-example-2-both-se" + format_num_en(row.se), std::string(pass_270),
             "Example 2: 90% power for both at 6% prevalence => " + example::num(row.total) +
                 " screened, the sensitivity binding (PASS rounds the strata to the nearest, this "
                 "engine floors them, so its 6683 is 6684 here)"},
            InferenceTarget::sample_size, {}, std::move(v), std::string(simultaneous::axis),
            row.total, 1));
    }
}

void add_example_3(std::vector<Fixture>& out) {
    // At 1100 screened the strata are 11 and 1089. No rounding separates the two conventions here,
    // so the tolerance is 0.
    RawValues v = entries(0.5, 0.9, 0.5, 0.9, 0.01, 0.05, true);
    v.set("power_target", 0.9);
    out.push_back(example::expecting(
        {"pass-270-example-3-both-1100",
         "Li & Fine 2004, Stat Med 23:2537, p. 2545, through PASS 270 Example 3",
         "Se and Sp 0.5 against 0.9, prevalence 0.01, one-sided 0.05, 90% power => 1100 "
         "screened"},
        InferenceTarget::sample_size, {}, std::move(v), std::string(simultaneous::axis), 1100, 0));
}

void add_example_273(std::vector<Fixture>& out) {
    for (const WidthRow& row : example_273) {
        // The null values of 0.5 do not enter an interval's width, but the design is refused
        // without them.
        RawValues v = entries(0.5, row.se, 0.5, 0.6, row.prevalence, 0.05, false);
        // The publication states full widths, so its 0.04 is entered as half of that.
        v.set("half_width_target", 0.02);
        choose(v, "interval", "clopper_pearson");
        // The id carries both the sensitivity and the prevalence because neither is unique in the
        // table: 0.5 appears as a sensitivity in five rows.
        out.push_back(example::expecting(
            {"pass-273-example-1-se" + format_num_en(row.se) + "-p" + format_num_en(row.prevalence),
             "PASS chapter 273, Confidence Intervals for One-Sample Sensitivity and Specificity",
             "Example 1: sensitivity " + example::num(row.se) +
                 ", specificity 0.6, exact intervals of width 0.04, prevalence " +
                 example::num(row.prevalence) + " => " + example::num(row.total) +
                 " screened, the larger of the two"},
            InferenceTarget::precision, {}, std::move(v), std::string(simultaneous::axis),
            row.total, 0));
    }
}

void add_li_fine_table_2(std::vector<Fixture>& out) {
    for (const LiFineRow& row : li_fine_table_2) {
        // The level and power are per test: 1 − (1 − 0.0253)² is about 0.05 overall, and 0.894² is
        // about 0.8.
        RawValues v = entries(0.8, 0.9, 0.85, 0.95, row.prevalence, 0.0253, true);
        v.set("power_target", 0.894);
        const std::string p = format_num_en(row.prevalence);
        // The wording switches at a prevalence of 0.5, which suits these rows: at 0.5 the
        // sensitivity needs 262 against 186 for the specificity, at 0.7 it needs 188 against 310.
        // With 131 and 93 the two needs cross near 0.585, so a new row between 0.5 and that point
        // would need another condition.
        out.push_back(example::expecting(
            {"li-fine-2004-table-2-method-0-p" + p,
             "Li & Fine 2004, Stat Med 23:2537, Table II (printed p. 2546)",
             "Se₀ 0.8 against 0.9 and Sp₀ 0.85 against 0.95, prevalence " + p +
                 ", each exact test one-sided at 0.0253 with power 0.894 (their overall 0.05 and "
                 "0.8) => " +
                 example::num(row.total) +
                 " screened, Method 0 (131 diseased, 93 non-diseased, over their shares; the " +
                 (row.prevalence > 0.5 ? "specificity" : "sensitivity") + " binding)"},
            InferenceTarget::sample_size, {}, std::move(v), std::string(simultaneous::axis),
            row.total, 0));
    }
}

}  // namespace

// Builds a fresh vector on each call. The positions are 0 to 7, 8 to 11, 12, 13 to 20 and 21 to
// 25, so a new example shifts those after it and changes the count of 26 that the unit test
// expects.
std::vector<Fixture> Simultaneous::fixtures() const {
    std::vector<Fixture> out;
    add_example_1(out);
    add_example_2(out);
    add_example_3(out);
    add_example_273(out);
    add_li_fine_table_2(out);
    return out;
}

}  // namespace sorvelt::diagnostic
