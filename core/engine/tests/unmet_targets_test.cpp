// The explanations of a precision or assurance target that no size up to
// the largest searched reaches, and the cases in which the search's own
// failure stands.

#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/tests/test_kernels.hpp"
#include "core/engine/unmet_targets.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

using testing::Answer;
using testing::Inputs;
using testing::ScriptedKernel;

const SizeAxis per_arm = SizeAxis::participants("n", "Participants per arm (n)");

ComputeError bracket_failure() {
    return ComputeError::no_solution("precision", "no sign change found while expanding the bracket");
}

// Judged at the largest size the search probed, the ceiling of 1e9, which is
// no property of the design and is named as the largest size searched.
TEST(UnmetTargets, AHalfWidthThatLevelsOffAboveTheTargetIsNamedAtTheTop) {
    ScriptedKernel kernel;
    // The half-width falls towards 1.96, never to the target 1.
    kernel.half_width_fn = [](const PowerContext& ctx) -> Answer {
        return 1.96 + 1 / std::sqrt(ctx.sizes.at("n"));
    };
    const Inputs in;
    const Evaluation at = in.over(kernel);
    const UnmetSearch search{at, in.sizes, per_arm, 1.0, 1e9};
    {
        const i18n::Scope english(i18n::Lang::En);
        const ComputeError e = unmet_half_width(search, bracket_failure());
        EXPECT_EQ(testing::target_of(e), "precision");
        EXPECT_EQ(testing::detail_of(e),
                  "no size brings the confidence-interval half-width down to the target 1: it is "
                  "still 1.960032 at the largest size searched (1000000000 participants per "
                  "arm). Enter a wider target half-width");
    }
    const i18n::Scope french(i18n::Lang::Fr);
    EXPECT_EQ(testing::detail_of(unmet_half_width(search, bracket_failure())),
              "aucun effectif ne ramène la demi-largeur de l’intervalle de confiance à la cible "
              "1\u202F: elle vaut encore 1,960032 au plus grand effectif essayé (1\u202F000\u202F000\u202F000 "
              "participants per arm). Saisissez une demi-largeur visée plus grande");
}

// A cap of the method's own is named with its value.
TEST(UnmetTargets, AHalfWidthShortAtTheMethodsCapNamesTheCap) {
    const i18n::Scope english(i18n::Lang::En);
    ScriptedKernel kernel;
    kernel.half_width_fn = [](const PowerContext& ctx) -> Answer {
        return 1.96 + 1 / std::sqrt(ctx.sizes.at("n"));
    };
    const Inputs in;
    const Evaluation at = in.over(kernel);
    const UnmetSearch search{at, in.sizes, per_arm, 1.0, 5000, true};
    EXPECT_EQ(testing::detail_of(unmet_half_width(search, bracket_failure())),
              "no size up to 5000 participants per arm brings the confidence-interval half-width "
              "down to the target 1: it is still 1.974142 there. Enter a wider target half-width");
}

TEST(UnmetTargets, AnAssuranceShortOfTheTargetAtTheTopIsNamedThere) {
    const i18n::Scope english(i18n::Lang::En);
    ScriptedKernel kernel;
    kernel.assurance_fn = [](const PowerContext&) -> Answer { return 0.97; };
    const Inputs in;
    const Evaluation at = in.over(kernel);
    const UnmetSearch search{at, in.sizes, per_arm, 0.99, 1e9};
    const ComputeError e = unmet_assurance(
        search, ComputeError::no_solution("assurance", "no sign change found while expanding"));
    EXPECT_EQ(testing::target_of(e), "assurance");
    EXPECT_EQ(testing::detail_of(e),
              "no size reaches the target assurance 0.99: the assurance is still 0.97 at the "
              "largest size searched (1000000000 participants per arm). Enter a lower target "
              "assurance");
}

TEST(UnmetTargets, TheSearchsOwnFailureStandsWhereNothingBetterIsKnown) {
    ScriptedKernel kernel;
    const Inputs in;
    const Evaluation at = in.over(kernel);
    const UnmetSearch search{at, in.sizes, per_arm, 1.0, 1e9};
    const auto half_width_is = [&](Answer answer) {
        kernel.half_width_fn = [answer](const PowerContext&) { return answer; };
    };
    // Met at the top: the search failed for another reason.
    half_width_is(0.5);
    EXPECT_EQ(unmet_half_width(search, bracket_failure()), bracket_failure());
    // Not computable at the top.
    half_width_is(std::unexpected(ComputeError::invalid_parameter("n", "too many")));
    EXPECT_EQ(unmet_half_width(search, bracket_failure()), bracket_failure());
    // Not a failure of the search.
    half_width_is(3.0);
    EXPECT_EQ(unmet_half_width(search, ComputeError::cancelled()), ComputeError::cancelled());
    EXPECT_EQ(unmet_half_width(search, ComputeError::missing_parameter("sd")),
              ComputeError::missing_parameter("sd"));
}

}  // namespace
}  // namespace sorvelt::engine
