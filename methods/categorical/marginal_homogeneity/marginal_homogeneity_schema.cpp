/*
 * Declares what a caller can enter for the test of symmetry on a before-and-after shift table, the
 * axis its size is counted on, and the reasons given for having no confidence-interval target and
 * no calendar time.
 */
#include "methods/categorical/marginal_homogeneity/marginal_homogeneity.hpp"

#include "methods/categorical/schema_parts.hpp"
#include "methods/categorical/targets.hpp"

namespace sorvelt::categorical {

namespace {

using marginal_homogeneity::axis;

}  // namespace

ParameterSchema MarginalHomogeneity::schema() const {
    ParameterSchema s;
    // The default discrepancy is the pilot table's 0.02667 + 0.072 + 0.008 = 0.10667, kept to
    // three decimals. The ranges here do not replace the checks in power(), which itself refuses
    // fewer than two categories and a discrepancy of zero.
    s.params = {
        count_param("categories", "Number of categories",
                    "How many categories each subject is classified into, before and after. The "
                    "test has r(r − 1)/2 degrees of freedom: 1 for two categories, 3 for three, 6 "
                    "for four.",
                    2, 20, 3)
            .with_typical("two categories are McNemar's test", 3, 5),
        ParamSpec::real("shift_discrepancy", "Shift discrepancy (Σ)",
                        "The asymmetry of the shift table: sum over each pair of categories of "
                        "(p_ij − p_ji)² / (p_ij + p_ji), where p_ij is the probability of "
                        "shifting from category i to category j. Ruda's pilot table of 25 "
                        "subjects has upper off-diagonal counts 4, 4 and 3 against lower ones 2, "
                        "1 and 2, giving (0.16−0.08)²/0.24 + (0.16−0.04)²/0.20 + "
                        "(0.12−0.08)²/0.20 = 0.1067. Larger means a more one-sided shift and a "
                        "smaller trial.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(0.107))
            .with_typical("below 0.01 the trial is very large; above 0.5 the shift is extreme",
                          0.01, 0.5),
    };
    // The axis name comes from the method's header and the sentence reads its sizes by the same
    // constant, so the two cannot drift apart.
    s.size_axes.push_back(
        SizeAxis::participants(axis, "Subjects, each classified before and after"));
    // The first text answers for the confidence interval and the last for calendar time. Both are
    // plain strings, so swapping them would still compile.
    s.targets = targets(
        "A confidence interval for a whole shift table is not one interval, and "
        "the omnibus statistic this test uses has no single estimand to put one "
        "around.",
        admitted_modifiers(),
        "This design has no time axis: subjects are assessed before and after at "
        "fixed points, so calendar time does not enter the power function.");
    return s;
}

}  // namespace sorvelt::categorical
