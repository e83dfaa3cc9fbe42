// The quality-of-life time series and the multisite comparison through the
// method contract: the variance factor at its edges, the refusals, the arm
// counts under unequal allocation, the standardised difference read in the
// spelling chosen for the visit's variability, the sentences, the generated
// table of Vierron and Giraudeau, and the texts in French.

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <map>
#include <string>

#include "core/base/exact_count.hpp"
#include "core/i18n/lang.hpp"
#include "methods/means/multisite/multisite.hpp"
#include "methods/means/qol_time_series/qol_time_series.hpp"
#include "methods/means/tests/catalogue_requests.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using qol_time_series::variance_factor;

// Both objects are const and shared by the tests below, so whatever varies between designs has to
// travel in the Inputs passed to each call.
const QolTimeSeries qol;
const MultisiteMeans multisite;

// Nothing is validated here: the refusal tests rely on an impossible ψ, number of visits or size
// passing straight through to the method. The allocation ratio and alpha are left out on purpose,
// so a test that needs either adds it to nums first.
Inputs qol_design(double visits, double psi, double n) {
    Inputs in;
    in.nums = {{"difference", 9.3}, {"sd_visit", 9}, {"autocorrelation", psi}, {"visits", visits}};
    in.sizes = {{"participants_per_arm", n}};
    return in;
}

// With a total SD of 1 the difference of 0.25 is also the standardised difference, which keeps the
// expected sizes easy to work out by hand. As in qol_design, the ratio and alpha are absent until
// a test sets them.
Inputs multisite_design(double icc, double n) {
    Inputs in;
    in.nums = {{"difference", 0.25}, {"sd", 1}, {"icc", icc}};
    in.sizes = {{"participants_per_arm", n}};
    return in;
}

// Keyed by id so that a test can assert that a row is absent as well as what it holds. An id the
// method did not produce makes at() throw, which fails the test; were an id produced twice,
// emplace would keep the first value.
std::map<std::string, double> rows_of(const Method& method, const Inputs& in) {
    std::map<std::string, double> rows;
    for (const DerivedExtra& row : method.derived_extras(in.values(), in.sizes))
        rows.emplace(row.id, row.value);
    return rows;
}

// Only the difference between two readings taken on the same thread means anything. Time spent
// waiting while other processes run is not counted, so a busy machine does not use up the budget
// of the timing test.
double thread_seconds() {
    std::timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

TEST(QolTimeSeries, TheVarianceFactorAtItsEdges) {
    struct Case {
        double visits, psi, m, tolerance;
    };
    // The expected values follow from m = 1 + 2·Σ(1 − k/T)·ψ^k over k = 1 … T − 1. For T = 4 and ψ
    // = 0.5 that is 1 + 2·(0.375 + 0.125 + 0.03125) = 2.0625, exact in binary, so a tolerance of 0
    // demands equality. Near ψ = 1 the shortfall from T is about (1 − ψ)(T² − 1)/3: some 4.8e-8
    // for 12 visits and 8.3e-6 for 5000, each within its row's tolerance.
    const Case cases[] = {
        {4, 0.5, 2.0625, 0},               // Ruda and Ki's example
        {1, 0.9, 1, 0},                    // one visit
        {1, -0.3, 1, 0},                   //
        {2, 0.4, 1.4, 1e-15},              // 1 + ψ
        {2, -0.4, 0.6, 1e-15},             //
        {7, 0, 1, 0},                      // independent visits
        {1e9, 0, 1, 0},                    //
        {12, 1 - 1e-9, 12, 1e-6},          // m → T as ψ → 1
        {5000, 1 - 1e-12, 5000, 1e-4},     //
        {1e9, 0.5, 3 - 4.0 / 1e9, 1e-15},  // (1 + ψ)/(1 − ψ) − 2ψ/(T(1 − ψ)²)
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(variance_factor(c.visits, c.psi), c.m, c.tolerance)
            << "T " << c.visits << " psi " << c.psi;
    }
}

TEST(QolTimeSeries, RefusalsInOrder) {
    // With no parameter entered at all, the error names the difference, which fixes it as the
    // first one looked up.
    Inputs in;
    EXPECT_EQ(qol.power(in.context()).error(), ComputeError::missing_parameter("difference"));
    struct Case {
        double visits, psi, n;
        const char* param;
        const char* reason;
    };
    // Each row breaks a single rule, so the parameter named in the error can only come from that
    // rule. The NaN row matters because every ordered comparison with NaN is false: a check
    // written as |ψ| ≥ 1 would let it through, while one that requires |ψ| < 1 refuses it.
    const Case cases[] = {
        {0, 0.5, 10, "visits", "at least one visit is needed"},
        {4, 1, 10, "autocorrelation", "the autoregression is stationary only for |ψ| < 1"},
        {4, -1, 10, "autocorrelation", "the autoregression is stationary only for |ψ| < 1"},
        {4, NAN, 10, "autocorrelation", "the autoregression is stationary only for |ψ| < 1"},
        {4, 0.5, 0.5, "participants_per_arm", "at least one subject per group is required"},
    };
    for (const Case& c : cases) {
        const auto refused = qol.power(qol_design(c.visits, c.psi, c.n).context());
        ASSERT_FALSE(refused.has_value());
        EXPECT_EQ(param_of(refused.error()), c.param);
        EXPECT_EQ(reason_of(refused.error()), c.reason);
    }
    // The size is a real number and the bound is inclusive: 0.5 subjects were refused above,
    // exactly 1 is accepted.
    EXPECT_TRUE(qol.power(qol_design(4, 0.5, 1).context()).has_value());
}

TEST(Multisite, RefusalsInOrder) {
    Inputs in;
    // The difference and the SD are supplied so that the lookup gets as far as the intraclass
    // correlation, the one design value still missing.
    in.nums = {{"difference", 0.25}, {"sd", 1}};
    EXPECT_EQ(multisite.power(in.context()).error(), ComputeError::missing_parameter("icc"));
    struct Case {
        double icc, n;
        const char* param;
        const char* reason;
    };
    // A correlation of 1 would leave 1 − ρ = 0 and so no variance at all, hence the open upper
    // end. Zero is allowed, and the comparison with the z test further down depends on it.
    const Case cases[] = {
        {1, 10, "icc", "the intraclass correlation must be at least 0 and below 1"},
        {-0.01, 10, "icc", "the intraclass correlation must be at least 0 and below 1"},
        {0.1, 0.5, "participants_per_arm", "at least one participant per arm is required"},
    };
    for (const Case& c : cases) {
        const auto refused = multisite.power(multisite_design(c.icc, c.n).context());
        ASSERT_FALSE(refused.has_value());
        EXPECT_EQ(param_of(refused.error()), c.param);
        EXPECT_EQ(reason_of(refused.error()), c.reason);
    }
    EXPECT_TRUE(multisite.power(multisite_design(0.1, 1).context()).has_value());
}

// The treatment arm holds ⌈r·n − 1e-9⌉; the variance rows need a valid
// design, the counts do not.
TEST(QolTimeSeries, ArmCountsUnderUnequalAllocationAndTheVarianceRows) {
    // Ten controls at a ratio of 1.5 give ⌈15 − 1e-9⌉ = 15 treated and 25 in all. The small
    // subtraction keeps a product that rounding has pushed just above a whole number from being
    // counted as one participant more.
    Inputs qol_in = qol_design(4, 0.5, 10);
    Inputs site_in = multisite_design(0.2, 10);
    for (Inputs* in : {&qol_in, &site_in})
        in->nums["allocation_ratio"] = 1.5;
    for (const auto& rows : {rows_of(qol, qol_in), rows_of(multisite, site_in)}) {
        EXPECT_EQ(rows.at("participants_treatment"), 15);
        EXPECT_EQ(rows.at("participants_total"), 25);
    }
    std::map<std::string, double> rows = rows_of(qol, qol_in);
    EXPECT_EQ(rows.at("autocorrelation_factor"), 2.0625);
    // The SD of a subject's average over T visits is the visit SD times √(m/T): 9·√(2.0625/4) ≈
    // 6.463.
    EXPECT_NEAR(rows.at("sd_subject_average"), 9 * std::sqrt(2.0625 / 4), 1e-14);
    EXPECT_NEAR(rows_of(multisite, site_in).at("design_effect"), 0.8, 1e-15);
    EXPECT_NEAR(rows_of(multisite, site_in).at("sd_within_site"), std::sqrt(0.8), 1e-15);

    // ψ = 1 is no valid design, so the variance rows disappear instead of showing a meaningless
    // number. Without a ratio the arms count as equal: no separate treatment row, and a total of
    // 2·10 = 20.
    qol_in.nums["autocorrelation"] = 1;
    qol_in.nums.erase("allocation_ratio");
    rows = rows_of(qol, qol_in);
    EXPECT_FALSE(rows.contains("autocorrelation_factor"));
    EXPECT_FALSE(rows.contains("participants_treatment"));
    EXPECT_EQ(rows.at("participants_total"), 20);
    // The design effect 1 − ρ needs no SD, yet its row goes too, because the variance rows stand
    // or fall with the whole design. The total keeps its 25, since the ratio of 1.5 is still set.
    site_in.nums.erase("sd");
    EXPECT_FALSE(rows_of(multisite, site_in).contains("design_effect"));
    EXPECT_EQ(rows_of(multisite, site_in).at("participants_total"), 25);
}

// A standardised difference times √γ in the spelling chosen: under the
// variance, the default sd_visit the form still holds plays no part.
TEST(QolTimeSeries, TheStandardisedDifferenceTakesTheChosenSpellingOfTheVariability) {
    Inputs in;
    in.nums = {
        {"standardised_difference", 0.5}, {"sd_visit", 0.7071067811865476}, {"variance_visit", 4}};
    // Both spellings hold a value and only the variant decides which is read: the variance gives
    // 0.5·√4 = 1, whereas falling back on sd_visit would give about 0.354.
    in.variants = {{"sd_visit", "variance"}};
    EXPECT_EQ(qol.to_canonical("effect", "standardised", in.values()).value(), 1.0);
    EXPECT_EQ(qol.to_canonical("sd_visit", "variance", in.values()).value(), 2.0);
    in.variants = {{"sd_visit", "sd"}};
    EXPECT_NEAR(*qol.to_canonical("effect", "standardised", in.values()).value(),
                0.5 / std::sqrt(2), 1e-16);
    EXPECT_EQ(qol.to_canonical("sd_visit", "other", in.values()).error().kind_name(),
              "unknown_parameterisation");

    // The way back starts from the canonical pair, difference 1 and SD 2: the variance is 2² = 4
    // and the standardised difference 1/2.
    Inputs canonical;
    canonical.nums = {{"difference", 1}, {"sd_visit", 2}};
    EXPECT_EQ(qol.from_canonical("sd_visit", "variance", canonical.values())->front().value, 4);
    EXPECT_EQ(qol.from_canonical("effect", "standardised", canonical.values())->front().value, 0.5);
}

// The same request with the variability spelt both ways, through the
// catalogue: the same size, and the sentence quotes what was entered.
TEST(QolTimeSeries, BothSpellingsOfTheVariabilityGiveOneSize) {
    // Visits and alpha are not entered and take their defaults. The size of 87 is what four visits
    // at a two-sided 0.05 give: 2·(1.960 + 1.282)²·0.5·(2.0625/4)/0.25² ≈ 86.7, rounded up.
    RawValues as_variance;
    as_variance.set("difference", 0.25).set("variance_visit", 0.5).set("autocorrelation", 0.5);
    as_variance.set("power_target", 0.9).select_variant("sd_visit", "variance");
    RawValues as_sd;
    as_sd.set("difference", 0.25).set("sd_visit", std::sqrt(0.5)).set("autocorrelation", 0.5);
    as_sd.set("power_target", 0.9);
    const auto a = testing::facade().compute(
        testing::request("means-qol-time-series", InferenceTarget::sample_size, as_variance));
    const auto b = testing::facade().compute(
        testing::request("means-qol-time-series", InferenceTarget::sample_size, as_sd));
    ASSERT_TRUE(a.has_value()) << a.error().text();
    ASSERT_TRUE(b.has_value()) << b.error().text();
    EXPECT_EQ(a->size.analysed("participants_per_arm"), 87);
    EXPECT_EQ(b->size.analysed("participants_per_arm"), 87);
    EXPECT_NE(a->justification.find("(variance of a single visit's score 0.5, autocorrelation "
                                    "0.5 between consecutive visits)"),
              std::string::npos)
        << a->justification;
    EXPECT_NE(b->justification.find("(SD of a single visit's score 0.7071"), std::string::npos)
        << b->justification;
}

TEST(QolTimeSeries, TheSentencesForEqualAndUnequalArms) {
    Inputs in = qol_design(4, 0.7, 10);
    // The sentence quotes the significance level from the canonical values, and qol_design does
    // not supply one.
    in.nums["alpha"] = 0.05;
    const CanonicalSet values{in.nums, {}, {}, {}};
    const IdMap<std::string> none;
    // The selection is empty, so no spelling was chosen for the variability and the sentence
    // speaks of the SD of a visit's score.
    const Reported reported{Selection{none, none}, {}, {}};
    EXPECT_EQ(qol.justification(values, contract_inputs::solved("participants_per_arm", 10, 12),
                                reported, 0.80135),
              "A two-group design with the instrument administered at 4 visits requires 10 "
              "subjects per group (20 in all; 12 per group and 24 in all recruited after dropout "
              "inflation) to detect a difference of 9.3 in the mean average score (SD of a single "
              "visit's score 9, autocorrelation 0.7 between consecutive visits) with 80.1% power "
              "at a two-sided significance level of 0.05, under Ruda and Ki's first-order "
              "autoregressive model with a normal-approximation confidence interval for the "
              "difference in means.");
    // From here each arm is named separately: 10 controls, 12 of them recruited, and 1.5·10 = 15
    // treated, 25 in all.
    in.nums["allocation_ratio"] = 1.5;
    const CanonicalSet unequal{in.nums, {}, {}, {}};
    EXPECT_NE(qol.justification(unequal, contract_inputs::solved("participants_per_arm", 10, 12),
                                reported, 0.8)
                  .find("requires 10 subjects in the control group (12 recruited after dropout "
                        "inflation) and 15 in the treatment group (25 in all) to detect"),
              std::string::npos);
}

TEST(Multisite, TheSentencesForEqualAndUnequalArms) {
    Inputs in = multisite_design(0.1, 227);
    in.nums["alpha"] = 0.05;
    const IdMap<std::string> none;
    const Reported reported{Selection{none, none}, {}, {}};
    // No recruited figure is passed to solved() this time, so the clause on dropout inflation is
    // left out. The design effect quoted is 1 − 0.1 = 0.9.
    EXPECT_EQ(multisite.justification({in.nums, {}, {}, {}},
                                      contract_inputs::solved("participants_per_arm", 227),
                                      reported, 0.8),
              "A multisite design with participants randomised within each site requires 227 "
              "participants per arm (454 in all) to detect a difference of 0.25 in means (total "
              "SD 1, site intraclass correlation 0.1, design effect 0.9) with 80.0% power at a "
              "two-sided significance level of 0.05, by a mixed-model comparison adjusted for "
              "site as a random effect, whose variance the adjustment removes; the number of "
              "sites does not enter.");
    in.nums["allocation_ratio"] = 2;
    EXPECT_NE(
        multisite
            .justification({in.nums, {}, {}, {}},
                           contract_inputs::solved("participants_per_arm", 100), reported, 0.8)
            .find("requires 100 participants on the control arm and 200 on the treatment "
                  "arm (300 in all) to detect"),
        std::string::npos);
    // A ratio beyond every exact count: the total tells the watching
    // computation, which refuses the result, rather than overflowing; the
    // bound stands in.
    in.nums["allocation_ratio"] = 1e300;
    {
        // The braces end this watch before the next one starts, so each records only its own
        // sentence. Here passed() means that a count went past the bound, not that a check
        // succeeded. The bound is 2^53 − 1, the largest whole number up to which a double still
        // tells every count from its neighbours.
        const counts::Watch watch;
        const std::string huge = multisite.justification(
            {in.nums, {}, {}, {}}, contract_inputs::solved("participants_per_arm", 100), reported,
            0.8);
        EXPECT_NE(huge.find("(9007199254740991 in all)"), std::string::npos) << huge;
        EXPECT_TRUE(watch.passed());
    }
    // So does the treatment arm, also where the ratio times the control arm
    // is beyond every double, which once printed "inf on the treatment arm".
    for (const double ratio : {1e300, 7.9e307}) {
        // 1e300·191 is still a finite double, but 7.9e307·191 ≈ 1.5e310 is beyond the largest one,
        // about 1.8e308, and becomes infinity; both must end at the same bound.
        in.nums["allocation_ratio"] = ratio;
        const counts::Watch watch;
        const std::string text = multisite.justification(
            {in.nums, {}, {}, {}}, contract_inputs::solved("participants_per_arm", 191), reported,
            0.8);
        EXPECT_NE(text.find("and 9007199254740991 on the treatment arm (9007199254740991 in all)"),
                  std::string::npos)
            << text;
        EXPECT_TRUE(watch.passed()) << ratio;
    }
}

// ρ = 0 is the two-sample z test; a higher ρ lowers the size in proportion
// to 1 − ρ; the sign of the difference does not matter under equality.
TEST(Multisite, TheDesignEffectAndTheSignOfTheDifference) {
    Inputs in = multisite_design(0, 100);
    const double z = 0.25 / std::sqrt(2.0 / 100) - 1.959963984540054;
    // The first term is Φ(z) ≈ 0.424. The second is rejection in the wrong direction, about 1e-4:
    // small, but far above the tolerance of 1e-14, so the method has to count both tails.
    EXPECT_NEAR(*multisite.power(in.context()),
                0.5 * std::erfc(-z / std::sqrt(2)) +
                    0.5 * std::erfc((0.25 / std::sqrt(0.02) + 1.959963984540054) / std::sqrt(2)),
                1e-14);
    // Halving the variance with ρ = 0.5 and halving the arm to 50 cancel out: 2·0.5/50 = 2/100.
    // Turning the sign of the difference merely swaps the two tails.
    Inputs half = multisite_design(0.5, 50);
    EXPECT_NEAR(*multisite.power(half.context()), *multisite.power(in.context()), 1e-15);
    half.nums["difference"] = -0.25;
    EXPECT_NEAR(*multisite.power(half.context()), *multisite.power(in.context()), 1e-15);
}

TEST(Multisite, TheGeneratedTableOfVierronAndGiraudeau) {
    const std::vector<Fixture> table = multisite::vierron_giraudeau_table_2();
    // An ASSERT, not an EXPECT, because the lines below index the table up to its last entry.
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0].id, "vierron-giraudeau-2007-table-2-icc-0.01");
    EXPECT_EQ(table[0].source, "Vierron & Giraudeau 2007, Table 2 (p. 454)");
    EXPECT_EQ(table[0].description,
              "effect size 0.25 (difference 0.25, total SD 1), centre ICC 0.01, two-sided alpha "
              "0.05, power 0.80 => N = 498 in all, 249 per arm");
    EXPECT_EQ(table[4].id, "vierron-giraudeau-2007-table-2-icc-0.5");
    // The expected value is the size per arm, not the total: 2·7.849·0.5/0.0625 ≈ 125.6, rounded
    // up to 126.
    EXPECT_EQ(table[4].expected, 126);
    const std::vector<Fixture> all = multisite.fixtures();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0].id, "pass-481-example-1-delta-0.1");
    EXPECT_EQ(all[0].description,
              "difference 0.1, total SD 1, site ICC 0.10, two-sided alpha 0.05, power 0.90 => "
              "1892 per arm (3784 in all; PASS prints the total rounded up, 3783)");
    EXPECT_EQ(std::vector<Fixture>(all.begin() + 3, all.end()), table);
    // The scope needs a name to stay in force until the test ends. The list built before it, in
    // the default language, must equal the one built under French, so fixture texts have to stay
    // untranslated.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(multisite.fixtures(), all);
}

// Visits without bound: one power call stays in microseconds at 10⁹ visits,
// whatever ψ (measured about 1 µs; budget 100 µs a call).
TEST(QolTimeSeries, APowerAtABillionVisitsTakesMicroseconds) {
    // The values take in slowly fading and alternating correlation, where a sum cut off once its
    // terms are small would run long. Averaging 100 calls smooths the clock's resolution; the time
    // includes building the context.
    for (const double psi : {0.5, 0.999, -0.999, 0.999999}) {
        const Inputs in = qol_design(1e9, psi, 10);
        const double start = thread_seconds();
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(qol.power(in.context()).has_value());
        EXPECT_LT((thread_seconds() - start) / 100, 100e-6) << "psi " << psi;
    }
}

TEST(QolTimeSeries, EveryTextOfDescriptionAndSchemaIsInFrench) {
    // The language is set before any text is asked for. Zero visits is the case refused in English
    // above, so the last check shows that refusals are translated as well as the description and
    // schema.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(qol);
    french_texts::localized_and_checked(multisite);
    Inputs in = qol_design(0, 0.5, 10);
    EXPECT_EQ(reason_of(qol.power(in.context()).error()), "il faut au moins une visite");
}

}  // namespace
}  // namespace sorvelt::means
