/*
 * Pins the texts of a design that estimates an interval and tests nothing: no_test builds the
 * error for a power request, and targets lists which of six targets can be solved for. Both set
 * the caller's noun phrase into their sentence. The error follows the thread's language, so its
 * phrase must come in that language too, while the list stays in English.
 */
#include <gtest/gtest.h>

#include "core/i18n/lang.hpp"
#include "methods/shared/interval_only.hpp"

namespace sorvelt {
namespace {

TEST(IntervalOnly, NoTestRefusesPowerForTheNormalReferenceInterval) {
    const std::string expected =
        R"({"kind":"unsupported_target","method_id":"reference-interval-normal","target":"power",)"
        R"("reason":"this design estimates a reference interval and runs no hypothesis test to have )"
        R"(power; solve for precision"})";
    EXPECT_EQ(
        json::to_compact(interval_only::no_test("reference-interval-normal", "a reference interval")),
        expected);

    // The French setting lasts as long as this object, so the English comparison has to come
    // before it. The method id and the target stay untranslated.
    auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(
        interval_only::no_test("reference-interval-normal", "un intervalle de référence"),
        ComputeError::unsupported_target(
            "reference-interval-normal", "power",
            "ce plan estime un intervalle de référence et ne comporte aucun test d’hypothèse dont "
            "on puisse calculer la puissance\u202F; choisissez la précision comme cible de "
            "calcul"));
}

TEST(IntervalOnly, SixTargetsOnlyPrecisionAvailable) {
    const std::string no_power =
        "This design estimates a rank-based reference interval and runs no hypothesis test, so "
        "there "
        "is no power to solve for; the Precision target sizes the interval.";
    // Vectors compare element by element, so the order of the targets is checked along with the
    // texts. Only an available target goes without a reason.
    const std::vector<TargetAvailability> expected = {
        {InferenceTarget::precision, true, std::nullopt},
        {InferenceTarget::sample_size, false, no_power},
        {InferenceTarget::power, false, no_power},
        {InferenceTarget::detectable_effect, false, no_power},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "is not admitted on this method."},
        {InferenceTarget::duration, false, "This design has no time axis."},
    };
    EXPECT_EQ(interval_only::targets("a rank-based reference interval"), expected);
    // Fixed English texts, not messages: the same under a French thread.
    auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(interval_only::targets("a rank-based reference interval"), expected);
}

}  // namespace
}  // namespace sorvelt
