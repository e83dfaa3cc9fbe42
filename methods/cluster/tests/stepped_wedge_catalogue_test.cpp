// The stepped-wedge designs of means, proportions and event rates as the
// catalogue holds them: their rows and targets, their texts in French, their
// published examples in order with the ids and descriptions built from the
// tables, and whole computations through the facade: the search over many
// steps, the ceiling on the participants per cluster-period, and a refused
// single step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/i18n/lang.hpp"
#include "methods/cluster/stepped_wedge_means/stepped_wedge_means.hpp"
#include "methods/cluster/stepped_wedge_proportions/stepped_wedge_proportions.hpp"
#include "methods/cluster/stepped_wedge_rates/stepped_wedge_rates.hpp"
#include "methods/cluster/tests/catalogue_requests.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

// The three method objects are const and shared by the tests below. The tests ask them directly
// for their schemas, fixtures and references, while computations go through facade() under the
// method's id.
const ClusterSteppedWedgeMeans means;
const ClusterSteppedWedgeProportions proportions;
const ClusterSteppedWedgeRates rates;

using testing::choose;
using testing::expect_schema_in_french;
using testing::facade;
using testing::request;

// The form's defaults at S steps, for 80% power.
RawValues defaults(std::int64_t steps) {
    // Clusters is left out on purpose. A power test adds it, and a search for the number of
    // clusters runs with it absent. The participants per cluster-period are filled in, so a test
    // that solves for them has to set clusters and erase this entry first.
    RawValues v = RawValues()
                      .set("difference", 0.2)
                      .set("sd", 1)
                      .set("icc", 0.05)
                      .set("participants_per_cluster_period", 20)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8);
    // The steps go in through example::count with a 64-bit integer, apart from the chain of set
    // calls; the tests of the published examples expect the steps to be of the integer kind too.
    return std::move(example::count(v, "steps", steps));
}

// Reduces a result to one string, so that the same call serves as the value compared and as the
// message of a failed check.
std::string detail_of(const std::expected<ComputeResult, ComputeError>& result) {
    // A solved result becomes a word that none of the expected texts contains, so an unexpected
    // success fails the comparison instead of reaching for an error that is not there.
    if (result) return "solved";
    // A no-solution error gives its detail alone, without the target it concerns; any other kind
    // falls through to the full error text.
    if (const auto* no = std::get_if<ComputeError::NoSolution>(&result.error().kind))
        return no->detail;
    return result.error().text();
}

TEST(SteppedWedgeCatalogue, RowAndTargets) {
    const std::vector<MethodSummary> rows = facade().catalogue();
    // The row is found by its id through a projection, not by its place in the catalogue. The
    // assertion that follows must stop the test when nothing is found, because the later lines
    // dereference the iterator.
    const auto row = std::ranges::find(rows, means.id(), &MethodSummary::id);
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->module, "M10");
    EXPECT_EQ(row->admitted_modifiers,
              (std::vector<std::string>{"frame", "dropout", "nonadherence"}));
    EXPECT_EQ(row->available_targets,
              (std::vector<InferenceTarget>{InferenceTarget::sample_size, InferenceTarget::power,
                                            InferenceTarget::detectable_effect}));
    EXPECT_EQ(means.size_search({}), SizeSearch::exhaustive);
    EXPECT_EQ(means.effect_param(), "difference");
    EXPECT_EQ(means.effect_null(), 0.0);
    const ParameterSchema schema = means.schema();
    std::vector<std::string> params;
    for (const ParamSpec& p : schema.params)
        params.push_back(p.id);
    // The comparison covers order as well as content. The next check reads params[6] by position,
    // which is variance_is in this list, so a parameter inserted ahead of it moves that index too.
    EXPECT_EQ(params, (std::vector<std::string>{"difference", "mean_control", "mean_treatment",
                                                "sd", "icc", "outcome_cov", "variance_is", "steps",
                                                "correlation_structure", "cluster_autocorrelation",
                                                "cohort", "individual_autocorrelation"}));
    EXPECT_TRUE(schema.params[6].help.starts_with("Whether the standard deviation entered is"));
    // A fatal assertion, because the two lines below index both groups.
    ASSERT_EQ(schema.groups.size(), 2u);
    EXPECT_EQ(schema.groups[0].id, "effect");
    EXPECT_EQ(schema.groups[1].id, "between_cluster");
    // The refused target stays in the schema's list with its reason, while available_targets above
    // names just the three that can be asked for.
    EXPECT_EQ(schema.targets[4].reason,
              "Assurance requires a prior distribution on the effect; the assurance modifier"
              " is not admitted on this method yet.");
    const std::vector<Reference> refs = means.references();
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[1].citation,
              "NCSS, LLC. PASS 2026 Documentation, chapter 489: Tests for Two Means in a "
              "Stepped-Wedge Cluster-Randomized Design. Kaysville, Utah; 2026.");
}

TEST(SteppedWedgeCatalogue, TheProportionsAndRatesRowsAndSchemas) {
    const std::vector<MethodSummary> rows = facade().catalogue();
    // What differs between the two methods: the rates do not admit nonadherence, and the variance
    // entered defaults to the within-cluster one for proportions but to the total for rates.
    struct Case {
        const Method* method;
        std::vector<std::string> admitted;
        std::string variance_is;
        std::size_t references;
    };
    for (const Case& c : {Case{&proportions, {"frame", "dropout", "nonadherence"}, "within", 3},
                          Case{&rates, {"frame", "dropout"}, "total", 5}}) {
        // The same lookup as for the means, with the method's id in the message, since one loop
        // serves both methods.
        const auto row = std::ranges::find(rows, c.method->id(), &MethodSummary::id);
        ASSERT_NE(row, rows.end()) << c.method->id();
        EXPECT_EQ(row->module, "M10");
        EXPECT_EQ(row->admitted_modifiers, c.admitted);
        EXPECT_EQ(row->available_targets.size(), 3u);
        EXPECT_EQ(c.method->size_search({}), SizeSearch::exhaustive);
        EXPECT_EQ(c.method->effect_param(), "difference");
        const ParameterSchema schema = c.method->schema();
        // Looked up by id, because the proportions and rates need not hold variance_is at the
        // index it has for the means.
        const auto variance_is = std::ranges::find(schema.params, "variance_is", &ParamSpec::id);
        ASSERT_NE(variance_is, schema.params.end());
        EXPECT_EQ(variance_is->default_value, ParamValue::choice(c.variance_is)) << c.method->id();
        EXPECT_EQ(c.method->references().size(), c.references);
    }
    EXPECT_EQ(proportions.references()[1].key, "pass231");
    EXPECT_EQ(rates.references()[1].key, "pass441");
    EXPECT_EQ(rates.references()[4].key, "ruza2015");
    std::vector<std::string> params;
    for (const ParamSpec& p : proportions.schema().params)
        params.push_back(p.id);
    // Pins the first nine parameters, from the control proportion to variance_is; the ones after
    // them are not compared here. The iterator arithmetic needs at least nine entries.
    EXPECT_EQ(
        std::vector<std::string>(params.begin(), params.begin() + 9),
        (std::vector<std::string>{"p_control", "difference", "p_treatment", "ratio", "odds_ratio",
                                  "variance", "icc", "outcome_cov", "variance_is"}));
}

TEST(SteppedWedgeCatalogue, EveryTextIsInFrench) {
    // The language is chosen through this local object, which nothing reads afterwards; it is
    // named so that it lives to the end of the test, past the computations below.
    const auto french = i18n::scope(i18n::Lang::Fr);
    expect_schema_in_french(means);
    // The shared refusals, ceiling, clause and rows through one result each.
    RawValues v = defaults(3).set("clusters", 12).set("cluster_autocorrelation", 0.8);
    choose(v, "correlation_structure", "block_exchangeable");
    const auto result = facade().compute(request(means.id(), InferenceTarget::power, v));
    ASSERT_TRUE(result) << result.error().text();
    // Three steps make four periods, one more than the steps, because the first period comes
    // before any cluster has switched.
    EXPECT_NE(result->justification.find("en 3 étapes (4 périodes"), std::string::npos)
        << result->justification;
    // The same values now ask for a size that cannot exist. With ICC 0.05 and autocorrelation 0.8,
    // unlimited participants still leave a drift variance of 0.2 × 0.05 = 0.01 beside a shared
    // 0.04. At 12 clusters over 3 steps that gives a variance near 0.0029 and a power near 0.96,
    // short of 0.999.
    v.set("power_target", 0.999);
    // With clusters still held at 12 and this entry gone, the participants per cluster-period
    // become the size to solve.
    v.values.erase("participants_per_cluster_period");
    const auto ceiling = facade().compute(request(means.id(), InferenceTarget::sample_size, v));
    EXPECT_NE(detail_of(ceiling).find("la dérive de la grappe d’une période à l’autre"),
              std::string::npos)
        << detail_of(ceiling);
    // The casts give both pointers one type, which the braced list needs in order to be iterated.
    for (const Method* method :
         {static_cast<const Method*>(&proportions), static_cast<const Method*>(&rates)}) {
        expect_schema_in_french(*method);
        for (const Fixture& fixture : method->fixtures()) {
            // The request gets a clone, so the fixture's own values stay as they were.
            ComputeRequest r = request(method->id(), fixture.target, fixture.values.clone());
            const auto result = facade().compute(r);
            ASSERT_TRUE(result) << fixture.id << ": " << result.error().text();
            // One opening phrase is expected whichever target the fixture has, a power or a size.
            EXPECT_TRUE(result->justification.starts_with("Un essai demande ")) << fixture.id;
        }
    }
    french_texts::expect_no_missing_keys("methods.cluster.stepped_wedge");
    french_texts::expect_no_missing_keys(means);
    french_texts::expect_no_missing_keys(proportions);
    french_texts::expect_no_missing_keys(rates);
}

TEST(SteppedWedgeCatalogue, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> f = means.fixtures();
    // Fatal, because the checks below index up to f[19]. Several of them sit where one run of ids
    // ends and the next begins (3 and 4, 7 and 8, 13 and 14, 17 and 18), so a row added, dropped
    // or moved shows up as a wrong id or description.
    ASSERT_EQ(f.size(), 20u);
    EXPECT_EQ(f[0].id, "pass-489-example-1-icc0.01-m17");
    EXPECT_EQ(f[0].description,
              "10 clusters, 5 steps, 17 per cluster per period, ICC 0.01, a standardised "
              "difference of 0.2, two-sided 0.05 => power 0.54844");
    // Half a unit in the last printed digit: 0.54844 has five decimals, hence 5e-6.
    EXPECT_EQ(f[0].tolerance, 5e-6);
    EXPECT_EQ(f[3].id, "pass-489-example-1-icc0.1-m50");
    EXPECT_EQ(f[4].id, "pass-489-example-3-s2-icc0.01");
    EXPECT_EQ(f[7].description,
              "9 steps, 10 per cluster per period, ICC 0.25, a standardised difference of 0.2, 80% "
              "power => 18 clusters");
    EXPECT_EQ(f[8].id, "pass-489-example-4-icc0");
    EXPECT_EQ(f[13].description,
              "5 steps, 20 per cluster per period, σ 1.55, a difference of −0.3785, ICC 0.5, 80% "
              "power => 7 clusters by the balanced search");
    EXPECT_EQ(f[14].id, "pass-489-example-5-k30-s2-icc0.01");
    EXPECT_EQ(f[17].description,
              "60 clusters, 5 steps, ICC 0.25, a standardised difference of 0.2, 80% power => 5 "
              "per cluster per period");
    // This example holds 60 clusters and solves the participants, so its expected value is
    // compared under that key and not under the clusters.
    EXPECT_EQ(f[17].expect_key, "participants_per_cluster_period");
    EXPECT_EQ(f[18].id, "vediri-2016-girls-on-the-go-power");
    EXPECT_EQ(f[19].id, "vediri-2016-girls-on-the-go-cell_mean_correlation");
    EXPECT_EQ(f[19].description,
              "three-step closed cohort, m 10, ICC 0.33, CAC 0.9, IAC 0.7, δ 2, σ 5, 5% => the "
              "correlation between two cell means, r_CC = 0.8662");
    // The correlation 0.8662 is printed to four decimals, so the tolerance is ten times wider than
    // for the powers printed to five.
    EXPECT_EQ(f[19].tolerance, 5e-5);
    for (const Fixture& fixture : f) {
        EXPECT_TRUE(fixture.modifiers.empty()) << fixture.id;
        // The at() call throws if a fixture has no steps, so this also requires each example to
        // state them.
        EXPECT_EQ(fixture.values.values.at("steps").kind(), ParamValue::Kind::integer)
            << fixture.id;
    }
}

TEST(SteppedWedgeCatalogue, TheProportionsAndRatesPublishedExamplesInTheirOrder) {
    const std::vector<Fixture> p = proportions.fixtures();
    ASSERT_EQ(p.size(), 22u);
    EXPECT_EQ(p[0].id, "pass-490-example-1-cov0.3-ratio0.50");
    EXPECT_EQ(p[0].description,
              "24 counties, 4 steps of 6, 100 per county per interval, P₂ 0.05, ratio 0.50, COV "
              "0.3, two-sided 0.05 => power 0.96458");
    EXPECT_EQ(p[9].id, "pass-490-example-1-cov0.5-ratio0.60");
    EXPECT_EQ(p[9].expected, 0.819);
    // The first example gives the clustering as a coefficient of variation, so it must select that
    // variant of the between-cluster group; entering the value alone would not say which entry to
    // read.
    EXPECT_EQ(p[0].values.variants.at("between_cluster"), "outcome_cov");
    EXPECT_EQ(p[14].id, "pass-490-example-2-revodiz-varuriz");
    EXPECT_EQ(p[15].id, "pass-490-example-4-icc0");
    EXPECT_EQ(p[16].description,
              "5 steps, 20 per cluster per period, P₂ 0.26, odds ratio 0.56, the pooled variance "
              "as the total, ICC 0.1, 80% power => 14 clusters");
    // For an example that solves a size, the expected value is the number itself, where p[9] above
    // holds a power.
    EXPECT_EQ(p[20].expected, 8);
    EXPECT_EQ(p[21].id, "revodiz-2020-pithia-decay");
    EXPECT_EQ(p[21].tolerance, 0.0005);

    const std::vector<Fixture> r = rates.fixtures();
    ASSERT_EQ(r.size(), 21u);
    EXPECT_EQ(r[0].id, "pass-491-example-1-m200");
    EXPECT_EQ(r[6].description,
              "20 wards, 10 steps of 2, 260 patient-days per ward per period, 0.021 harms per "
              "patient-day, a rate ratio of 0.75, ICC 0.007 => power 0.77569");
    EXPECT_EQ(r[7].id, "pass-491-example-3-icc0");
    // With no entry of its own, this example relies on the rates' default, the total variance,
    // pinned in the schema test above. Changing that default would change what the example
    // computes.
    EXPECT_FALSE(r[7].values.values.contains("variance_is"));
    EXPECT_EQ(r[13].id, "ruza-2015-table-1-icc0.1");
    EXPECT_EQ(r[13].source,
              "Ruza et al. 2015, Table 1 (count outcome, analytical power based on HH)");
    // This row relies on the default as well, whereas the row at index 17 says in its description
    // that the variance is the within-cluster one.
    EXPECT_FALSE(r[13].values.values.contains("variance_is"));
    EXPECT_EQ(r[17].id, "ruza-2015-table-2-icc0.2");
    EXPECT_EQ(r[17].description,
              "5 steps, 20 per cluster per period, a rate of 1.5, a rate ratio of 0.8, the "
              "variance as the within-cluster variance, ICC 0.2, 80% power => 13 clusters");
    EXPECT_EQ(r[20].id, "ruza-2015-table-2-icc0.5");
    // The list holds pointers, so the two vectors of fixtures are walked without being copied.
    for (const std::vector<Fixture>* list : {&p, &r}) {
        for (const Fixture& fixture : *list) {
            EXPECT_TRUE(fixture.modifiers.empty()) << fixture.id;
            EXPECT_EQ(fixture.values.values.at("steps").kind(), ParamValue::Kind::integer)
                << fixture.id;
        }
    }
    // The rate examples enter their effect as a ratio, so the conversion to the canonical
    // difference is part of what they test.
    for (const Fixture& fixture : r)
        EXPECT_EQ(fixture.values.variants.at("effect"), "ratio") << fixture.id;
}

TEST(SteppedWedgeCatalogue, ASearchOverManyStepsIsNotStoppedByTheCap) {
    // At 16 steps the doubling meets 8 clusters, 8 of them left over with
    // C(16, 8) = 12870 arrangements; the closed form searches them all and
    // finds 7 clusters (C(16, 7) = 11440 arrangements). R's generalised least
    // squares over every arrangement (make_stepped_wedge_reference.R's
    // functions) gives 0.7735958 and 0.8351378 at 6 and 7 clusters
    // (exchangeable), 0.7547921 and 0.8181546 (π = 0.95).
    struct Case {
        const char* structure;
        double power;
    };
    for (const Case& c : {Case{"exchangeable", 0.8351378}, Case{"block_exchangeable", 0.8181546}}) {
        // The autocorrelation is set for both structures, but the exchangeable one must ignore it:
        // its expected power is 0.8351, above the 0.8182 that the drift at 0.95 leaves the
        // block-exchangeable structure.
        RawValues v = defaults(16).set("cluster_autocorrelation", 0.95);
        choose(v, "correlation_structure", c.structure);
        const auto solved = facade().compute(request(means.id(), InferenceTarget::sample_size, v));
        ASSERT_TRUE(solved) << solved.error().text();
        EXPECT_EQ(solved->size.analysed("clusters"), 7) << c.structure;
        // The reference powers carry seven decimals, hence a tolerance of 5e-8.
        EXPECT_NEAR(*solved->achieved.get("power"), c.power, 5e-8) << c.structure;
    }
    // Sixteen clusters over 16 steps leave none over, so there is one arrangement and the power
    // follows without a choice among patterns.
    const auto sixteen = facade().compute(
        request(means.id(), InferenceTarget::power, defaults(16).set("clusters", 16)));
    ASSERT_TRUE(sixteen);
    EXPECT_NEAR(*sixteen->achieved.get("power"), 0.994, 5e-4);

    // The decay keeps the cap and says so.
    RawValues decay = defaults(16).set("cluster_autocorrelation", 0.8);
    choose(decay, "correlation_structure", "exponential_decay");
    const auto capped = facade().compute(request(means.id(), InferenceTarget::sample_size, decay));
    // The search ends with the refusal met at 8 clusters; it does not step over that size and go
    // on to 16, which leaves no cluster over.
    ASSERT_FALSE(capped);
    EXPECT_EQ(capped.error(),
              ComputeError::invalid_parameter(
                  "clusters",
                  "8 clusters over 16 steps leave 8 extra clusters, whose balanced assignment has "
                  "more than 10000 arrangements to search (PASS's cap); use a number of clusters "
                  "that is a multiple of the steps, or fewer steps"));
}

TEST(SteppedWedgeCatalogue, TheCeilingStopsTheSearchOnTheParticipantsPerClusterPeriod) {
    RawValues v =
        defaults(4).set("clusters", 8).set("cluster_autocorrelation", 0.5).set("icc", 0.3);
    // The defaults fill in the participants, so they are removed to make them the unknown, with
    // the 8 clusters as the held size.
    v.values.erase("participants_per_cluster_period");
    choose(v, "correlation_structure", "exponential_decay");
    const auto capped = facade().compute(request(means.id(), InferenceTarget::sample_size, v));
    // The answer has two parts, both checked: that the power along this axis has a limit, and why
    // it has one at the held number of clusters.
    EXPECT_NE(detail_of(capped).find("the power along `participants_per_cluster_period` cannot "
                                     "exceed"),
              std::string::npos)
        << detail_of(capped);
    EXPECT_NE(detail_of(capped).find("at 8 clusters the participants per cluster-period can grow "
                                     "without bound and the decay of the cluster's resemblance"),
              std::string::npos)
        << detail_of(capped);

    // Exchangeable: no ceiling, and a size is found.
    choose(v, "correlation_structure", "exchangeable");
    // The autocorrelation of 0.5 is still among the values; the change of structure alone removes
    // the limit, because the exchangeable structure does not read it.
    const auto solved = facade().compute(request(means.id(), InferenceTarget::sample_size, v));
    ASSERT_TRUE(solved) << solved.error().text();
    // A missing size counts as 0 and fails the check rather than being dereferenced.
    EXPECT_GT(solved->size.analysed("participants_per_cluster_period").value_or(0), 2);
}

// The coefficient of variation τ/μ₂ is relative to the control mean, an
// entry of the two means only: its spelling lists μ₂ too, so that a
// difference entered as such reads the μ₂ on the form, not its hidden 0.
TEST(SteppedWedgeCatalogue, ACoefficientOfVariationReadsTheControlMeanUnderEitherEffect) {
    // Both entries belong to the variant's parameters, so selecting it makes the control mean
    // readable whichever effect variant is chosen.
    const ParameterSchema schema = means.schema();
    EXPECT_EQ(schema.groups[1].variants[1].params,
              (std::vector<std::string>{"outcome_cov", "mean_control"}));
    // The yardstick: the same trial with its clustering entered directly as an ICC of 0.01.
    RawValues icc = defaults(4).set("clusters", 12).set("icc", 0.01);
    const auto direct = facade().compute(request(means.id(), InferenceTarget::power, icc));
    ASSERT_TRUE(direct) << direct.error().text();
    for (const char* effect : {"difference", "means"}) {
        // τ = 0.02 × 5 = 0.1 against a total SD of 1: an ICC of 0.01.
        RawValues v = defaults(4).set("clusters", 12).set("outcome_cov", 0.02).set("mean_control", 5);
        // The treatment mean is 5.2 − 5 = 0.2 above the control, the default difference, so both
        // spellings describe one effect. The string_view compares the text; two plain character
        // pointers would compare addresses.
        if (std::string_view(effect) == "means") v.set("mean_treatment", 5.2);
        // The default ICC of 0.05 is still in the values. Selecting outcome_cov is what keeps it
        // from being read, and the power would miss the yardstick if it were.
        v.select_variant("effect", effect).select_variant("between_cluster", "outcome_cov");
        const auto power = facade().compute(request(means.id(), InferenceTarget::power, v));
        ASSERT_TRUE(power) << effect << ": " << power.error().text();
        EXPECT_NEAR(*power->achieved.get("power"), *direct->achieved.get("power"), 1e-12) << effect;
        // Without the control mean the coefficient has nothing to be relative to, and the refusal
        // must name that parameter under either effect variant.
        v.values.erase("mean_control");
        EXPECT_EQ(facade().compute(request(means.id(), InferenceTarget::power, v)).error(),
                  ComputeError::invalid_parameter(
                      "mean_control",
                      "a coefficient of variation is relative to the control mean μ₂, which is 0: "
                      "enter the control mean, or give the between-cluster variability as an "
                      "intracluster correlation"))
            << effect;
    }
}

TEST(SteppedWedgeCatalogue, OneStepIsRefusedAsNotEstimable) {
    for (const char* structure : {"exchangeable", "exponential_decay"}) {
        // One step gives two periods, and the ten clusters all switch at the second, so the
        // treatment cannot be told from the period.
        RawValues v = defaults(1).set("clusters", 10).set("cluster_autocorrelation", 0.8);
        choose(v, "correlation_structure", structure);
        const auto result = facade().compute(request(means.id(), InferenceTarget::power, v));
        // Both structures must end in the same text, though they reach it differently: the
        // exchangeable one through a zero denominator in the closed form, the decay through the
        // information matrix.
        EXPECT_EQ(detail_of(result),
                  "the stepped-wedge design cannot estimate the treatment effect: a period no "
                  "cluster observes, or clusters never under both conditions")
            << structure;
    }
}

}  // namespace
}  // namespace sorvelt::cluster
