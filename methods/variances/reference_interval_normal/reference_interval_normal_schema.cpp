// The parameter schema of "reference-interval-normal": the reference
// interval's coverage, the relative margin and the route the limits are
// computed by; the reference individuals and the precision target.

#include "methods/shared/choice_param.hpp"
#include "methods/shared/interval_only.hpp"
#include "methods/variances/reference_interval_normal/reference_interval_normal.hpp"
#include "methods/variances/reference_interval_params.hpp"

namespace sorvelt::variances {

ParameterSchema ReferenceIntervalNormal::schema() const {
    ParameterSchema s;
    s.params = {
        reference_coverage_spec(),
        relative_margin_spec(
            "The width of each reference limit's confidence interval as a fraction "
            "of the reference interval's width — PASS's ME in a fraction, Machin's "
            "ρ. 0.1 is the usual planning value. The confidence level of that "
            "interval is one minus the significance level entered above."),
        params::choice(
            "method", "Reference interval distribution",
            "How the reference limits are computed: from the t distribution (PASS's exact "
            "route), from the normal distribution (Harris and Boyd's form), or by Machin's "
            "large-sample equation 21.6, which replaces (2 + z²)/2 by 3 and drops the (N + 1)/N "
            "factor.",
            {ChoiceOption::make("t_exact", "Student's t (exact)",
                                "PASS 814's default; the limits use t with N − 1 degrees of "
                                "freedom."),
             ChoiceOption::make("normal", "Normal (approximate)",
                                "Harris and Boyd 1995; PASS 814's normal route."),
             ChoiceOption::make("large_sample", "Large sample (Machin, equation 21.6)",
                                "Table 21.1 of Machin, Campbell, Tan and Tan 2018.")},
            "t_exact"),
    };
    s.size_axes.push_back(
        // σ is estimated from the sample: two at least, more on the exact-t route.
        SizeAxis::participants(reference_interval_normal::size_axis, "Reference individuals")
            .at_least(2));
    s.targets = interval_only::targets("a reference interval");
    return s;
}

}  // namespace sorvelt::variances
