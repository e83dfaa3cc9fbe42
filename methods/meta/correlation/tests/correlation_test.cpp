// The review of correlations: Fisher's z and back, the refusal of three or
// fewer subjects per study, the ceiling along the per-study size and the
// engine's refusal above it, the relative heterogeneity spellings (refused
// only while the per-study size is solved), the rows, the sentence in both
// languages, the published examples, and powers, sizes and effects through
// the catalogue against R's pwr.norm.test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/meta/correlation/correlation.hpp"
#include "methods/meta/tests/review_requests.hpp"
#include "methods/shared/tests/call_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::meta {
namespace {

using call_inputs::Inputs;
using refusal_text::refusal_of;
using testing::choose;
using testing::facade;
using testing::request;

// The method has no state, so the tests share one object. They call it directly for single
// functions and go through facade() when the engine's own checks and searches matter.
const MetaCorrelation method;

// The fields are filled by position from the included table, so their order must follow its
// columns. heterogeneity is an index into heterogeneity_variants, and solved_per_study is positive
// only where a per-study size is to be checked.
struct Reference {
    double correlation, per_study, unused;
    int heterogeneity;
    double value, studies, alpha;
    int one_sided;
    double target, power;
    int solved_studies, solved_per_study;
    double detectable;
};

constexpr Reference reference[] = {
#include "methods/meta/correlation/tests/reference/correlation_reference.inc"
};

// The order is fixed by the indices in the reference table. Each string serves both as the variant
// id and as the id of the value entered under it.
constexpr const char* heterogeneity_variants[] = {"tau_squared", "heterogeneity_ratio",
                                                  "i_squared"};

ComputeRequest asked(InferenceTarget target, RawValues values) {
    return request("meta-correlation", target, std::move(values));
}

// The published fixed-effect design with ρ 0.2 and studies of 10; the number of studies is left to
// the caller.
RawValues pass_636(double studies) {
    return RawValues()
        .set("correlation", 0.2)
        .set("participants_per_study", 10)
        .set("alpha", 0.05)
        .set("studies", studies);
}

// Goes from 0.2 to z and back, then separates a value without a canonical form from an id that is
// not known.
TEST(MetaCorrelation, FishersZAndBack) {
    Inputs in;
    in.nums = {{"correlation", 0.2}};
    EXPECT_EQ(method.to_canonical("effect", "correlation", in.values())->value(),
              0.2027325540540822);
    in.nums = {{"fisher_z", 0.2027325540540822}};
    EXPECT_NEAR(method.from_canonical("effect", "correlation", in.values())->at(0).value, 0.2,
                1e-15);
    in.nums = {{"correlation", 1}};
    const auto at_one = method.to_canonical("effect", "correlation", in.values());
    // The call succeeds but holds nothing: a correlation of 1 is no error at this level, just
    // unusable.
    EXPECT_TRUE(at_one && !*at_one);
    EXPECT_EQ(refusal_of(method.to_canonical("effect", "rho", in.values())),
              "unknown_parameterisation");
    // An unknown group is refused with the same code as an unknown variant. This method has no
    // clustering group.
    EXPECT_EQ(refusal_of(method.to_canonical("clustering", "cluster", in.values())),
              "unknown_parameterisation");
}

// Probes both sides of the bound, where the variance 1/(N − 3) goes from undefined to huge.
TEST(MetaCorrelation, MoreThanThreeSubjectsPerStudy) {
    Inputs in;
    in.nums = {{"fisher_z", std::atanh(0.2)}, {"tau_squared", 0}};
    in.sizes = {{"studies", 10}, {"participants_per_study", 3}};
    EXPECT_EQ(refusal_of(method.power(in.context())),
              "participants_per_study: Fisher's z has variance 1/(N − 3), so each study needs "
              "more than three subjects on average");
    in.sizes["participants_per_study"] = 3.000001;
    // The variance is now about a million, so ten studies carry almost no information and the
    // power falls to the significance level of 0.05.
    EXPECT_NEAR(call_inputs::power_of(method, in), 0.05, 1e-4);
    // The design is read before the review: a missing effect comes first.
    in.nums.erase("fisher_z");
    in.sizes.erase("studies");
    EXPECT_EQ(refusal_of(method.power(in.context())), "missing fisher_z");
    // 28 studies of 10 reach 80%, 27 do not.
    EXPECT_GE(*facade().compute(asked(InferenceTarget::power, pass_636(28)))->achieved.get("power"),
              0.8);
    // With 27 studies, 0.20273 × √(27 × 7) = 2.787, which gives a power of about 0.796. The search
    // must therefore stop at 28 and not earlier.
    EXPECT_LT(*facade().compute(asked(InferenceTarget::power, pass_636(27)))->achieved.get("power"),
              0.8);
}

// Between-study variance remains however large the studies become, so power levels off below 1
// along this axis.
TEST(MetaCorrelation, TheCeilingAlongThePerStudySize) {
    Inputs in;
    in.nums = {{"fisher_z", std::atanh(0.2)}, {"tau_squared", 0.1}};
    in.sizes = {{"studies", 5}, {"participants_per_study", 25}};
    const auto ceiling = method.power_ceiling(in.context(), "participants_per_study");
    ASSERT_TRUE(ceiling);
    // With τ² 0.1 over 5 studies the standard error tends to √0.02 = 0.1414. Then z/SE = 1.434,
    // and the two-sided power is about 0.2996.
    EXPECT_NEAR(ceiling->value, 0.2996, 5e-5);
    EXPECT_FALSE(method.power_ceiling(in.context(), "studies"));
    // Without heterogeneity the standard error shrinks to 0 as the studies grow, so power has no
    // limit short of 1 and no ceiling is reported.
    in.nums["tau_squared"] = 0;
    EXPECT_FALSE(method.power_ceiling(in.context(), "participants_per_study"));

    // No per-study size is given, so the engine has to solve for it. The default power target lies
    // above the ceiling, and the search must end in a refusal that quotes it.
    RawValues v = RawValues().set("correlation", 0.2).set("tau_squared", 0.1).set("studies", 5);
    const auto refused = facade().compute(asked(InferenceTarget::sample_size, v));
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().text().find("cannot exceed 0.299"), std::string::npos)
        << refused.error().text();
}

// A ratio is relative to the within-study variance, which depends on N. While N is the unknown,
// the ratio has no fixed τ² behind it.
TEST(MetaCorrelation, RelativeHeterogeneityIsRefusedOnlyWhileTheStudySizeIsSolved) {
    RawValues ratio = RawValues().set("correlation", 0.2).set("alpha", 0.05).set("studies", 37);
    ratio.select_variant("heterogeneity", "heterogeneity_ratio").set("heterogeneity_ratio", 0.333);
    // Requests work on clones, so ratio keeps its entries for the second search below.
    const std::string refused = refusal_of(facade().compute(
        asked(InferenceTarget::sample_size, ratio.clone().set("power_target", 0.8))));
    // The part before the colon names the parameter at fault; the rest of the message is left
    // open.
    EXPECT_EQ(refused.substr(0, refused.find(':')), "heterogeneity_ratio");
    // The within-study variance does not depend on the effect: its search runs.
    const auto effect = facade().compute(
        asked(InferenceTarget::detectable_effect, ratio.clone().set("participants_per_study", 10)));
    ASSERT_TRUE(effect) << effect.error().text();
    // An absolute τ² does not refer to the study size, so the same search is allowed.
    EXPECT_TRUE(facade().compute(
        asked(InferenceTarget::sample_size,
              RawValues().set("correlation", 0.2).set("tau_squared", 0.02).set("studies", 37))));
}

// The number of rows depends on which sizes are known: none without a usable N, one with N alone,
// three once the studies are known too.
TEST(MetaCorrelation, TheRows) {
    Inputs in;
    in.nums = {{"fisher_z", 0.2}, {"tau_squared", 0.05}};
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
    EXPECT_TRUE(method.derived_extras(in.values(), {{"participants_per_study", 3}}).empty());
    const auto one = method.derived_extras(in.values(), {{"participants_per_study", 10}});
    ASSERT_EQ(one.size(), 1u);
    // The single row is the within-study variance, 1/(10 − 3).
    EXPECT_NEAR(one[0].value, 1.0 / 7, 1e-15);
    const auto three =
        method.derived_extras(in.values(), {{"participants_per_study", 10}, {"studies", 28}});
    ASSERT_EQ(three.size(), 3u);
    // The last row is the total number of subjects, 28 × 10.
    EXPECT_EQ(three[2].value, 280);
    // The size now stands among the values with no sizes passed, which exercises the merge in
    // derived_extras.
    in.nums["participants_per_study"] = 13;
    EXPECT_EQ(method.derived_extras(in.values(), {}).size(), 1u);
}

// The number of studies is left open, so the sentence reports the solved 28 and the power reached
// there, not the target of 0.8.
TEST(MetaCorrelation, TheSentenceInBothLanguages) {
    RawValues v = RawValues()
                      .set("correlation", 0.2)
                      .set("participants_per_study", 10)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8);
    const auto english = facade().compute(asked(InferenceTarget::sample_size, v));
    ASSERT_TRUE(english) << english.error().text();
    // The full justification goes on after this method's own sentence, so the text is cut where
    // the next part begins.
    EXPECT_EQ(english->justification.substr(0, english->justification.find(" The target")),
              "A meta-analysis of 28 studies, each with an average of 10 participants (280 in "
              "all), has 81.0% power to detect a pooled correlation of 0.2 under a fixed-effect "
              "model at a two-sided significance level of 0.05. The test is the normal test of "
              "the pooled Fisher z (PASS chapters 636–637, after Hedges and Pigott, 2001).");
    // French stays in force while this object lives, that is, to the end of the test; the English
    // result has to be computed before it.
    const auto scope = i18n::scope(i18n::Lang::Fr);
    const auto french = facade().compute(asked(InferenceTarget::sample_size, v));
    ASSERT_TRUE(french) << french.error().text();
    // The match covers number formatting too: a decimal comma and a narrow no-break space before
    // the percent sign.
    EXPECT_NE(french->justification.find("Une méta-analyse de 28 études, comptant chacune en "
                                         "moyenne 10 participants (280 au total), a une puissance "
                                         "de 81,0\u202F%"),
              std::string::npos)
        << french->justification;
    french_texts::expect_no_missing_keys(method);
    const auto texts = french_texts::localized_and_checked(method);
    // The localized synonym list must keep as many entries as the method declares.
    EXPECT_EQ(texts.meta.synonyms.size(), method.metadata().synonyms.size());
}

TEST(MetaCorrelation, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> fixtures = method.fixtures();
    // Four fixed-effect rows give 8 fixtures, the single power example 1, the two sidedness cases
    // 2, three random-effects rows 6 and the last power example 1.
    ASSERT_EQ(fixtures.size(), 18u);
    EXPECT_EQ(fixtures[0].id, "pass-636-ex1-rho0.2-studies");
    EXPECT_EQ(fixtures[0].description,
              "fixed effect, studies of 10, ρ 0.2, 80% power => 28 studies");
    // The odd positions among the first eight hold the power halves of the pairs; index 7 belongs
    // to ρ 0.5.
    EXPECT_EQ(fixtures[7].description, "the same design at 4 studies => power 0.8281");
    EXPECT_EQ(fixtures[9].id, "hedges-pigott-2001-p208-one_sided");
    EXPECT_EQ(fixtures[9].description,
              "fixed effect, 10 studies of 25, correlation 0.10, one-sided 0.05 => power 0.44 (to "
              "the printed two decimals)");
    EXPECT_EQ(fixtures[10].id, "hedges-pigott-2001-p208-two_sided");
    EXPECT_EQ(fixtures[10].tolerance, 0.005);
    EXPECT_EQ(fixtures[11].id, "pass-637-ex1-r0.333-studies");
    EXPECT_EQ(fixtures[15].id, "pass-637-ex1-r1-studies");
    EXPECT_EQ(fixtures[17].id, "pass-637-ex2-power");
}

// Each row is asked in up to four directions: power, number of studies, per-study size and
// detectable effect. All start from the same base inputs, and a search leaves out the size it is
// to find.
TEST(MetaCorrelationReference, PowersSizesAndEffectsAgreeWithR) {
    // Guards the included table: a lost row would otherwise just mean fewer checks.
    ASSERT_EQ(std::size(reference), 8u);
    for (const Reference& r : reference) {
        SCOPED_TRACE("ρ " + std::to_string(r.correlation) + " at N " + std::to_string(r.per_study));
        RawValues base = RawValues()
                             .set("correlation", r.correlation)
                             .set("alpha", r.alpha)
                             .set("power_target", r.target);
        // The variant and its value have to be set under the same id, so both use the indexed
        // string.
        base.select_variant("heterogeneity", heterogeneity_variants[r.heterogeneity])
            .set(heterogeneity_variants[r.heterogeneity], r.value);
        choose(base, "tails", r.one_sided ? "one_sided" : "two_sided");
        const RawValues complete =
            base.clone().set("participants_per_study", r.per_study).set("studies", r.studies);
        const auto power = facade().compute(asked(InferenceTarget::power, complete));
        ASSERT_TRUE(power) << power.error().text();
        // Power is a direct evaluation and is held to 1e-12, while the effect below comes from a
        // search and is allowed 1e-6.
        EXPECT_NEAR(*power->achieved.get("power"), r.power, 1e-12);
        const auto studies = facade().compute(asked(
            InferenceTarget::sample_size, base.clone().set("participants_per_study", r.per_study)));
        ASSERT_TRUE(studies) << studies.error().text();
        EXPECT_EQ(studies->size.analysed("studies"), r.solved_studies);
        // Rows without a reference per-study size skip this search.
        if (r.solved_per_study > 0) {
            const auto per_study = facade().compute(
                asked(InferenceTarget::sample_size, base.clone().set("studies", r.studies)));
            ASSERT_TRUE(per_study) << per_study.error().text();
            EXPECT_EQ(per_study->size.analysed("participants_per_study"), r.solved_per_study);
        }
        const auto effect = facade().compute(asked(InferenceTarget::detectable_effect, complete));
        ASSERT_TRUE(effect) << effect.error().text();
        // The solved effect is read from the assumptions in its canonical form, so the reference
        // column is on the z scale, not a correlation.
        const auto z = std::ranges::find(effect->assumptions, std::string("fisher_z"),
                                         &AssumptionRow::param_id);
        // Stops the test before the iterator is dereferenced if no such row exists.
        ASSERT_NE(z, effect->assumptions.end());
        EXPECT_NEAR(*z->value, r.detectable, 1e-6);
    }
}

}  // namespace
}  // namespace sorvelt::meta
