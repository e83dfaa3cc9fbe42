// The published worked examples of "diagnostic-sensitivity" and
// "diagnostic-specificity": PASS's tests and intervals for one sensitivity or
// specificity with Li & Fine's and Hajian-Tilaki's designs through them,
// Machin's example by the exact test and by the normal approximation, and
// Hajian-Tilaki's Table 2 of totals to screen for a specificity, each run as
// a full computation by the catalogue's validation.

#include <array>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/diagnostic/one_sample/one_sample.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::diagnostic {
namespace {

using example::choose;

// What an example enters beside the accuracy: the stratum (for its power),
// the power target (for its stratum) or the half-width target.
enum class Goal { at_size, to_power, to_width };
using enum Goal;

// One published result, filled by position, so the field order is part of the data: a field moved
// or inserted shifts the values of the rows that follow it. The last three fields have defaults
// and a row may stop after its tolerance, but a row that sets alpha or the test has to write an
// interval first, as the last two sensitivity rows do with an empty string.
struct Published {
    // The texts are views and own nothing. Rows in the constant arrays view string literals, but
    // the rows built from the table of totals view local strings, so fixture_of has to copy them
    // before it returns.
    std::string_view id;
    std::string_view source;
    std::string_view description;
    // Decides both the key that the entered number is written under and the target the computation
    // solves for, so it must agree with what the row expects: a row that enters a stratum expects
    // a power, a row that enters a power or a half-width expects a count.
    Goal goal;
    // The half-width rows write 0.5 here because an interval has no null value of its own, yet the
    // shared entries still set one. For the rows whose accuracy is also 0.5 the difference from
    // the null is therefore zero.
    double null_value;
    double alternative_value;
    // The share of those screened who are diseased. It links a stratum to the total: 11 diseased
    // at 0.01 are 11 / 0.01 = 1100 screened, and 282 non-diseased at 0.06 are 300 × (1 − 0.06).
    double prevalence;
    // False gives a two-sided test. The half-width rows keep it false, in line with their
    // two-sided intervals.
    bool one_sided;
    // The stratum, the power target or the half-width target.
    double entered;
    // The key of the result to compare. A power row names the power, while the others name either
    // the stratum or the total screened. One published case may take two rows, one for each count,
    // since a row checks a single number.
    std::string_view expect_key;
    double expected;
    // The largest gap allowed from the expected value. Powers printed to five decimals get
    // 0.000005, half a unit in the last place. Counts get 0 and must match exactly, except where
    // the source rounds in another order: 2 for the normal approximation row and 1 for the cells
    // of the table of totals.
    double tolerance;
    // The precision target's interval formula.
    std::string_view interval = "";
    // With two sides, 0.05 is also what makes the intervals 95% ones, so the half-width rows
    // depend on this default.
    double alpha = 0.05;
    // Must be an option id of the schema's "test" choice, "exact" or "normal". Interval rows leave
    // it at the default.
    std::string_view test = "exact";
};

// The size is written by hand. One row too many does not compile, but one too few does, and leaves
// a blank entry with an empty id at the end, so change the number together with the rows. The rows
// for 90% power over a null of 0.71 expect the stratum and not the total, because the totals are
// rounded differently: 401 / 0.06 = 6683.3 is printed as 6683 and comes out here as 6684. In the
// normal approximation row 93 / 0.55 = 169.1 gives 170, which the tolerance of 2 around 168
// admits.
constexpr std::array<Published, 28> sensitivity_examples = {{
    {"pass-270-example-1-nd18-se0.781",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 1: Se₀ 0.71, Se₁ 0.781, 18 diseased (6% of 300) => power 0.07259", at_size, 0.71,
     0.781, 0.06, false, 18, "power", 0.07259, 0.000005},
    {"pass-270-example-1-nd180-se0.781",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 1: Se₀ 0.71, Se₁ 0.781, 180 diseased (6% of 3000) => power 0.51251", at_size, 0.71,
     0.781, 0.06, false, 180, "power", 0.51251, 0.000005},
    {"pass-270-example-1-nd18-se0.8165",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 1: Se₀ 0.71, Se₁ 0.8165, 18 diseased (6% of 300) => power 0.13169", at_size, 0.71,
     0.8165, 0.06, false, 18, "power", 0.13169, 0.000005},
    {"pass-270-example-1-nd90-se0.8165",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 1: Se₀ 0.71, Se₁ 0.8165, 90 diseased (6% of 1500) => power 0.6159", at_size, 0.71,
     0.8165, 0.06, false, 90, "power", 0.6159, 0.000005},
    {"pass-270-example-1-nd180-se0.8165",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 1: Se₀ 0.71, Se₁ 0.8165, 180 diseased (6% of 3000) => power 0.89183", at_size, 0.71,
     0.8165, 0.06, false, 180, "power", 0.89183, 0.000005},
    {"pass-270-example-1-nd54-se0.852",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 1: Se₀ 0.71, Se₁ 0.852, 54 diseased (6% of 900) => power 0.59406", at_size, 0.71,
     0.852, 0.06, false, 54, "power", 0.59406, 0.000005},
    {"pass-270-example-1-nd126-se0.852",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 1: Se₀ 0.71, Se₁ 0.852, 126 diseased (6% of 2100) => power 0.9713", at_size, 0.71,
     0.852, 0.06, false, 126, "power", 0.9713, 0.000005},
    {"pass-270-example-1-nd18-se0.8875",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 1: Se₀ 0.71, Se₁ 0.8875, 18 diseased (6% of 300) => power 0.38294", at_size, 0.71,
     0.8875, 0.06, false, 18, "power", 0.38294, 0.000005},
    {"pass-270-example-1-nd72-se0.8875",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 1: Se₀ 0.71, Se₁ 0.8875, 72 diseased (6% of 1200) => power 0.97152", at_size, 0.71,
     0.8875, 0.06, false, 72, "power", 0.97152, 0.000005},
    {"pass-270-example-2-se0.781",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 2: Se₀ 0.71, Se₁ 0.781, 90% power, two-sided 0.05 => 401 diseased (PASS's 6683 "
     "screened at 6%, rounding N to the nearest; this engine rounds it up)",
     to_power, 0.71, 0.781, 0.06, false, 0.9, "diseased", 401, 0},
    {"pass-270-example-2-se0.8165",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 2: Se₀ 0.71, Se₁ 0.8165, 90% power, two-sided 0.05 => 173 diseased (PASS's 2883 "
     "screened at 6%, rounding N to the nearest; this engine rounds it up)",
     to_power, 0.71, 0.8165, 0.06, false, 0.9, "diseased", 173, 0},
    {"pass-270-example-2-se0.852",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 2: Se₀ 0.71, Se₁ 0.852, 90% power, two-sided 0.05 => 93 diseased (PASS's 1550 "
     "screened at 6%, rounding N to the nearest; this engine rounds it up)",
     to_power, 0.71, 0.852, 0.06, false, 0.9, "diseased", 93, 0},
    {"pass-270-example-2-se0.8875",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 2: Se₀ 0.71, Se₁ 0.8875, 90% power, two-sided 0.05 => 55 diseased (PASS's 917 "
     "screened at 6%, rounding N to the nearest; this engine rounds it up)",
     to_power, 0.71, 0.8875, 0.06, false, 0.9, "diseased", 55, 0},
    {"pass-270-example-3-li-fine-1100",
     "Li & Fine 2004, Stat Med 23:2537, p. 2545, through PASS 270 Example 3",
     "Se₀ 0.5, Se₁ 0.9, prevalence 0.01, one-sided 0.05, 90% power => 11 diseased, 1100 screened "
     "(their unconditional power 0.904, PASS's conditional 0.91044)",
     to_power, 0.5, 0.9, 0.01, true, 0.9, "diseased", 11, 0},
    {"pass-270-example-3-screened-1100",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 3: the 11 diseased at a prevalence of 0.01 are 1100 screened", to_power, 0.5, 0.9,
     0.01, true, 0.9, "participants_screened", 1100, 0},
    {"pass-270-example-3-power",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 3: the conditional power at 11 diseased, 0.91044", at_size, 0.5, 0.9, 0.01, true, 11,
     "power", 0.91044, 0.000005},
    {"pass-271-example-1-se0.5-w0.04",
     "PASS chapter 271, Confidence Intervals for One-Sample Sensitivity",
     "Example 1: sensitivity 0.5, exact 95% interval of width 0.04 => 2449 positives", to_width,
     0.5, 0.5, 0.3, false, 0.02, "diseased", 2449, 0, "clopper_pearson"},
    {"pass-271-example-1-se0.7-w0.04",
     "PASS chapter 271, Confidence Intervals for One-Sample Sensitivity",
     "Example 1: sensitivity 0.7, exact 95% interval of width 0.04 => 2065 positives", to_width,
     0.5, 0.7, 0.3, false, 0.02, "diseased", 2065, 0, "clopper_pearson"},
    {"pass-271-example-1-se0.9-w0.04",
     "PASS chapter 271, Confidence Intervals for One-Sample Sensitivity",
     "Example 1: sensitivity 0.9, exact 95% interval of width 0.04 => 914 positives", to_width, 0.5,
     0.9, 0.3, false, 0.02, "diseased", 914, 0, "clopper_pearson"},
    {"pass-271-example-1-se0.5-w0.06",
     "PASS chapter 271, Confidence Intervals for One-Sample Sensitivity",
     "Example 1: sensitivity 0.5, exact 95% interval of width 0.06 => 1098 positives", to_width,
     0.5, 0.5, 0.3, false, 0.03, "diseased", 1098, 0, "clopper_pearson"},
    {"pass-271-example-1-se0.7-w0.06",
     "PASS chapter 271, Confidence Intervals for One-Sample Sensitivity",
     "Example 1: sensitivity 0.7, exact 95% interval of width 0.06 => 928 positives", to_width, 0.5,
     0.7, 0.3, false, 0.03, "diseased", 928, 0, "clopper_pearson"},
    {"pass-271-example-1-se0.9-w0.06",
     "PASS chapter 271, Confidence Intervals for One-Sample Sensitivity",
     "Example 1: sensitivity 0.9, exact 95% interval of width 0.06 => 417 positives", to_width, 0.5,
     0.9, 0.3, false, 0.03, "diseased", 417, 0, "clopper_pearson"},
    {"pass-271-example-1-se0.8-w0.04",
     "PASS chapter 271, Confidence Intervals for One-Sample Sensitivity",
     "Example 1: sensitivity 0.8, exact 95% interval of width 0.04 => 1585 positives", to_width,
     0.5, 0.8, 0.3, false, 0.02, "diseased", 1585, 0, "clopper_pearson"},
    {"pass-271-example-1-se0.85-w0.06",
     "PASS chapter 271, Confidence Intervals for One-Sample Sensitivity",
     "Example 1: sensitivity 0.85, exact 95% interval of width 0.06 => 576 positives", to_width,
     0.5, 0.85, 0.3, false, 0.03, "diseased", 576, 0, "clopper_pearson"},
    {"pass-271-example-2-hajian-tilaki",
     "Hajian-Tilaki 2014, J Biomed Inform 48:193, p. 195, through PASS 271 Example 2",
     "Sensitivity 0.8, simple asymptotic interval, margin 0.07, prevalence 0.1 => 126 positives "
     "(his 1254 screened is the unrounded 125.4; PASS and this engine screen 1260)",
     to_width, 0.5, 0.8, 0.1, false, 0.07, "diseased", 126, 0, "wald"},
    {"pass-271-example-2-screened-1260", "PASS chapter 271, Example 2",
     "The 126 positives at a prevalence of 0.1 are 1260 screened", to_width, 0.5, 0.8, 0.1, false,
     0.07, "participants_screened", 1260, 0, "wald"},
    {"machin-2018-example-21.3-exact-164", "Machin, Campbell, Tan & Tan 2018, Example 21.3",
     "Se known 0.86, planned 0.95, prevalence 0.55, one-sided 2.5%, 80% power, exact binomial => "
     "164 screened (90 diseased)",
     to_power, 0.86, 0.95, 0.55, true, 0.8, "participants_screened", 164, 0, "", 0.025, "exact"},
    {"machin-2018-example-21.3-normal-168", "Machin, Campbell, Tan & Tan 2018, Example 21.3",
     "The same by equation 21.15 => his 167.38, 168 screened; this engine rounds the stratum first "
     "(92.06 → 93 diseased) and screens 170, as PASS does",
     to_power, 0.86, 0.95, 0.55, true, 0.8, "participants_screened", 168, 2, "", 0.025, "normal"},
}};

// The total here is the stratum divided by one less the prevalence, rounded up: 2449 / 0.7 =
// 3498.6 gives 3499. The row with 715 negatives shows that the rounding is upward and not to the
// nearest, since 715 / 0.7 = 1021.4 is expected as 1022. The widths in the texts are full widths
// and the number entered is half of them, 0.02 for a width of 0.04. As with the sensitivity rows,
// the array size must follow the number of rows.
constexpr std::array<Published, 13> specificity_examples = {{
    {"pass-270-example-1-nnd282",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 1: Sp₀ 0.82, Sp₁ 0.902, 282 non-diseased => power 0.97191", at_size, 0.82, 0.902,
     0.06, false, 282, "power", 0.97191, 0.000005},
    {"pass-270-example-1-nnd564",
     "PASS chapter 270, Tests for One-Sample Sensitivity and Specificity",
     "Example 1: Sp₀ 0.82, Sp₁ 0.902, 564 non-diseased => power 0.99992", at_size, 0.82, 0.902,
     0.06, false, 564, "power", 0.99992, 0.000005},
    {"pass-272-example-1-sp0.5-w0.04",
     "PASS chapter 272, Confidence Intervals for One-Sample Specificity",
     "Example 1: specificity 0.5, exact 95% interval of width 0.04, prevalence 0.3 => 2449 "
     "negatives, 3499 screened",
     to_width, 0.5, 0.5, 0.3, false, 0.02, "non_diseased", 2449, 0, "clopper_pearson"},
    {"pass-272-example-1-sp0.5-w0.04-screened", "PASS chapter 272, Example 1",
     "The 2449 negatives at a prevalence of 0.3 are 3499 screened", to_width, 0.5, 0.5, 0.3, false,
     0.02, "participants_screened", 3499, 0, "clopper_pearson"},
    {"pass-272-example-1-sp0.7-w0.04",
     "PASS chapter 272, Confidence Intervals for One-Sample Specificity",
     "Example 1: specificity 0.7, exact 95% interval of width 0.04, prevalence 0.3 => 2065 "
     "negatives, 2950 screened",
     to_width, 0.5, 0.7, 0.3, false, 0.02, "non_diseased", 2065, 0, "clopper_pearson"},
    {"pass-272-example-1-sp0.7-w0.04-screened", "PASS chapter 272, Example 1",
     "The 2065 negatives at a prevalence of 0.3 are 2950 screened", to_width, 0.5, 0.7, 0.3, false,
     0.02, "participants_screened", 2950, 0, "clopper_pearson"},
    {"pass-272-example-1-sp0.9-w0.04",
     "PASS chapter 272, Confidence Intervals for One-Sample Specificity",
     "Example 1: specificity 0.9, exact 95% interval of width 0.04, prevalence 0.3 => 914 "
     "negatives, 1306 screened",
     to_width, 0.5, 0.9, 0.3, false, 0.02, "non_diseased", 914, 0, "clopper_pearson"},
    {"pass-272-example-1-sp0.9-w0.04-screened", "PASS chapter 272, Example 1",
     "The 914 negatives at a prevalence of 0.3 are 1306 screened", to_width, 0.5, 0.9, 0.3, false,
     0.02, "participants_screened", 1306, 0, "clopper_pearson"},
    {"pass-272-example-1-sp0.6-w0.06",
     "PASS chapter 272, Confidence Intervals for One-Sample Specificity",
     "Example 1: specificity 0.6, exact 95% interval of width 0.06, prevalence 0.3 => 1056 "
     "negatives, 1509 screened",
     to_width, 0.5, 0.6, 0.3, false, 0.03, "non_diseased", 1056, 0, "clopper_pearson"},
    {"pass-272-example-1-sp0.6-w0.06-screened", "PASS chapter 272, Example 1",
     "The 1056 negatives at a prevalence of 0.3 are 1509 screened", to_width, 0.5, 0.6, 0.3, false,
     0.03, "participants_screened", 1509, 0, "clopper_pearson"},
    {"pass-272-example-1-sp0.8-w0.06",
     "PASS chapter 272, Confidence Intervals for One-Sample Specificity",
     "Example 1: specificity 0.8, exact 95% interval of width 0.06, prevalence 0.3 => 715 "
     "negatives, 1022 screened",
     to_width, 0.5, 0.8, 0.3, false, 0.03, "non_diseased", 715, 0, "clopper_pearson"},
    {"pass-272-example-1-sp0.8-w0.06-screened", "PASS chapter 272, Example 1",
     "The 715 negatives at a prevalence of 0.3 are 1022 screened", to_width, 0.5, 0.8, 0.3, false,
     0.03, "participants_screened", 1022, 0, "clopper_pearson"},
    {"pass-272-example-2-hajian-tilaki-759",
     "Hajian-Tilaki 2014, J Biomed Inform 48:193, p. 196, through PASS 272 Example 2",
     "Specificity 0.8, simple asymptotic interval of width 0.06, prevalence 0.1 => 683 negatives, "
     "759 screened",
     to_width, 0.5, 0.8, 0.1, false, 0.03, "participants_screened", 759, 0, "wald"},
}};

// Hajian-Tilaki's Table 2: the total to screen for a specificity by the
// simple asymptotic interval, one row per specificity and margin, one column
// per prevalence. A total he prints in parentheses is written negative here
// and gives no example.
constexpr std::array<double, 9> table_prevalences = {0.01, 0.05, 0.1, 0.15, 0.2,
                                                     0.25, 0.3,  0.4, 0.5};
// One row of the table. A positive cell can be checked by hand: for 0.7 and a margin of 0.03 the
// stratum is 1.96² × 0.7 × 0.3 / 0.03² = 896.4, and at a prevalence of 0.05 the total is 896.4 /
// 0.95 = 943.5, printed as 944.
struct TableRow {
    double specificity;
    // The distance from the estimate to either limit. It is entered unchanged as the half-width
    // target and must not be halved again.
    double margin;
    // Paired with table_prevalences by index alone, so the two must keep the same length and
    // order. The sign is a marker and not part of the number.
    std::array<int, 9> totals;
};
// clang-format off
constexpr std::array<TableRow, 24> hajian_tilaki_table_2 = {{
    {0.7,  0.03, {-905, 944, 996, 1055, -1120, 1195, 1281, 1494, 1793}},
    {0.75, 0.03, {-808, -842, 889, 942, -1000, 1067, -1143, 1334, 1601}},
    {0.8,  0.03, {690, 719, 759, 803, 854, 911, 976, 1138, 1366}},
    {0.85, 0.03, {550, 573, 605, -640, -680, 726, -777, -907, -1088}},
    {0.9,  0.03, {388, -404, 427, 452, -480, -512, 549, -640, -768}},
    {0.95, 0.03, {205, 213, 225, 239, 253, 270, 290, 338, 406}},
    {0.7,  0.05, {326, 340, 359, 380, 403, 430, 461, 538, 645}},
    {0.75, 0.05, {291, -303, -320, 339, -360, -384, 412, -480, -576}},
    {0.8,  0.05, {248, 259, 273, 289, 307, 328, 351, 410, 492}},
    {0.85, 0.05, {198, 206, 218, 230, 245, 261, 280, 327, 392}},
    {0.9,  0.05, {140, 146, 154, 163, 173, -184, 198, -230, 277}},
    {0.95, 0.05, {74, 77, 81, 86, 91, 97, 104, 122, 146}},
    {0.7,  0.07, {166, 173, 183, 194, 206, 220, 235, 274, 329}},
    {0.75, 0.07, {148, 155, 163, 173, 184, 196, 210, 245, 294}},
    {0.8,  0.07, {127, 132, 139, 148, 157, 167, 179, 209, 251}},
    {0.85, 0.07, {101, 105, 111, 118, 125, 133, 143, 167, 200}},
    {0.9,  0.07, {71, 74, 78, 83, 88, 94, 101, 118, 141}},
    {0.95, 0.07, {38, 39, -41, 44, 47, 50, -53, -62, -74}},
    {0.7,  0.1,  {81, 85, 90, 95, 101, 108, 115, 134, 161}},
    {0.75, 0.1,  {73, 76, -80, 85, -90, -96, -103, -120, -144}},
    {0.8,  0.1,  {62, 65, 68, 72, 77, 82, 88, -102, 123}},
    {0.85, 0.1,  {49, 52, 54, 58, 61, 65, 70, 82, 98}},
    {0.9,  0.1,  {35, 36, 38, 41, 43, 46, 49, 58, 69}},
    {0.95, 0.1,  {-18, 19, -20, -21, 23, -24, -26, -30, -36}},
}};
// clang-format on

InferenceTarget target_of(Goal goal) {
    // There is no default case, so a goal added to the enumeration without a case here would end
    // in the precision target below.
    switch (goal) {
        case at_size:
            return InferenceTarget::power;
        case to_power:
            return InferenceTarget::sample_size;
        case to_width:
            // Leaves the switch for the return after it, which also gives the function a value on
            // every path.
            break;
    }
    return InferenceTarget::precision;
}

// The entries every example shares: the level, the exact test unless it
// names another, and the effect entered as the anticipated value.
RawValues entries(double null_value, double alternative_value, double prevalence, bool one_sided,
                  double alpha, std::string_view test) {
    // Selecting the "alternative_value" variant tells the engine which of the two spellings of the
    // effect is being entered. The group and variant ids must match those in the schema's effect
    // group, and "difference" is left unset.
    RawValues v = RawValues()
                      .set("null_value", null_value)
                      .set("alternative_value", alternative_value)
                      .set("prevalence", prevalence)
                      .set("alpha", alpha)
                      .select_variant("effect", "alternative_value");
    // The returned value is dropped and v is used again on the next line, so this relies on choose
    // writing into v itself.
    choose(v, "test", test);
    // Alpha is entered as published and is not doubled or halved for the sidedness. The one-sided
    // 2.5% example enters 0.025 with "one_sided".
    return choose(v, "tails", one_sided ? "one_sided" : "two_sided");
}

// Turns a row into a fixture in two steps: the entries common to all goals, then the one entry
// that the goal adds. The axis is the key of the stratum's count for the measure in hand, and it
// matters only when the stratum itself is entered.
Fixture fixture_of(const Published& p, std::string_view axis) {
    RawValues v =
        entries(p.null_value, p.alternative_value, p.prevalence, p.one_sided, p.alpha, p.test);
    switch (p.goal) {
        case at_size:
            // The key varies with the measure, so the same kind of row enters 18 diseased for a
            // sensitivity and 282 non-diseased for a specificity.
            v.set(std::string(axis), p.entered);
            break;
        case to_power:
            v.set("power_target", p.entered);
            break;
        case to_width:
            // The interval formula goes in together with the half-width because the size depends
            // on both: 126 positives are expected for the simple asymptotic formula, while the
            // rows from the exact interval name "clopper_pearson". Other goals skip this case, so
            // their empty interval never reaches the entries.
            v.set("half_width_target", p.entered);
            choose(v, "interval", p.interval);
            break;
    }
    // The id, the source, the description and the expected key are copied into strings here, so
    // the fixture does not depend on the lifetime of the row it came from. The entries are moved
    // because v is not needed afterwards.
    return example::expecting(
        {std::string(p.id), std::string(p.source), std::string(p.description)}, target_of(p.goal),
        {}, std::move(v), std::string(p.expect_key), p.expected, p.tolerance);
}

// Ids and descriptions are data: their numbers are written in English
// whatever the thread's language.
void add_hajian_tilaki_table_2(std::vector<Fixture>& out, std::string_view axis) {
    using engine::format_num_en;
    // The table holds six specificities at four margins, with no pair repeated, and the fixtures
    // come out row by row and then by rising prevalence.
    for (const TableRow& row : hajian_tilaki_table_2) {
        for (std::size_t i = 0; i < table_prevalences.size(); ++i) {
            const int total = row.totals[i];
            // Has to come before the texts and the fixture are built, since a marked cell such as
            // −905 would otherwise be expected as a negative count of participants.
            if (total < 0) continue;
            const double prevalence = table_prevalences[i];
            const std::string sp = format_num_en(row.specificity);
            const std::string d = format_num_en(row.margin);
            const std::string p = format_num_en(prevalence);
            // Specificity, margin and prevalence together identify a cell, which keeps the ids
            // distinct. Dropping one of them would give several cells the same id.
            const std::string id = "hajian-tilaki-2014-table-2-sp" + sp + "-d" + d + "-p" + p;
            // The total goes through std::to_string, which writes plain digits with no grouping.
            // The one above arises like this: for 0.7 and a margin of 0.07 the stratum is 164.6.
            // At a prevalence of 0.01 the table prints 164.6 / 0.99 = 166.3 as 166, whereas
            // rounding the stratum up first gives 165 / 0.99 = 166.7 and so 167.
            const std::string description =
                "specificity " + sp + ", simple asymptotic 95% interval with a margin of " + d +
                ", prevalence " + p + " => " + std::to_string(total) +
                " screened (his z = 1.96 and the total rounded to the nearest; this engine rounds "
                "the stratum and then the total up, so one above is allowed)";
            // The temporary row views the local id and description, which live until the end of
            // this pass of the loop, and fixture_of has copied them by then. Alpha and the test
            // are left at their defaults, which gives the 95% interval the description speaks of.
            out.push_back(fixture_of(
                {id, "Hajian-Tilaki 2014, J Biomed Inform 48:193, Table 2 (printed p. 196)",
                 description, to_width, 0.5, row.specificity, prevalence, false, row.margin,
                 "participants_screened", static_cast<double>(total), 1, "wald"},
                axis));
        }
    }
}

}  // namespace

// The same class serves both ids, so measure_ picks the list. The keys the rows expect, "diseased"
// or "non_diseased", belong to one measure each, so a row must stay in the list of its own
// measure.
std::vector<Fixture> OneSample::fixtures() const {
    const std::string_view axis = one_sample::axis_of(measure_);
    std::vector<Fixture> out;
    if (measure_ == Measure::sensitivity) {
        for (const Published& p : sensitivity_examples)
            out.push_back(fixture_of(p, axis));
    } else {
        // Reached for any measure other than sensitivity, as in the schema and the sentence, so a
        // further measure would need its own branch in all three.
        for (const Published& p : specificity_examples)
            out.push_back(fixture_of(p, axis));
        // Added for the specificity alone, because the table's totals divide by the share of
        // non-diseased.
        add_hajian_tilaki_table_2(out, axis);
    }
    // The list is handed over by move, so out must not be read after this.
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::diagnostic
