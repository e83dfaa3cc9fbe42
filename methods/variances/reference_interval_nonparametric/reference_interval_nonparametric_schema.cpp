// The parameter schema of "reference-interval-nonparametric": the reference
// interval's coverage and the relative margin; the reference individuals and
// the precision target.

#include "methods/shared/interval_only.hpp"
#include "methods/variances/reference_interval_nonparametric/reference_interval_nonparametric.hpp"

namespace sorvelt::variances {
namespace {

const Bounds open_unit{0.0, 1.0, true, true};

}  // namespace

ParameterSchema ReferenceIntervalNonparametric::schema() const {
    ParameterSchema s;
    s.params = {
        ParamSpec::real("reference_coverage", "Reference interval coverage (1 − α)",
                        "The fraction of the population the reference interval is to contain: "
                        "0.95 for the 2.5th to the 97.5th percentile. PASS's RI, in a fraction.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.95)),
        ParamSpec::real("half_width_target", "Relative margin of error (W_CI / W_RI)",
                        "The width of each reference limit's confidence interval as a fraction "
                        "of the reference interval's width — PASS's ME in a fraction, Machin's "
                        "ρ. The confidence level of that interval is one minus the significance "
                        "level entered above.",
                        Dimension::dimensionless, open_unit)
            .with_default(ParamValue::real(0.1)),
    };
    s.size_axes.push_back(SizeAxis::participants(reference_interval_nonparametric::size_axis,
                                                 "Reference individuals"));
    s.targets = interval_only::targets("a rank-based reference interval");
    return s;
}

}  // namespace sorvelt::variances
