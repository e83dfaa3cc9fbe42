// The review of paired means: the study's variance at each correlation, the
// refusals in their order, the ceiling along the pairs per study and the
// engine's refusal above it, the relative heterogeneity spellings (refused
// while the pairs or the effect are solved), the rows, the sentence in both
// languages, the published examples, and powers, sizes and effects through
// the catalogue against R's pwr.norm.test.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/meta/paired_means/paired_means.hpp"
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

// Shared by the tests; it has no data members, so no test can affect another through it.
const MetaPairedMeans method;

// One line of the R comparison. `heterogeneity` is an index into heterogeneity_variants and
// `value` is the amount in that spelling. A `solved_pairs` or `detectable` that is not positive
// means that solve is skipped for the line.
struct Reference {
    double delta, pairs, correlation;
    int heterogeneity;
    double value, studies, alpha;
    int one_sided;
    double target, power;
    int solved_studies, solved_pairs;
    double detectable;
};

// The included lines fill the members by position, so reordering the struct would shift values
// silently wherever the types still convert.
constexpr Reference reference[] = {
#include "methods/meta/paired_means/tests/reference/paired_means_reference.inc"
};

// The order is fixed by the indices stored in the reference lines: 0, 1 and 2 select these names.
constexpr const char* heterogeneity_variants[] = {"tau_squared", "heterogeneity_ratio",
                                                  "i_squared"};

ComputeRequest asked(InferenceTarget target, RawValues values) {
    return request("meta-paired-means", target, std::move(values));
}

// PASS 638: δ 0.2, 25 pairs per study, r 0.3.
Inputs pass_638(double studies) {
    // tau_squared 0 makes this the fixed-effect design, with the study count left to the test.
    Inputs in;
    in.nums = {{"standardised_difference", 0.2}, {"correlation", 0.3}, {"tau_squared", 0}};
    in.sizes = {{"studies", studies}, {"pairs_per_study", 25}};
    return in;
}

TEST(MetaPairedMeans, TheStudyAtEachCorrelation) {
    const auto study = MetaPairedMeans::design(pass_638(16).nums, pass_638(16).sizes);
    ASSERT_TRUE(study);
    // 0.7 · 2 · (1/25 + 0.04/50) = 1.4 · 0.0408 = 0.05712.
    EXPECT_NEAR(study->variance, 0.05712, 1e-15);
    EXPECT_NEAR(call_inputs::power_of(method, pass_638(16)), 0.91733, 5e-6);
    // With 15 studies the power falls just short of 90%, which shows that 16 is the smallest count
    // that reaches it.
    EXPECT_NEAR(call_inputs::power_of(method, pass_638(15)), 0.89991, 5e-6);
    // r −1 doubles the variance at r 0.
    EXPECT_EQ(paired_means::variance_of(0.3, -1, 12), 2 * paired_means::variance_of(0.3, 0, 12));
    // Two pairs: (1 − r)(1 + δ²/2).
    Inputs two = pass_638(10);
    // The smallest size design() accepts: 1.4 · (1/2 + 0.04/4) = 1.4 · 0.51 = 0.714, the same as
    // 0.7 · 1.02.
    two.sizes["pairs_per_study"] = 2;
    EXPECT_NEAR(MetaPairedMeans::design(two.nums, two.sizes)->variance, 0.7 * 1.02, 1e-15);
}

// Each case spoils one input of a complete design, so the answer can come from that input alone. A
// correlation of exactly −1 is inside the range and so gets a power; a missing study count is
// noticed by the review's own check, after the study has passed.
TEST(MetaPairedMeans, TheInputsAreRefusedInTheirOrder) {
    // A case sets either `erase` or `param` and leaves the other null; `value` is read only with
    // `param`.
    const struct {
        const char* erase;
        const char* param;
        double value;
        const char* answer;
    } cases[] = {
        {"standardised_difference", nullptr, 0, "missing standardised_difference"},
        {"correlation", nullptr, 0, "missing correlation"},
        {"pairs_per_study", nullptr, 0, "missing pairs_per_study"},
        {nullptr, "pairs_per_study", 1.99,
         "pairs_per_study: each study needs at least two pairs on average"},
        {nullptr, "correlation", 1,
         "correlation: the correlation between the paired measurements must be at least −1 and "
         "below 1"},
        {nullptr, "correlation", -1.0000001,
         "correlation: the correlation between the paired measurements must be at least −1 and "
         "below 1"},
        {nullptr, "correlation", -1, "power"},
        {"studies", nullptr, 0, "missing studies"},
    };
    for (const auto& c : cases) {
        Inputs in = pass_638(16);
        if (c.erase) {
            // The id is erased from both maps because the case does not say which one holds it;
            // erasing an absent key does nothing.
            in.nums.erase(c.erase);
            in.sizes.erase(c.erase);
        }
        // An id already among the sizes is overwritten there, and any other goes to the values.
        if (c.param) (in.sizes.contains(c.param) ? in.sizes : in.nums)[c.param] = c.value;
        EXPECT_EQ(refusal_of(method.power(in.context())), c.answer);
    }
}

// With unbounded pairs only τ² remains: the standard error is √(0.05/5) = 0.1, δ over it is 3, and
// 3 − 1.96 = 1.04 gives a power of about 0.851. The other axis has no ceiling from this method.
TEST(MetaPairedMeans, TheCeilingAlongThePairsPerStudy) {
    Inputs in = pass_638(5);
    in.nums["standardised_difference"] = 0.3;
    in.nums["tau_squared"] = 0.05;
    const auto ceiling = method.power_ceiling(in.context(), "pairs_per_study");
    ASSERT_TRUE(ceiling);
    EXPECT_NEAR(ceiling->value, 0.851, 5e-4);
    EXPECT_FALSE(method.power_ceiling(in.context(), "studies"));

    // The studies are fixed at 5 and the pairs left out, so the pairs are solved for. The target
    // 0.9 lies above the 0.851 ceiling, so no number of pairs can reach it.
    const RawValues v = RawValues()
                            .set("standardised_difference", 0.3)
                            .set("correlation", 0.3)
                            .set("tau_squared", 0.05)
                            .set("studies", 5)
                            .set("power_target", 0.9);
    const auto refused = facade().compute(asked(InferenceTarget::sample_size, v));
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().text().find("the power along `pairs_per_study` cannot exceed"),
              std::string::npos)
        << refused.error().text();
}

// A ratio becomes a τ² only through the within-study variance, which depends on both the pairs and
// δ. While either is the unknown there is no variance to multiply, so the request is refused.
// Solving for the number of studies is allowed, because the variance does not depend on it.
TEST(MetaPairedMeans, RelativeHeterogeneityIsRefusedWhileThePairsOrTheEffectAreSolved) {
    RawValues ratio =
        RawValues().set("standardised_difference", 0.2).set("correlation", 0.3).set("studies", 26);
    ratio.select_variant("heterogeneity", "heterogeneity_ratio").set("heterogeneity_ratio", 0.667);
    // Both requests start from a clone, so the target or size set for one does not leak into the
    // other or into `ratio`.
    for (const ComputeRequest& r :
         {asked(InferenceTarget::sample_size, ratio.clone().set("power_target", 0.9)),
          asked(InferenceTarget::detectable_effect, ratio.clone().set("pairs_per_study", 25))}) {
        const std::string refused = refusal_of(facade().compute(r));
        // Compares just the part before the colon, the parameter blamed, and leaves the wording of
        // the message free.
        EXPECT_EQ(refused.substr(0, refused.find(':')), "heterogeneity_ratio");
    }
    // With the pairs given and the studies removed, the study count becomes the unknown, and the
    // answer is the 26 of the published example.
    RawValues at_pairs = ratio.clone().set("pairs_per_study", 25);
    at_pairs.values.erase("studies");
    const auto studies =
        facade().compute(asked(InferenceTarget::sample_size, at_pairs.set("power_target", 0.9)));
    ASSERT_TRUE(studies) << studies.error().text();
    EXPECT_EQ(studies->size.analysed("studies"), 26);
}

TEST(MetaPairedMeans, TheRows) {
    // tau_squared is left out on purpose; derived_extras() reads it as 0.
    Inputs in;
    in.nums = {{"standardised_difference", 0.2}, {"correlation", 0.3}};
    // No pairs, zero pairs and, further down, a correlation of 1 each leave the study without a
    // variance, so no rows are produced.
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
    EXPECT_TRUE(method.derived_extras(in.values(), {{"pairs_per_study", 0}}).empty());
    const auto rows =
        method.derived_extras(in.values(), {{"pairs_per_study", 25}, {"studies", 16}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].id, "subjects_total");
    // 16 studies of 25 pairs make 400 subjects: a pair is one subject measured twice.
    EXPECT_EQ(rows[2].value, 400);
    in.nums["correlation"] = 1;
    EXPECT_TRUE(method.derived_extras(in.values(), {{"pairs_per_study", 25}}).empty());
}

TEST(MetaPairedMeans, TheSentenceInBothLanguages) {
    const RawValues v = RawValues()
                            .set("standardised_difference", 0.2)
                            .set("pairs_per_study", 25)
                            .set("correlation", 0.3)
                            .set("alpha", 0.05)
                            .set("power_target", 0.9);
    const auto english = facade().compute(asked(InferenceTarget::sample_size, v));
    ASSERT_TRUE(english) << english.error().text();
    // The justification goes on after the method's own sentence; cutting at " The target" confines
    // the comparison to the text built by justification().
    EXPECT_EQ(english->justification.substr(0, english->justification.find(" The target")),
              "A meta-analysis of 16 paired studies, each with an average of 25 pairs (400 "
              "subjects in all), has 91.7% power to detect a pooled standardised mean paired "
              "difference of 0.2 under a fixed-effect model at a two-sided significance level of "
              "0.05, assuming a correlation of 0.3 between the paired measurements. The test is "
              "the normal test of the pooled effect (PASS chapters 638–639, after Hedges and "
              "Pigott, 2001).");
    // French stays in force while this object lives, so the English result has to be computed
    // above it, and the checks below run in French.
    const auto scope = i18n::scope(i18n::Lang::Fr);
    const auto french = facade().compute(asked(InferenceTarget::sample_size, v));
    ASSERT_TRUE(french) << french.error().text();
    // Checks the decimal comma in 0,3 along with the translated words.
    EXPECT_NE(french->justification.find("en supposant une corrélation de 0,3 entre les mesures "
                                         "appariées"),
              std::string::npos)
        << french->justification;
    french_texts::expect_no_missing_keys(method);
    const auto texts = french_texts::localized_and_checked(method);
    // The synonyms are a list, so the translation must keep the same number of entries as the
    // method's metadata.
    EXPECT_EQ(texts.meta.synonyms.size(), method.metadata().synonyms.size());
}

// Each chapter gives three rows of two fixtures and one single power, so 2 · (3 · 2 + 1) = 14. The
// positions follow from that: 0 to 5 and 6 for the first chapter, 7 to 12 and 13 for the second.
// Adding or moving an example shifts these indices.
TEST(MetaPairedMeans, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> fixtures = method.fixtures();
    ASSERT_EQ(fixtures.size(), 14u);
    EXPECT_EQ(fixtures[0].id, "pass-638-ex1-d0.2-studies");
    EXPECT_EQ(fixtures[0].description,
              "fixed effect, 25 pairs per study, r 0.3, δ 0.2, 90% power => 16 studies");
    EXPECT_EQ(fixtures[5].description, "the same design at 4 studies => power 0.902");
    EXPECT_EQ(fixtures[6].id, "pass-638-ex2-power");
    EXPECT_EQ(fixtures[7].id, "pass-639-ex1-d0.2-studies");
    EXPECT_EQ(fixtures[13].id, "pass-639-ex2-power");
    EXPECT_EQ(fixtures[13].tolerance, 0.000006);
}

// `base` holds neither size and `complete` holds both. Each solve starts from a clone with just
// the other size set, so the missing one is the unknown. All requests go through facade(), which
// also exercises the conversion of each heterogeneity spelling.
TEST(MetaPairedMeansReference, PowersSizesAndEffectsAgreeWithR) {
    ASSERT_EQ(std::size(reference), 8u);
    for (const Reference& r : reference) {
        SCOPED_TRACE("δ " + std::to_string(r.delta) + " at " + std::to_string(r.pairs) + " pairs");
        RawValues base = RawValues()
                             .set("standardised_difference", r.delta)
                             .set("correlation", r.correlation)
                             .set("alpha", r.alpha)
                             .set("power_target", r.target);
        base.select_variant("heterogeneity", heterogeneity_variants[r.heterogeneity])
            .set(heterogeneity_variants[r.heterogeneity], r.value);
        choose(base, "tails", r.one_sided ? "one_sided" : "two_sided");
        const RawValues complete =
            base.clone().set("pairs_per_study", r.pairs).set("studies", r.studies);
        const auto power = facade().compute(asked(InferenceTarget::power, complete));
        ASSERT_TRUE(power) << power.error().text();
        EXPECT_NEAR(*power->achieved.get("power"), r.power, 1e-12);
        const auto studies = facade().compute(
            asked(InferenceTarget::sample_size, base.clone().set("pairs_per_study", r.pairs)));
        ASSERT_TRUE(studies) << studies.error().text();
        EXPECT_EQ(studies->size.analysed("studies"), r.solved_studies);
        if (r.solved_pairs > 0) {
            const auto pairs = facade().compute(
                asked(InferenceTarget::sample_size, base.clone().set("studies", r.studies)));
            ASSERT_TRUE(pairs) << pairs.error().text();
            EXPECT_EQ(pairs->size.analysed("pairs_per_study"), r.solved_pairs);
        }
        if (r.detectable > 0) {
            const auto effect =
                facade().compute(asked(InferenceTarget::detectable_effect, complete));
            ASSERT_TRUE(effect) << effect.error().text();
            // The solved effect is found among the assumptions by its parameter id; the check
            // against end() has to come before the value is read.
            const auto delta =
                std::ranges::find(effect->assumptions, std::string("standardised_difference"),
                                  &AssumptionRow::param_id);
            ASSERT_NE(delta, effect->assumptions.end());
            EXPECT_NEAR(*delta->value, r.detectable, 1e-6);
        }
    }
}

}  // namespace
}  // namespace sorvelt::meta
