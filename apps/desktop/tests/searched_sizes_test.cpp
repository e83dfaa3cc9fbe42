// A refusal that speaks of the largest size or the longest length a search
// tried gives it, through `ulvarn compute`, in English and in French: the
// half-width still above its target at the largest size searched (1000000000
// participants), the power still short at the longest follow-up searched
// (1000000000 time units: a length is in the method's own time units, which
// no axis label carries). And across the catalogue, every refusal of a
// target out of reach that speaks of the largest size searched gives the
// size, and every length a refusal of a duration quotes has its unit.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/compute_table.hpp"
#include "apps/desktop/tests/example_requests.hpp"
#include "core/engine/search_bounds.hpp"
#include "core/i18n/lang.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::Asked;
using compute_command::asking;
using compute_command::each_in_both_languages;

struct Case {
    const char* name;
    ComputeRequest request;
    std::string english;
    std::string french;
};

TEST(SearchedSizes, TheLargestSizeSearchedIsGivenInEitherLanguage) {
    using T = InferenceTarget;
    const std::string nnbsp = "\u202F";
    const std::string billion = "1" + nnbsp + "000" + nnbsp + "000" + nnbsp + "000";
    const std::vector<Case> cases = {
        {"a half-width of 1e-7 for one mean",
         asking("means-one-sample", T::precision, RawValues().set("half_width_target", 1e-7)),
         "no size brings the confidence-interval half-width down to the target 1e-7: it is still "
         "0.0000062 at the largest size searched (1000000000 participants). Enter a wider target "
         "half-width.",
         "elle vaut encore 0,0000062 au plus grand effectif essayé (" + billion +
             " participants). Saisissez une demi-largeur visée plus grande."},
        {"a half-width of 1e-7 for one proportion",
         asking("proportions-one-sample-z", T::precision,
                RawValues().set("half_width_target", 1e-7)),
         "it is still 0.000031 at the largest size searched (1000000000 participants)",
         "elle vaut encore 0,000031 au plus grand effectif essayé (" + billion + " participants)"},
        {"a follow-up for a power of 0.99999",
         asking("survival-logrank-exponential", T::duration,
                RawValues().set("power_target", 0.99999).set("participants_per_arm", 100)),
         "the power rises with the follow-up after accrual but is still 0.936809 at the longest "
         "searched (1000000000 time units), so no follow-up after accrual reaches the target "
         "power 0.99999",
         "mais ne vaut encore que 0,936809 pour la plus grande essayée (" + billion +
             " unités de temps), si bien qu’aucune valeur (suivi après la fin des inclusions) "
             "n’atteint la puissance visée 0,99999"},
        {"a follow-up for a hazard ratio of one",
         asking("survival-logrank-exponential", T::duration,
                RawValues()
                    .set("hazard_ratio", 1.0)
                    .set("participants_per_arm", 100)
                    .select_variant("effect", "hazard_ratio")),
         "the power is 0.05 for every follow-up after accrual from 1 time unit up to the longest "
         "searched (1000000000 time units)",
         "la puissance vaut 0,05 pour toute valeur de 1 unité de temps jusqu’à la plus grande "
         "essayée, " + billion + " unités de temps (suivi après la fin des inclusions)"},
        {"a follow-up past the peak of a cure model's power",
         asking("survival-one-sample-cure", T::duration,
                RawValues().set("power_target", 0.99999).set("participants", 100)),
         "the power is highest at a follow-up after accrual of 3.17146 time units, where it is "
         "0.892239, and falls as it grows, to 0.448817 at the longest searched (1000000000 time "
         "units)",
         "la puissance est la plus élevée pour la valeur 3,17146 unités de temps (suivi après la "
         "fin des inclusions), où elle vaut 0,892239"},
        {"two groups compared in all pairs with no difference",
         asking("anova-repeated-measures", T::sample_size, RawValues().set("difference", 0.0)),
         "the power is 0.016667 at every size from 2 up to the largest searched (1000000000 "
         "subjects per arm)",
         "jusqu’au plus grand essayé (" + billion + " sujets par bras)"},
    };
    each_in_both_languages(cases, 1, [&](const Case& c, const Asked& answer) {
        EXPECT_NE(answer.err.find(answer.in_its_language(c.english, c.french)), std::string::npos)
            << answer.err;
        EXPECT_FALSE(engine::searched_size_unstated(answer.err)) << answer.err;
    });
}

// Every method, under each target that searches along a size or a length,
// from its first published example or its defaults, with a goal out of reach
// (a half-width of 1e-7 or 0.0001, a target power of 0.99999), in English
// and in French: a refusal that speaks of the largest size or length
// searched gives it, a length with its time units.
TEST(SearchedSizes, EveryRefusalOfTheLargestSizeSearchedGivesIt) {
    using T = InferenceTarget;
    for (const auto& method : catalogue().methods()) {
        const auto schema = catalogue().effective_schema(method->id(), {});
        ASSERT_TRUE(schema) << method->id();
        for (const T target : {T::sample_size, T::precision, T::duration}) {
            const auto offered =
                std::ranges::find(schema->targets, target, &TargetAvailability::target);
            if (offered == schema->targets.end() || !offered->available) continue;
            const ComputeRequest base = example_requests::base_request(*method, target)
                                            .value_or(asking(method->id(), target, RawValues()));
            const std::string goal_id =
                target == T::precision ? "half_width_target" : "power_target";
            const std::vector<double> goals = target == T::precision
                                                  ? std::vector<double>{1e-7, 0.0001}
                                                  : std::vector<double>{0.99999};
            for (const double goal : goals) {
                ComputeRequest request = base;
                request.values.units.erase(goal_id);
                request.values.set(goal_id, goal);
                request.simulation = SimulationSpec{SimulationSpec::min_replications, std::nullopt};
                for (const i18n::Lang lang : {i18n::Lang::En, i18n::Lang::Fr}) {
                    const auto in_language = i18n::scope(lang);
                    const auto answer = catalogue().compute(request);
                    if (answer) continue;
                    const std::string refusal = answer.error().text();
                    EXPECT_FALSE(engine::searched_size_unstated(refusal))
                        << method->id() << " " << target_name(target) << " " << goal_id << " "
                        << goal << ": " << refusal;
                    if (target == T::duration) {
                        EXPECT_FALSE(engine::searched_length_without_unit(refusal))
                            << method->id() << " " << goal << ": " << refusal;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
