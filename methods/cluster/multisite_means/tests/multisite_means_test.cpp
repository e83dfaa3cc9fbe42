// Two means in a multisite trial whose effect varies by site, through its
// contract: powers and ceilings against R, the refusals in their order, no
// heterogeneity, the ceiling's message, the one-sided test's symmetry, the
// conversions, the derived rows, the sentence and the French texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/cluster/multisite_means/multisite_means.hpp"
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

// Expected values come from three sources: a table included from a file, closed forms worked out
// in the tests, and exact texts. One constant method object serves all the tests, which call it
// directly with an Inputs built from defaults() and altered in one or two places; only the last
// test also goes through the facade. Comparisons use a tolerance suited to the source, from 1e-15
// for a closed form to 1e-9 for the table.
const ClusterMultisiteMeans method;

// Rows are filled by position, so the order of the fields must match the columns of the included
// file. t and one_sided are flags written as integers, and ceiling is read only when variance is
// above zero.
struct Reference {
    double difference, sd, variance, n, sites, alpha;
    int t, one_sided;
    double power, ceiling;
};

constexpr Reference reference[] = {
#include "methods/cluster/multisite_means/tests/reference/multisite_means_reference.inc"
};

// The defaults: γ 0.3, σ 1, σ²_τ 0.05, 20 per site, at J sites.
Inputs defaults(double sites) {
    // No choices are set, so a test that leaves them alone runs the method's own defaults. The
    // variance of the estimate is (0.05 + 4/20)/J = 0.25/J, which makes standard errors easy to
    // check: 0.25 at 4 sites.
    Inputs in;
    in.nums = {{"difference", 0.3}, {"sd", 1}, {"treatment_by_site_variance", 0.05}};
    in.sizes = {{"sites", sites}, {"participants_per_site", 20}};
    return in;
}

TEST(ClusterMultisiteMeans, PowersAndCeilingsAgreeWithR) {
    // The count is checked first because a truncated table would otherwise pass with fewer
    // comparisons.
    ASSERT_EQ(std::size(reference), 288u);
    for (const Reference& r : reference) {
        Inputs in;
        in.nums = {
            {"difference", r.difference}, {"sd", r.sd}, {"treatment_by_site_variance", r.variance}};
        in.sizes = {{"sites", r.sites}, {"participants_per_site", r.n}};
        in.choices = {{"analysis", r.t ? "t_sites" : "z"},
                      {"tails", r.one_sided ? "one_sided" : "two_sided"}};
        in.analysis.alpha = r.alpha;
        const auto power = method.power(in.context());
        ASSERT_TRUE(power) << power.error().text();
        EXPECT_NEAR(*power, r.power, 1e-9) << r.difference << " " << r.n << " " << r.sites;
        const auto ceiling = method.power_ceiling(in.context(), "participants_per_site");
        // Rows without variance across sites must give no ceiling at all, not a ceiling of 1.
        if (r.variance > 0) {
            ASSERT_TRUE(ceiling);
            EXPECT_NEAR(ceiling->value, r.ceiling, 1e-9) << r.variance << " " << r.sites;
        } else {
            EXPECT_FALSE(ceiling);
        }
    }
}

// Most cases break a single input and expect the exact refusal. The ones with two faults fix the
// precedence: with both sizes missing the sites are named, and 1 site of 1 is refused for its
// sites although the participants fall short too. A change in the order of the checks shows up
// here as a different text.
TEST(ClusterMultisiteMeans, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        IdMap<double> nums;
        IdMap<double> sizes;
        const char* tails;
        std::string expected;
    };
    const Inputs base = defaults(10);
    const IdMap<double> none;
    const std::string sites = "sites: a multisite trial needs at least two sites";
    const std::string per_site =
        "participants_per_site: each site must randomise at least one participant to each arm";
    // The accepted case, 2 sites of 2, sits on both lower bounds at once and leaves the t test one
    // degree of freedom. Its expected text "answered" stands for a computed power. 1.9 and 1.5
    // show that sizes are compared before any rounding.
    const Case cases[] = {
        {"no difference", without(base.nums, "difference"), base.sizes, "two_sided",
         "missing difference"},
        {"no sd", without(base.nums, "sd"), base.sizes, "two_sided", "missing sd"},
        {"sd 0", with(base.nums, "sd", 0), base.sizes, "two_sided",
         "sd: the standard deviation must be positive"},
        {"no variance", without(base.nums, "treatment_by_site_variance"), base.sizes, "two_sided",
         "missing treatment_by_site_variance"},
        {"negative variance", with(base.nums, "treatment_by_site_variance", -0.01), base.sizes,
         "two_sided", "treatment_by_site_variance: a variance cannot be negative"},
        {"both sizes missing", base.nums, none, "two_sided", "missing sites"},
        {"no participants per site", base.nums, without(base.sizes, "sites"), "two_sided",
         "missing sites"},
        {"no participants", base.nums, without(base.sizes, "participants_per_site"), "two_sided",
         "missing participants_per_site"},
        {"1.9 sites", base.nums, with(base.sizes, "sites", 1.9), "two_sided", sites},
        {"1 site of 1",
         base.nums,
         {{"sites", 1}, {"participants_per_site", 1}},
         "two_sided",
         sites},
        {"1.5 per site", base.nums, with(base.sizes, "participants_per_site", 1.5), "two_sided",
         per_site},
        {"2 sites of 2",
         base.nums,
         {{"sites", 2}, {"participants_per_site", 2}},
         "two_sided",
         "answered"},
        {"unknown sidedness", base.nums, base.sizes, "both",
         "tails: `both` is not one of the sidedness options"},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.nums = c.nums;
        in.sizes = c.sizes;
        in.choices = {{"tails", c.tails}};
        EXPECT_EQ(refused_on(method.power(in.context())), c.expected) << c.what;
    }
}

// With no variance across sites only the within-site part 4σ²/(nJ) is left, as if all participants
// came from one large trial.
TEST(ClusterMultisiteMeans, WithoutHeterogeneityTheSitesPoolAndNothingCaps) {
    Inputs in = defaults(12);
    in.nums["treatment_by_site_variance"] = 0;
    in.choices = {{"analysis", "z"}};
    // At 12 sites of 20 and sd 1 the variance is 4/240, so the standard error is about 0.129.
    const double se = 2.0 / std::sqrt(20.0 * 12);
    const double z = dist::norm_quantile(0.975);
    // Both rejection tails are added. The far one is only about 0.00001 here, but leaving it out
    // would break the 1e-15 tolerance. The quantile 0.975 corresponds to a two-sided α of 0.05.
    EXPECT_NEAR(*method.power(in.context()),
                dist::norm_cdf(0.3 / se - z) + dist::norm_cdf(-0.3 / se - z), 1e-15);
    EXPECT_FALSE(method.power_ceiling(in.context(), "participants_per_site"));
    Entered e({{"sd", 1}, {"treatment_by_site_variance", 0}});
    const std::vector<DerivedExtra> rows =
        method.derived_extras(e.values(), {{"sites", 12}, {"participants_per_site", 20}});
    // There are four rows instead of five because the floor of the standard error is left out when
    // the variance is zero, which makes standard_error the last.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.back().id, "standard_error");
    EXPECT_DOUBLE_EQ(rows.back().value, se);
}

// The limiting standard error is √(0.1/10) = 0.1, against √(0.3/10), about 0.173, at the 20
// participants per site entered.
TEST(ClusterMultisiteMeans, TheCeilingAtTenSites) {
    Inputs in = defaults(10);
    in.nums["treatment_by_site_variance"] = 0.1;
    const auto ceiling = method.power_ceiling(in.context(), "participants_per_site");
    ASSERT_TRUE(ceiling);
    EXPECT_EQ(ceiling->message,
              "at 10 sites the participants per site can grow without bound and the variation of "
              "the treatment effect across sites (variance 0.1) remains, so the average effect's "
              "variance cannot fall below σ²_τ/J; add sites");
    // The ceiling is checked by a second route: a within-site sd of 1e-9 removes the term 4σ²/n
    // almost entirely, so the ordinary power function must arrive at the same value without taking
    // participants to infinity.
    Inputs limit = in;
    limit.nums["sd"] = 1e-9;
    EXPECT_NEAR(ceiling->value, *method.power(limit.context()), 1e-12);
    EXPECT_GT(ceiling->value, *method.power(in.context()));
    // More sites shrink the whole variance towards zero, so that axis has no ceiling.
    EXPECT_FALSE(method.power_ceiling(in.context(), "sites"));
    // A missing size also yields no ceiling here, since the return type can hold a note or nothing
    // but not an error.
    in.sizes.erase("sites");
    EXPECT_FALSE(method.power_ceiling(in.context(), "participants_per_site"));
}

TEST(ClusterMultisiteMeans, OneSidedTestIgnoresTheSignAndMarginFramesIgnoreTails) {
    // Both analyses are run because the t and the normal test reach their power through different
    // branches of power_at.
    for (const char* analysis : {"t_sites", "z"}) {
        Inputs up = defaults(6);
        up.choices = {{"analysis", analysis}, {"tails", "one_sided"}};
        Inputs down = up;
        down.nums["difference"] = -0.3;
        EXPECT_DOUBLE_EQ(*method.power(up.context()), *method.power(down.context())) << analysis;
        Inputs two_sided = up;
        two_sided.choices["tails"] = "two_sided";
        // The one-sided test puts all of α in one tail, so its critical value is lower and its
        // power higher for the same effect.
        EXPECT_GT(*method.power(up.context()), *method.power(two_sided.context()));

        // A non-inferiority frame is one-sided by itself, so switching the tails must leave the
        // power exactly as it was.
        Inputs margin = up;
        margin.analysis.frame = Frame::non_inferiority(0.1);
        Inputs two = margin;
        two.choices["tails"] = "two_sided";
        EXPECT_DOUBLE_EQ(*method.power(margin.context()), *method.power(two.context()));
    }
    // With few sites the normal approximation is optimistic.
    Inputs t = defaults(4);
    // At 4 sites the two-sided critical value is 3.182 for the t on 3 degrees of freedom and 1.960
    // for the normal, which explains a gap in power above 0.05.
    Inputs z = t;
    z.choices = {{"analysis", "z"}};
    EXPECT_GT(*method.power(z.context()), *method.power(t.context()) + 0.05);
}

// Going to canonical form, the effect is multiplied by σ and the variance by σ²: 0.5 × 2 = 1.0 and
// 0.05 × 4 = 0.2. The reverse direction must return the starting figures.
TEST(ClusterMultisiteMeans, Conversions) {
    Entered e({{"standardised_effect", 0.5},
               {"sd", 2},
               {"treatment_by_site_variance_standardised", 0.05}});
    EXPECT_DOUBLE_EQ(*e.canonical(method, "effect", "standardised"), 1.0);
    EXPECT_DOUBLE_EQ(*e.canonical(method, "heterogeneity", "standardised"), 0.2);
    Entered variance({{"treatment_by_site_variance", 0.3}});
    EXPECT_DOUBLE_EQ(*variance.canonical(method, "heterogeneity", "variance"), 0.3);
    // The outcome-unit variance was not entered, so the answer is an empty value and not an error;
    // errors are kept for names the method does not know.
    EXPECT_EQ(e.canonical(method, "heterogeneity", "variance"), std::nullopt);
    EXPECT_EQ(method.to_canonical("heterogeneity", "icc", e.values()).error(),
              ComputeError::unknown_variant("heterogeneity", "icc"));
    // The group is rejected even though the variant name difference exists elsewhere, in the
    // effect group.
    EXPECT_EQ(method.to_canonical("size", "difference", e.values()).error(),
              ComputeError::unknown_group("size"));

    Entered back({{"difference", 1}, {"sd", 2}, {"treatment_by_site_variance", 0.2}});
    EXPECT_EQ(method.from_canonical("effect", "standardised", back.values()),
              (std::vector<IdValue>{{"standardised_effect", 0.5}}));
    EXPECT_EQ(method.from_canonical("heterogeneity", "standardised", back.values()),
              (std::vector<IdValue>{{"treatment_by_site_variance_standardised", 0.05}}));
    EXPECT_EQ(method.from_canonical("heterogeneity", "variance", back.values()),
              (std::vector<IdValue>{{"treatment_by_site_variance", 0.2}}));
    // Standardising divides by σ or σ², so an sd of 0 has no standardised form and both
    // conversions return nothing.
    Entered flat({{"difference", 1}, {"sd", 0}, {"treatment_by_site_variance", 0.2}});
    EXPECT_EQ(method.from_canonical("effect", "standardised", flat.values()), std::nullopt);
    EXPECT_EQ(method.from_canonical("heterogeneity", "standardised", flat.values()), std::nullopt);
}

// Solved sites are continuous, so 12.0000000001 has to count as 12, while 12.01 becomes 13. Totals
// and standard errors follow the whole number of sites: 15 per site gives 180 or 195 participants.
TEST(ClusterMultisiteMeans, DerivedRowsRoundTheSitesUpBeyondATolerance) {
    Entered e({{"sd", 2}, {"treatment_by_site_variance", 0.2}});
    struct Case {
        double sites, whole;
    };
    for (const Case c : {Case{12.0000000001, 12}, Case{12.01, 13}}) {
        const std::vector<DerivedExtra> rows =
            method.derived_extras(e.values(), {{"sites", c.sites}, {"participants_per_site", 15}});
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0].id, "participants_per_arm_per_site");
        // The participants per site are not rounded: 15 across two arms stays 7.5 each.
        EXPECT_DOUBLE_EQ(rows[0].value, 7.5);
        EXPECT_DOUBLE_EQ(rows[1].value, 15 * c.whole);
        // This row is the factor by which variation across sites inflates the variance: (0.2 +
        // 16/15)/(16/15) = 1.1875, where 16/15 is 4σ²/n at sd 2.
        EXPECT_DOUBLE_EQ(rows[2].value, 15 * 0.2 / 16 + 1);
        EXPECT_DOUBLE_EQ(rows[3].value, std::sqrt((0.2 + 16.0 / 15) / c.whole));
        EXPECT_EQ(rows[4].id, "standard_error_floor");
        // The floor keeps only the variance across sites, √(0.2/12), about 0.129 at 12 sites,
        // against a full standard error of about 0.325.
        EXPECT_DOUBLE_EQ(rows[4].value, std::sqrt(0.2 / c.whole));
    }
    // Without the participants per site no row is produced, not even those that could rest on the
    // sites alone.
    EXPECT_TRUE(method.derived_extras(e.values(), {{"sites", 12}}).empty());
}

TEST(ClusterMultisiteMeans, Sentence) {
    const IdMap<std::string> none;
    IdMap<std::string> choices;
    const std::vector<AssumptionRow> rows = {shown("participants_total", 300, "300"),
                                             shown("difference", 0.3, "0.3"), shown("sd", 1, "1")};
    // reported is built while choices is still empty and is used again after choices is filled
    // below, so the second half of the test depends on it reading this same map. Copying the map
    // here would leave the later sentence two-sided.
    const Reported reported{Selection{none, choices}, rows, InferenceTarget::sample_size};
    const DesignSize size{{{"sites", SizeStage::analysed, 15, 15, true},
                           {"participants_per_site", SizeStage::analysed, 20, 20, false}}};
    CanonicalSet values;
    values.nums = {
        {"difference", 0.3}, {"sd", 1}, {"treatment_by_site_variance", 0.05}, {"alpha", 0.05}};
    // The power 0.8123 is shown with one decimal as 81.2%, and 15 sites give 14 degrees of
    // freedom. With no choices set, the wording is that of the two-sided t test.
    EXPECT_EQ(method.justification(values, size, reported, 0.8123),
              "A multisite trial requires 15 sites of 20 participants each, half to each arm (300 "
              "in all), to detect an average difference in means of 0.3 with 81.2% power at a "
              "two-sided significance level of 0.05, the within-site standard deviation 1 and the "
              "treatment effect varying across sites with variance 0.05, by a t test on 14 "
              "degrees of freedom on the average effect (Duduvovazi & Zov 2000; Riredezu & "
              "Zavuzizava 2016 §6.3).");
    // No tails are given, so the one-sided wording expected below can come only from the margin
    // frame.
    choices = {{"frame", "non_inferiority"}, {"analysis", "z"}};
    // The recruited entry holds 22.2 and its whole value 23; the sentence multiplies the whole one
    // by 15 sites to reach 345. The 300 analysed stays as reported.
    const DesignSize recruited{{{"sites", SizeStage::analysed, 15, 15, true},
                                {"participants_per_site", SizeStage::analysed, 20, 20, false},
                                {"participants_per_site", SizeStage::recruited, 23, 22.2, true}}};
    const std::string one_sided = method.justification(values, recruited, reported, 0.8);
    EXPECT_NE(one_sided.find("half to each arm (300 in all; 23 per site and 345 in all recruited "
                             "after dropout inflation), to detect"),
              std::string::npos)
        << one_sided;
    EXPECT_NE(one_sided.find("at a one-sided significance level"), std::string::npos);
    EXPECT_NE(one_sided.find("by the normal approximation on the average effect"),
              std::string::npos);
}

TEST(ClusterMultisiteMeans, CatalogueRowAndFrenchTexts) {
    const std::vector<MethodSummary> rows = testing::facade().catalogue();
    const auto row = std::ranges::find(rows, method.id(), &MethodSummary::id);
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->module, "M10");
    EXPECT_EQ(row->admitted_modifiers, (std::vector<std::string>{"frame", "multiplicity", "fdr",
                                                                 "dropout", "nonadherence"}));
    const std::vector<Fixture> f = method.fixtures();
    // Twelve designs at three differences make 36 fixtures, and two settings with two results each
    // add four. Indices 36 to 39 are therefore the manual's, with the sites result ahead of the
    // detectable effect in each pair.
    ASSERT_EQ(f.size(), 40u);
    EXPECT_EQ(f[0].id, "duduvovazi-zov-2000-table-1-c2-var0.15-d0.2");
    EXPECT_EQ(f[2].description,
              "cost ratio 2: 50 sites of 8, σ²_τ 0.15, δ 0.4, two-sided 0.05, t on J − 1 => power "
              "0.93");
    EXPECT_EQ(f[37].id, "optimal-design-manual-5.13-blocking");
    EXPECT_EQ(f[38].id, "optimal-design-manual-5.12-blocking-and-pretest");

    // The scope object must stay alive to the end of the test, since the texts rendered after it
    // are expected in French. The English descriptions are checked before it for that reason.
    const auto french = i18n::scope(i18n::Lang::Fr);
    testing::expect_schema_in_french(method);
    // Fixture 36 runs the whole path through the facade, so its published 21 sites must appear in
    // the translated sentence.
    const auto result = testing::facade().compute(
        testing::request(method.id(), f[36].target, f[36].values.clone()));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with("Un essai multicentrique demande 21 centres"))
        << result->justification;
    // A positive variance makes sure a ceiling note is rendered, and the single site in the next
    // check triggers a refusal, so both kinds of text are produced in French before the keys are
    // checked.
    Inputs in = defaults(10);
    in.nums["treatment_by_site_variance"] = 0.1;
    EXPECT_TRUE(method.power_ceiling(in.context(), "participants_per_site"));
    EXPECT_TRUE(refused_on(method.power(defaults(1).context())).starts_with("sites: un essai"));
    french_texts::expect_no_missing_keys("methods.cluster.multisite");
    french_texts::expect_no_missing_keys(french_texts::own_prefix(method));
}

}  // namespace
}  // namespace sorvelt::cluster
