// The parameter schema of "survival-average-hazard-ratio": the shared period
// form and the sidedness; the one size axis and the targets.

#include "methods/shared/z_approximation.hpp"
#include "methods/survival/average_hazard_ratio/average_hazard_ratio.hpp"
#include "methods/survival/nph/scenario.hpp"

namespace sorvelt::survival {

ParameterSchema AverageHazardRatio::schema() const {
    nph::Form form = nph::form_params();
    ParameterSchema s;
    s.params = std::move(form.params);
    s.params.push_back(z_approx::tails_spec(
        "Zhao et al. and gsDesign2 test one-sided at 0.025; the two-sided form keeps the far "
        "tail."));
    s.groups.push_back(std::move(form.effect));
    // A two-arm trial: two participants at least.
    s.size_axes.push_back(
        SizeAxis::participants("participants_total", "Participants (both arms)").at_least(2));
    s.targets = nph::form_targets(
        "The average hazard ratio method sizes a test; a confidence interval for the average "
        "hazard ratio is not in its sources.");
    return s;
}

}  // namespace sorvelt::survival
