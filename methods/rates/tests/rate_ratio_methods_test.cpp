// The two rate-ratio methods through their contract: sizes against SciPy's
// closed-form inversions, the refusals in their order, the statistics and
// null variances the engine never lets through, the derived rows, the
// sentences and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/engine/size_search.hpp"
#include "core/i18n/lang.hpp"
#include "methods/rates/negative_binomial_ratio/negative_binomial_ratio.hpp"
#include "methods/rates/two_poisson_ratio/two_poisson_ratio.hpp"
#include "methods/shared/tests/call_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::rates {
namespace {

using call_inputs::Inputs;
using refusal_text::refused_on;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

const TwoPoissonRatio poisson;
const NegativeBinomialRatio negative_binomial;

struct Reference {
    int method;
    const char* statistic;
    const char* null_variance;
    int frame;
    int lower_better;
    double margin, alpha, power, rate_control, log_ratio, exposure, exposure_treatment, allocation,
        dispersion, root;
    std::int64_t n;
};

constexpr Reference reference[] = {
#include "methods/rates/tests/reference/rate_ratio_sizes.inc"
};

Inputs gu_example() {
    Inputs in;
    in.nums = {{"rate_control", 0.0005},
               {"log_rate_ratio", std::log(2)},
               {"exposure_control", 2},
               {"exposure_treatment", 2},
               {"dispersion", 1}};
    in.choices = {{"tails", "one_sided"}};
    in.sizes["participants_per_group"] = 29737;
    return in;
}

Inputs asthma_example() {
    Inputs in;
    in.nums = {{"rate_control", 0.66},
               {"log_rate_ratio", std::log(0.8)},
               {"dispersion", 0.8},
               {"mean_exposure", 0.9}};
    in.sizes["participants_per_group"] = 1131;
    return in;
}

TEST(RateRatioMethods, SizesAgreeWithSciPysClosedFormInversions) {
    ASSERT_EQ(std::size(reference), 480u);
    const SizeAxis axis = SizeAxis::participants("participants_per_group", "Subjects");
    for (const Reference& r : reference) {
        Inputs in;
        in.nums = {{"rate_control", r.rate_control},
                   {"log_rate_ratio", r.log_ratio},
                   {"dispersion", r.dispersion},
                   {"allocation_ratio", r.allocation}};
        in.choices = {{"tails", "one_sided"}, {"null_variance", r.null_variance}};
        const Method* method = &poisson;
        if (r.method == 0) {
            in.nums["exposure_control"] = r.exposure;
            in.nums["exposure_treatment"] = r.exposure_treatment;
            in.choices["method"] = r.statistic;
        } else {
            method = &negative_binomial;
            in.nums["mean_exposure"] = r.exposure;
        }
        const FrameKind kinds[] = {FrameKind::equality, FrameKind::superiority_margin,
                                   FrameKind::non_inferiority};
        in.analysis = Analysis{Frame{kinds[r.frame], r.margin}, r.alpha,
                               r.lower_better ? Direction::lower_better : Direction::higher_better};
        const engine::Evaluation at{*method, in.nums, in.choices, in.vectors, 1.0, in.analysis};
        const auto solved = engine::solve_size(at, r.power, in.sizes, axis, "sample_size");
        ASSERT_TRUE(solved) << solved.error().text();
        EXPECT_EQ(solved->whole, r.n)
            << r.statistic << " " << r.null_variance << " frame " << r.frame << " root " << r.root;
    }
}

TEST(RateRatioMethods, RegressionAtUnitDispersionWithTheAnticipatedRatesIsW3) {
    for (const double ratio : {0.4, 0.8, 1.3, 3.0}) {
        for (const double allocation : {0.5, 1.0, 2.0}) {
            for (const Frame frame : {Frame::equality(), Frame::non_inferiority(std::log(1.2)),
                                      Frame::equivalence(std::log(1.5))}) {
                Inputs in = gu_example();
                in.nums["log_rate_ratio"] = std::log(ratio);
                in.nums["allocation_ratio"] = allocation;
                in.nums["exposure_treatment"] = 3.5;
                in.sizes["participants_per_group"] = 20000.5;
                in.choices = {{"tails", "two_sided"}, {"method", "log_unconstrained"}};
                in.analysis.frame = frame;
                const double w3 = *poisson.power(in.context());
                in.choices["method"] = "regression";
                EXPECT_NEAR(*poisson.power(in.context()), w3, 1e-12) << ratio << " " << allocation;
            }
        }
    }
}

TEST(TwoPoissonRatio, RefusalsInTheirOrder) {
    Inputs in = gu_example();
    in.choices["tails"] = "both";
    in.choices["method"] = "W6";
    const Inputs full = gu_example();
    in.nums.clear();
    in.sizes.clear();
    EXPECT_EQ(refused_on(poisson.power(in.context())), "missing rate_control");
    in.nums["rate_control"] = 0;
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "rate_control: a rate must be a positive number, got 0");
    in.nums["rate_control"] = 0.0005;
    EXPECT_EQ(refused_on(poisson.power(in.context())), "missing log_rate_ratio");
    for (const double bad : {inf, nan}) {
        in.nums["log_rate_ratio"] = bad;
        EXPECT_EQ(refused_on(poisson.power(in.context())),
                  "log_rate_ratio: the log rate ratio must be finite");
    }
    in.nums["log_rate_ratio"] = std::log(2);
    // Absent exposures and dispersion are 1; entered ones must be positive.
    in.nums["exposure_control"] = -1;
    in.nums["exposure_treatment"] = 0;
    in.nums["dispersion"] = inf;
    in.nums["allocation_ratio"] = 0;
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "exposure_control: the control exposure must be a positive number, got -1");
    in.nums.erase("exposure_control");
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "exposure_treatment: the treatment exposure must be a positive number, got 0");
    in.nums.erase("exposure_treatment");
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "dispersion: the dispersion factor must be a positive number, got inf");
    in.nums.erase("dispersion");
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "allocation_ratio: the allocation ratio must be positive");
    in.nums.erase("allocation_ratio");
    EXPECT_EQ(refused_on(poisson.power(in.context())), "missing participants_per_group");
    in.sizes["participants_per_group"] = 0.5;
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "participants_per_group: at least one subject per group is required");
    in.sizes["participants_per_group"] = 1;
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "tails: `both` is not one of the sidedness options");
    in.choices["tails"] = "one_sided";
    // The engine refuses an unknown option before any power; only a direct
    // call reaches the statistic's own refusal.
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "method: `W6` is not one of the test statistics");
    in.choices.erase("method");
    EXPECT_EQ(refused_on(poisson.power(in.context())), "answered");
    Inputs entered = full;
    entered.nums["exposure_control"] = 1;
    entered.nums["exposure_treatment"] = 1;
    EXPECT_EQ(*poisson.power(in.context()), *poisson.power(entered.context().at_sizes(in.sizes)));
}

TEST(TwoPoissonRatio, DispersionAndNullVarianceMoveOnlyTheRegressionStatistic) {
    Inputs in = gu_example();
    in.choices.erase("tails");  // two-sided by default
    const double w5 = *poisson.power(in.context());
    in.choices["method"] = "variance_stabilised";
    EXPECT_EQ(*poisson.power(in.context()), w5);
    in.nums["dispersion"] = 2.5;
    in.choices["null_variance"] = "restricted_mle";
    EXPECT_EQ(*poisson.power(in.context()), w5);
    in.choices["method"] = "regression";
    const double restricted = *poisson.power(in.context());
    in.choices["null_variance"] = "true_rates";
    const double anticipated = *poisson.power(in.context());
    in.nums["dispersion"] = 1;
    EXPECT_GT(*poisson.power(in.context()), anticipated);
    EXPECT_NE(restricted, anticipated);
}

TEST(TwoPoissonRatio, EachStatisticAtGusFirstExample) {
    // The one-sided power at PASS's 29737 per group, and a direct call of the
    // upper tail, which is all the one-sided frame asks for.
    const Inputs in = gu_example();
    const two_poisson_ratio::Design design{0.0005, 2, 2, 2, 29737, 29737, 1, false};
    for (const char* statistic : {"variance_stabilised", "unconstrained_mle", "constrained_mle",
                                  "log_unconstrained", "log_constrained", "regression"}) {
        Inputs with = in;
        with.choices["method"] = statistic;
        const double power = *poisson.power(with.context());
        EXPECT_EQ(power, *design.reject(statistic, true, 1, 0.05)) << statistic;
        EXPECT_GT(power, 0.85) << statistic;
        EXPECT_LT(power, 0.95) << statistic;
        EXPECT_LT(*design.reject(statistic, false, 1, 0.05), 1e-4) << statistic;
    }
    EXPECT_NEAR(*design.reject("variance_stabilised", true, 1, 0.05), 0.9, 1e-4);
}

TEST(TwoPoissonRatio, DerivedRowsAtTheSize) {
    Inputs in = gu_example();
    in.nums["log_rate_ratio"] = std::log(4);
    in.nums["allocation_ratio"] = 0.5;
    const IdMap<std::string> none;
    const Values values{in.nums, in.vectors, Selection{none, none}};
    const std::vector<DerivedExtra> rows =
        poisson.derived_extras(values, {{"participants_per_group", 8590}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "participants_group_2");
    EXPECT_EQ(rows[0].value, 4295);
    EXPECT_EQ(rows[1].id, "expected_events_control");
    EXPECT_EQ(rows[1].value, 2 * 8590 * 0.0005);
    EXPECT_EQ(rows[2].id, "expected_events_treatment");
    EXPECT_EQ(rows[2].value, 0.0005 * (2 * 4295.0) * 4);
    // A size a hair above a whole number counts as that number.
    EXPECT_EQ(
        poisson.derived_extras(values, {{"participants_per_group", 8590.0000000001}})[0].value,
        4295);
    EXPECT_TRUE(poisson.derived_extras(values, {}).empty());
    // A row that is not finite is left out rather than written.
    in.nums["log_rate_ratio"] = 800;
    const std::vector<DerivedExtra> overflowing =
        poisson.derived_extras(values, {{"participants_per_group", 10}});
    ASSERT_EQ(overflowing.size(), 2u);
    EXPECT_EQ(overflowing[1].id, "expected_events_control");
}

CanonicalSet canonical(IdMap<double> nums) {
    CanonicalSet set;
    set.nums = std::move(nums);
    return set;
}

TEST(TwoPoissonRatio, SentenceWithEachStatisticAndInFrench) {
    const CanonicalSet values = canonical({{"rate_control", 0.0005},
                                           {"log_rate_ratio", std::log(4)},
                                           {"exposure_control", 2},
                                           {"exposure_treatment", 2},
                                           {"allocation_ratio", 0.5},
                                           {"alpha", 0.05}});
    const DesignSize size{{{"participants_per_group", SizeStage::analysed, 8590, 8590, true},
                           {"participants_per_group", SizeStage::recruited, 9545, 9545, true}}};
    IdMap<std::string> choices{{"tails", "one_sided"}};
    const IdMap<std::string> variants;
    const Reported reported{Selection{variants, choices}, {}};
    EXPECT_EQ(poisson.justification(values, size, reported, 0.9000123),
              "A two-group study with an event-count outcome requires 8590 control and 4295 "
              "treatment subjects (12885 in all; 9545 recruited in the control group after "
              "dropout inflation), followed for 2 and 2 units of exposure each, for the "
              "variance-stabilised statistic Gu, Ng, Tang and Schucany recommend (W5) to have "
              "90.0% power at a one-sided significance level of 0.05 to detect a rate ratio of 4 "
              "against a control rate of 0.0005 (Gu et al. 2008; Zhu 2017; PASS chapters 437, "
              "546 and 456).");
    const std::pair<const char*, const char*> clauses[] = {
        {"regression", "for Zhu's Poisson-regression Wald test to have"},
        {"unconstrained_mle", "for Gu's unconstrained Wald statistic on the counts (W1) to"},
        {"constrained_mle", "for Gu's constrained Wald statistic on the counts (W2) to"},
        {"log_unconstrained", "for the unconstrained log-ratio statistic (W3) to"},
        {"log_constrained", "for the constrained log-ratio statistic (W4) to"},
        {"W6", "for the variance-stabilised statistic Gu, Ng, Tang and Schucany recommend (W5)"},
    };
    for (const auto& [statistic, clause] : clauses) {
        choices["method"] = statistic;
        EXPECT_NE(poisson.justification(values, size, reported, 0.9).find(clause),
                  std::string::npos)
            << statistic;
    }
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_NE(
        poisson.justification(values, size, reported, 0.9)
            .find("Une étude à deux groupes dont le critère est un nombre d’événements "
                  "requiert 8\u202F590 sujets contrôles et 4\u202F295 sujets traités (12\u202F885 "
                  "au total"),
        std::string::npos);
}

TEST(RateRatioMethods, EveryTextHasItsFrenchForm) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const Method* method :
         {static_cast<const Method*>(&poisson), static_cast<const Method*>(&negative_binomial)}) {
        french_texts::localized_and_checked(*method);
    }
}

TEST(TwoPoissonRatio, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> all = poisson.fixtures();
    ASSERT_EQ(all.size(), 38u);
    EXPECT_EQ(all[0].id, "pass-437-ex1-rr2");
    EXPECT_EQ(all[0].description,
              "W5, control rate 0.0005 per year, two years' exposure, rate ratio 2, one-sided "
              "0.05, 90% power => 29737 per group");
    EXPECT_EQ(all[5].id, "pass-437-ex2-gu-8590");
    EXPECT_EQ(all[5].modifiers, std::vector<std::string>{"allocation"});
    EXPECT_EQ(all[6].id, "ng-tang-2005-s4-unconstrained_mle-events");
    EXPECT_EQ(all[6].expect_key, "expected_events_control");
    EXPECT_EQ(all[6].tolerance, 0.005);
    EXPECT_EQ(all[6].description,
              "unconstrained_mle, control 0.0008 per year, three years each, rate ratio 2, "
              "one-sided 0.05, 90% power => λ₀ 25.69, 10705 per group");
    EXPECT_EQ(all[10].id, "ng-tang-2005-s4-log_unconstrained-events");
    EXPECT_EQ(all[10].description,
              "log_unconstrained, control 0.0008 per year, three years each, rate ratio 2, "
              "one-sided 0.05, 90% power => λ₀ 26.74");
    EXPECT_EQ(all[11].id, "pass-546-ex1-l1.4");
    EXPECT_EQ(all[14].id, "pass-546-ex2-zhu-true_rates");
    EXPECT_EQ(all[18].id, "pass-460-ex1-l2");
    EXPECT_EQ(all[23].id, "pass-460-ex3-stucke-r0.1-m2-a0.667");
    EXPECT_EQ(all[23].values.values.at("allocation_ratio"), ParamValue::real(2.0 / 3.0));
    EXPECT_EQ(all[23].modifiers, (std::vector<std::string>{"frame", "allocation"}));
    EXPECT_EQ(all[25].id, "pass-460-ex3-stucke-r0.1-m2-a1.000");
    EXPECT_FALSE(all[25].values.values.contains("allocation_ratio"));
    EXPECT_EQ(all[37].id, "pass-460-ex3-stucke-r3-m1.5-a1.500");
    EXPECT_EQ(all[37].description,
              "Equal rates 3, non-inferiority ratio 1.5, allocation 1.500, one-sided 0.025, 80% "
              "power => 27 controls");
}

TEST(NegativeBinomialRatio, RefusalsInTheirOrder) {
    Inputs in = asthma_example();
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
    for (const double bad : {-0.1, inf, nan}) {
        in.nums["dispersion"] = bad;
        EXPECT_EQ(refused_on(negative_binomial.power(in.context())),
                  "dispersion: the dispersion must be zero (Poisson) or positive")
            << bad;
    }
    in.nums["dispersion"] = 0.8;
    in.nums["mean_exposure"] = 0;
    in.nums["allocation_ratio"] = -1;
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())),
              "mean_exposure: the mean exposure must be a positive number, got 0");
    in.nums.erase("mean_exposure");
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())),
              "allocation_ratio: the allocation ratio must be positive");
    in.nums.erase("allocation_ratio");
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())), "missing participants_per_group");
    in.sizes["participants_per_group"] = 0.999;
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())),
              "participants_per_group: at least one subject per group is required");
    in.sizes["participants_per_group"] = 1131;
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())),
              "tails: `both` is not one of the sidedness options");
    in.choices.erase("tails");
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())),
              "null_variance: `method_5` is not one of the null-variance methods");
    in.choices.erase("null_variance");
    EXPECT_EQ(refused_on(negative_binomial.power(in.context())), "answered");
}

TEST(NegativeBinomialRatio, TheRestrictedRateAndThePoissonCase) {
    negative_binomial_ratio::Design design{"pooled_rate", 1.5, 1, 0.24, 0.85, 2373, 1};
    // At the null ratio 1 the restricted rate is the pooled one.
    const double pooled = *design.reject(false, 1, 0.025);
    design.null_variance = "restricted_mle";
    EXPECT_NEAR(*design.reject(false, 1, 0.025), pooled, 1e-14);
    // At 1.1 they differ (Zhu's 2373 against 2372).
    design.ratio = 1.0;
    const double restricted = *design.reject(false, 1.1, 0.025);
    design.null_variance = "pooled_rate";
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
    EXPECT_EQ(rows[0].value, (1 / 1.5 + 1 / (0.5 * 1.5 * 0.8)) / 0.85 + 1.5 * 0.24 / 0.5);
    EXPECT_EQ(rows[1].id, "overdispersion_factor_control");
    EXPECT_EQ(rows[1].value, 0.24 * 0.85 * 1.5 + 1);
    rows = negative_binomial.derived_extras(values, {{"participants_per_group", 2373}});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].id, "participants_group_2");
    EXPECT_EQ(rows[2].value, 1187);
    EXPECT_EQ(rows[3].id, "expected_events");
    EXPECT_EQ(rows[3].value, 0.85 * (1187 * 1.5 * 0.8 + 2373 * 1.5));
    // A negative dispersion keeps only the rows of the size.
    nums["dispersion"] = -1;
    rows = negative_binomial.derived_extras(values, {{"participants_per_group", 10}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "participants_group_2");
    nums.erase("dispersion");
    EXPECT_TRUE(negative_binomial.derived_extras(values, {{"participants_per_group", 10}}).empty());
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
    const Reported reported{Selection{variants, choices}, {}};
    EXPECT_EQ(negative_binomial.justification(values, size, reported, 0.9001),
              "A two-group trial with an over-dispersed count outcome requires 1131 control and "
              "1131 treatment subjects (2262 in all), each followed for 0.9 units of exposure on "
              "average, for the negative binomial regression test of the rate ratio (null "
              "variance from the pooled rate under the null) to have 90.0% power at a two-sided "
              "significance level of 0.05 to detect a rate ratio of 0.8 against a control rate of "
              "0.66 with dispersion 0.8 (Zhu and Lakkis 2014; Zhu 2017).");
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
    for (const Fixture& f : all) {
        EXPECT_EQ(f.expect_key, "participants_per_group");
        EXPECT_EQ(f.tolerance, 0);
    }
}

}  // namespace
}  // namespace sorvelt::rates
