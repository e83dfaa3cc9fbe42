// The parameter schema of "reference-interval-nonparametric": the reference
// interval's coverage and the relative margin; the reference individuals and
// the precision target.

#include "methods/shared/interval_only.hpp"
#include "methods/variances/reference_interval_nonparametric/reference_interval_nonparametric.hpp"
#include "methods/variances/reference_interval_params.hpp"

namespace sorvelt::variances {

ParameterSchema ReferenceIntervalNonparametric::schema() const {
    ParameterSchema s;
    s.params = {
        reference_coverage_spec(),
        relative_margin_spec(
            "The width of each reference limit's confidence interval as a fraction "
            "of the reference interval's width — PASS's ME in a fraction, Machin's "
            "ρ. The confidence level of that interval is one minus the significance "
            "level entered above."),
    };
    // Two observations at least.
    s.size_axes.push_back(
        SizeAxis::participants(reference_interval_nonparametric::size_axis, "Reference individuals")
            .at_least(2));
    s.targets = interval_only::targets("a rank-based reference interval");
    return s;
}

}  // namespace sorvelt::variances
