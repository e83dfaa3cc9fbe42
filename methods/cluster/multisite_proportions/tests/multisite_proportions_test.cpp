// Two proportions in a multisite trial whose odds ratio varies by site,
// through its contract: powers and ceilings against R, the jail trial, the
// estimation factor, the sidedness, the refusals in their order, the
// conversions, the derived rows, the sentence and the French texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/cluster/multisite_proportions/multisite_proportions.hpp"
#include "methods/cluster/tests/catalogue_requests.hpp"
#include "methods/cluster/tests/power_inputs.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::cluster {
namespace {

using entered_values::Entered;
using refusal_text::refused_on;
using testing::Inputs;
using testing::shown;
using testing::with;
using testing::without;

// One const instance serves all the tests, which can therefore call only its const members.
const ClusterMultisiteProportions method;

// One row of expected results. The included rows fill the fields by position, so a change in their
// order must be made in the .inc file as well.
struct Reference {
    double log_odds_ratio, p_control, variance, n, sites, alpha;
    int pql, one_sided;
    // The ceiling is compared only in rows with a positive variance; in the others the test
    // expects none to exist.
    double power, ceiling;
};

// The array takes its length from the included rows, which is why the first test checks the count
// before it relies on them.
constexpr Reference reference[] = {
#include "methods/cluster/multisite_proportions/tests/reference/multisite_proportions_reference.inc"
};

// Riredezu & Zavuzizava's jails: 15% against 7.5%, σ²_τ 0.1, 40 per jail,
// one-sided, at J jails.
Inputs jails(double sites) {
    // The effect is the treatment log odds minus the control log odds: ln 0.08108 − ln 0.17647 =
    // −2.5123 + 1.7346 = −0.7777. It is negative because the treatment lowers the proportion.
    const double beta = std::log(0.075 / 0.925) - std::log(0.15 / 0.85);
    Inputs in;
    in.nums = {{"log_odds_ratio", beta}, {"p_control", 0.15}, {"treatment_by_site_variance", 0.1}};
    in.sizes = {{"sites", sites}, {"participants_per_site", 40}};
    // No estimation is set, so tests built on these inputs run with the method's default unless
    // they add one.
    in.choices = {{"tails", "one_sided"}};
    return in;
}

TEST(ClusterMultisiteProportions, PowersAndCeilingsAgreeWithR) {
    // A shortened or extended table fails here instead of quietly changing what is covered.
    ASSERT_EQ(std::size(reference), 264u);
    for (const Reference& r : reference) {
        Inputs in;
        in.nums = {{"log_odds_ratio", r.log_odds_ratio},
                   {"p_control", r.p_control},
                   {"treatment_by_site_variance", r.variance}};
        in.sizes = {{"sites", r.sites}, {"participants_per_site", r.n}};
        in.choices = {{"estimation", r.pql ? "pql2" : "mql1"},
                      {"tails", r.one_sided ? "one_sided" : "two_sided"}};
        in.analysis.alpha = r.alpha;
        const auto power = method.power(in.context());
        // ASSERT stops the test before the dereference below can touch an empty result.
        ASSERT_TRUE(power) << power.error().text();
        EXPECT_NEAR(*power, r.power, 1e-12) << r.log_odds_ratio << " " << r.n << " " << r.sites;
        // With variation between sites, the standard error keeps a part that more participants per
        // site cannot remove, so the power levels off below 1. Without it that part is zero and
        // there is no ceiling to report.
        const auto ceiling = method.power_ceiling(in.context(), "participants_per_site");
        if (r.variance > 0) {
            ASSERT_TRUE(ceiling);
            EXPECT_NEAR(ceiling->value, r.ceiling, 1e-12) << r.variance << " " << r.sites;
        } else {
            EXPECT_FALSE(ceiling);
        }
    }
}

TEST(ClusterMultisiteProportions, TheJailTrial) {
    Entered e({{"p_treatment", 0.075}, {"p_control", 0.15}, {"treatment_by_site_variance", 0.1}});
    // The entered proportions go through the method's own conversion, and its result feeds the
    // derived rows below, so an error in the conversion shows up there too.
    const double beta = *e.canonical(method, "effect", "proportion");
    EXPECT_NEAR(beta, -0.7777, 5e-5);
    EXPECT_NEAR(std::exp(beta), 0.4595, 5e-5);
    Entered canonical(
        {{"log_odds_ratio", beta}, {"p_control", 0.15}, {"treatment_by_site_variance", 0.1}});
    // No sizes are passed, so the four rows are those that depend on the effect alone. Once both
    // sizes are known a participants_total row follows them.
    const std::vector<DerivedExtra> rows = method.derived_extras(canonical.values(), {});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NEAR(rows[0].value, 0.075, 1e-15);
    // Half the sum of the two reciprocal binomial variances: (1/(0.075 · 0.925) + 1/(0.15 ·
    // 0.85))/2 = (14.4144 + 7.8431)/2 = 11.1288.
    EXPECT_NEAR(rows[1].value, 11.1288, 5e-5);
    EXPECT_NEAR(*method.power(jails(15).context()), 0.79996, 5e-6);
    EXPECT_NEAR(*method.power(jails(14).context()), 0.7755, 5e-5);
}

TEST(ClusterMultisiteProportions, TheEstimationFactor) {
    Inputs pql = jails(15);
    Inputs mql = pql;
    mql.choices["estimation"] = "mql1";
    Inputs other = pql;
    other.choices["estimation"] = "laplace";
    // An estimation name the method does not know gives the same power as leaving the choice out,
    // not a refusal.
    EXPECT_DOUBLE_EQ(*method.power(other.context()), *method.power(pql.context()));
    // MQL's standard error is PQL's divided by 1.1.
    const double z = dist::norm_quantile(0.95);
    // Solves power = Φ(|β|/se − z) for se: 0.7777/(0.8415 + 1.6449) ≈ 0.3128. Dividing by 1.1
    // gives 0.2844 for MQL and a power of about 0.86, so the test needs no second copy of the
    // variance formula.
    const double se_pql = std::fabs(pql.nums["log_odds_ratio"]) /
                          (dist::norm_quantile(*method.power(pql.context())) + z);
    EXPECT_NEAR(*method.power(mql.context()),
                dist::norm_cdf(std::fabs(pql.nums["log_odds_ratio"]) / (se_pql / 1.1) - z), 1e-12);
    EXPECT_GT(*method.power(mql.context()), *method.power(pql.context()));
}

TEST(ClusterMultisiteProportions, SidednessNullEffectAndTwoSites) {
    // At p_C 0.5 the odds ratios 0.5 and 2 give mirrored treatment
    // proportions and so the same within-site variance.
    Inputs half = jails(15);
    // The treatment proportions are 1/3 and 2/3, and p(1 − p) is 2/9 for both.
    half.nums["p_control"] = 0.5;
    half.nums["log_odds_ratio"] = std::log(0.5);
    Inputs twice = half;
    twice.nums["log_odds_ratio"] = std::log(2.0);
    EXPECT_NEAR(*method.power(half.context()), *method.power(twice.context()), 1e-15);
    // Elsewhere they differ only through σ²_w.
    Inputs low = jails(15);
    // With a control proportion of 0.15 the treatment proportions are about 0.081 and 0.261, whose
    // p(1 − p) are about 0.075 and 0.193, so effects of equal size on the log scale no longer have
    // equal power.
    low.nums["log_odds_ratio"] = std::log(0.5);
    Inputs high = low;
    high.nums["log_odds_ratio"] = std::log(2.0);
    EXPECT_NE(*method.power(low.context()), *method.power(high.context()));

    Inputs margin = jails(15);
    // The margin is given on the log odds scale, like the effect. Under a non-inferiority frame
    // the tails choice must not change the power, which the comparison with the two_sided copy
    // checks.
    margin.analysis.frame = Frame::non_inferiority(std::log(1.25));
    margin.analysis.direction = Direction::lower_better;
    Inputs two = margin;
    two.choices["tails"] = "two_sided";
    EXPECT_DOUBLE_EQ(*method.power(margin.context()), *method.power(two.context()));

    // With no effect the two-sided power is the significance level itself, 0.025 from each tail.
    // Counting only one rejection region would give 0.025.
    Inputs null = jails(15);
    null.nums["log_odds_ratio"] = 0;
    null.choices["tails"] = "two_sided";
    EXPECT_NEAR(*method.power(null.context()), 0.05, 1e-15);

    // Two sites: the normal test on the same standard error, no t.
    Inputs pair = jails(2);
    const double beta = pair.nums["log_odds_ratio"];
    const double within = 0.5 * (1 / (0.075 * 0.925) + 1 / (0.15 * 0.85));
    // Here the squared standard error before the 1.1 factor is (0.1 + 4 · 11.1288/40)/2 = 0.6064,
    // which gives se ≈ 0.857. A t test on one degree of freedom would need a critical value near
    // 6.31 in place of 1.645, so the two sites tell the two tests apart clearly.
    const double se = 1.1 * std::sqrt((0.1 + 4 * within / 40) / 2);
    EXPECT_NEAR(*method.power(pair.context()),
                dist::norm_cdf(std::fabs(beta) / se - dist::norm_quantile(0.95)), 1e-9);
}

TEST(ClusterMultisiteProportions, RefusalsInTheirOrder) {
    // Each case replaces the whole maps, and what serves only to label a failure.
    struct Case {
        const char* what;
        IdMap<double> nums;
        IdMap<double> sizes;
        const char* tails;
        std::string expected;
    };
    // These inputs are accepted as they stand, so a refusal comes from the change a case makes to
    // them. Removing both sizes must be refused on sites, which fixes the order in which the two
    // are read. A site of 1.5 participants fails because each arm would receive only 0.75.
    const Inputs base = jails(15);
    const Case cases[] = {
        {"no effect", without(base.nums, "log_odds_ratio"), base.sizes, "one_sided",
         "missing log_odds_ratio"},
        {"no control", without(base.nums, "p_control"), base.sizes, "one_sided",
         "missing p_control"},
        {"control 1", with(base.nums, "p_control", 1), base.sizes, "one_sided",
         "p_control: a proportion must lie strictly between 0 and 1, got 1"},
        {"unknown sidedness", base.nums, base.sizes, "both",
         "tails: `both` is not one of the sidedness options"},
        {"no variance", without(base.nums, "treatment_by_site_variance"), base.sizes, "one_sided",
         "missing treatment_by_site_variance"},
        {"negative variance", with(base.nums, "treatment_by_site_variance", -1), base.sizes,
         "one_sided", "treatment_by_site_variance: a variance cannot be negative"},
        {"no sizes", base.nums, {}, "one_sided", "missing sites"},
        {"1.9 sites", base.nums, with(base.sizes, "sites", 1.9), "one_sided",
         "sites: a multisite trial needs at least two sites"},
        {"1.5 per site", base.nums, with(base.sizes, "participants_per_site", 1.5), "one_sided",
         "participants_per_site: each site must randomise at least one participant to each arm"},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.nums = c.nums;
        in.sizes = c.sizes;
        in.choices = {{"tails", c.tails}};
        EXPECT_EQ(refused_on(method.power(in.context())), c.expected) << c.what;
    }
}

TEST(ClusterMultisiteProportions, ConversionsAndDerivedRows) {
    Entered odds({{"odds_ratio", 2}});
    EXPECT_DOUBLE_EQ(*odds.canonical(method, "effect", "odds_ratio"), std::log(2.0));
    // An odds ratio of 0 has no finite logarithm, and a treatment proportion of 0 or 1 no finite
    // log odds. The conversion then yields no value, so an infinity never becomes the effect.
    Entered zero({{"odds_ratio", 0}});
    EXPECT_EQ(zero.canonical(method, "effect", "odds_ratio"), std::nullopt);
    for (double p : {0.0, 1.0}) {
        Entered edge({{"p_treatment", p}, {"p_control", 0.3}});
        EXPECT_EQ(edge.canonical(method, "effect", "proportion"), std::nullopt) << p;
    }
    // An unknown variant and an unknown group are errors of different kinds, unlike the values
    // above that merely cannot be converted.
    EXPECT_EQ(method.to_canonical("effect", "risk_ratio", odds.values()).error(),
              ComputeError::unknown_variant("effect", "risk_ratio"));
    EXPECT_EQ(method.to_canonical("heterogeneity", "variance", odds.values()).error(),
              ComputeError::unknown_group("heterogeneity"));

    Entered back({{"log_odds_ratio", std::log(0.5)}, {"p_control", 0.5}});
    EXPECT_EQ(method.from_canonical("effect", "odds_ratio", back.values()),
              (std::vector<IdValue>{{"odds_ratio", 0.5}}));
    // Control odds of 1 times the odds ratio 0.5 give treatment odds of 0.5, hence 0.5/1.5 = 1/3.
    const auto p = method.from_canonical("effect", "proportion", back.values());
    ASSERT_TRUE(p);
    EXPECT_NEAR((*p)[0].value, 1.0 / 3, 1e-15);
    // A control proportion of 1 has infinite odds, so no treatment proportion can be recovered.
    Entered outside({{"log_odds_ratio", std::log(0.5)}, {"p_control", 1}});
    EXPECT_EQ(method.from_canonical("effect", "proportion", outside.values()), std::nullopt);

    // No variation: both ends of the sites' range are the average odds ratio.
    Entered flat(
        {{"log_odds_ratio", std::log(0.5)}, {"p_control", 0.3}, {"treatment_by_site_variance", 0}});
    // The fractional 12.01 sites must be rounded up before multiplying: the total is 13 · 40 =
    // 520, not 480.4.
    const std::vector<DerivedExtra> rows =
        method.derived_extras(flat.values(), {{"sites", 12.01}, {"participants_per_site", 40}});
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_DOUBLE_EQ(rows[2].value, 0.5);
    EXPECT_DOUBLE_EQ(rows[3].value, 0.5);
    EXPECT_EQ(rows[4].id, "participants_total");
    EXPECT_DOUBLE_EQ(rows[4].value, 13 * 40);
    Inputs none = jails(15);
    none.nums["treatment_by_site_variance"] = 0;
    EXPECT_FALSE(method.power_ceiling(none.context(), "participants_per_site"));
    // Without the control proportion no rows appear at all, not even those that need only the odds
    // ratio.
    flat.nums.erase("p_control");
    EXPECT_TRUE(method.derived_extras(flat.values(), {}).empty());
}

TEST(ClusterMultisiteProportions, Sentence) {
    const IdMap<std::string> none;
    IdMap<std::string> choices{{"tails", "one_sided"}};
    // These rows carry the texts the sentence quotes. The 600 in its recruitment clause is
    // expected to match the participants_total row, 15 · 40.
    const std::vector<AssumptionRow> rows = {shown("participants_total", 600, "600"),
                                             shown("odds_ratio", 0.4595, "0.4595"),
                                             shown("p_control", 0.15, "0.15")};
    const Reported reported{Selection{none, choices}, rows, InferenceTarget::sample_size};
    // Sites carry both the whole number 15 and the unrounded 14.6; the sentence must print 15.
    const DesignSize size{{{"sites", SizeStage::analysed, 15, 14.6, true},
                           {"participants_per_site", SizeStage::analysed, 40, 40, false}}};
    CanonicalSet values;
    values.nums = {{"log_odds_ratio", std::log(0.4595)},
                   {"p_control", 0.15},
                   {"treatment_by_site_variance", 0.1},
                   {"alpha", 0.05}};
    EXPECT_EQ(method.justification(values, size, reported, 0.79996),
              "A multisite trial requires 15 sites of 40 participants each, half to each arm (600 "
              "in all), to detect an average odds ratio of 0.4595 against a control proportion of "
              "0.15 with 80.0% power at a one-sided significance level of 0.05, the log odds "
              "ratio varying across sites with variance 0.1, by a z test on the average log odds "
              "ratio with the second-order PQL standard error, 1.1 times the first-order MQL one "
              "(Riredezu & Zavuzizava 2016 §6.4).");
    // The same reported is used again, and the sentence must follow the replaced choices. Since
    // tails is now absent, the wording also falls back to two-sided.
    choices = {{"estimation", "mql1"}};
    const std::string mql = method.justification(values, size, reported, 0.8);
    EXPECT_NE(mql.find("at a two-sided significance level"), std::string::npos);
    EXPECT_NE(mql.find("with the first-order MQL standard error ("), std::string::npos);
}

TEST(ClusterMultisiteProportions, CatalogueRowAndFrenchTexts) {
    const std::vector<MethodSummary> rows = testing::facade().catalogue();
    const auto row = std::ranges::find(rows, method.id(), &MethodSummary::id);
    // ASSERT is needed because row is dereferenced next, and the end iterator must not be.
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->module, "M10");
    EXPECT_EQ(row->admitted_modifiers,
              (std::vector<std::string>{"frame", "multiplicity", "fdr", "dropout"}));
    const std::vector<Fixture> f = method.fixtures();
    ASSERT_EQ(f.size(), 8u);
    EXPECT_EQ(f[2].id, "riredezu-zavuzizava-2016-eq-6-33-var0.1-site_odds_ratio_lower");
    EXPECT_EQ(f[7].description, "OR 0.459, σ²_τ 0.5 => sites' odds ratios from 0.115 to 1.838");

    // French is switched on only after the English fixture description has been checked. The
    // schema, the computed sentence and the missing-key check that follow all run under it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    testing::expect_schema_in_french(method);
    const auto result =
        testing::facade().compute(testing::request(method.id(), f[0].target, f[0].values.clone()));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with("Un essai multicentrique demande 16 centres"))
        << result->justification;
    french_texts::expect_no_missing_keys(french_texts::own_prefix(method));
}

}  // namespace
}  // namespace sorvelt::cluster
