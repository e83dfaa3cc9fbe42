// The SNP survival method through its contract: the censoring horizon, the
// moments and the power at no association, the lower tail of a protective
// allele, the refusals in their order with the two of an overflowing hazard
// and an unreachable event rate, the warning on rare alleles, the expected
// events, the sentence in English and French.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/pharma/snp_survival/snp_survival.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// One const instance serves every test below, so a result that depended on an earlier call would
// show up here.
const SnpSurvival method;
constexpr std::string_view id = "pharma-snp-survival";
// The three numbers are the power to which the hazard ratio is raised for zero, one and two copies
// of the allele. Additive coding therefore gives two copies Δ², while recessive coding leaves a
// single copy at the baseline hazard.
constexpr snp_survival::Coding additive{0, 1, 2};
constexpr snp_survival::Coding recessive{0, 0, 1};

// The valid starting design that the tests alter one entry at a time. It sets no choices, so
// model, variance and sidedness fall to the method's defaults unless a test names them.
Inputs study(double n = 500) {
    Inputs in;
    in.nums = {
        {"risk_allele_frequency", 0.3}, {"genotype_hazard_ratio", 1.5}, {"event_rate", 0.75}};
    in.sizes = {{"participants", n}};
    return in;
}

// With a ratio of 1 everyone has the same unit hazard, and censoring uniform over a horizon T
// gives an event rate of 1 − (1 − e^−T)/T. At T = 1.5936 that is 1 − 0.7968/1.5936 = 0.5; at T =
// 3.9207 it is 0.75.
TEST(SnpSurvival, TheHorizonGivesTheEventRate) {
    EXPECT_NEAR(snp_survival::moments(additive, 0.3, 1, 0.5).horizon, 1.5936242600400, 1e-12);
    EXPECT_NEAR(snp_survival::moments(additive, 0.3, 1, 0.75).horizon, 3.9206903948728, 1e-12);
}

TEST(SnpSurvival, NoAssociationHasNoMeanEqualVariancesAndThePowerOfTheLevel) {
    const auto m = snp_survival::moments(additive, 0.3, 1, 0.75);
    EXPECT_NEAR(m.mean, 0, 1e-15);
    EXPECT_NEAR(m.martingale_variance, m.null_variance, 1e-12);
    EXPECT_NEAR(m.variance, m.null_variance, 1e-12);
    for (const std::string_view variance : {"exact", "approximate"}) {
        // The mean enters the power multiplied by √n, here 1000, so even a small false mean at a
        // ratio of 1 would push the power away from the level of 0.05.
        Inputs in = study(1e6);
        in.nums["genotype_hazard_ratio"] = 1;
        in.choices["score_variance"] = std::string(variance);
        EXPECT_NEAR(method.power(in.context()).value(), 0.05, 1e-9) << variance;
    }
}

TEST(SnpSurvival, AProtectiveAlleleIsTestedInTheLowerTail) {
    const auto m = snp_survival::moments(additive, 0.3, 0.5, 0.75);
    // The sign is settled first, because the formula below holds for the lower tail only when the
    // mean is negative.
    ASSERT_LT(m.mean, 0);
    Inputs in = study(100);
    in.nums["genotype_hazard_ratio"] = 0.5;
    in.choices["tails"] = "one_sided";
    const double z = dist::norm_quantile(0.95);
    // The 10 is √100 for the hundred participants. The critical value is scaled by the null
    // variance and the whole by the alternative one. Since the mean is negative, −10 × mean is
    // positive and raises the power.
    const double lower =
        dist::norm_cdf((-std::sqrt(m.null_variance) * z - 10 * m.mean) / std::sqrt(m.variance));
    EXPECT_NEAR(method.power(in.context()).value(), lower, 1e-15);
    // The upper tail would give less than one half, as both terms of its numerator would be
    // negative, so this bound tells the two tails apart.
    EXPECT_GT(lower, 0.5);
}

// Each case changes a fresh valid study and compares the full refusal text. Only the first breaks
// two inputs at once, which fixes that the allele frequency is checked before the model id.
TEST(SnpSurvival, RefusalsInTheirOrder) {
    struct Case {
        std::string name;
        std::function<void(Inputs&)> change;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"q before the model id",
         [](Inputs& in) {
             in.nums["risk_allele_frequency"] = 1.2;
             in.choices["genetic_model"] = "codominant";
         },
         "risk_allele_frequency: the risk allele's frequency must lie strictly between 0 and 1"},
        {"q absent", [](Inputs& in) { in.nums.erase("risk_allele_frequency"); },
         "missing risk_allele_frequency"},
        {"delta zero", [](Inputs& in) { in.nums["genotype_hazard_ratio"] = 0; },
         "genotype_hazard_ratio: a hazard ratio must be positive and finite"},
        {"delta infinite",
         [](Inputs& in) {
             // Infinity passes a test for being positive, so it needs a case of its own beside
             // zero.
             in.nums["genotype_hazard_ratio"] = std::numeric_limits<double>::infinity();
         },
         "genotype_hazard_ratio: a hazard ratio must be positive and finite"},
        {"rho one", [](Inputs& in) { in.nums["event_rate"] = 1; },
         "event_rate: the proportion of participants whose event is observed must lie strictly "
         "between 0 and 1"},
        {"model", [](Inputs& in) { in.choices["genetic_model"] = "codominant"; },
         "genetic_model: `codominant` is not one of the genetic risk models"},
        {"variance", [](Inputs& in) { in.choices["score_variance"] = "robust"; },
         "score_variance: `robust` is not one of the variance options"},
        {"no size", [](Inputs& in) { in.sizes.clear(); }, "missing participants"},
        {"1.999 participants", [](Inputs& in) { in.sizes["participants"] = 1.999; },
         "participants: at least two participants are needed"},
        {"tails", [](Inputs& in) { in.choices["tails"] = "both"; },
         "tails: `both` is not one of the sidedness options"},
        {"two copies overflow", [](Inputs& in) { in.nums["genotype_hazard_ratio"] = 1e155; },
         "genotype_hazard_ratio: the hazard of two copies under the additive model, Δ², exceeds "
         "the largest number the computation can hold; a genotype hazard ratio must stay below "
         "1.3e154 under this model"},
        {"an event rate out of reach",
         [](Inputs& in) {
             // Two copies occur in 0.9² = 0.81 of participants, and at a ratio of 1e-20 they have
             // practically no events. However long the follow-up, only the other 0.19 can be
             // observed, so a rate of 0.5 cannot be reached.
             in.choices["genetic_model"] = "recessive";
             in.nums["risk_allele_frequency"] = 0.9;
             in.nums["genotype_hazard_ratio"] = 1e-20;
             in.nums["event_rate"] = 0.5;
         },
         "event_rate: no follow-up gives an event rate of 0.5 at these genotype hazards: the "
         "longest follow-up the model allows observes 0.19 of the participants' events"},
    };
    for (const Case& c : cases) {
        Inputs in = study();
        c.change(in);
        EXPECT_EQ(refusal_of(method.power(in.context())), c.refusal) << c.name;
    }
    // Two participants is the smallest size accepted, the other side of the 1.999 refused above.
    EXPECT_TRUE(method.power(study(2).context()).has_value());
    // A dominant or recessive coding holds Δ itself, so 1e155 is still computed.
    Inputs dominant = study();
    dominant.choices["genetic_model"] = "dominant";
    dominant.nums["genotype_hazard_ratio"] = 1e155;
    EXPECT_TRUE(method.power(dominant.context()).has_value());
}

TEST(SnpSurvival, AnExtremeRatioStillIntegratesOnABoundedGrid) {
    // The ratio squared is 1e300, still within a double, so this lies below the overflow refusal
    // while the genotype hazards differ by 300 orders of magnitude.
    const auto m = snp_survival::moments(additive, 0.3, 1e150, 0.75);
    EXPECT_TRUE(std::isfinite(m.mean) && m.mean > 0);
    EXPECT_GT(m.null_variance, 0);
    Inputs in = study(50);
    in.nums["genotype_hazard_ratio"] = 1e150;
    EXPECT_TRUE(method.power(in.context()).has_value());
}

// The two models are computed in turn, then again in the same order, and compared with exact
// equality. Anything kept from the other model's call would change the second pair.
TEST(SnpSurvival, RepeatedAndInterleavedPowersAreIdentical) {
    Inputs a = study(300);
    Inputs b = study(300);
    b.choices["genetic_model"] = "recessive";
    const double first = method.power(a.context()).value();
    const double other = method.power(b.context()).value();
    EXPECT_EQ(method.power(a.context()).value(), first);
    EXPECT_EQ(method.power(b.context()).value(), other);
    const auto m = snp_survival::moments(recessive, 0.3, 1.5, 0.75);
    // Ties the contract to the free functions: with no variance or sidedness chosen, the method
    // must give the exact-variance, two-sided power (the false argument) at 0.05, to the last bit.
    EXPECT_EQ(other, snp_survival::power(m, snp_survival::Variance::exact, false, 300, 0.05));
}

TEST(SnpSurvival, TheRareAlleleWarning) {
    // Values just outside and exactly on the limits: 0.0999 and 0.95 warn, while 0.1 and 0.9
    // themselves do not.
    for (const double q : {0.0999, 0.95, 0.1, 0.9}) {
        Inputs in = study();
        in.nums["risk_allele_frequency"] = q;
        const auto warnings = method.warnings(in.context());
        const bool outside = q < 0.1 || q > 0.9;
        // Must stop the test on a wrong count, because the first warning is read next.
        ASSERT_EQ(warnings.size(), outside ? 1u : 0u) << q;
        if (outside) {
            EXPECT_EQ(warnings[0].code, "snp_rare_allele_asymptotics");
            EXPECT_EQ(warnings[0].param_id, "risk_allele_frequency");
        }
    }
}

TEST(SnpSurvival, TheExpectedEventsAtTheWholeSize) {
    // A fractional size is taken up to the next whole one before the events are counted: 400.3
    // becomes 401, and 401 × 0.75 = 300.75. The row keeps the fraction, unlike the sentence, which
    // rounds it. With no size there is no row.
    const Inputs in = study(400.3);
    const auto rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "expected_events");
    EXPECT_DOUBLE_EQ(rows[0].value, 300.75);
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
}

TEST(SnpSurvival, TheSentence) {
    using reported_rows::row;
    CanonicalSet values;
    // Only the event rate, needed to compute the events, and the level are given as numbers; the
    // hazard ratio and the allele frequency reach the sentence through the rows alone.
    values.nums = {{"event_rate", 0.75}, {"alpha", 0.05}};
    const IdMap<std::string> choices{
        {"genetic_model", "dominant"}, {"score_variance", "approximate"}, {"tails", "one_sided"}};
    const IdMap<std::string> variants;
    const std::vector<AssumptionRow> rows{
        row("event_rate", 0.75, "0.75"), row("genotype_hazard_ratio", 1.5, "1.5"),
        row("risk_allele_frequency", 0.3, "0.3"), row("alpha", 0.05, "0.05")};
    const Reported reported{Selection{variants, choices}, rows, InferenceTarget::sample_size};
    // 401 is the analysed count and 446 the recruited one. The choices pick the non-default
    // wording of all three clauses, and a power of 0.8012 is shown as 80.1%.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 401, 446),
                                   reported, 0.8012),
              "A study of a SNP's association with a time-to-event outcome requires 401 "
              "genotyped participants (446 recruited after dropout inflation), about 301 of them "
              "with an observed event (event rate 0.75), to detect a genotype hazard ratio of "
              "1.5 under a dominant risk model at a risk allele frequency of 0.3, with 80.1% "
              "power at a one-sided significance level of 0.05, by the Cox score test with "
              "Owzar, Li, Cox and Vare's power, its mean and its approximate variance σ₁² taken "
              "under the alternative (2012), exponential event times and uniform censoring "
              "assumed.");
}

TEST(SnpSurvival, EveryTextHasItsFrenchForm) {
    // The language holds for as long as this object lives, so it must stay a named local for the
    // whole test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    ComputeRequest request;
    request.method_id = std::string(id);
    request.target = InferenceTarget::sample_size;
    // A frequency of 0.05 is below 0.1, which makes the rare-allele warning appear so that its
    // French text can be read.
    request.values.set("risk_allele_frequency", 0.05).set("genotype_hazard_ratio", 2);
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with("Une étude de l’association d’un SNP"))
        << result->justification;
    // Looked up by code rather than by position, so other warnings in the result do not matter;
    // the check that follows must come before the iterator is dereferenced.
    const auto rare =
        std::ranges::find(result->warnings, "snp_rare_allele_asymptotics", &Warning::code);
    ASSERT_NE(rare, result->warnings.end());
    EXPECT_TRUE(rare->message.starts_with("À une fréquence de l’allèle à risque de 0,05"))
        << rare->message;
    CanonicalSet values;
    const IdMap<std::string> none;
    // The result is dropped on purpose: the call renders the sentence with nothing chosen and no
    // size, which takes the additive, exact and two-sided wordings, before the check for missing
    // keys.
    method.justification(values, DesignSize{}, Reported{Selection{none, none}, {}}, 0.8);
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::pharma
