// The published worked examples of "rates-two-poisson-difference": PASS
// chapter 436's sizes and its validation of Mathews's power, Machin's
// lingual retainers, PASS chapter 755's assurance over priors on both rates,
// and the half-widths of Rothman, Greenland and Lash's Wald interval, each
// run as a full computation by the catalogue's validation.

#include <array>
#include <string>

#include "methods/rates/two_poisson_difference/two_poisson_difference.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/priors.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::rates {
namespace {

using example::choose;
using example::fixed;
using example::num;

// The size the sized() fixtures solve for. Fixtures with a fixed size set the same id as an input
// instead.
constexpr std::string_view axis = "participants_per_group";

// Enters the effect as a treatment rate, so these fixtures also exercise the conversion in
// to_canonical(): 10 and 15 become a difference of 5. The result is returned by value for callers
// to chain further settings on.
RawValues rates(double control, double treatment) {
    return RawValues()
        .set("rate_control", control)
        .set("rate_treatment", treatment)
        .select_variant("effect", "rate_treatment");
}

// Each row pairs a treatment rate with the control-group size it needs. For 1.4 the size is (1 +
// 1.4) × (1.95996 + 1.28155)² / 0.4² ≈ 157.6, rounded up to 158.
void add_pass_example_1(std::vector<Fixture>& out) {
    constexpr std::array<std::pair<double, double>, 4> rows = {
        {{1.1, 2207}, {1.2, 578}, {1.3, 269}, {1.4, 158}}};
    for (const auto& [treatment, n] : rows) {
        out.push_back(example::sized(
            {"pass-436-ex1-l" + num(treatment), "PASS chapter 436, Example 1 (printed p. 436-3)",
             "Control rate 1, treatment rate " + num(treatment) +
                 ", two-sided 0.05, 90% power, equal groups => " + fixed(n, 0) + " per group"},
            {}, rates(1, treatment).set("alpha", 0.05).set("power_target", 0.9), n,
            std::string(axis)));
    }
}

// The ratio 0.75 turns 8 controls into 6 treated subjects. The standard error is √(10/8 + 15/6) ≈
// 1.9365, so 5 / 1.9365 − 1.6449 ≈ 0.937, whose normal probability is the expected 0.82566. The
// tolerance is just over half a unit in the fifth decimal.
Fixture mathews() {
    RawValues v = rates(10, 15)
                      .set("alpha", 0.05)
                      .set("allocation_ratio", 0.75)
                      .set("participants_per_group", 8);
    choose(v, "tails", "one_sided");
    return example::expecting(
        {"pass-436-ex2-mathews",
         "PASS chapter 436, Example 2, validating Mathews 2010 p. 126 (printed p. 436-6)",
         "Rates 10 and 15, 8 control and 6 treatment subjects, one-sided 0.05 => power 0.82566"},
        InferenceTarget::power, {"allocation"}, std::move(v), "power", 0.82566, 0.000006);
}

// Covers a negative difference and an exposure other than 1. The unrounded size is (0.4025 / 3) ×
// 10.507 / 0.0575² ≈ 426.39; six times that is the 2558.32 person-years quoted, while the fixture
// expects the rounded 427.
Fixture machin() {
    return example::sized(
        {"machin-6-1-lingual-retainers",
         "Machin, Campbell, Tan & Tan 2018, Example 6.1 (printed p. 88)",
         "Failure rates 0.23 and 0.1725 per person-year, three years of follow-up each, "
         "two-sided 0.05, 90% power => 427 per group (2558.32 person-years in all)"},
        {},
        rates(0.23, 0.1725)
            .set("exposure_per_participant", 3)
            .set("alpha", 0.05)
            .set("power_target", 0.9),
        427, std::string(axis));
}

// The quoted λ₁ is the treatment rate and λ₂ the control rate, the reverse of the numbering in
// Design. Swapping the two tables to match the subscripts would turn the effect around. The margin
// of 1e-9 is negligible beside the central difference of −0.2 and its standard error of about
// 0.066.
Fixture pass_755_assurance() {
    RawValues v = rates(1.2, 1)
                      .set("exposure_per_participant", 1)
                      .set("participants_per_group", 500)
                      .set("alpha", 0.025)
                      .set("margin", 1e-9);
    choose(v, "frame", "superiority_margin");
    choose(v, "direction", "lower_better");
    // The values are treatment rates, not differences, in line with the variant that rates()
    // selects. Each set of weights sums to 1.
    constexpr std::array<double, 3> treatment = {0.98, 1, 1.02};
    constexpr std::array<double, 3> treatment_weights = {0.3, 0.4, 0.3};
    constexpr std::array<double, 3> control = {1.12, 1.2, 1.28};
    constexpr std::array<double, 3> control_weights = {0.2, 0.6, 0.2};
    priors::table(v, "effect_prior", treatment, treatment_weights);
    priors::nuisance_table(v, 'a', "rate_control", control, control_weights);
    return example::assured(
        {"pass-755-example-2-assurance", "PASS 2026 chapter 755, Example 2 (validation by hand)",
         "one-sided large-sample z at 0.025, 500 per group, λ₁ over {0.98, 1.00, 1.02} with "
         "{0.3, 0.4, 0.3}, λ₂ over {1.12, 1.20, 1.28} with {0.2, 0.6, 0.2} => assurance 0.79613"},
        {"frame", "assurance"}, std::move(v), 0.79613, 0.00001);
}

// Exposure is left at its default of 1, so the group sizes stand for person-years. The rates are
// 15/19,017 and 41/28,010, and the allocation ratio is 28,010/19,017.
void add_rothman(std::vector<Fixture>& out) {
    struct Row {
        double confidence, half_width, tolerance;
    };
    // The standard error is about 0.00030616; times 1.6449 it gives 0.0005036 and times 1.9600 it
    // gives 0.0006001, each within its row's tolerance.
    constexpr std::array<Row, 2> rows = {{{0.9, 0.000504, 0.0000028}, {0.95, 0.0006, 0.0000005}}};
    for (const Row& row : rows) {
        RawValues v = rates(0.0007887679444707368, 0.0014637629418064978)
                          .set("allocation_ratio", 1.4728926749750224)
                          .set("alpha", 1 - row.confidence)
                          .set("half_width_target", 0.0001)
                          .set("participants_per_group", 19017);
        out.push_back(example::expecting(
            {"rothman-2008-table-14-2-conf" + num(row.confidence),
             "Rothman, Greenland & Lash 2008, chapter 14, Table 14-2 (printed p. 239)",
             "41 cases in 28,010 person-years against 15 in 19,017, two-sided " +
                 num(row.confidence) + " Wald interval for the rate difference => half-width " +
                 num(row.half_width)},
            InferenceTarget::power, {"allocation"}, std::move(v), "half_width", row.half_width,
            row.tolerance));
    }
}

}  // namespace

std::vector<Fixture> TwoPoissonDifference::fixtures() const {
    std::vector<Fixture> out;
    // Four sizes from the first example, three single fixtures and two intervals; update the count
    // when adding one.
    out.reserve(9);
    add_pass_example_1(out);
    out.push_back(mathews());
    out.push_back(machin());
    out.push_back(pass_755_assurance());
    add_rothman(out);
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::rates
