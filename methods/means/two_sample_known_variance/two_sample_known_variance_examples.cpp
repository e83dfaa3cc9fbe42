// The published worked examples of "means-two-sample-known-variance": sizes
// and powers of fixed and group-sequential designs, assurances, and interval
// sizes printed in the sources below, with the shared builders' records in
// their places, then the boundary tables that validate the group-sequential
// modifier (group_sequential_examples.hpp) and Vare's false-discovery-rate
// records, each run as a full computation by the catalogue's validation.

#include <array>
#include <cmath>
#include <string>

#include "core/numeric/dist/normal.hpp"
#include "methods/means/fdr_examples.hpp"
#include "methods/means/group_sequential_examples.hpp"
#include "methods/means/published_example.hpp"
#include "methods/means/two_sample_known_variance/two_sample_known_variance.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/priors.hpp"

namespace sorvelt::means {
namespace {

using example::append;
using example::assured;
using example::choose;
using example::num;
using example::precise;
using example::sized;

// The sizes here follow from setting the z test's power equal to the target: n = (1/r +
// 1)·((z_alpha + z_power)·sd/d)², rounded up to a whole participant, with r the allocation ratio
// and d the distance from the tested bound. Each record changes one design feature, so a mismatch
// points at the frame, the scale or the allocation.
void add_fixed_records(std::vector<Fixture>& out) {
    const std::string ruda = "Ruda, Vodi, Vazu & Zodovazozo 2017, ";
    const std::string vezazez = "Vezazez 2004, Statist. Med. 23:1921-1986, ";
    const RawValues ruda_values = RawValues()
                                      .set("difference", 0.05)
                                      .set("sd", 0.1)
                                      .set("alpha", 0.05)
                                      .set("power_target", 0.8);
    // With r = 1 the factor is 2: z 1.960 + 0.842 = 2.802, squared 7.849, times 2·(0.1/0.05)² = 8
    // gives 62.8, hence 63.
    out.push_back(
        sized({"ruda-3.2.4.1-equality-z", ruda + "§3.2.4.1 (Equation 3.11, normal approximation)",
               "delta 0.05, known sd 0.10, two-sided alpha 0.05, power 0.80 => 63 per "
               "arm, worked on the page from Equation 3.11"},
              {}, ruda_values, 63));
    // The distance to the margin is again 0.05, so the drop from 63 to 50 comes wholly from the
    // one-sided alpha: (1.645 + 0.842)²·8 = 49.5. Working on a clone keeps the equality inputs as
    // they were.
    RawValues ruda_ni = ruda_values.clone().set("difference", 0).set("margin", 0.05);
    out.push_back(sized(
        {"ruda-3.2.4.2-noninferiority-z", ruda + "§3.2.4.2 (Equation 3.12, normal approximation)",
         "true difference 0, margin 0.05, known sd 0.10, one-sided alpha 0.05, "
         "power 0.80 => 50 per arm from Equation 3.12"},
        {"frame"}, choose(ruda_ni, "frame", "non_inferiority"), 50));
    const RawValues hypertension =
        RawValues().set("difference", 8).set("sd", 40).set("alpha", 0.05).set("power_target", 0.9);
    // (1.960 + 1.282)² = 10.507, times 2·(40/8)² = 50, is 525.4, hence 526.
    out.push_back(sized({"vezazez-2.1.1-equality-z",
                         vezazez + "§2.1.1, p. 1929 (equation (8), the normal approximation; PASS "
                                   "agrees)",
                         "d 8 mmHg, known sd 40, two-sided alpha 0.05, power 0.90 => 526 per arm "
                         "(the exact-t route on the same page: 527)"},
                        {}, hypertension, 526));
    // A ratio of 2 lowers the factor from 2 to 1/2 + 1 = 1.5, so the control arm needs
    // 10.507·1.5·25 = 394.03, which rounds up to 395. The expected size is the control arm's,
    // since that is what the size axis holds; the other arm is twice it.
    out.push_back(sized({"vezazez-2.1.1-allocation-2to1-z",
                         vezazez + "§2.1.1, p. 1930 (2:1 allocation; nQuery, PASS and Table I all "
                                   "agree)",
                         "same design with 2:1 allocation in favour of control => 395 on the "
                         "control arm (790 on the investigation arm)"},
                        {"allocation"}, hypertension.clone().set("allocation_ratio", 2), 395));
}

// Two-sided 0.05, power 0.9 and equally spaced looks under a spending family.
RawValues sequential(std::int64_t looks, std::string_view spending) {
    // Effect and standard deviation are left out on purpose: a caller has to add both before the
    // values describe a complete design.
    RawValues v = RawValues().set("alpha", 0.05).set("power_target", 0.9);
    // The number of looks is stored as an integer value straight in the map, beside the
    // real-valued entries made through set.
    v.values.insert_or_assign("looks", ParamValue::integer(looks));
    return choose(v, "alpha_spending", spending);
}

void add_sequential_records(std::vector<Fixture>& out) {
    const std::vector<std::string> gs = {"group_sequential"};
    // At a fixed sd and boundary the size falls with the square of the difference, which ties the
    // four rows together: 415/4 = 103.8 gives 104, 415/9 = 46.1 gives 47 and 415/49 = 8.5 gives 9.
    constexpr std::array<std::pair<double, int>, 4> sizes = {
        {{10, 415}, {20, 104}, {30, 47}, {70, 9}}};
    for (const auto& [d, n] : sizes) {
        out.push_back(
            sized({"pass-475-example-1-difference-" + num(d),
                   "PASS chapter 475, Example 1 (Reboussin, DeMets, Kim & Lan 1992)",
                   "difference " + num(d) +
                       ", sd 44, two-sided alpha 0.05, power 0.90, four equally spaced looks "
                       "with O'Brien-Fleming spending => " +
                       std::to_string(n) + " per arm"},
                  gs, sequential(4, "obrien_fleming").set("sd", 44).set("difference", d), n));
    }

    struct Detail {
        std::string_view key;
        double expected;
        std::string_view label;
    };
    // The drift is the difference over its standard error at the final size: 10/(44·√(2/415)) =
    // 3.2738. The power lies a little above the 0.90 asked for because the size was rounded up to
    // 415.
    constexpr std::array<Detail, 4> details = {{
        {"gs_look_4_efficacy_z", 2.01406, "the final look's boundary"},
        {"gs_look_1_efficacy_z", 4.33263, "the first look's boundary"},
        {"gs_drift_at_design", 3.27383, "the drift at 415 per arm"},
        {"power", 0.90048, "the power at 415 per arm"},
    }};
    // One record is made per printed figure, all from the inputs of the difference-10 design
    // above; expect_key names the result that is compared. The inputs must stay equal to that
    // design's, or the figures no longer belong to 415 per arm.
    for (const Detail& detail : details) {
        out.push_back(Fixture{
            .id = "pass-475-example-1-details-" + std::string(detail.key),
            .source = "PASS chapter 475, Example 1 Details section",
            .description = "the Details table of the 415-per-arm design: " +
                           std::string(detail.label) + " is printed as " + num(detail.expected),
            .target = InferenceTarget::sample_size,
            .modifiers = gs,
            .values = sequential(4, "obrien_fleming").set("difference", 10).set("sd", 44),
            .expect_key = std::string(detail.key),
            .expected = detail.expected,
            .tolerance = 0.0001});
    }

    const std::string reboussin =
        "PASS chapter 475, Examples 5 and 6 (Reboussin 1992's "
        "validation designs)";
    // Both tuples must deduce to the same type for the braced list to compile: the literals decay
    // to const char*, so names of different length are no obstacle.
    for (const auto& [spending, n, p] :
         {std::tuple{"obrien_fleming", 49, 0.90362}, std::tuple{"pocock", 57, 0.90326}}) {
        const std::string s = spending;
        // The effect is entered as two means, so these records also exercise the conversion to a
        // difference, 200 − 220 = −20. Being negative, it checks as well that a two-sided design
        // depends on the size of the effect and not its sign.
        RawValues v =
            sequential(5, s).set("mean_control", 220).set("mean_treatment", 200).set("sd", 30);
        // The variant has to be selected, because the means count as the effect only under
        // "means".
        v.select_variant("effect", "means");
        // The values are passed without a move, since the power record below needs them again.
        out.push_back(sized({"pass-475-reboussin-" + s + "-size", reboussin,
                             "means 220 and 200, sd 30, two-sided 0.05, power 0.90, five looks, " +
                                 s + " spending => " + std::to_string(n) + " per arm"},
                            gs, v, n));
        out.push_back(Fixture{
            .id = "pass-475-reboussin-" + s + "-power",
            .source = reboussin,
            .description = "the power PASS prints at " + std::to_string(n) + " per arm, " + num(p),
            .target = InferenceTarget::sample_size,
            .modifiers = gs,
            .values = v,
            .expect_key = "power",
            .expected = p,
            .tolerance = 0.0001});
    }
}

// Two kinds of record stand here: those that search for the size reaching a wanted expected power,
// and those that hold the size fixed and compare the assurance itself.
void add_assurance_records(std::vector<Fixture>& out) {
    constexpr std::array<std::pair<double, int>, 3> priors_and_sizes = {
        {{1.5, 113}, {2, 173}, {2.5, 338}}};
    for (const auto& [tau, n] : priors_and_sizes) {
        // With a normal prior of standard deviation tau the expected power is Φ((δ −
        // 1.96·se)/√(se² + tau²)). For tau 1.5 and 113 per arm, se is 1.104 and the result 0.9008;
        // at 112 it is 0.8996, so 113 is the first size to reach 0.9. The margin of 1e-9 makes the
        // one-sided test practically one against zero.
        RawValues v = RawValues()
                          .set("difference", 4.56)
                          .set("sd", 8.3)
                          .set("alpha", 0.025)
                          .set("margin", 1e-9)
                          .set("assurance_target", 0.9);
        choose(v, "frame", "superiority_margin");
        priors::normal(v, priors::Slot::effect(), std::nullopt, 4.56, tau);
        Fixture f = sized({"pass-123-example-1-assurance-sd" + num(tau),
                           "PASS 2026 chapter 123, Example 1 (Kieser 2020; Ciarleglio et al. "
                           "2016)",
                           "one-sided 0.025, δ 4.56, σ 8.3, prior N(4.56, " + num(tau) +
                               "), 90% expected power => " + std::to_string(n) + " per arm"},
                          {"frame", "assurance"}, std::move(v), n);
        // The goal is assurance_target, and no power_target is set, so the record's target has to
        // be changed from the ordinary size search before it is stored.
        f.target = InferenceTarget::assurance;
        out.push_back(std::move(f));
    }

    // The size is an input here and the assurance the answer. The tolerance of 0.00001 matches the
    // five decimals of the expected value.
    out.push_back(assured(
        {"pass-268-example-2-assurance", "PASS 2026 chapter 268, Example 2 (validation by hand)",
         "one-sided 0.025, 70 per arm, δ over {5, 7, 9} with {0.3, 0.4, 0.3}, "
         "σ over {12, 16, 20} with {0.2, 0.6, 0.2} => assurance 0.70676"},
        {"frame", "assurance"}, example::tabulated_priors_example(), 0.70676, 0.00001));

    constexpr std::array<std::pair<int, double>, 2> sizes_and_assurances = {
        {{25, 0.595}, {100, 0.701}}};
    for (const auto& [n, expected] : sizes_and_assurances) {
        RawValues v = RawValues()
                          .set("difference", 0.2)
                          .set("sd", 0.25)
                          .set("alpha", 0.025)
                          .set("margin", 1e-9)
                          .set("power_target", 0.8)
                          .set("participants_per_arm", n);
        choose(v, "frame", "superiority_margin");
        // The builder takes a standard deviation while the source states the variance 0.06, hence
        // the root; the sd of 0.25 is likewise the root of 0.0625. At 25 per arm se is 0.0707, and
        // Φ((0.2 − 1.96·0.0707)/√(0.005 + 0.06)) = Φ(0.241) = 0.595.
        priors::normal(v, priors::Slot::effect(), std::nullopt, 0.2, std::sqrt(0.06));
        out.push_back(assured(
            {"ohagan-2005-example-1-n" + std::to_string(n),
             "O'Hagan, Stevens & Campbell 2005, Example 1 (Pharmaceutical Statistics 4, 192–193)",
             "σ² 0.0625, two-sided 5% (its favourable half, one-sided 2.5%), prior δ ~ N(0.2, "
             "0.06), " +
                 std::to_string(n) + " per arm => assurance " + num(expected)},
            {"frame", "assurance"}, std::move(v), expected, 0.0005));
    }
}

// Ciarleglio, Arendt, Makuch & Peduzzi 2015: the conditional expected power
// at the naive design's continuous size, which is not rounded.
void add_ciarleglio_2015(std::vector<Fixture>& out) {
    const double z = dist::norm_quantile(0.975) + dist::norm_quantile(0.8);
    // This is 2·sd²·z²/d² with sd² = 2 and d² = 0.56² = 0.3136, about 100.11 per arm. It goes in
    // unrounded, so a change to the difference, sd, alpha or power in the base values must be made
    // in these two lines too.
    const double naive = 4 * z * z / 0.3136;
    const RawValues base = RawValues()
                               .set("difference", 0.56)
                               .set("sd", std::sqrt(2.0))
                               .set("alpha", 0.05)
                               .set("power_target", 0.8)
                               .set("participants_per_arm", naive);
    RawValues normal = base.clone();
    // The lower bound of 0 conditions the prior on a positive effect. The upper bound of 100 lies
    // more than 290 prior standard deviations above the mean and so cuts off nothing that matters.
    priors::normal(normal, priors::Slot::effect(), priors::Truncation{0, 100}, 0.56, 0.34);
    RawValues gamma = base.clone();
    // A gamma distribution has no mass below zero, so this prior needs no truncation to meet the
    // same condition.
    choose(gamma, "effect_prior", "gamma")
        .set("effect_prior_location", 4.48)
        .set("effect_prior_scale", 0.1607717041800643);
    for (const auto& [name, values, expected] :
         {std::tuple{"normal", normal, 0.7}, std::tuple{"gamma-mode", gamma, 0.797}}) {
        // In this loop n is the prior's name, used in the id and the description, not a size.
        const std::string n = name;
        out.push_back(assured({"ciarleglio-2015-" + n + "-cep",
                               "Ciarleglio, Arendt, Makuch & Peduzzi 2015, Table 4 and §3.3 "
                               "(Contemporary Clinical Trials 41)",
                               "80% at θ_A 0.56, two-sided 5%, " + n +
                                   " prior given θ > 0: CEP at the naive design's continuous "
                                   "size " +
                                   example::fixed(naive, 2) + " => " + num(expected)},
                              {"assurance"}, values, expected, 0.0005));
    }
}

// These sizes solve z·sd·√(2/n) ≤ half-width. The first is 2·(1.96·25/5)² = 192.1, hence 193 per
// group.
void add_intervals(std::vector<Fixture>& out) {
    out.push_back(
        precise({"vezazez-2004-7.1.1.2-nquery",
                 "Vezazez 2004, Statist. Med. 23:1921-1986, §7.1.1.2 (printed p. 1978)",
                 "two-sided 95% z interval, σ 25, half-width 5 => 193 per group"},
                {}, RawValues().set("sd", 25).set("alpha", 0.05).set("half_width_target", 5), 193));
    // The source gives the full width, 0.43·3.5 = 1.505, so the target is half of it, 0.7525. That
    // leads to 166.2, hence 167 per group.
    out.push_back(precise(
        {"machin-2018-example-9.9",
         "Machin, Campbell, Tan & Tan 2018, Example 9.9 (printed p. 148)",
         "two-sided 95% interval of width Λσ with Λ 0.43, σ 3.5 => 334 in all, "
         "167 per group"},
        {}, RawValues().set("sd", 3.5).set("alpha", 0.05).set("half_width_target", 0.7525), 167));
}

// The own records in published order; the Ciarleglio 2016 prior records,
// shared with the pooled test, stand between the assurance records and the
// Ciarleglio 2015 ones.
void add_records_before_shared_priors(std::vector<Fixture>& out) {
    add_fixed_records(out);
    add_sequential_records(out);
    add_assurance_records(out);
}

void add_records_after_shared_priors(std::vector<Fixture>& out) {
    add_ciarleglio_2015(out);
    add_intervals(out);
}

}  // namespace

std::vector<Fixture> two_sample_known_variance_examples() {
    std::vector<Fixture> out;
    // The own records number 4 fixed, 12 sequential, 6 assurance, 2 conditional and 2 interval
    // ones. The figure merely avoids reallocation, so a stale count costs time and not
    // correctness.
    out.reserve(26);
    add_records_before_shared_priors(out);
    add_records_after_shared_priors(out);
    return out;
}

std::vector<Fixture> TwoSampleMeansKnownVariance::fixtures() const {
    std::vector<Fixture> out;
    add_records_before_shared_priors(out);
    // The shared builder is given this method's id and size axis, so that its records are made for
    // this method and not the pooled one.
    append(out, priors::ciarleglio_2016(id(), "participants_per_arm"));
    add_records_after_shared_priors(out);
    append(out, gsd_sources::fixtures());
    // Vare's false-discovery-rate records come last.
    append(out, fdr_sources::vare_2005_z());
    // The filter comes after the last append, so that it covers the shared records as well as the
    // own ones.
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::means
