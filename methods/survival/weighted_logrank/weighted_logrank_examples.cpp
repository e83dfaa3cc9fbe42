// The published worked examples of "survival-weighted-logrank": Hasegawa's
// sipuleucel-T trial under three weights, his §5 delays with the weight
// that suits each, and PASS chapter 878's table of powers by follow-up and
// delay. Ids and descriptions are built in English whatever the thread's
// language, so the validation digest is one.

#include <array>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/survival/weighted_logrank/weighted_logrank.hpp"

namespace sorvelt::survival {
namespace {

using engine::format_num_en;
using example::choose;
using example::expecting;

// Holds what Hasegawa's two sets of examples share and takes what varies between them. Both
// survival inputs are medians, so the variants selected below must match the names set here; the
// hazards are derived from them later.
RawValues hasegawa(double median_control, double median_treatment, double delay, double rho,
                   double gamma) {
    RawValues v = RawValues()
                      .set("median_control", median_control)
                      .set("median_treatment", median_treatment)
                      .set("delay", delay)
                      .set("accrual_duration", 48)
                      .set("follow_up_duration", 18)
                      .set("fh_rho", rho)
                      .set("fh_gamma", gamma)
                      .set("alpha", 0.025)
                      .set("allocation_ratio", 2)
                      .set("power_target", 0.9)
                      .select_variant("baseline", "median")
                      .select_variant("effect", "median_treatment");
    // Thirty sub-intervals over 48 + 18 months make 1980 steps a run, well inside the limit for
    // the repeated runs that a sample-size search needs.
    v.values.insert_or_assign("intervals_per_unit", ParamValue::integer(30));
    choose(v, "tails", "one_sided");
    return v;
}

// Adds sample-size fixtures in two groups: one trial under three weights, then one pair of medians
// under four delays.
void add_hasegawa(std::vector<Fixture>& out) {
    // The weight is the one thing that changes between these rows. The hazard ratio in the
    // description is not 21.7 / 25.8, about 0.84, since the first six months run at the control
    // hazard ln 2 / 21.7 ≈ 0.0319. The remaining 0.501 of cumulative hazard up to the median is
    // spread over 19.8 months, about 0.0253 a month, which gives 0.79.
    const struct {
        double rho, gamma;
        const char* label;
        int expected;
    } rows[] = {{0, 1, "G(0, 1)", 1974}, {1, 1, "G(1, 1)", 1833}, {0, 0, "the log-rank test", 2325}};
    for (const auto& row : rows) {
        out.push_back(expecting(
            {"hasegawa-2014-example-rho" + format_num_en(row.rho) + "-gamma" +
                 format_num_en(row.gamma),
             "Hasegawa 2014, Pharm Stat 13:130-131 (§4, the sipuleucel-T example)",
             std::string("Medians 21.7 and 25.8 months with a six-month delay (HR 0.79 after it), "
                         "accrual 48 and follow-up 18 months, 2:1, one-sided 0.025, 90%, ") +
                 row.label + " => " + example::num(row.expected)},
            InferenceTarget::sample_size, {"allocation"},
            hasegawa(21.7, 25.8, 6, row.rho, row.gamma), "participants_total", row.expected, 1));
    }
    // Gamma rises with the delay, putting more weight on later events, and the first row is the
    // plain log-rank test. The ids below use the delay alone, so two rows with the same delay
    // would clash even if their gammas differed.
    const struct {
        double delay, gamma;
        int expected;
    } delays[] = {{0, 0, 969}, {3, 0.3, 912}, {6, 0.6, 801}, {9, 0.9, 660}};
    for (const auto& row : delays) {
        out.push_back(expecting(
            {"hasegawa-2014-section-5-delay" + format_num_en(row.delay),
             "Hasegawa 2014, Pharm Stat 13:132 (§5.1, Figure 3)",
             "Medians 20 and 26 months, a delay of " + format_num_en(row.delay) +
                 " months, G(0, " + example::num(row.gamma) + "), 2:1, one-sided 0.025, 90% => " +
                 example::num(row.expected)},
            InferenceTarget::sample_size, {"allocation"}, hasegawa(20, 26, row.delay, 0, row.gamma),
            "participants_total", row.expected, 1));
    }
}

// Checks the calculation in the other direction from the Hasegawa fixtures: the size is given and
// the power is expected.
void add_pass_878(std::vector<Fixture>& out) {
    struct Row {
        double follow_up, delay, per_group, power;
    };
    constexpr std::array<Row, 12> rows = {{
        {2, 0.2, 105, 0.90144}, {2, 0.25, 106, 0.90085}, {2, 0.3, 108, 0.90212},
        {3, 0.2, 89, 0.90269},  {3, 0.25, 89, 0.90006},  {3, 0.3, 90, 0.90001},
        {4, 0.2, 79, 0.90104},  {4, 0.25, 80, 0.90231},  {4, 0.3, 81, 0.90305},
        {5, 0.2, 73, 0.90101},  {5, 0.25, 74, 0.90278},  {5, 0.3, 74, 0.9003},
    }};
    for (const Row& row : rows) {
        // Neither an allocation ratio nor a tails choice is set, so these cases rely on the
        // defaults, which design_from takes as equal arms and a two-sided test. The effect is
        // entered as a hazard ratio and the baseline as a hazard, with no variant selected.
        RawValues v = RawValues()
                          .set("hazard_control", 0.34657)
                          .set("hazard_ratio", 0.5)
                          .set("delay", row.delay)
                          .set("accrual_duration", 3)
                          .set("follow_up_duration", row.follow_up)
                          .set("fh_rho", 0)
                          .set("fh_gamma", 1)
                          .set("alpha", 0.05)
                          .set("participants_total", 2 * row.per_group);
        // At 360 sub-intervals per unit the runs take from 5 × 360 = 1800 to 8 × 360 = 2880 steps.
        // The expected powers have up to five decimals, so a coarser grid could shift them
        // visibly.
        v.values.insert_or_assign("intervals_per_unit", ParamValue::integer(360));
        out.push_back(expecting(
            {"pass-878-example-1-tf" + format_num_en(row.follow_up) + "-delay" +
                 format_num_en(row.delay),
             "PASS 2026 chapter 878, Example 1",
             "λ 0.34657, HR 0.5 after a delay of " + example::num(row.delay) +
                 ", accrual 3, follow-up " + format_num_en(row.follow_up) +
                 ", G(0, 1), two-sided 0.05, " + format_num_en(row.per_group) +
                 " per group => power " + example::num(row.power)},
            InferenceTarget::power, {}, std::move(v), "power", row.power, 0.0001));
    }
}

}  // namespace

std::vector<Fixture> WeightedLogrank::fixtures() const {
    std::vector<Fixture> out;
    // Nineteen is 3 weights, 4 delays and 12 table rows. It just saves reallocation, so a stale
    // number would not lose fixtures, but it is worth updating when rows are added.
    out.reserve(19);
    add_hasegawa(out);
    add_pass_878(out);
    return out;
}

}  // namespace sorvelt::survival
