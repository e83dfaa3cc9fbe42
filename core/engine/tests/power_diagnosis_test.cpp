// The explanations of a target power that no size reaches, and the cases in
// which the search's own failure stands.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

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
                     const SizeAxis& axis = per_arm, std::string_view margin_label = {}) {
    const auto solved =
        solve_size(in.over(kernel, analysis), goal, in.sizes, axis, "sample_size", margin_label);
    EXPECT_FALSE(solved.has_value());
    return solved ? ComputeError::cancelled() : solved.error();
}

Inputs means(double difference) {
    Inputs in;
    in.nums = {{"difference", difference}, {"sd", 1.0}};
    return in;
}

// The power stays at the level: an effect on the value the test compares
// against is named so under each frame; one merely close to it needs a size
// beyond the largest searched. The z test is evaluated from 1 per arm.
TEST(PowerDiagnosis, AtTheLevelTheEffectIsOnTheNullOrTooCloseToIt) {
    const i18n::Scope english(i18n::Lang::En);
    const std::string level = " and a larger study only ever rejects at the significance level. ";
    struct Case {
        Frame frame;
        double difference;
        const char* seen;
        std::string cause;
    };
    const char* const flat =
        "the power is 0.05 at every size from 1 up to the largest searched (1000000000 "
        "participants per arm)";
    const Case cases[] = {
        {Frame::equality(), 0.0, flat,
         "the effect entered is exactly the value the test compares against (a difference of "
         "zero, a ratio of one)," +
             level + "Enter the smallest effect worth detecting"},
        {Frame::superiority(0.5), 0.5, flat,
         "the effect entered sits exactly on the superiority margin (0.5 on the test's scale)," +
             level + "Enter the smallest effect worth detecting beyond the margin"},
        {Frame::non_inferiority(0.5), -0.5, flat,
         "the effect entered sits exactly on the non-inferiority margin (\u22120.5 on the test's "
         "scale, the margin the other way)," +
             level + "Enter the assumed true effect, usually zero"},
        // Two one-sided tests on a limit rise towards the level from below.
        {Frame::equivalence(0.5), 0.5,
         "the power rises with the size (participants per arm) but is still 0.05 at the largest "
         "size searched (1000000000 participants per arm)",
         "the effect entered sits exactly on an equivalence limit (±0.5 on the test's scale)," +
             level + "Enter the assumed true effect, usually zero"},
        // A difference of 1e-9 SD needs some 1.6e19 per arm.
        {Frame::equality(), 1e-9, flat,
         "the effect entered is not the value the test compares against, but so close to it that "
         "the size it needs lies beyond the largest size searched. Enter the smallest effect "
         "worth detecting"},
    };
    for (const Case& c : cases) {
        const TwoSampleMeans kernel(Statistic::z);
        const ComputeError e = failure(kernel, means(c.difference), {c.frame, 0.05}, 0.8);
        EXPECT_EQ(testing::target_of(e), "sample_size");
        EXPECT_EQ(testing::detail_of(e),
                  std::string(c.seen) + ", so no size reaches the target power 0.8: " + c.cause)
            << c.difference;
    }
}

// The power falls to the level or below as the size grows: the truth lies
// where the test's hypothesis holds. An effect on the wrong side of a
// margin points the other way; a true difference outside equivalence limits
// is named so, with the margin's field as the form shows it.
TEST(PowerDiagnosis, ThePowerFallsWhereTheHypothesisHolds) {
    const i18n::Scope english(i18n::Lang::En);
    const TwoSampleMeans kernel(Statistic::z);
    // Φ(−0.6/√2 − z(0.975)) at 1 per arm (mpmath); 0 at the top.
    EXPECT_EQ(
        testing::detail_of(failure(kernel, means(-0.5), {Frame::superiority(0.1), 0.025}, 0.9)),
        "the power is highest at a size of 1 (participants per arm), where it is 0.008557, "
        "and falls as the size grows, to 0 at the largest size searched (1000000000 "
        "participants per arm), so no size reaches "
        "the target power 0.9: the effect entered points the other way from the one the "
        "test looks for. Check the direction of the effect, of a one-sided test, or of the "
        "margin");
    // Two one-sided tests against a margin of 0.03 with a difference of 0.05
    // conclude equivalence at most 0.0015 of the time, at 7751 per arm (the
    // largest over whole sizes by mpmath 1.2.1), and ever less beyond.
    const Analysis equivalence{Frame::equivalence(0.03), 0.05};
    EXPECT_EQ(testing::detail_of(failure(kernel, means(0.05), equivalence, 0.8, per_arm,
                                         "Equivalence limit, as a ratio (1.25 for the standard "
                                         "80–125% limits)")),
              "the power is highest at a size of 7751 (participants per arm), where it is "
              "0.001501, and falls as the size grows, to 0 at the largest size searched "
              "(1000000000 participants per arm), so no "
              "size reaches the target power 0.8: the true value lies outside the equivalence "
              "limits. Enter an assumed true value inside them, or a wider “Equivalence limit, "
              "as a ratio”");
    const i18n::Scope french(i18n::Lang::Fr);
    EXPECT_EQ(testing::detail_of(failure(kernel, means(0.05), equivalence, 0.8, per_arm,
                                         "Borne d’équivalence, en rapport (1,25 …)")),
              "la puissance est la plus élevée pour un effectif de 7\u202F751 (participants per "
              "arm), où elle vaut 0,001501, puis diminue quand l’effectif augmente, jusqu’à 0 au "
              "plus grand effectif essayé (1\u202F000\u202F000\u202F000 participants per arm), si bien "
              "qu’aucun effectif n’atteint la puissance visée "
              "0,8\u202F: la valeur vraie se situe hors des bornes d’équivalence. Saisissez une "
              "valeur vraie supposée comprise entre ces bornes, ou élargissez «\u202FBorne "
              "d’équivalence, en rapport\u202F»");
}

// An effect known to sit on the null is named so whatever the power does
// short of rising above the level: below it, where several comparisons
// share the level (Tukey's per-comparison power at no difference falls from
// 0.025 to 0.019 at a family-wise 0.05) or every one of several tests must
// reject (0.05² for two), and flat above it, where a method's power at its
// null is not its level. The same powers with an effect entered off the
// null keep their explanations.
TEST(PowerDiagnosis, AnEffectOnTheNullIsNamedSoWhereThePowerIsNotTheLevel) {
    struct Case {
        const char* what;
        std::function<double(double)> power;
        double difference;
        std::string english;
        std::string french;
    };
    const std::string null_en =
        "the effect entered is exactly the value the test compares against (a difference of "
        "zero, a ratio of one), and a larger study ";
    const std::string null_fr =
        "l’effet saisi est exactement la valeur de référence du test (une différence nulle, un "
        "rapport égal à un), et une étude plus grande ";
    const std::string remedy_en = ". Enter the smallest effect worth detecting";
    const std::string remedy_fr = ". Saisissez le plus petit effet qu’il importe de détecter";
    const auto falling = [](double n) { return 0.019 + 0.006 / n; };
    const Case cases[] = {
        {"falling below the level", falling, 0.0,
         "the power is highest at a size of 1 (participants per arm), where it is 0.025, and "
         "falls as the size grows, to 0.019 at the largest size searched (1000000000 "
         "participants per arm), so no size reaches the target power 0.8: " +
             null_en + "does not raise the power" + remedy_en,
         "la puissance est la plus élevée pour un effectif de 1 (participants per arm), où elle "
         "vaut 0,025, puis diminue quand l’effectif augmente, jusqu’à 0,019 au plus grand "
         "effectif essayé (1\u202F000\u202F000\u202F000 participants per arm), si bien qu’aucun "
         "effectif n’atteint la puissance visée 0,8\u202F: " +
             null_fr + "n’augmente pas la puissance" + remedy_fr},
        {"flat below the level", [](double) { return 0.0025; }, 0.0,
         "the power is 0.0025 at every size from 1 up to the largest searched (1000000000 "
         "participants per arm), so no size reaches the target power 0.8: " +
             null_en + "never rejects more often than at the significance level" + remedy_en,
         "la puissance vaut 0,0025 pour tout effectif de 1 jusqu’au plus grand essayé "
         "(1\u202F000\u202F000\u202F000 participants per arm), si bien qu’aucun effectif n’atteint la puissance visée "
         "0,8\u202F: " +
             null_fr + "ne rejette jamais plus souvent qu’au niveau du risque de première espèce" +
             remedy_fr},
        {"flat above the level", [](double) { return 0.072; }, 0.0,
         "the power is 0.072 at every size from 1 up to the largest searched (1000000000 "
         "participants per arm), so no size reaches the target power 0.8: " +
             null_en + "does not raise the power" + remedy_en,
         ""},
        {"falling below the level off the null", falling, 0.5,
         "the power is highest at a size of 1 (participants per arm), where it is 0.025, and "
         "falls as the size grows, to 0.019 at the largest size searched (1000000000 "
         "participants per arm), so no size reaches the target power 0.8: the effect entered is "
         "not the value the test compares against, but "
         "so close to it that the size it needs lies beyond the largest size searched. Enter "
         "the smallest effect worth detecting",
         ""},
    };
    ScriptedKernel kernel;
    for (const Case& c : cases) {
        kernel.power_fn = [&c](const PowerContext& ctx) -> Answer {
            return c.power(ctx.sizes.at("n"));
        };
        Inputs in;
        in.nums = {{"difference", c.difference}};
        for (const i18n::Lang lang : {i18n::Lang::En, i18n::Lang::Fr}) {
            const std::string& expected = lang == i18n::Lang::En ? c.english : c.french;
            if (expected.empty()) continue;
            const i18n::Scope scope(lang);
            EXPECT_EQ(testing::detail_of(failure(kernel, in, {}, 0.8)), expected) << c.what;
        }
    }
}

// A power that peaks between two doublings and falls again is climbed to
// its peak, which the explanation names with where it is reached.
TEST(PowerDiagnosis, APeakBetweenDoublingsIsNamedWhereItIs) {
    const i18n::Scope english(i18n::Lang::En);
    ScriptedKernel kernel;
    kernel.power_fn = [](const PowerContext& ctx) -> Answer {
        const double from_peak = std::log(ctx.sizes.at("n") / 100);
        return 0.1 + 0.55 * std::exp(-from_peak * from_peak);
    };
    EXPECT_EQ(testing::detail_of(failure(kernel, {}, {}, 0.8)),
              "the power is highest at a size of 100 (participants per arm), where it is 0.65, "
              "and falls as the size grows, to 0.1 at the largest size searched (1000000000 "
              "participants per arm), so no size "
              "reaches the target power 0.8: no size does better than that peak. Enter a target "
              "power of at most 0.65");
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
              "the power rises with the size (participants per arm) but is still 0.3 at the "
              "largest size searched (1000000000 participants per arm), so no size reaches the "
              "target power 0.9: the size this "
              "effect needs lies beyond the largest size searched. Enter a larger effect, or a "
              "lower target power");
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
              "the power rises with the size (participants per arm) but is still 0.5 at the "
              "largest size searched (1000 participants per arm), so no size reaches the target "
              "power 0.8: the size this effect needs lies beyond 1000 (participants per arm), the largest size this method "
              "admits. Enter a larger effect, or a lower target power");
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

// An exact test whose effect is known to lie off its null on the side the
// test looks for (a two-sided test, or a power that grows with the size)
// is short of information, not pointing the other way: a Poisson rate of
// 1.5 against 1 over too little exposure per unit. One known to sit on the
// null is named so.
TEST(PowerDiagnosis, ExactTestAtTheLevelWithAnEffectOffTheNullOrOnIt) {
    const i18n::Scope english(i18n::Lang::En);
    ScriptedKernel kernel;
    kernel.kind = SizeSearch::exhaustive;
    const auto rising = [](const PowerContext& ctx) -> Answer {
        return 0.003 * ctx.sizes.at("m") / 50000;
    };
    const std::string too_small =
        "the power is no more than the significance level 0.05 at any size up to 50000 units, "
        "where the search of an exact test stops (it is 0.003 there), so no size reaches the "
        "target 0.8: the effect entered is not the value the test compares against, but with the "
        "other values entered no study of that size detects it. Enter a larger effect, or other "
        "values that make each unit more informative";
    const std::string either =
        "the power is no more than the significance level 0.05 at any size up to 50000 units (it "
        "is 0.04 there), so no size reaches the target 0.8: the effect entered is the value the "
        "test compares against, or points the other way from the one the test looks for. Enter "
        "the smallest effect worth detecting, in the direction the test looks";
    struct Case {
        const char* what;
        const char* tails;
        bool rises;
        double difference;
        std::string detail;
    };
    const Case cases[] = {
        {"two-sided, off the null", "two_sided", false, 0.5, ""},
        {"one-sided, rising", "one_sided", true, 0.5, too_small},
        {"one-sided, flat", "one_sided", false, 0.5, either},
        {"two-sided, on the null", "two_sided", false, 0.0,
         "the power is 0.04 at every size from 1 up to the largest searched (50000 units), "
         "so no size "
         "reaches the target power 0.8: the effect entered is exactly the value the test "
         "compares against (a difference of zero, a ratio of one), and a larger study only ever "
         "rejects at the significance level. Enter the smallest effect worth detecting"},
    };
    const SizeAxis units = SizeAxis::participants("m", "Units");
    for (const Case& c : cases) {
        kernel.power_fn = c.rises ? std::function<Answer(const PowerContext&)>(rising)
                                  : [](const PowerContext&) -> Answer { return 0.04; };
        Inputs in;
        in.nums = {{"difference", c.difference}};
        in.choices = {{"tails", c.tails}};
        std::string expected = c.detail;
        if (expected.empty()) {
            expected = too_small;
            expected.replace(expected.find("0.003"), 5, "0.04");
        }
        EXPECT_EQ(testing::detail_of(failure(kernel, in, {}, 0.8, units)), expected) << c.what;
    }
}

// A power that only wavers about the level by its rounding neither falls
// nor rises: under a two-sided test an effect off the null is too close to
// it, and under a one-sided one it may also point the other way.
TEST(PowerDiagnosis, APowerWaveringAboutTheLevelIsAnEffectTooCloseToTheNull) {
    const i18n::Scope english(i18n::Lang::En);
    ScriptedKernel kernel;
    kernel.power_fn = [](const PowerContext& ctx) -> Answer {
        const double n = ctx.sizes.at("n");
        return 0.05 + (n > 1e6 && n < 5e8 ? 1e-6 : -1e-6);
    };
    Inputs in;
    in.nums = {{"difference", 1e-8}};
    const std::string seen =
        "the power moves no further than 0.000001 from the significance level 0.05 at any size "
        "from 1 up to the largest searched (1000000000 participants per arm), so no size reaches "
        "the target "
        "power 0.8: ";
    EXPECT_EQ(testing::detail_of(failure(kernel, in, {}, 0.8)),
              seen +
                  "the effect entered is not the value the test compares against, but so close "
                  "to it that the size it needs lies beyond the largest size searched. Enter "
                  "the smallest effect worth detecting");
    in.choices = {{"tails", "one_sided"}};
    EXPECT_EQ(testing::detail_of(failure(kernel, in, {}, 0.8)),
              seen +
                  "the effect entered is so close to the value the test compares against that "
                  "the size it needs lies beyond the largest size searched, or it points the "
                  "other way from the one the test looks for. Check its direction, or enter the "
                  "smallest effect worth detecting");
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

// Along a duration the explanations speak of lengths, in the method's own
// time units: a power that levels off below the target with ever longer
// follow-up is too small an effect for the other sizes entered.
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
                  "the power rises with the follow-up after accrual but is still 0.3 at the "
                  "longest searched (1000000000 time units), so no follow-up after accrual reaches the "
                  "target power 0.9: "
                  "the effect entered is too small for the other sizes entered, however long the "
                  "follow-up after accrual: enter a larger study or a larger effect");
    }
    const i18n::Scope french(i18n::Lang::Fr);
    EXPECT_EQ(testing::detail_of(failure(kernel, {}, {}, 0.9, follow_up)),
              "la puissance augmente avec la valeur (follow-up after accrual) mais ne vaut encore "
              "que 0,3 pour la plus grande essayée (1\u202F000\u202F000\u202F000 unités de temps), si "
              "bien qu’aucune valeur (follow-up after "
              "accrual) n’atteint la puissance visée 0,9\u202F: l’effet saisi est trop petit pour "
              "les autres tailles saisies, quelle que soit cette durée (follow-up after "
              "accrual)\u202F: saisissez des effectifs plus grands ou un effet plus grand");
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
    EXPECT_EQ(field_label("Equivalence limit, as a ratio (1.25 for …)"),
              "Equivalence limit, as a ratio");
    EXPECT_EQ(field_label("Margin"), "Margin");
}

}  // namespace
}  // namespace sorvelt::engine
