// The parameter schema of "survival-rmst": the shared period form, the
// horizon, the scale and the sidedness; the one size axis and the targets.

#include "methods/shared/choice_param.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/nph/scenario.hpp"
#include "methods/survival/rmst/rmst.hpp"
#include "methods/survival/schema_parts.hpp"

namespace sorvelt::survival {

ParameterSchema Rmst::schema() const {
    // The shared form is taken apart by moves: its parameters go first in the list, and its effect
    // group is moved out further down.
    nph::Form form = nph::form_params();
    ParameterSchema s;
    s.params = std::move(form.params);
    // The schema asks only for a positive value. The upper limits depend on the other inputs, so
    // design_from applies them.
    s.params.push_back(schema_parts::real(
        "horizon", "Horizon (t*) for the restricted mean",
        "The time, in the same periods, to which the mean survival is restricted: the area under "
        "each curve from entry to here. It cannot exceed the study's length; Royston & Parmar "
        "choose it where the sample size is smallest, usually near the longest follow-up under "
        "proportional hazards and earlier when the effect wanes.",
        schema_parts::positive, 2.0));
    // design_from and effect_clause compare these option ids literally, and both fall back to
    // "difference" when the choice is absent.
    s.params.push_back(params::choice(
        "scale", "Scale of the comparison",
        "The difference in restricted means, in time units, or their ratio tested on the log "
        "scale by the delta method.",
        {ChoiceOption::make("difference", "Difference", "μ_T − μ_C, the area between the curves."),
         ChoiceOption::make("ratio", "Ratio", "μ_T / μ_C, tested as ln μ_T − ln μ_C.")},
        "difference"));
    // Keeping the far tail matters most for small effects: at no effect the two-sided power is the
    // full 0.05, not 0.025.
    s.params.push_back(z_approx::tails_spec(
        "Royston & Parmar and Zhao et al. test one-sided at 0.025 or two-sided at 0.05, which "
        "agree; the two-sided form keeps the far tail."));
    s.groups.push_back(std::move(form.effect));
    // A two-arm trial: two participants at least.
    s.size_axes.push_back(
        SizeAxis::participants("participants_total", "Participants (both arms)").at_least(2));
    // What remains on offer is the sample size, the power and the detectable effect; the text
    // gives the reason for leaving out the interval.
    s.targets = nph::form_targets(
        "The sources size the RMST comparison to a power; a confidence interval for the "
        "difference is well defined, but no source on disk sizes one, so it is not offered "
        "rather than offered unchecked.");
    return s;
}

}  // namespace sorvelt::survival
