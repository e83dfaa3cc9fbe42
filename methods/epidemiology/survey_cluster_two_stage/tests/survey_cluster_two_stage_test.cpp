// The two-stage cluster survey through its contract: its identity and
// schema, the refusals of the first stage in their order, the relative error
// at a census (the floor, and the census refusal beyond it), the second
// stage's term of each variant with its refusals, the population as the
// largest sample and the engine's refusal when even a census misses the
// target, the derived rows of the nurse practitioners' total, the sentences
// in English and French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/epidemiology/survey_cluster_two_stage/survey_cluster_two_stage.hpp"
#include "methods/registration.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::epidemiology {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using refusal_text::refusal_of;
using refusal_text::refused_on;
using survey_cluster_two_stage::term_of;

// Shared by all the tests below, which call only its const members, so none depends on what
// another did.
const SurveyClusterTwoStage method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The level is the one part of the analysis that the tests vary; it settles z, 1.96 at 0.05.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// The nurse practitioners: B = 0.0506 from N̄ 3, n̄ 2, σ₂² 160.27.
Inputs practitioners(double m) {
    Inputs in;
    // The term is worked out by hand rather than with term_of, so the tests of half_width do not
    // lean on the conversion: 160.27/(84.4/3)² = 0.2025, halved for n̄ = 2 and halved again for N̄
    // − 1 = 2. The last three entries are what term_of and the derived rows read.
    in.nums = {{"clusters_population", 5},
               {"variance_between", 567.44},
               {"mean_per_cluster", 84.4},
               {"second_stage_term", (3 - 2) * (160.27 / std::pow(84.4 / 3, 2) / 2) / (3 - 1)},
               {"listing_units_per_cluster", 3},
               {"sampled_per_cluster", 2},
               {"variance_within", 160.27}};
    // m is a double, so that fractions such as 0.5, 5.5 or a hair above 5 can be tried.
    in.sizes = {{"clusters", m}};
    return in;
}

TEST(SurveyClusterTwoStageMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "survey-cluster-two-stage");
    EXPECT_EQ(method.metadata().maturity, Maturity::beta);
    EXPECT_TRUE(method.admitted_modifiers().empty());
    EXPECT_EQ(method.effect_param(), "variance_between");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // Pins the order as well as the names; the indices 8 and 9 below rest on it.
    EXPECT_EQ(ids, (std::vector<std::string>{
                       "estimate", "clusters_population", "variance_between", "mean_per_cluster",
                       "listing_units_per_cluster", "sampled_per_cluster", "variance_within",
                       "second_stage_sum", "second_stage_term", "half_width_target"}));
    // Index 8 is second_stage_term and index 9 half_width_target.
    EXPECT_TRUE(s.params[8].advanced);
    EXPECT_TRUE(s.params[9].required);
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].default_variant, "equal_sizes");
    EXPECT_EQ(s.groups[0].canonical_variant, "second_stage_term");
    EXPECT_EQ(s.groups[0].variants.size(), 4u);
    EXPECT_EQ(s.size_axes[0].label, "Clusters sampled (m)");
    EXPECT_FALSE(s.size_axes[0].attrition_applies);
    // Power is refused whatever the inputs, so a complete set is passed: the refusal cannot come
    // from a missing entry. Only the phrase naming the estimands is looked for, not the full text.
    EXPECT_NE(method.power(practitioners(4).context())
                  .error()
                  .text()
                  .find("this design estimates a total, a mean or a ratio"),
              std::string::npos);
}

// Several cases break two inputs at once, and the refusal expected shows which check comes first.
// The entries are looked for in the order M, σ₁², X̄, and only when all three are present are
// their ranges checked, in the same order.
TEST(SurveyClusterTwoStageMethod, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        std::function<void(Inputs&)> change;
        std::string refusal;
    };
    const std::string population =
        "clusters_population: the population holds at least two clusters";
    const std::vector<Case> cases = {
        {"no M",
         [](Inputs& in) {
             // Both M and the variance are gone, and M is the one named.
             in.nums.erase("clusters_population");
             in.nums.erase("variance_between");
         },
         "missing clusters_population"},
        {"M of 1.5", [](Inputs& in) { in.nums["clusters_population"] = 1.5; }, population},
        {"infinite M", [](Inputs& in) { in.nums["clusters_population"] = infinity; }, population},
        {"no variance",
         [](Inputs& in) {
             in.nums.erase("variance_between");
             in.nums.erase("mean_per_cluster");
         },
         "missing variance_between"},
        {"no mean",
         [](Inputs& in) {
             // The variance is out of range as well, yet the missing mean is reported: presence is
             // settled before any range.
             in.nums.erase("mean_per_cluster");
             in.nums["variance_between"] = 0;
         },
         "missing mean_per_cluster"},
        {"zero variance",
         [](Inputs& in) {
             // With both at zero the variance is refused first.
             in.nums["variance_between"] = 0;
             in.nums["mean_per_cluster"] = 0;
         },
         "variance_between: the variance of the cluster totals must be positive"},
        {"zero mean", [](Inputs& in) { in.nums["mean_per_cluster"] = 0; },
         "mean_per_cluster: the mean per cluster must be positive"},
        {"no term", [](Inputs& in) { in.nums.erase("second_stage_term"); },
         "missing second_stage_term"},
        {"no clusters", [](Inputs& in) { in.sizes.clear(); }, "missing clusters"},
        {"half a cluster", [](Inputs& in) { in.sizes["clusters"] = 0.5; },
         "clusters: a cluster sample takes at least one cluster"},
        {"beyond the census", [](Inputs& in) { in.sizes["clusters"] = 5.5; },
         "clusters: the population holds 5 clusters, and even sampling every one leaves a "
         "relative error of 0.197214 from the second stage; a smaller error needs more listing "
         "units sampled within each cluster"},
    };
    // The starting point, 4 of 5 centres, is accepted as it stands, so a refusal comes from the
    // change alone. A fresh copy per case keeps one change from reaching the next. The 0.197214
    // expected beyond the census is 1.959964·√(0.050623/5).
    for (const Case& c : cases) {
        Inputs in = practitioners(4);
        c.change(in);
        EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.05)))), c.refusal) << c.what;
    }
    // The smallest population accepted: M − 1 is 1, and m = 2 is a census of it. Together with the
    // refusal of 1.5 this fixes the limit at 2, inclusive.
    Inputs two = practitioners(2);
    two.nums["clusters_population"] = 2;
    EXPECT_TRUE(method.half_width(two.context(at_level(0.05))).has_value());
}

TEST(SurveyClusterTwoStageMethod, ACensusLeavesTheSecondStagesFloor) {
    // Takes its inputs by value and reads the result unchecked, so it is only for inputs that
    // half_width accepts.
    const auto at = [](Inputs in) { return *method.half_width(in.context(at_level(0.05))); };
    // Written out instead of taken from the library's quantile, so an error there would show as a
    // difference.
    const double z = 1.959963984540054;
    const double b = practitioners(5).nums.at("second_stage_term");
    EXPECT_NEAR(b, 0.0506, 5e-5);
    // At m = M the factor (M − m)/(M − 1) is 0 and V₁² drops out, whatever its size; B/5 is left.
    EXPECT_NEAR(at(practitioners(5)), z * std::sqrt(b / 5), 1e-12);
    EXPECT_NEAR(at(practitioners(5)), 0.197, 5e-4);
    // A hair above M counts as the census, so an m that rounding has pushed past 5 is not refused,
    // while 5.5 is.
    EXPECT_NEAR(at(practitioners(5 + 1e-10)), at(practitioners(5)), 1e-9);
    // ((M − m)/(M − 1))·V₁²/m + B/m at m = 3.
    const double v1 = 567.44 / (84.4 * 84.4);
    // The factor is (5 − 3)/(5 − 1) = 0.5, which gives 1.96·√(0.0133 + 0.0169), about 0.34.
    EXPECT_NEAR(at(practitioners(3)), z * std::sqrt(0.5 * v1 / 3 + b / 3), 1e-12);
    Inputs one_stage = practitioners(5);
    one_stage.nums["second_stage_term"] = 0;
    // Exact equality is meant: with no second stage, a census leaves no error at all.
    EXPECT_EQ(at(one_stage), 0.0);
    // A negative term is taken as none.
    one_stage.nums["second_stage_term"] = -0.01;
    EXPECT_EQ(at(one_stage), 0.0);
    // Shows that the negative term is already set to 0 in the design, and not only hidden in the
    // half-width.
    const auto d = survey_cluster_two_stage::design(one_stage.nums, 0.05);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->second_stage, 0.0);
}

// The included rows fill these fields by position, so the order here must be that of the generated
// table.
struct HalfWidthRow {
    double between, mean, clusters, term, m, alpha, half_width;
};
constexpr HalfWidthRow half_width_rows[] = {
#include "methods/epidemiology/survey_cluster_two_stage/tests/reference/two_stage_half_widths.inc"
};

// Against mpmath (reference/make_two_stage_half_widths.py), with first-stage
// variances up to 1e30 beside a second-stage term of 0.05: the second stage
// is kept to 1e-14 wherever the first leaves it anything, a census included
// (before, from some 1e16 times the term, it cancelled to a relative error
// of 0).
TEST(SurveyClusterTwoStageMethod, AFirstStageFarAboveTheSecondKeepsTheSecond) {
    // The hard part is adding the two stages. A double holds about 16 digits, so B = 0.05 added to
    // something near 1e30 is lost, and taking the large part away again gives 0 instead of 0.05.
    // At a census the first stage's share is exactly 0 and B must come through whole.
    for (const HalfWidthRow& row : half_width_rows) {
        Inputs in;
        // B is given directly, so no listing units are needed and term_of plays no part.
        in.nums = {{"clusters_population", row.clusters},
                   {"variance_between", row.between},
                   {"mean_per_cluster", row.mean},
                   {"second_stage_term", row.term}};
        in.sizes = {{"clusters", row.m}};
        const auto got = method.half_width(in.context(at_level(row.alpha)));
        ASSERT_TRUE(got.has_value()) << row.between << " " << row.m;
        // The ratio is compared, not the difference, because the half-widths span many orders of
        // magnitude and a fixed tolerance would mean little for the large ones. The expected value
        // is a divisor, so a row must not have a half-width of 0.
        EXPECT_NEAR(*got / row.half_width, 1, 1e-14) << row.between << " " << row.m;
    }
}

TEST(SurveyClusterTwoStageMethod, TheSecondStagesTermOfEachVariant) {
    Inputs in = practitioners(4);
    // The first star opens the expected, the second the optional inside it: an error, an absent
    // term and a value are three different outcomes, and the checks below tell them apart.
    EXPECT_EQ(**term_of("one_stage", in.values()), 0.0);
    EXPECT_NEAR(**term_of("equal_sizes", in.values()), 0.0506, 5e-5);
    struct Case {
        const char* what;
        std::function<void(Inputs&)> change;
        std::string refusal;
    };
    // In the first case n̄ = 2 also exceeds N̄ = 1, and the refusal names N̄: the size of the
    // cluster is checked before the number sampled from it.
    const std::vector<Case> refusals = {
        {"one listing unit", [](Inputs& x) { x.nums["listing_units_per_cluster"] = 1; },
         "listing_units_per_cluster: a cluster sampled in two stages holds at least two listing "
         "units"},
        {"four of three", [](Inputs& x) { x.nums["sampled_per_cluster"] = 4; },
         "sampled_per_cluster: the second stage samples at least one and at most every listing "
         "unit of a cluster"},
        {"a negative variance", [](Inputs& x) { x.nums["variance_within"] = -1; },
         "variance_within: a variance is zero or more"},
        {"a zero mean", [](Inputs& x) { x.nums["mean_per_cluster"] = 0; },
         "mean_per_cluster: the mean per cluster must be positive"},
    };
    for (const Case& c : refusals) {
        Inputs x = practitioners(4);
        c.change(x);
        EXPECT_EQ(refusal_of(term_of("equal_sizes", x.values()), "term"), c.refusal) << c.what;
    }
    // A missing entry is no error at this point. The term is absent, and half_width later refuses
    // it as missing.
    in.nums.erase("variance_within");
    EXPECT_FALSE(term_of("equal_sizes", in.values())->has_value());

    Inputs hospitals;
    hospitals.nums = {
        {"second_stage_sum", 0.00064}, {"mean_per_cluster", 65.1}, {"clusters_population", 10}};
    // About 1.5e-8, hence a tolerance as small as 1e-20: a looser one such as 1e-8 would let a
    // badly wrong term pass.
    EXPECT_NEAR(**term_of("unequal_sizes", hospitals.values()), 0.00064 / (10 * 65.1 * 65.1),
                1e-20);
    hospitals.nums["second_stage_sum"] = -1;
    EXPECT_EQ(refusal_of(term_of("unequal_sizes", hospitals.values()), "term"),
              "second_stage_sum: a sum of squares is zero or more");
    // The sum is put back in range so that only M is at fault. An M below 2 leaves the term absent
    // instead of refused here, and so does a missing M; the first stage is then the one to name
    // the population.
    hospitals.nums["second_stage_sum"] = 0.00064;
    hospitals.nums["clusters_population"] = 1.5;
    EXPECT_FALSE(term_of("unequal_sizes", hospitals.values())->has_value());
    hospitals.nums.erase("clusters_population");
    EXPECT_FALSE(term_of("unequal_sizes", hospitals.values())->has_value());

    Inputs direct;
    direct.nums = {{"second_stage_term", 0.02}};
    EXPECT_EQ(**method.to_canonical("second_stage", "second_stage_term", direct.values()), 0.02);
    // The variant passed here exists, so the error can only be about the group; the next check has
    // a known group and an unknown variant.
    EXPECT_EQ(method.to_canonical("precision", "one_stage", direct.values()).error(),
              ComputeError::unknown_group("precision"));
    EXPECT_EQ(method.to_canonical("second_stage", "three_stages", direct.values()).error(),
              ComputeError::unknown_variant("second_stage", "three_stages"));
    EXPECT_EQ(method.from_canonical("second_stage", "second_stage_term", direct.values()),
              (std::vector<IdValue>{{"second_stage_term", 0.02}}));
    // One number B cannot give back N̄, n̄ and σ₂², as many triples share the same term, so there
    // is no way back to this variant.
    EXPECT_FALSE(method.from_canonical("second_stage", "equal_sizes", direct.values()));
}

TEST(SurveyClusterTwoStageMethod, WithoutAPopulationTheUnequalSizesRefuseTheMissingClusters) {
    Inputs in;
    // Both M and the term are missing for half_width. The user never entered the term, so the
    // refusal has to name M, which is what they can supply.
    in.nums = {
        {"variance_between", 81.39}, {"mean_per_cluster", 65.1}, {"second_stage_sum", 0.00064}};
    in.sizes = {{"clusters", 2}};
    EXPECT_FALSE(method.to_canonical("second_stage", "unequal_sizes", in.values())->has_value());
    EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.05)))),
              "missing clusters_population");
}

TEST(SurveyClusterTwoStageMethod, ThePopulationsClustersAreTheLargestSample) {
    // The limit is M and not the 4 clusters of the context.
    const auto limit = method.size_limit(practitioners(4).context(), "clusters");
    ASSERT_TRUE(limit.has_value());
    EXPECT_EQ(limit->value, 5);
    // On an axis this method does not have there is no limit to report.
    EXPECT_FALSE(method.size_limit(practitioners(4).context(), "sample_size"));
    Inputs none = practitioners(4);
    // A population that is not a number gives no limit at all, rather than a limit of NaN.
    none.nums["clusters_population"] = nan;
    EXPECT_FALSE(method.size_limit(none.context(), "clusters"));

    // A relative error of 15% is out of reach of the floor 0.197.
    const Ulvarn facade = methods::ulvarn({});
    ComputeRequest r;
    r.method_id = "survey-cluster-two-stage";
    r.target = InferenceTarget::precision;
    // No variant is selected, so the three listing-unit entries are read under the default,
    // equal_sizes. At 95% confidence the relation would need 0.1502/0.02577 = 5.83 clusters, more
    // than the 5 there are.
    r.values = RawValues()
                   .set("clusters_population", 5)
                   .set("variance_between", 567.44)
                   .set("mean_per_cluster", 84.4)
                   .set("half_width_target", 0.15)
                   .set("listing_units_per_cluster", 3)
                   .set("sampled_per_cluster", 2)
                   .set("variance_within", 160.27);
    const auto result = facade.compute(r);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind_name(), "no_solution");
    // The text has to give the reason, the size of the population, and not just say that no
    // solution was found.
    EXPECT_NE(result.error().text().find("the first stage cannot take more clusters than the "
                                         "population holds"),
              std::string::npos);
}

TEST(SurveyClusterTwoStageMethod, DerivedRowsOfTheNursePractitioners) {
    Inputs in = practitioners(4);
    // derived_extras receives no analysis, so the level behind the floor has to stand among the
    // values.
    in.nums["alpha"] = 0.05;
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), {{"clusters", 4}});
    // An assertion rather than an expectation, because the rows are indexed straight after.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "relative_variance_between");
    EXPECT_NEAR(rows[0].value, 0.0797, 5e-5);
    EXPECT_EQ(rows[1].id, "relative_error_floor");
    EXPECT_NEAR(rows[1].value, 0.197, 5e-4);
    EXPECT_EQ(rows[2].id, "listing_units_sampled");
    // 4 centres of 2 practitioners each.
    EXPECT_EQ(rows[2].value, 8);
    // With one stage there is no n̄ to multiply by, so the row of listing units goes and the other
    // two stay, even though sampled_per_cluster is still among the values.
    in.variants["second_stage"] = "one_stage";
    EXPECT_EQ(method.derived_extras(in.values(), {{"clusters", 4}}).size(), 2u);
    // Without B no row is given, not even V₁², which could be computed without it.
    in.nums.erase("second_stage_term");
    EXPECT_TRUE(method.derived_extras(in.values(), {{"clusters", 4}}).empty());
}

TEST(SurveyClusterTwoStageMethod, SentencesInEnglishAndFrench) {
    // The sentence needs these four numbers only; the variances and the mean do not appear in it.
    CanonicalSet values;
    values.nums = {{"clusters_population", 5},
                   {"sampled_per_cluster", 2},
                   {"half_width_target", 0.3},
                   {"alpha", 0.05}};
    // Serves both as an empty set of variants and as an empty set of choices. In a Selection the
    // variants come first and the choices second.
    const IdMap<std::string> none;
    const IdMap<std::string> equal{{"second_stage", "equal_sizes"}};
    const IdMap<std::string> ratio{{"estimate", "ratio"}};
    // With no choice made, the estimand falls back to a total or mean.
    EXPECT_EQ(method.justification(values, solved("clusters", 4),
                                   {Selection{equal, none}, {}, InferenceTarget::precision}, 0),
              "A cluster sample of 4 of the 5 clusters, sampling 2 listing units in each, "
              "estimates a total (or mean) to within 30% of its true value with 95% confidence "
              "(Levy and Lemeshow, 2008, §10.1.5).");
    const IdMap<std::string> one{{"second_stage", "one_stage"}};
    EXPECT_EQ(method.justification(values, solved("clusters", 3),
                                   {Selection{one, none}, {}, InferenceTarget::precision}, 0),
              "A cluster sample of 3 of the 5 clusters, taking every listing unit of each (one "
              "stage), estimates a total (or mean) to within 30% of its true value with 95% "
              "confidence (Levy and Lemeshow, 2008, Box 9.4).");
    const IdMap<std::string> unequal{{"second_stage", "unequal_sizes"}};
    EXPECT_EQ(method.justification(values, solved("clusters", 2),
                                   {Selection{unequal, ratio}, {}, InferenceTarget::precision}, 0),
              "A cluster sample of 2 of the 5 clusters, with the second-stage sample fixed "
              "within each, estimates a ratio to within 30% of its true value with 95% "
              "confidence (Levy and Lemeshow, 2008, §10.2.5).");
    // Only the citation is looked at here: a directly entered term shares the one for clusters of
    // one size.
    const IdMap<std::string> direct{{"second_stage", "second_stage_term"}};
    EXPECT_NE(method
                  .justification(values, solved("clusters", 2),
                                 {Selection{direct, none}, {}, InferenceTarget::precision}, 0)
                  .find("(Levy and Lemeshow, 2008, §10.1.5)."),
              std::string::npos);
    // French lasts as long as this object, so it must stay a named local; everything to the end of
    // the test is rendered under it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, solved("clusters", 2),
                                   {Selection{equal, ratio}, {}, InferenceTarget::precision}, 0),
              "Un échantillon de 2 des 5 grappes, en échantillonnant 2 unités de liste dans "
              "chacune, estime un rapport à 30\u202F% près de sa vraie valeur avec une confiance "
              "de 95\u202F% (Levy et Lemeshow, 2008, §10.1.5).");
    // From here on results are thrown away. The calls are made to render the remaining clauses and
    // refusals in French, so that the last line can tell whether a key had no translation. The
    // empty set stands for the default variant.
    for (const auto* variants : {&none, &one, &unequal}) {
        method.justification(values, solved("clusters", 2),
                             {Selection{*variants, none}, {}, InferenceTarget::precision}, 0);
    }
    Inputs in = practitioners(4);
    method.derived_extras(in.values(), {{"clusters", 4}});
    // The two refusals of half_width about m: less than one cluster, and more than the 5 of the
    // population.
    for (const double m : {0.5, 6.0})
        method.half_width(practitioners(m).context(at_level(0.05)));
    for (auto change : std::vector<std::function<void(Inputs&)>>{
             [](Inputs& x) { x.nums["listing_units_per_cluster"] = 1; },
             [](Inputs& x) { x.nums["sampled_per_cluster"] = 4; },
             [](Inputs& x) { x.nums["variance_within"] = -1; },
             [](Inputs& x) { x.nums["mean_per_cluster"] = 0; },
             [](Inputs& x) { x.nums["clusters_population"] = 1; },
             [](Inputs& x) { x.nums["variance_between"] = 0; }}) {
        Inputs x = practitioners(4);
        change(x);
        // Both are called because neither gives all the refusals: a wrong N̄, n̄ or σ₂² is refused
        // by term_of, a wrong M or σ₁² by half_width.
        term_of("equal_sizes", x.values());
        method.half_width(x.context(at_level(0.05)));
    }
    Inputs sum;
    // Only the sum is out of range, which brings out the refusal particular to unequal_sizes.
    sum.nums = {{"second_stage_sum", -1}, {"mean_per_cluster", 1}, {"clusters_population", 3}};
    term_of("unequal_sizes", sum.values());
    method.size_limit(practitioners(4).context(), "clusters");
    method.power(practitioners(4).context());
    // Has to stay last: a text rendered after it would go unchecked. A new refusal or clause needs
    // a call above to be covered.
    french_texts::expect_no_missing_keys(method);
}

TEST(SurveyClusterTwoStageMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    ASSERT_EQ(own.size(), 4u);
    EXPECT_EQ(own[0].id, "levy-lemeshow-9.4-one-stage");
    EXPECT_EQ(own[0].values.variants.at("second_stage"), "one_stage");
    // Exact equality holds because the fixture computes α with the same expression; a rounded
    // 0.0027 would fail.
    EXPECT_EQ(*own[0].values.values.at("alpha").if_real(), 2 * dist::norm_cdf(-3));
    EXPECT_EQ(own[1].id, "levy-lemeshow-10.1.5-total");
    EXPECT_EQ(own[2].id, "levy-lemeshow-10.1.5-ratio");
    EXPECT_EQ(own[3].id, "levy-lemeshow-10.2.5-ratio");
    EXPECT_EQ(own[3].expected, 2);
    // The tolerance is 0 because a number of clusters is whole: 3 for an expected 4 is a failure,
    // not a near miss.
    for (const Fixture& f : own) {
        EXPECT_EQ(f.expect_key, "clusters") << f.id;
        EXPECT_EQ(f.tolerance, 0) << f.id;
    }
}

TEST(SurveyClusterTwoStageMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    // Guards against a synonym lost or added in translation, which a check of the texts one by one
    // could miss.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::epidemiology
