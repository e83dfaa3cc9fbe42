// The explanations of a target power that no size reaches, and the cases in
// which the search's own failure stands.

#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/power_diagnosis.hpp"
#include "core/engine/size_search.hpp"
#include "core/engine/tests/test_kernels.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

using testing::Answer;
using testing::Inputs;
using testing::ScriptedKernel;
using testing::Statistic;
using testing::TwoSampleMeans;

const SizeAxis per_arm = SizeAxis::participants("n", "Participants per arm (n)");

ComputeError failure(const Method& kernel, const Inputs& in, Analysis analysis, double goal,
                     const SizeAxis& axis = per_arm) {
    const auto solved = solve_size(in.over(kernel, analysis), goal, in.sizes, axis, "sample_size");
    EXPECT_FALSE(solved.has_value());
    return solved ? ComputeError::cancelled() : solved.error();
}

Inputs means(double difference) {
    Inputs in;
    in.nums = {{"difference", difference}, {"sd", 1.0}};
    return in;
}

TEST(PowerDiagnosis, EffectOnTheNullOfEachFrame) {
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        Frame frame;
        double alpha, difference;
        const char* because;
        const char* remedy;
    };
    const Case cases[] = {
        {Frame::equality(), 0.05, 0.0,
         "the effect entered is exactly the value the test compares against (a difference of "
         "zero, a ratio of one)",
         "Enter the smallest effect worth detecting"},
        {Frame::superiority(0.5), 0.05, 0.5,
         "the effect entered sits exactly on the superiority margin (0.5 on the test's scale)",
         "Enter the smallest effect worth detecting beyond the margin"},
        {Frame::non_inferiority(0.5), 0.05, -0.5,
         "the effect entered sits exactly on the non-inferiority margin (-0.5 on the test's "
         "scale, the margin the other way)",
         "Enter the assumed true effect, usually zero"},
    };
    for (const Case& c : cases) {
        const TwoSampleMeans kernel(Statistic::z);
        const ComputeError e = failure(kernel, means(c.difference), {c.frame, c.alpha}, 0.8);
        EXPECT_EQ(testing::target_of(e), "sample_size");
        EXPECT_EQ(testing::detail_of(e),
                  std::string("the power is 0.05 at every size from 2 to 536870912 participants "
                              "per arm, so no size reaches the target 0.8: ") +
                      c.because +
                      ", and a larger study only ever rejects at the significance level. " +
                      c.remedy);
    }
}

TEST(PowerDiagnosis, EffectPointingTheWrongWay) {
    const i18n::Scope english(i18n::Lang::En);
    const TwoSampleMeans kernel(Statistic::z);
    const ComputeError e = failure(kernel, means(-0.5), {Frame::superiority(0.1), 0.025}, 0.9);
    // Φ(−0.6 − z(0.975)) at 2 per arm; 0 at the top.
    EXPECT_EQ(testing::detail_of(e),
              "the power falls as the size grows, from 0.005234 at 2 to 0 at 536870912 "
              "participants per arm, so no size reaches the target 0.9: the effect entered points "
              "the other way from the one the test looks for. Check the direction of the effect, "
              "of a one-sided test, or of the margin");
}

TEST(PowerDiagnosis, EffectTooSmall) {
    const i18n::Scope english(i18n::Lang::En);
    ScriptedKernel kernel;
    kernel.power_fn = [](const PowerContext& ctx) -> Answer {
        const double n = ctx.sizes.at("n");
        return 0.3 * n / (n + 1);
    };
    const ComputeError e = failure(kernel, {}, {}, 0.9);
    EXPECT_EQ(testing::detail_of(e),
              "no size up to 536870912 participants per arm reaches the target power 0.9: the "
              "power there is 0.3. The effect entered is too small for any study of that size");
}

TEST(PowerDiagnosis, LooksNoFurtherThanTheMethodsLimit) {
    const i18n::Scope english(i18n::Lang::En);
    ScriptedKernel kernel;
    // The target would be met at 1600, beyond the limit of 1000.
    kernel.power_fn = [](const PowerContext& ctx) -> Answer {
        return std::min(1.0, ctx.sizes.at("n") / 2000);
    };
    kernel.limit = 1000.0;
    const ComputeError e = failure(kernel, {}, {}, 0.8);
    EXPECT_EQ(testing::detail_of(e),
              "no size up to 1000 participants per arm reaches the target power 0.8: the power "
              "there is 0.5. The effect entered is too small for any study of that size");
}

TEST(PowerDiagnosis, SearchFailureStandsWhereTheTopMeetsTheTarget) {
    const i18n::Scope english(i18n::Lang::En);
    ScriptedKernel kernel;
    // Whole sizes from 10 to 29 miss the target, so the walk cannot settle;
    // the power at the top does meet it.
    kernel.power_fn = [](const PowerContext& ctx) -> Answer {
        const double x = ctx.sizes.at("n");
        if (x == std::floor(x) && x >= 10 && x < 30) return 0.1;
        return std::min(1.0, x / 12.875);
    };
    const ComputeError e = failure(kernel, {}, {}, 0.8);
    EXPECT_EQ(testing::detail_of(e),
              "the power changes too little, or not steadily, from one size to the next near 24 "
              "participants per arm for the search to settle on the smallest size that reaches "
              "the target: enter a lower target power, or compute the power at sizes around 24");
}

TEST(PowerDiagnosis, ExactTestAtTheLevel) {
    const i18n::Scope english(i18n::Lang::En);
    ScriptedKernel kernel;
    kernel.kind = SizeSearch::exhaustive;
    kernel.power_fn = [](const PowerContext&) -> Answer { return 0.04; };
    const ComputeError e =
        failure(kernel, {}, {}, 0.8, SizeAxis::participants("m", "Clusters sampled (m)"));
    EXPECT_EQ(testing::detail_of(e),
              "the power is no more than the significance level 0.05 at any size up to 50000 "
              "clusters sampled (it is 0.04 there), so no size reaches the target 0.8: the effect "
              "entered is the value the test compares against, or points the other way from the "
              "one the test looks for. Enter the smallest effect worth detecting, in the direction "
              "the test looks");
}

// An exact test held at its level by the method's own limit cannot tell an
// effect too small for that limit from one on the null: the explanation
// names the limit and every cause, in the thread's language.
TEST(PowerDiagnosis, ExactTestAtTheLevelAtTheMethodsLimit) {
    ScriptedKernel kernel;
    kernel.kind = SizeSearch::exhaustive;
    kernel.limit = 5000.0;
    kernel.power_fn = [](const PowerContext&) -> Answer { return 0.048845; };
    const SizeAxis pairs = SizeAxis::participants("pairs", "Pairs");
    {
        const i18n::Scope english(i18n::Lang::En);
        EXPECT_EQ(testing::detail_of(failure(kernel, {}, {}, 0.8, pairs)),
                  "the power is no more than the significance level 0.05 at any size up to 5000 "
                  "pairs, the largest this method admits (it is 0.048845 there), so no size it "
                  "admits reaches the target 0.8: the effect entered is too small to be detected "
                  "within that size, unless it is the value the test compares against or points "
                  "the other way from the one the test looks for. Enter a larger effect, in the "
                  "direction the test looks, or size the study by a method without that limit");
    }
    const i18n::Scope french(i18n::Lang::Fr);
    EXPECT_EQ(testing::detail_of(failure(kernel, {}, {}, 0.8, pairs)),
              "la puissance ne dépasse le risque de première espèce 0,05 pour aucun effectif "
              "jusqu’à 5\u202F000 (pairs), le plus grand que cette méthode admette\u202F; elle y "
              "vaut 0,048845, si bien qu’aucun effectif admis n’atteint la puissance visée "
              "0,8\u202F: l’effet saisi est trop petit pour être détecté dans cette limite, à "
              "moins qu’il ne soit la valeur de référence du test ou n’aille dans le sens opposé "
              "à celui que le test recherche. Saisissez un effet plus grand, dans le sens que le "
              "test recherche, ou dimensionnez l’étude avec une méthode qui n’a pas cette limite");
}

// Along a duration the explanations speak of lengths: a power that levels
// off below the target with ever longer follow-up is too small an effect
// for the other sizes entered.
TEST(PowerDiagnosis, AlongADurationTheExplanationSpeaksOfLengths) {
    ScriptedKernel kernel;
    kernel.power_fn = [](const PowerContext& ctx) -> Answer {
        return 0.3 * (1 - std::exp(-ctx.sizes.at("follow_up")));
    };
    const SizeAxis follow_up =
        SizeAxis::duration("follow_up", "Follow-up after accrual (F)", "years");
    {
        const i18n::Scope english(i18n::Lang::En);
        EXPECT_EQ(testing::detail_of(failure(kernel, {}, {}, 0.9, follow_up)),
                  "no follow-up after accrual up to 536870912 reaches the target power 0.9: the "
                  "power there is 0.3. The effect entered is too small for the other sizes "
                  "entered, however long the follow-up after accrual: enter a larger study or a "
                  "larger effect");
    }
    const i18n::Scope french(i18n::Lang::Fr);
    EXPECT_EQ(testing::detail_of(failure(kernel, {}, {}, 0.9, follow_up)),
              "aucune valeur jusqu’à 536\u202F870\u202F912 (follow-up after accrual) n’atteint la "
              "puissance visée 0,9\u202F: la puissance y vaut 0,3. L’effet saisi est trop petit "
              "pour les autres tailles saisies, quelle que soit cette durée\u202F: saisissez des "
              "effectifs plus grands ou un effet plus grand");
}

TEST(PowerDiagnosis, OnlyNoSolutionFromAnEvaluableKernelIsExplained) {
    ScriptedKernel kernel;
    // Not a probability at every size: the search's refusal stands.
    kernel.power_fn = [](const PowerContext&) -> Answer { return std::nan(""); };
    const ComputeError e = failure(kernel, {}, {}, 0.8);
    EXPECT_EQ(testing::target_of(e), "power");

    kernel.power_fn = [](const PowerContext&) -> Answer {
        return std::unexpected(ComputeError::missing_parameter("sd"));
    };
    EXPECT_EQ(failure(kernel, {}, {}, 0.8), ComputeError::missing_parameter("sd"));

    auto f = [](double) -> SizeValue { return -0.75; };
    const Analysis analysis;
    const UnreachedTarget search{0.8, SizeSearch::continuous, analysis, "n", "sample_size",
                                 1000000000};
    EXPECT_EQ(diagnose_unreached(f, search, ComputeError::cancelled()), ComputeError::cancelled());
}

TEST(AlongAxis, CutsBeforeTheFirstParenthesisInLowerCase) {
    EXPECT_EQ(along_axis("Clusters sampled (m)"), "clusters sampled");
    EXPECT_EQ(along_axis("Participants per arm"), "participants per arm");
    EXPECT_EQ(along_axis("Events (d) (total)"), "events");
}

}  // namespace
}  // namespace sorvelt::engine
