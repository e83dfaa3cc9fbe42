// What every review shares: the reading of the review and its refusals, the
// pooled test's power in each frame, the ceiling along the per-study size,
// the heterogeneity and design spellings, the shared rows and the clauses.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/meta/clustering.hpp"
#include "methods/meta/heterogeneity.hpp"
#include "methods/meta/review_texts.hpp"
#include "methods/meta/synthesis.hpp"
#include "methods/shared/tests/call_inputs.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::meta {
namespace {

using call_inputs::Inputs;
using refusal_text::refusal_of;

// A conversion that answers no value, rather than a value or a refusal.
bool gives_nothing(const std::expected<std::optional<double>, ComputeError>& converted) {
    // The outer test is false for a refusal, and the short circuit then keeps the inner optional
    // from being read.
    return converted && !*converted;
}

constexpr double inf = std::numeric_limits<double>::infinity();

// Holds just the two numbers that review requires. The sidedness is left out, so it falls back to
// two-sided, and the tests below remove or replace one entry at a time.
Inputs review_of(double k, double tau2) {
    Inputs in;
    in.sizes = {{"studies", k}};
    in.nums = {{"tau_squared", tau2}};
    return in;
}

TEST(MetaReview, ReadsAndRefusesInOrder) {
    // The second argument is the answer expected when nothing is refused. Two studies and τ² = 0
    // are the smallest values accepted.
    EXPECT_EQ(refusal_of(review(review_of(2, 0).context()), "read"), "read");
    // K is compared unrounded, so 1.999 does not pass as 2.
    EXPECT_EQ(refusal_of(review(review_of(1.999, 0).context()), "read"),
              "studies: a meta-analysis combines at least two studies; with one there is nothing "
              "to pool, and the single-study methods size that trial");
    // Both values are bad here, and the refusal that comes back shows that the studies are checked
    // first.
    EXPECT_EQ(refusal_of(review(review_of(1, -1).context()), "read"),
              "studies: "
              "a meta-analysis combines at least two studies; with one there is nothing to pool, "
              "and the single-study methods size that trial");
    EXPECT_EQ(refusal_of(review(review_of(2, -0.01).context()), "read"),
              "tau_squared: a variance cannot be negative");
    Inputs none = review_of(2, 0);
    none.sizes.clear();
    EXPECT_EQ(refusal_of(review(none.context()), "read"), "missing studies");
    none = review_of(2, 0);
    none.nums.clear();
    EXPECT_EQ(refusal_of(review(none.context()), "read"), "missing tau_squared");
    // An unknown option is refused and does not fall back to the two-sided default.
    Inputs sided = review_of(3, 0.1);
    sided.choices = {{"tails", "both"}};
    EXPECT_EQ(refusal_of(review(sided.context()), "read"),
              "tails: `both` is not one of the sidedness options");
    sided.choices = {{"tails", "one_sided"}};
    const auto read = review(sided.context());
    // The checks below dereference the result, so the test has to stop here if it was refused.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->studies, 3);
    EXPECT_EQ(read->tau_squared, 0.1);
    EXPECT_TRUE(read->one_sided);
}

TEST(MetaReview, ThePooledTestInEachFrame) {
    using dist::norm_cdf;
    // The two critical values are for α = 0.05, split over two tails and kept in one.
    const double z2 = dist::norm_quantile(0.975);
    const double z1 = dist::norm_quantile(0.95);
    // se = √((0.3 + 0.1)/10) = 0.2.
    const Review two_sided{10, 0.1, false};
    const Review one_sided{10, 0.1, true};
    // The expected numbers rely on what a default Analysis holds: the equality frame, α = 0.05 and
    // higher values being better.
    Analysis a;
    // θ/se = 0.5/0.2 = 2.5. The second term is the tiny chance of rejecting on the wrong side.
    EXPECT_NEAR(synthesis_power(two_sided, a, 0.5, 0.3), norm_cdf(2.5 - z2) + norm_cdf(-2.5 - z2),
                1e-15);
    // The one-sided test looks in the direction of the effect, whatever its sign.
    EXPECT_NEAR(synthesis_power(one_sided, a, -0.5, 0.3), norm_cdf(2.5 - z1), 1e-15);
    // Exact equality is fair, because both calls take the absolute value of θ and then run the
    // same arithmetic.
    EXPECT_EQ(synthesis_power(one_sided, a, -0.5, 0.3), synthesis_power(one_sided, a, 0.5, 0.3));
    a.frame = Frame::superiority(0.1);
    // (0.5 − 0.1)/0.2 = 2. The review is two-sided, yet the expected value uses z1, because a
    // margin frame ignores the sidedness.
    EXPECT_NEAR(synthesis_power(two_sided, a, 0.5, 0.3), norm_cdf(2.0 - z1), 1e-15);
    a.frame = Frame::non_inferiority(0.1);
    // The margin is now added: (0.5 + 0.1)/0.2 = 3.
    EXPECT_NEAR(synthesis_power(two_sided, a, 0.5, 0.3), norm_cdf(3.0 - z1), 1e-15);
    a.direction = Direction::lower_better;
    // With lower values better, θ = −0.5 is a benefit of 0.5 and gives the same 3.
    EXPECT_NEAR(synthesis_power(two_sided, a, -0.5, 0.3), norm_cdf(3.0 - z1), 1e-15);
    // The reset drops the reversed direction, which would otherwise carry over into the
    // equivalence cases.
    a = Analysis{};
    a.frame = Frame::equivalence(0.6);
    // The distances to the two margins are (0.2 + 0.6)/0.2 = 4 and (0.6 − 0.2)/0.2 = 2.
    EXPECT_NEAR(synthesis_power(two_sided, a, 0.2, 0.3),
                norm_cdf(4.0 - z1) + norm_cdf(2.0 - z1) - 1, 1e-15);
    // A margin too narrow for the standard error: never below 0.
    a.frame = Frame::equivalence(0.05);
    // Each term is Φ(0.25 − 1.645) ≈ 0.08, so the sum less 1 is about −0.84 and is raised to 0.
    EXPECT_EQ(synthesis_power(two_sided, a, 0.0, 0.3), 0.0);
    // Here each term equals α, and 0.05 + 0.05 − 1 is negative as well.
    EXPECT_EQ(synthesis_power(two_sided, a, 0.0, inf), 0.0);
    // An infinite within-study variance tests at the level, not at not-a-number.
    a = Analysis{};
    // 40 divided by an infinite se is 0, which leaves two tails of 0.025, or one of 0.05 in the
    // next line.
    EXPECT_NEAR(synthesis_power(two_sided, a, 40, inf), 0.05, 1e-15);
    EXPECT_NEAR(synthesis_power(one_sided, a, 40, inf), 0.05, 1e-15);
    // No effect under the two-sided equality frame: the level, whatever K.
    EXPECT_NEAR(synthesis_power(Review{1000, 0, false}, a, 0, 0.2), 0.05, 1e-15);
}

TEST(MetaReview, ISquaredOfOneHalfDoublesThePooledVariance) {
    // τ² = I²/(1 − I²)·v = v, so 2K studies under I² 0.5 have the power of K
    // studies under a fixed-effect model.
    Inputs in;
    in.nums = {{"i_squared", 0.5}};
    // 0.5/(1 − 0.5) × 0.25 = 0.25, equal to the within-study variance in the last argument.
    const auto tau2 = heterogeneity_to_canonical("i_squared", in.values(), true, false, 0.25);
    ASSERT_TRUE(tau2 && *tau2);
    EXPECT_EQ(**tau2, 0.25);
    const Analysis a;
    // The squared standard errors agree: (0.25 + 0.25)/20 = 0.25/10 = 0.025.
    EXPECT_NEAR(synthesis_power(Review{20, **tau2, false}, a, 0.3, 0.25),
                synthesis_power(Review{10, 0, false}, a, 0.3, 0.25), 1e-15);
}

TEST(MetaReview, TheCeilingAlongThePerStudySize) {
    const Analysis a;
    // A fixed-effect review has no ceiling.
    EXPECT_FALSE(per_study_ceiling(Review{10, 0, false}, a, 0.4));
    const auto ceiling = per_study_ceiling(Review{10, 0.05, false}, a, 0.4);
    ASSERT_TRUE(ceiling);
    // The standard error left at the ceiling is √(0.05/10) ≈ 0.071. The ceiling makes this very
    // call, so the values match exactly.
    EXPECT_EQ(ceiling->value, synthesis_power(Review{10, 0.05, false}, a, 0.4, 0));
    EXPECT_EQ(ceiling->message,
              "at 10 studies the studies can grow without bound and the between-study variance "
              "τ² = 0.05 remains, so the pooled effect's variance cannot fall below τ²/K; add "
              "studies");
    // The object is kept in a variable so that French stays in force for the check below, and the
    // English checks therefore come first.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(per_study_ceiling(Review{10, 0.05, false}, a, 0.4)->message,
              "avec 10 études, la taille des études peut croître sans limite mais la variance "
              "inter-études τ² = 0,05 demeure, si bien que la variance de l’effet combiné ne peut "
              "descendre sous τ²/K\u202F; ajoutez des études");
}

TEST(MetaReview, TheHeterogeneitySpellings) {
    Inputs in;
    // All three spellings are present at once, so only the variant decides which one is read.
    in.nums = {{"tau_squared", 0.04}, {"heterogeneity_ratio", 0.5}, {"i_squared", 0.2}};
    const Values values = in.values();
    // The fourth column is the expected answer, either "converted" or the id of the refused
    // parameter. At v = 0.2 the ratio gives 0.5 × 0.2 = 0.1 and I² gives 0.2/0.8 × 0.2 = 0.05.
    // Setting the solved flag refuses those two but not τ² itself. The refused rows carry a τ² of
    // 0 that is not compared.
    const struct {
        const char* variant;
        bool available, solved;
        const char* answer;
        double tau2;
    } cases[] = {
        {"tau_squared", false, true, "converted", 0.04},
        {"heterogeneity_ratio", true, false, "converted", 0.1},
        {"i_squared", true, false, "converted", 0.05},
        {"heterogeneity_ratio", false, false, "heterogeneity_ratio", 0},
        {"heterogeneity_ratio", true, true, "heterogeneity_ratio", 0},
        {"i_squared", true, true, "i_squared", 0},
    };
    for (const auto& c : cases) {
        const auto tau2 = heterogeneity_to_canonical(c.variant, values, c.available, c.solved, 0.2);
        const std::string answer = refusal_of(tau2, "converted");
        // A refusal starts with the parameter's id and a colon, so the cut leaves the id. Without
        // a colon, substr keeps the whole text.
        EXPECT_EQ(answer.substr(0, answer.find(':')), c.answer) << c.variant;
        if (tau2) {
            EXPECT_NEAR(tau2->value(), c.tau2, 1e-15) << c.variant;
        }
    }
    EXPECT_EQ(refusal_of(heterogeneity_to_canonical("ratio", values, true, false, 0.2)),
              "unknown_parameterisation");
    Inputs empty;
    // The flags passed here are ones that refuse an entered ratio, so a missing entry is answered
    // before they matter.
    EXPECT_TRUE(gives_nothing(
        heterogeneity_to_canonical("heterogeneity_ratio", empty.values(), false, true, 0)));

    // Back from τ² 0.1 at v 0.2.
    EXPECT_EQ(heterogeneity_from_canonical("heterogeneity_ratio", true, 0.1, 0.2),
              (std::vector<IdValue>{{"heterogeneity_ratio", 0.5}}));
    // I² = 0.1/(0.1 + 0.2) = 1/3.
    EXPECT_NEAR(heterogeneity_from_canonical("i_squared", true, 0.1, 0.2)->at(0).value, 1.0 / 3,
                1e-15);
    // τ² goes back as it is and needs neither the flag nor a positive v.
    EXPECT_EQ(heterogeneity_from_canonical("tau_squared", false, 0.1, 0),
              (std::vector<IdValue>{{"tau_squared", 0.1}}));
    EXPECT_FALSE(heterogeneity_from_canonical("i_squared", false, 0.1, 0.2));
    // The ratio is τ²/v, which has no value at v = 0.
    EXPECT_FALSE(heterogeneity_from_canonical("heterogeneity_ratio", true, 0.1, 0));
}

TEST(MetaReview, TheDesignOfTheStudies) {
    Inputs in;
    in.nums = {{"icc", 0.05}, {"cluster_size", 8}, {"cluster_size_cv", 0.65}};
    // 1 + ((0.65² + 1) × 8 − 1) × 0.05 = 1 + 10.38 × 0.05 = 1.519.
    EXPECT_NEAR(clustering_to_canonical("cluster", in.values())->value(), 1.519, 1e-12);
    in.nums = {{"icc", 0.04}, {"cluster_size", 15}, {"cluster_size_cv", 0.65}};
    // 1 + (1.4225 × 15 − 1) × 0.04 = 1 + 20.3375 × 0.04 = 1.8135.
    EXPECT_NEAR(clustering_to_canonical("cluster", in.values())->value(), 1.8135, 1e-12);
    // One design effect cannot determine three entries, so the cluster variant hands back the ones
    // already there.
    EXPECT_EQ(
        clustering_from_canonical("cluster", in.nums),
        (std::vector<IdValue>{{"icc", 0.04}, {"cluster_size", 15}, {"cluster_size_cv", 0.65}}));
    // A missing CV is not taken as 0: neither direction gives an answer without it.
    in.nums.erase("cluster_size_cv");
    EXPECT_TRUE(gives_nothing(clustering_to_canonical("cluster", in.values())));
    EXPECT_FALSE(clustering_from_canonical("cluster", in.nums));
    EXPECT_FALSE(clustering_from_canonical("design_effect", in.nums));
    EXPECT_EQ(refusal_of(clustering_to_canonical("clusters", in.values())),
              "unknown_parameterisation");
}

TEST(MetaReview, TheSharedRows) {
    // With no study count, only the variance row can be given.
    const auto rows = shared_rows({}, 0.3, 0.1, 50);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "within_study_variance");
    EXPECT_EQ(rows[0].value, 0.3);
    // K′ = ⌈K − 1e-9⌉.
    for (const auto& [k, whole] : {std::pair{9.0000000005, 9.0}, std::pair{9.000000002, 10.0}}) {
        // The two inputs lie on either side of the slack: an excess of 5e-10 is dropped, while
        // 2e-9 costs one more study.
        const auto at_k = shared_rows({{"studies", k}}, 0.3, 0.1, 50);
        ASSERT_EQ(at_k.size(), 3u);
        EXPECT_EQ(at_k[1].id, "pooled_standard_error");
        EXPECT_EQ(at_k[1].value, std::sqrt(0.4 / whole));
        EXPECT_EQ(at_k[2].id, "subjects_total");
        EXPECT_EQ(at_k[2].value, 50 * whole);
    }
}

TEST(MetaReview, TheModelAndDesignClauses) {
    EXPECT_EQ(model_clause(0, 0.3), "a fixed-effect model");
    // I² 0.1/0.3 = 0.3333… rounds to 0.333; 0.0005/0.001 = 0.5 exactly.
    EXPECT_EQ(model_clause(0.1, 0.2),
              "a random-effects model with a between-study variance of "
              "0.1 (I² 0.333)");
    EXPECT_EQ(model_clause(0.0005, 0.0005),
              "a random-effects model with a between-study variance of 0.0005 (I² 0.5)");
    // A design effect of exactly 1 adds no clause, even for a cluster design of known size.
    EXPECT_EQ(design_clause(true, true, 1, 8), "");
    EXPECT_EQ(design_clause(true, true, 1.519, 8),
              ", the studies being cluster-randomised with clusters of 8 on average (design "
              "effect 1.519)");
    // The size is flagged as unknown, so the 0 passed for it must not reach the text.
    EXPECT_EQ(design_clause(true, false, 1.519, 0),
              ", each study carrying a design effect of 1.519");
    // A known cluster size is not mentioned unless the cluster variant was chosen.
    EXPECT_EQ(design_clause(false, true, 2, 8), ", each study carrying a design effect of 2");
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(model_clause(0.1, 0.2),
              "un modèle à effets aléatoires avec une variance inter-études de 0,1 (I² 0,333)");
    EXPECT_EQ(design_clause(true, true, 1.519, 8),
              ", les études étant randomisées en grappes de 8 sujets en moyenne (effet de plan "
              "1,519)");
}

}  // namespace
}  // namespace sorvelt::meta
