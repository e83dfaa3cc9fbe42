// The negative binomial rate ratio through its contract: the refusals in
// their order, the restricted rate and the Poisson case, the derived rows,
// the sentences and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "methods/rates/negative_binomial_ratio/negative_binomial_ratio.hpp"
#include "methods/rates/two_poisson_ratio/two_poisson_ratio.hpp"
#include "methods/shared/tests/call_inputs.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::rates {
namespace {

using call_inputs::Inputs;
using refusal_text::refused_on;

// Fed in only as bad input. The refusals are then matched by their text, because a NaN compares
// unequal to everything, itself included.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

const TwoPoissonRatio poisson;
const NegativeBinomialRatio negative_binomial;

// A complete, valid design that the tests alter one field at a time. The treatment rate is 0.66 ×
// 0.8 = 0.528. The allocation ratio, the tails and the null variance are left out, and power
// accepts their absence.
Inputs asthma_example() {
    Inputs in;
    in.nums = {{"rate_control", 0.66},
               {"log_rate_ratio", std::log(0.8)},
               {"dispersion", 0.8},
               {"mean_exposure", 0.9}};
    in.sizes["participants_per_group"] = 1131;
    return in;
}

// One Inputs is broken and repaired step by step. Each repair uncovers the next refusal, so the
// sequence of expectations is itself the order of the checks: control rate, log rate ratio,
// dispersion, exposure, allocation, size, tails, null variance. Moving a step changes what the
// later ones prove.
TEST(NegativeBinomialRatio, RefusalsInTheirOrder) {
    Inputs in = asthma_example();
    // Both wrong choices are in place from the start, so every numeric refusal below also shows
    // that the numbers are checked before the choices.
    in.choices = {{"tails", "both"}, {"null_variance", "method_5"}};
    in.nums.clear();
    in.sizes.clear();
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())), "missing rate_control");
    in.nums["rate_control"] = nan;
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())),
              "rate_control: a rate must be a positive number, got NaN");
    in.nums["rate_control"] = 0.66;
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())), "missing log_rate_ratio");
    in.nums["log_rate_ratio"] = -inf;
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())),
              "log_rate_ratio: the log rate ratio must be finite");
    in.nums["log_rate_ratio"] = std::log(0.8);
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())), "missing dispersion");
    // All three values must give the same text. Zero is missing from the list because it is a
    // legal dispersion, the Poisson case tested further down.
    for (const double bad : {-0.1, inf, nan}) {
        in.nums["dispersion"] = bad;
        EXPECT_EQ(refused_on(negative_binomial.power(in.context())),
                  "dispersion: the dispersion must be zero (Poisson) or positive")
            << bad;
    }
    in.nums["dispersion"] = 0.8;
    // Exposure and allocation are both wrong here and only the exposure is reported, which fixes
    // their order. Erasing the exposure then reveals the allocation refusal, and shows that an
    // absent exposure is not refused.
    in.nums["mean_exposure"] = 0;
    in.nums["allocation_ratio"] = -1;
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())),
              "mean_exposure: the mean exposure must be a positive number, got 0");
    in.nums.erase("mean_exposure");
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())),
              "allocation_ratio: the allocation ratio must be positive");
    in.nums.erase("allocation_ratio");
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())), "missing participants_per_group");
    // A size just under 1 is refused, not rounded up to 1.
    in.sizes["participants_per_group"] = 0.999;
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())),
              "participants_per_group: at least one subject per group is required");
    in.sizes["participants_per_group"] = 1131;
    // The null variance is wrong as well at this point, so the tails must be checked first.
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())),
              "tails: `both` is not one of the sidedness options");
    in.choices.erase("tails");
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())),
              "null_variance: `method_5` is not one of the null-variance methods");
    in.choices.erase("null_variance");
    // Only the required inputs remain, so this also shows that exposure, allocation, tails and
    // null variance may all be absent.
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())), "answered");
}

// The reference rows fill this by position, and nearly all the fields are doubles, so swapping two
// of them would compile and quietly test the wrong design. The ratio is a plain ratio and not its
// logarithm, r0 is the null ratio and a the level given to reject.
struct RestrictedRow {
    double rate_control, ratio, dispersion, exposure, n, allocation, r0, a;
    int upper;
    double probability;
};
// The included file supplies the initialisers, and the array takes its length from them.
constexpr RestrictedRow restricted_rows[] = {
#include "methods/rates/negative_binomial_ratio/tests/reference/restricted_rate_small_dispersion.inc"
};

// Against mpmath at 700 digits (reference/
// make_restricted_rate_small_dispersion.py), dispersions from 50 down to
// 1e-300: the restricted rate's root keeps its digits as κ goes to 0, where
// its unrationalised form cancelled (off by 0.03 at 1e-16, refused from
// 1e-17), and the rejection probability meets mpmath's to 1e-14.
TEST(NegativeBinomialRatio, TheRestrictedRateAtVanishingDispersionsAgreesWithMpmath) {
    for (const RestrictedRow& row : restricted_rows) {
        const negative_binomial_ratio::Design design{
            "restricted_mle", row.rate_control, row.ratio,      row.dispersion,
            row.exposure,     row.n,            row.allocation};
        const auto got = design.reject(row.upper == 1, row.r0, row.a);
        // An assertion and not an expectation, because the next line dereferences the result,
        // which is undefined when it holds an error.
        ASSERT_TRUE(got.has_value()) << row.dispersion << ": " << got.error().text();
        EXPECT_NEAR(*got, row.probability, 1e-14) << row.dispersion << " " << row.r0;
    }
}

TEST(NegativeBinomialRatio, TheRestrictedRateAndThePoissonCase) {
    // This one design is edited all through the test, so each comparison depends on the
    // assignments before it. Between the two calls of a pair only null_variance changes, and a
    // difference can come from nothing else.
    negative_binomial_ratio::Design design{"pooled_rate", 1.5, 1, 0.24, 0.85, 2373, 1};
    // At the null ratio 1 the restricted rate is the pooled one.
    const double pooled = *design.reject(false, 1, 0.025);
    design.null_variance = "restricted_mle";
    EXPECT_NEAR(*design.reject(false, 1, 0.025), pooled, 1e-14);
    // At 1.1 they differ (Zhu's 2373 against 2372).
    design.ratio = 1.0;
    const double restricted = *design.reject(false, 1.1, 0.025);
    design.null_variance = "pooled_rate";
    // Guards against the option being ignored: if both names led to the same variance, the
    // near-equality checks around it would still pass.
    EXPECT_NE(*design.reject(false, 1.1, 0.025), restricted);

    // κ = 0 (and a subnormal κ) takes the linear branch of the restricted rate.
    for (const double kappa : {0.0, std::numeric_limits<double>::denorm_min()}) {
        design.dispersion = kappa;
        design.null_variance = "restricted_mle";
        const double linear = *design.reject(false, 1.1, 0.025);
        design.null_variance = "pooled_rate";
        EXPECT_NEAR(linear, *design.reject(false, 1.1, 0.025), 1e-14) << kappa;
    }
    // A dispersion of 0 is Poisson: the anticipated-rate variance is W3's.
    Inputs in = asthma_example();
    in.nums["dispersion"] = 0;
    in.choices["null_variance"] = "true_rates";
    const double nb = *negative_binomial.power(in.context());
    // The Poisson method takes one exposure per group, so the single mean exposure of 0.9 is
    // entered twice and the sizes are copied over. The two powers come from separate code, hence a
    // tolerance and not equality.
    Inputs w3;
    w3.nums = {{"rate_control", 0.66},
               {"log_rate_ratio", std::log(0.8)},
               {"exposure_control", 0.9},
               {"exposure_treatment", 0.9}};
    w3.choices = {{"method", "log_unconstrained"}};
    w3.sizes = in.sizes;
    EXPECT_NEAR(nb, *poisson.power(w3.context()), 1e-13);

    // A restricted rate that overflows is refused rather than used.
    design = {"restricted_mle", 1, 2, 1e300, 1e10, 100, 1};
    const auto overflow = design.reject(true, 1.5, 0.05);
    ASSERT_FALSE(overflow);
    // std::get throws if the error is of another kind, so the kind is tested along with the field
    // and the text.
    EXPECT_EQ(std::get<ComputeError::InvalidParameter>(overflow.error().kind),
              (ComputeError::InvalidParameter{"null_variance",
                                              "the restricted maximum-likelihood pooled rate is "
                                              "not positive at these inputs"}));
}

TEST(NegativeBinomialRatio, DerivedRows) {
    IdMap<double> nums{{"rate_control", 1.5},
                       {"log_rate_ratio", std::log(0.8)},
                       {"dispersion", 0.24},
                       {"mean_exposure", 0.85},
                       {"allocation_ratio", 0.5}};
    const IdMap<std::string> none;
    const IdMap<std::vector<double>> vectors;
    const Values values{nums, vectors, Selection{none, none}};
    std::vector<DerivedExtra> rows = negative_binomial.derived_extras(values, {});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "variance_factor_alternative");
    // With a treatment rate of 1.5 × 0.8 = 1.2 the rate part is (0.6667 + 1.6667) / 0.85 ≈ 2.745,
    // and the dispersion part is 0.24 + 0.24 / 0.5 = 0.72, about 3.465 together. The comparison is
    // exact, so regrouping the arithmetic on either side may fail it in the last bit.
    EXPECT_EQ(rows[0].value, (1 / 1.5 + 1 / (0.5 * 1.5 * 0.8)) / 0.85 + 1.5 * 0.24 / 0.5);
    EXPECT_EQ(rows[1].id, "overdispersion_factor_control");
    EXPECT_EQ(rows[1].value, 0.24 * 0.85 * 1.5 + 1);
    rows = negative_binomial.derived_extras(values, {{"participants_per_group", 2373}});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].id, "participants_group_2");
    // Half of 2373 is 1186.5, rounded up to 1187. The expected events below use this whole number:
    // 0.85 × (1424.4 + 3559.5) ≈ 4236.3.
    EXPECT_EQ(rows[2].value, 1187);
    EXPECT_EQ(rows[3].id, "expected_events");
    EXPECT_EQ(rows[3].value, 0.85 * (1187 * 1.5 * 0.8 + 2373 * 1.5));
    // A negative dispersion keeps only the rows of the size.
    nums["dispersion"] = -1;
    rows = negative_binomial.derived_extras(values, {{"participants_per_group", 10}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "participants_group_2");
    // An absent dispersion leaves no rows at all, not even those of the size, unlike a negative
    // one.
    nums.erase("dispersion");
    EXPECT_TRUE(negative_binomial.derived_extras(values, {{"participants_per_group", 10}}).empty());
}

CanonicalSet canonical(IdMap<double> nums) {
    CanonicalSet set;
    set.nums = std::move(nums);
    return set;
}

TEST(NegativeBinomialRatio, SentenceWithEachNullVariance) {
    const CanonicalSet values = canonical({{"rate_control", 0.66},
                                           {"log_rate_ratio", std::log(0.8)},
                                           {"dispersion", 0.8},
                                           {"mean_exposure", 0.9},
                                           {"alpha", 0.05}});
    const DesignSize size{{{"participants_per_group", SizeStage::analysed, 1131, 1131, true}}};
    IdMap<std::string> choices;
    const IdMap<std::string> variants;
    // Built once, before the loop below edits choices. The clauses can only follow if reported
    // sees those edits.
    const Reported reported{Selection{variants, choices}, {}};
    // No choices are set yet, so this pins the defaults, a two-sided test with the pooled rate.
    // The achieved 0.9001 prints as 90.0%, and 2262 is 1131 + 1131.
    EXPECT_EQ(negative_binomial.justification(values, size, reported, 0.9001),
              "A two-group trial with an over-dispersed count outcome requires 1131 control and "
              "1131 treatment subjects (2262 in all), each followed for 0.9 units of exposure on "
              "average, for the negative binomial regression test of the rate ratio (null "
              "variance from the pooled rate under the null) to have 90.0% power at a two-sided "
              "significance level of 0.05 to detect a rate ratio of 0.8 against a control rate of "
              "0.66 with dispersion 0.8 (Zhu and Lakkis 2014; Zhu 2017).");
    // The last entry is an option that power refuses. The sentence does not refuse it but falls
    // back to the pooled-rate wording.
    const std::pair<const char*, const char*> clauses[] = {
        {"restricted_mle", "(null variance from the restricted-maximum-likelihood pooled rate)"},
        {"control_rate", "(null variance from the control rate alone)"},
        {"true_rates", "(null variance from the anticipated rates)"},
        {"method_5", "(null variance from the pooled rate under the null)"},
    };
    for (const auto& [option, clause] : clauses) {
        choices["null_variance"] = option;
        EXPECT_NE(negative_binomial.justification(values, size, reported, 0.9).find(clause),
                  std::string::npos)
            << option;
    }
}

TEST(NegativeBinomialRatio, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> all = negative_binomial.fixtures();
    // An assertion, so that the indices up to 53 below are in range.
    ASSERT_EQ(all.size(), 54u);
    EXPECT_EQ(all[0].id, "pass-438-ex1-l0.8-rr0.85-k0.4");
    EXPECT_EQ(all[2].id, "pass-438-ex1-l0.8-rr0.85-k1");
    EXPECT_EQ(all[31].id, "pass-438-ex1-l1.4-rr1.15-k1.5");
    EXPECT_EQ(all[31].expected, 1919);
    EXPECT_EQ(all[32].id, "asthma-exacerbations-pooled_rate");
    EXPECT_EQ(all[33].source, "Machin, Campbell, Tan & Tan 2018, Example 6.3 (printed p. 89)");
    EXPECT_EQ(all[34].id, "pass-458-ex1-k0.2-l1.8");
    EXPECT_EQ(all[48].id, "pass-458-ex1-k0.3-l1.8");
    EXPECT_EQ(all[50].description, "The same at dispersion 0.30, treatment 2 => 134 per group");
    EXPECT_EQ(all[51].id, "pass-458-ex2-zhu-true_rates");
    EXPECT_EQ(all[53].id, "pass-458-ex2-zhu-restricted_mle");
    EXPECT_EQ(all[53].expected, 2372);
    // Each example solves for a whole size, so it must be met exactly, with no tolerance.
    for (const Fixture& f : all) {
        EXPECT_EQ(f.expect_key, "participants_per_group");
        EXPECT_EQ(f.tolerance, 0);
    }
}

}  // namespace
}  // namespace sorvelt::rates
