// The review of log odds ratios through its contract and through the
// catalogue: identity and schema, the study's variance, the refusals in
// their order, the conversions, the rows, the sentence in both languages,
// the ceiling along the per-study size, the relative heterogeneity spellings
// while the referent study is solved, the detectable effect of a review
// whose power rises and falls again, and the published examples.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/meta/odds_ratio/odds_ratio.hpp"
#include "methods/meta/tests/review_requests.hpp"
#include "methods/shared/tests/call_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::meta {
namespace {

using call_inputs::Inputs;
using refusal_text::refusal_of;
using testing::facade;
using testing::request;

// The method is exercised along two paths. Calls on this object take Inputs, which hold canonical
// values such as the log odds ratio and reach the variance, refusals, conversions, derived rows
// and ceiling directly. Calls through facade() take RawValues in the user's spellings and also
// cover conversion, solving and the finished sentence. The first example of PASS chapter 632 is
// the common starting point of both, and most cases change one or two of its values.
const MetaOddsRatio method;

// A conversion that answers no value, rather than a value or a refusal.
bool gives_nothing(const std::expected<std::optional<double>, ComputeError>& converted) {
    // There are two layers: the outer expected must hold an answer, and the optional inside it
    // must be empty. A refusal therefore fails this check.
    return converted && !*converted;
}

// PASS chapter 632's first example: OR 1.5, P₂ 0.4, groups of 25, fixed effect.
Inputs pass_632(double studies = 21) {
    // A τ² of 0 makes the model fixed effect. Group ratio and design effect are left out, which
    // the method reads as equal groups and independent participants.
    Inputs in;
    in.nums = {{"log_odds_ratio", std::log(1.5)}, {"p_control", 0.4}, {"tau_squared", 0}};
    in.sizes = {{"studies", studies}, {"participants_per_group", 25}};
    return in;
}

// Neither size is set, so each test decides by what it adds which one is solved.
RawValues pass_632_values() {
    return RawValues().set("odds_ratio", 1.5).set("p_control", 0.4).set("alpha", 0.05);
}

// The pointer refers into the result's own list, so the result has to outlive it.
const AssumptionRow* row_of(const ComputeResult& result, std::string_view id) {
    const auto it = std::ranges::find(result.assumptions, id, &AssumptionRow::param_id);
    return it == result.assumptions.end() ? nullptr : &*it;
}

// Failures are returned as text so that an assertion can search them and print them. Only a
// NoSolution carries the detail wanted here; other errors use the common refusal wording.
std::string detail_of(const std::expected<ComputeResult, ComputeError>& answer) {
    if (answer) return "answered";
    if (const auto* no = std::get_if<ComputeError::NoSolution>(&answer.error().kind))
        return no->detail;
    return refusal_of(answer);
}

TEST(MetaOddsRatio, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "meta-odds-ratio");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M15");
    EXPECT_EQ(meta.maturity, Maturity::beta);
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"frame", "multiplicity", "fdr"}));
    EXPECT_EQ(method.effect_param(), "log_odds_ratio");
    const ParameterSchema schema = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : schema.params)
        ids.push_back(p.id);
    // The first four ids come from this method's own list and the other nine from
    // two_group_schema. The order is compared too.
    EXPECT_EQ(ids, (std::vector<std::string>{"odds_ratio", "log_odds_ratio", "p_treatment",
                                             "p_control", "group_size_ratio", "tau_squared",
                                             "heterogeneity_ratio", "i_squared", "design_effect",
                                             "icc", "cluster_size", "cluster_size_cv", "tails"}));
    // An ASSERT, since the lines below index the groups and would read past the end of a shorter
    // list.
    ASSERT_EQ(schema.groups.size(), 3u);
    EXPECT_EQ(schema.groups[0].canonical_variant, "log_odds_ratio");
    EXPECT_TRUE(schema.groups[0].is_outcome_scale);
    EXPECT_EQ(schema.groups[1].id, "heterogeneity");
    EXPECT_EQ(schema.groups[2].id, "clustering");
    ASSERT_EQ(schema.size_axes.size(), 2u);
    EXPECT_EQ(schema.size_axes[0].id, "studies");
    EXPECT_TRUE(schema.size_axes[0].whole);
    EXPECT_FALSE(schema.size_axes[0].default_value);
    EXPECT_EQ(schema.size_axes[1].id, "participants_per_group");
    // This size is an average over the studies, so it may be fractional, while a count of studies
    // may not.
    EXPECT_FALSE(schema.size_axes[1].whole);
    EXPECT_EQ(schema.size_axes[1].default_value, 25);
    EXPECT_FALSE(schema.size_axes[0].attrition_applies || schema.size_axes[1].attrition_applies);
    std::vector<bool> available;
    for (const TargetAvailability& t : schema.targets)
        available.push_back(t.available);
    EXPECT_EQ(available, (std::vector<bool>{true, true, true, false, false, false}));
}

TEST(MetaOddsRatio, TheStudyAndItsPower) {
    // P₁ = 0.5, v = 0.08 + 0.08 + 0.1 + 1/15; 21 studies reach 90%, 20 do not.
    const auto study = MetaOddsRatio::design(pass_632().nums, pass_632().sizes);
    ASSERT_TRUE(study);
    EXPECT_NEAR(study->p_treatment, 0.5, 1e-15);
    EXPECT_NEAR(study->variance(), 0.08 + 0.08 + 0.1 + 1.0 / 15, 1e-15);
    // The pooled standard error is √(0.3267/21) ≈ 0.1247, so the statistic is centred on
    // 0.4055/0.1247 ≈ 3.251. That lies 1.291 above the critical value 1.960, which gives 0.90165.
    EXPECT_NEAR(call_inputs::power_of(method, pass_632()), 0.90165, 5e-6);
    // With one study fewer the power is about 0.887, so 21 is the smallest count that reaches 90%.
    EXPECT_LT(call_inputs::power_of(method, pass_632(20)), 0.9);
    // No effect under the two-sided equality frame: the level, whatever K.
    Inputs none = pass_632(400);
    none.nums["log_odds_ratio"] = 0;
    EXPECT_NEAR(call_inputs::power_of(method, none), 0.05, 1e-15);
    // A risk that rounds to 1 in P₁ = o/(1 + o) keeps its complement.
    Inputs huge = pass_632(2);
    // The odds are then about 1.6e17 and the complement about 6e-18, too small to survive in 1 −
    // P₁. The variance divides by that complement, so it has to be computed on its own.
    huge.nums["log_odds_ratio"] = 40;
    const auto far = MetaOddsRatio::design(huge.nums, huge.sizes);
    ASSERT_TRUE(far);
    EXPECT_GT(far->q_treatment, 0);
    EXPECT_TRUE(std::isfinite(far->variance()));
    // Here exp(800) overflows a double. The variance outgrows any effect, the statistic is centred
    // on 0, and the two tails leave just the level.
    huge.nums["log_odds_ratio"] = 800;
    EXPECT_NEAR(call_inputs::power_of(method, huge), 0.05, 1e-15);
}

TEST(MetaOddsRatio, TheInputsAreRefusedInTheirOrder) {
    // Each row makes one change to a valid input: it erases a key or sets a parameter, and then
    // names the expected answer. The row with 2 studies is the accepted boundary, for which the
    // answer is "power" rather than a refusal.
    const struct {
        const char* erase;
        const char* param;
        double value;
        const char* answer;
    } cases[] = {
        {"log_odds_ratio", nullptr, 0, "missing log_odds_ratio"},
        {"p_control", nullptr, 0, "missing p_control"},
        {nullptr, "p_control", 1,
         "p_control: a proportion must lie strictly between 0 and 1, got 1"},
        {"participants_per_group", nullptr, 0, "missing participants_per_group"},
        {nullptr, "participants_per_group", 0.99,
         "participants_per_group: each group needs at least one participant on average"},
        {nullptr, "group_size_ratio", 0, "group_size_ratio: the group-size ratio must be positive"},
        {nullptr, "design_effect", 0.99, "design_effect: a design effect is at least one"},
        {"studies", nullptr, 0, "missing studies"},
        {nullptr, "studies", 1.999,
         "studies: a meta-analysis combines at least two studies; with one there is nothing to "
         "pool, and the single-study methods size that trial"},
        {nullptr, "studies", 2, "power"},
        {"tau_squared", nullptr, 0, "missing tau_squared"},
    };
    for (const auto& c : cases) {
        Inputs in = pass_632();
        if (c.erase) {
            // The key lives in only one of the two maps, and erasing an absent key does nothing,
            // so both are tried.
            in.nums.erase(c.erase);
            in.sizes.erase(c.erase);
        }
        if (c.param) {
            // A parameter absent from both maps, such as group_size_ratio or design_effect, goes
            // to nums, and insert_or_assign then adds it as readily as it replaces an existing
            // value.
            auto& map = in.sizes.contains(c.param) ? in.sizes : in.nums;
            map.insert_or_assign(c.param, c.value);
        }
        EXPECT_EQ(refusal_of(method.power(in.context())), c.answer);
        // What power refuses leaves no ceiling.
        if (std::string(c.answer) != "power") {
            EXPECT_FALSE(method.power_ceiling(in.context(), "participants_per_group"));
        }
    }
}

TEST(MetaOddsRatio, TheEffectInEachSpelling) {
    Inputs in;
    // The spellings contradict each other on purpose: log 2, 0 and 0.3 are three different
    // effects, so a conversion that read another variant's parameter would show.
    in.nums = {
        {"odds_ratio", 2}, {"p_treatment", 0.6}, {"p_control", 0.6}, {"log_odds_ratio", 0.3}};
    EXPECT_NEAR(method.to_canonical("effect", "odds_ratio", in.values())->value(), std::log(2),
                1e-15);
    // Equal proportions have to give exactly 0, not a rounding residue, so this is compared
    // without a tolerance.
    EXPECT_EQ(method.to_canonical("effect", "proportion", in.values())->value(), 0.0);
    EXPECT_EQ(method.to_canonical("effect", "log_odds_ratio", in.values())->value(), 0.3);
    in.nums.erase("p_treatment");
    // A blank input is not an error: the conversion succeeds with no value. The same holds below
    // for an odds ratio of 0, which has no logarithm.
    EXPECT_TRUE(gives_nothing(method.to_canonical("effect", "proportion", in.values())));
    in.nums["odds_ratio"] = 0;
    EXPECT_TRUE(gives_nothing(method.to_canonical("effect", "odds_ratio", in.values())));
    // An unknown variant, or a known variant under an unknown group, is refused instead of being
    // treated as blank.
    EXPECT_EQ(refusal_of(method.to_canonical("effect", "risk_ratio", in.values())),
              "unknown_parameterisation");
    EXPECT_EQ(refusal_of(method.to_canonical("outcome", "odds_ratio", in.values())),
              "unknown_parameterisation");

    Inputs back;
    back.nums = {{"log_odds_ratio", std::log(1.5)}, {"p_control", 0.4}};
    EXPECT_NEAR(method.from_canonical("effect", "odds_ratio", back.values())->at(0).value, 1.5,
                1e-15);
    EXPECT_NEAR(method.from_canonical("effect", "proportion", back.values())->at(0).value, 0.5,
                1e-15);
    // The odds ratio follows from the logarithm alone, but P₁ also needs P₂, so without it there
    // is no proportion to give back.
    back.nums.erase("p_control");
    EXPECT_FALSE(method.from_canonical("effect", "proportion", back.values()));
}

TEST(MetaOddsRatio, TheRowsOfTheAverageStudy) {
    Inputs in;
    // A design effect of 1 leaves the group size as it is, so no effective size is listed. No
    // studies are given either, so the pooled error and the total are absent too.
    in.nums = {{"log_odds_ratio", std::log(1.5)},
               {"p_control", 0.5},
               {"group_size_ratio", 3},
               {"tau_squared", 0},
               {"design_effect", 1}};
    std::vector<std::string> ids;
    double group2 = 0;
    for (const DerivedExtra& row :
         method.derived_extras(in.values(), {{"participants_per_group", 12}})) {
        ids.push_back(row.id);
        if (row.id == "participants_group2") group2 = row.value;
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"participants_group2", "within_study_variance"}));
    // The ratio multiplies the group 1 size: 3 · 12 = 36.
    EXPECT_EQ(group2, 36);

    // Clusters of 8 at ICC 0.05 and CV 0.65: DE 1.519, 56 analysed as 56/1.519.
    in.nums = {{"log_odds_ratio", std::log(1.5)},
               {"p_control", 0.5},
               {"tau_squared", 0},
               {"icc", 0.05},
               {"cluster_size", 8},
               {"cluster_size_cv", 0.65},
               {"design_effect", 1.519}};
    // The design effect above is 1 + ((1 + 0.65²) · 8 − 1) · 0.05 = 1.519. The selected variant is
    // what brings in the cluster rows.
    in.variants = {{"clustering", "cluster"}};
    ids.clear();
    std::vector<double> values;
    for (const DerivedExtra& row :
         method.derived_extras(in.values(), {{"participants_per_group", 56}, {"studies", 15}})) {
        ids.push_back(row.id);
        values.push_back(row.value);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"effective_group_size", "clusters_per_group",
                                             "design_effect", "within_study_variance",
                                             "pooled_standard_error", "subjects_total"}));
    // About 36.87 independent participants per group carry the information of 56 clustered ones.
    EXPECT_NEAR(values[0], 56 / 1.519, 1e-12);
    EXPECT_EQ(values[1], 7);
    // Two equal groups of 56 in each of 15 studies make 1680.
    EXPECT_EQ(values[5], 112 * 15);
    // With the design effect entered, no clusters and no design-effect row.
    in.variants.clear();
    ids.clear();
    // The ICC and cluster size are still in nums, so this shows that the variant, not the presence
    // of those numbers, decides on the cluster rows.
    for (const DerivedExtra& row :
         method.derived_extras(in.values(), {{"participants_per_group", 56}}))
        ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"effective_group_size", "within_study_variance"}));
    // Without a per-study size there is no study and no row.
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
}

TEST(MetaOddsRatio, TheSentenceInBothLanguages) {
    // The studies are left out and get solved. The checks below look for fragments, so they do not
    // depend on the count found.
    RawValues v = pass_632_values().set("group_size_ratio", 3).set("participants_per_group", 12);
    v.select_variant("clustering", "cluster")
        .set("icc", 0.05)
        .set("cluster_size", 4)
        .set("cluster_size_cv", 0);
    const auto english =
        facade().compute(request("meta-odds-ratio", InferenceTarget::sample_size, v));
    ASSERT_TRUE(english) << english.error().text();
    const std::string& sentence = english->justification;
    EXPECT_NE(sentence.find("A meta-analysis of "), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("12 participants in group 1 and 36 in group 2 ("), std::string::npos)
        << sentence;
    // With a cluster size CV of 0 the design effect is 1 + (4 − 1) · 0.05 = 1.15.
    EXPECT_NE(sentence.find("pooled odds ratio of 1.5 under a fixed-effect model at a two-sided "
                            "significance level of 0.05, assuming an event proportion of 0.4 in "
                            "group 2, the studies being cluster-randomised with clusters of 4 on "
                            "average (design effect 1.15). The test is"),
              std::string::npos)
        << sentence;
    // The language holds until this object is destroyed at the end of the test, so the English
    // result has to be computed before it.
    const auto french_scope = i18n::scope(i18n::Lang::Fr);
    const auto french =
        facade().compute(request("meta-odds-ratio", InferenceTarget::sample_size, v));
    ASSERT_TRUE(french) << french.error().text();
    EXPECT_NE(french->justification.find("12 participants dans le groupe 1 et 36 dans le groupe 2"),
              std::string::npos)
        << french->justification;
    EXPECT_NE(
        french->justification.find("odds ratio combiné de 1,5 sous un modèle à effet fixe à un "
                                   "seuil de signification bilatéral de 0,05"),
        std::string::npos)
        << french->justification;
    french_texts::expect_no_missing_keys(method);
    french_texts::expect_no_missing_keys("methods.meta.");
}

TEST(MetaOddsRatio, TheCeilingAlongThePerStudySize) {
    Inputs in = pass_632(10);
    // With τ² 0 the variance of a study shrinks towards 0 as its groups grow, so the power tends
    // to 1 and there is no ceiling to report.
    EXPECT_FALSE(method.power_ceiling(in.context(), "participants_per_group"));
    in.nums["tau_squared"] = 0.05;
    // More studies divide τ² as well, so heterogeneity sets no limit along this axis. Larger
    // groups remove only the within-study part and leave τ²/K.
    EXPECT_FALSE(method.power_ceiling(in.context(), "studies"));
    const auto ceiling = method.power_ceiling(in.context(), "participants_per_group");
    ASSERT_TRUE(ceiling);
    // Groups this large make the within-study variance negligible, so the power should meet the
    // ceiling.
    in.sizes["participants_per_group"] = 1e12;
    EXPECT_NEAR(ceiling->value, call_inputs::power_of(method, in), 1e-9);

    // Through the catalogue: at τ² 0.2 ten studies cannot pass 82%, so 90% is
    // refused with the reason; at τ² 0.05 they reach 80% with 52 per group.
    RawValues v = pass_632_values().set("studies", 10).set("tau_squared", 0.05);
    // The limit is τ²/K = 0.2/10 = 0.02, a standard error of 0.1414. The statistic is then centred
    // on 2.867, only 0.907 above 1.960, which gives about 0.818.
    const auto refused =
        facade().compute(request("meta-odds-ratio", InferenceTarget::sample_size,
                                 v.clone().set("tau_squared", 0.2).set("power_target", 0.9)));
    EXPECT_NE(detail_of(refused).find("the power along `participants_per_group` cannot exceed"),
              std::string::npos)
        << detail_of(refused);
    EXPECT_NE(detail_of(refused).find("at 10 studies the studies can grow without bound"),
              std::string::npos);
    const auto solved =
        facade().compute(request("meta-odds-ratio", InferenceTarget::sample_size, v));
    ASSERT_TRUE(solved) << solved.error().text();
    // At 51 per group the variance is (0.1601 + 0.05)/10 and the power about 0.799; at 52 it is
    // about 0.805, the first whole size past 80%.
    EXPECT_EQ(solved->size.analysed("participants_per_group"), 52);
    EXPECT_EQ(solved->size.shown("participants_per_group"), "52");
}

TEST(MetaOddsRatio, RelativeHeterogeneityNeedsAStudyThatIsNotSolved) {
    RawValues ratio = pass_632_values();
    ratio.select_variant("heterogeneity", "heterogeneity_ratio").set("heterogeneity_ratio", 0.667);
    const std::string refusal =
        "heterogeneity_ratio: this spelling is a multiple of the within-study variance of a study "
        "of the entered size and effect, and that study is what is being solved for or is blank; "
        "enter the between-study variance τ² directly when solving for the per-study size or the "
        "detectable effect";
    // Solving the studies at 25 per group: accepted (PASS 633's 35 studies).
    const auto studies = facade().compute(
        request("meta-odds-ratio", InferenceTarget::sample_size,
                ratio.clone().set("participants_per_group", 25).set("power_target", 0.9)));
    ASSERT_TRUE(studies) << studies.error().text();
    EXPECT_EQ(studies->size.analysed("studies"), 35);
    // Solving the per-study size or the effect: refused.
    EXPECT_EQ(refusal_of(facade().compute(request("meta-odds-ratio", InferenceTarget::sample_size,
                                                  ratio.clone().set("studies", 35)))),
              refusal);
    // Both sizes are entered, yet the within-study variance also depends on P₁, which follows from
    // the effect being solved. The multiple therefore has no fixed base.
    EXPECT_EQ(refusal_of(facade().compute(
                  request("meta-odds-ratio", InferenceTarget::detectable_effect,
                          ratio.clone().set("studies", 35).set("participants_per_group", 25)))),
              refusal);
    // τ² entered directly runs both.
    RawValues tau = pass_632_values().set("tau_squared", 0.2).set("studies", 35);
    EXPECT_TRUE(facade().compute(request("meta-odds-ratio", InferenceTarget::sample_size, tau)));
    EXPECT_TRUE(facade().compute(request("meta-odds-ratio", InferenceTarget::detectable_effect,
                                         tau.clone().set("participants_per_group", 25))));
}

TEST(MetaOddsRatio, ADetectableEffectPastThePeakOfPowerIsFoundAndNoNaNIsReported) {
    // Two studies of 5 per group: the power rises to 0.572 near θ 3 and falls
    // back to the level as the group 1 risk nears 1.
    const RawValues small = pass_632_values().set("studies", 2).set("participants_per_group", 5);
    // A target of 0.5 lies below the peak, so the power crosses it once on the way up and again on
    // the way down. The crossing on the rising side, the smaller effect, is the one expected.
    const auto half =
        facade().compute(request("meta-odds-ratio", InferenceTarget::detectable_effect,
                                 small.clone().set("power_target", 0.5)));
    ASSERT_TRUE(half) << half.error().text();
    const AssumptionRow* theta = row_of(*half, "log_odds_ratio");
    ASSERT_NE(theta, nullptr);
    // R: uniroot of the power minus 0.5 on (2, 2.5).
    EXPECT_NEAR(*theta->value, 2.155329, 1e-6);
    // Putting the effect found back into the power must return the target.
    EXPECT_NEAR(*half->achieved.get("power"), 0.5, 1e-9);

    // 0.9 lies above the peak of 0.572, so no effect reaches it and the answer has to be a
    // readable refusal.
    const auto unreached =
        facade().compute(request("meta-odds-ratio", InferenceTarget::detectable_effect,
                                 small.clone().set("power_target", 0.9)));
    ASSERT_FALSE(unreached);
    const std::string detail = detail_of(unreached);
    EXPECT_NE(detail.find("reaches the target power 0.9"), std::string::npos) << detail;
    EXPECT_EQ(detail.find("NaN"), std::string::npos) << detail;
}

TEST(MetaOddsRatio, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> fixtures = method.fixtures();
    // Four chapters with three rows of two fixtures each make 24, and the four second examples
    // bring the total to 28.
    ASSERT_EQ(fixtures.size(), 28u);
    EXPECT_EQ(fixtures[0].id, "pass-632-ex1-or1.5-studies");
    EXPECT_EQ(fixtures[0].description,
              "fixed effect, groups of 25, P₂ 0.4, OR 1.5, 90% power => 21 studies");
    EXPECT_EQ(fixtures[0].source, "PASS chapter 632, Example 1 (printed p. 632-7)");
    EXPECT_EQ(fixtures[0].expect_key, "studies");
    // A study count has to match exactly, while a printed power is allowed its rounding.
    EXPECT_EQ(fixtures[0].tolerance, 0);
    EXPECT_EQ(fixtures[1].id, "pass-632-ex1-or1.5-power");
    EXPECT_EQ(fixtures[1].description, "the same design at 21 studies => power 0.90165");
    EXPECT_EQ(fixtures[1].tolerance, 0.000006);
    EXPECT_EQ(fixtures[3].description, "the same design at 11 studies => power 0.9002");
    // Each chapter fills six places, so the fourth one starts at 18. The second examples start at
    // 24, which puts chapter 633's at 25.
    EXPECT_EQ(fixtures[18].id, "pass-646-ex1-or1.25-studies");
    EXPECT_EQ(fixtures[25].id, "pass-633-ex2-power");
    EXPECT_EQ(fixtures[25].description,
              "random effects R 1, 10 studies with groups of 10, P₂ 0.5, "
              "OR 1.5 => power 0.1708820");
    EXPECT_EQ(fixtures[27].source, "PASS chapter 646, Example 2 (printed p. 646-12)");
    for (const Fixture& f : fixtures)
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
}

TEST(MetaOddsRatio, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto texts = french_texts::localized_and_checked(method);
    // The counts are compared so that a synonym dropped in translation is noticed.
    EXPECT_EQ(texts.meta.synonyms.size(), method.metadata().synonyms.size());
    EXPECT_EQ(texts.meta.title, "Méta-analyse d’un odds ratio");
}

}  // namespace
}  // namespace sorvelt::meta
