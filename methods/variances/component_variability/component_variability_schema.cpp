// The parameter schema of "variance-between-subject" and
// "variance-total-replicated": the five variance components, the test
// product's variability in four spellings, the design with its replicates,
// the sidedness; the size axis and the targets.

#include <string>

#include "methods/shared/choice_param.hpp"
#include "methods/variances/component_variability/component_variability.hpp"
#include "methods/variances/component_variability/components.hpp"
#include "methods/variances/ratio_effect.hpp"
#include "methods/variances/variance_schema.hpp"

namespace sorvelt::variances {

ParameterSchema ComponentVariability::schema() const {
    const std::string word = total() ? "total" : "between-subject";
    ParameterSchema s;
    for (ParamSpec& p : components::component_params()) {
        // A parallel design has no second between-subject effect to correlate.
        if (p.id == "correlation" && total()) {
            p = std::move(p).used_only_when(
                "design", {components::crossover_2x2, components::replicated_crossover});
        } else if (p.id == "correlation") {
            p = std::move(p).used_only_when("design", {components::replicated_crossover});
        }
        s.params.push_back(std::move(p));
    }
    for (ParamSpec& p : ratio_effect_params(word))
        s.params.push_back(std::move(p));
    s.params.push_back(components::design_spec(total()));
    ParamSpec replicates = replicates_param(
        "How many times each subject is measured on a product: Ruda's m. Ignored in the "
        "standard 2×2 crossover.");
    // The standard 2×2 crossover measures each subject once on each product.
    if (total()) {
        replicates = std::move(replicates).used_only_when(
            "design", {components::parallel, components::replicated_crossover});
    }
    s.params.push_back(std::move(replicates));
    s.params.push_back(
        params::tails_spec("Whether the test rejects in one direction or both. Ignored under a "
                           "margin frame, which is one-sided by construction."));
    s.groups = {ratio_effect_group(
        total() ? "Total" : "Between-subject", "sd_ratio",
        {ParameterisationVariant::make("sd_between_treatment", "Test between-subject SD",
                                       "σ_BT beside the other components; the reduction follows.",
                                       {"sd_between_treatment"})})};
    s.size_axes.push_back(SizeAxis::participants(
        component_variability::size_axis,
        "Subjects per arm (parallel) or per sequence (crossover); the reference side when "
        "allocation is unequal"));
    s.targets = tested_targets("No source on disk sizes a confidence interval for a ratio of " +
                               word + " variances.");
    return s;
}

}  // namespace sorvelt::variances
